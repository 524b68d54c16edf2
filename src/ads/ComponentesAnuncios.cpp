/*
 * Publishes the three advertising components in a ComponentRegistry: operations are what a button
 * can call by name, fields are what a scene sets. The compiler checks the member pointers but not
 * the strings, so renaming a string here breaks whatever refers to it by the old one.
 */
#include "ads/ComponentesAnuncios.hpp"

#include "ads/AdMobControl.hpp"
#include "ads/TextosAnuncioCasa.hpp"
#include "ads/VistaBanner.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

void registerAnunciosComponents(ComponentRegistry& r) {
    // The bool query isRewardedAdLoad and the overrides of Publicidad and VideoRecompensa stay out
    // of this list; C++ callers reach the latter through those interfaces.
    r.define<AdMobControl>("AdMobControl")
        .operation("LoadAdBanner", &AdMobControl::LoadAdBanner)
        .operation("CreateBannerView", &AdMobControl::CreateBannerView)
        .operation("DestroyAd", &AdMobControl::DestroyAd)
        .operation("showBannerView", &AdMobControl::showBannerView)
        .operation("hiddeBannerView", &AdMobControl::hiddeBannerView)
        .operation("bannerViewDestroy", &AdMobControl::bannerViewDestroy)
        .operation("LoadInterstitialAd", &AdMobControl::LoadInterstitialAd)
        .operation("ShowAdinterstitial", &AdMobControl::ShowAdinterstitial)
        .operation("showInterstitial", &AdMobControl::showInterstitial)
        .operation("showInterstitialPerNumber", &AdMobControl::showInterstitialPerNumber)
        .operation("LoadRewardedAd", &AdMobControl::LoadRewardedAd)
        .operation("UserChoseToWatchAd", &AdMobControl::UserChoseToWatchAd)
        .operation("ShowRewardedAd", &AdMobControl::ShowRewardedAd);
    r.define<TextosAnuncioCasa>("TextosAnuncioCasa").field("etiquetaBanner", &TextosAnuncioCasa::etiquetaBanner);
    r.define<VistaBanner>("VistaBanner").field("anuncio", &VistaBanner::anuncio);
}

}  // namespace lirabelle
