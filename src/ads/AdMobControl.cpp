/*
 * Loads and shows the three kinds of advertisement used around the editor: a banner, an
 * interstitial and a rewarded video. On start it reads the show-ads flag and asks the platform for
 * the first ads; that flag gates the banner and the interstitial, while the rewarded video is
 * loaded whatever it says. A full-screen ad is used once: its close or its failure to open
 * requests the next. Callbacks kept by the platform go through a weak handle, because they can
 * fire after the controller is destroyed. Whoever asks for a video gets a single answer, complete
 * or not.
 */
#include "ads/AdMobControl.hpp"

#include <exception>
#include <sstream>
#include <string>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/AdPlatform.hpp"
#include "platform/services/GameServices.hpp"
#include "records/ManejadorDatos.hpp"

#ifndef LIRABELLE_AD_UNIT_BANNER
#error "the banner's ad unit is a build setting (src/ads/CMakeLists.txt)"
#endif

namespace lirabelle {

namespace {

constexpr const char* kUnidadBanner = LIRABELLE_AD_UNIT_BANNER;
constexpr const char* kUnidadInterstitial = LIRABELLE_AD_UNIT_INTERSTITIAL;
constexpr const char* kUnidadVideo = LIRABELLE_AD_UNIT_REWARDED;

// Stream formatting drops trailing zeros, so a reward of 1.0 is logged as "1", where
// std::to_string would give "1.000000".
std::string texto(double valor) {
    std::ostringstream s;
    s << valor;
    return s.str();
}

// A platform callback that outlives the controller (the ad's events, a load still
// pending when the editor closes) does nothing once the controller is gone.
template <class F> auto siVive(std::weak_ptr<Component*> handle, F paso) {
    return [handle = std::move(handle), paso = std::move(paso)](auto&&... args) {
        // Both tests are needed: the weak pointer guards the shared slot, and the slot's own
        // pointer may be null while the slot still exists. The wrapped steps capture a raw this,
        // so they must not run unless both hold.
        std::shared_ptr<Component*> vivo = handle.lock();
        if (vivo && *vivo) paso(std::forward<decltype(args)>(args)...);
    };
}

// The end of one rewarded video, told once whichever of the reward, the close or the
// failure comes first.
struct FinVideo {
    std::function<void(bool)> alTerminar;
    void terminar(bool completo) {
        // The callback is taken out and the member cleared before the call, so a second ending,
        // even one raised from inside the callback, finds nothing to run. The explicit null
        // matters because a moved-from std::function has no specified content.
        auto llamar = std::move(alTerminar);
        alTerminar = nullptr;
        if (llamar) llamar(completo);
    }
};

}  // namespace

AdMobControl* AdMobControl::Instance() {
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    // The registered instance comes first; the search by object name covers a call made before
    // awake has registered this one. The result is null without an engine, object or component, so
    // callers must check it.
    if (AdMobControl* c = e->instances().get<AdMobControl>()) return c;
    GameObject* objeto = GameObject::find(kObjeto);
    return objeto ? objeto->getComponent<AdMobControl>() : nullptr;
}

AdPlatform* AdMobControl::plataforma() const {
    // A platform set on the controller wins over the one from the game services.
    if (plataformaAnuncios) return plataformaAnuncios;
    GameServices* servicios = GameServices::currentOrNull();
    return servicios ? &servicios->ads() : nullptr;
}

void AdMobControl::awake() { Engine::current().instances().set(this); }

// The editor scene closing without "exit2" (a restart) takes its ads with it.
void AdMobControl::onDestroy() {
    if (bannerView) bannerView->destroy();
    bannerView.reset();
    // Each ad is told to destroy itself before its pointer is dropped, since full-screen ads are
    // shared and another holder could keep one alive after the reset.
    if (interstitialAd) interstitialAd->destroy();
    if (rewardedAd) rewardedAd->destroy();
    interstitialAd.reset();
    rewardedAd.reset();
    if (Engine* e = Engine::currentOrNull()) e->instances().clear(this);
}

void AdMobControl::start() {
    try {
        showAdds = ManejadorDatos::Instance().mostrarAnunciosAdMob();
    } catch (const std::exception& e) {
        // The flag keeps its value until set: ads stay on, as for a player with no pack.
        Log::error(std::string("AdMobControl: the show-ads flag cannot be read (") + e.what() + "); ads stay on");
    }
    Log::info(std::string("AdMobControl: show ads ") + (showAdds ? "true" : "false"));
    AdPlatform* ads = plataforma();
    if (!ads) {
        Log::error("AdMobControl: no advertising platform in this run; no ads are loaded");
        return;
    }
    // The platform raises every callback on the main thread; the initialisation's own
    // callback has nothing to do, and loading does not wait for it.
    ads->initialize([] {});
    // The flag has to be read before this point, as it decides which loads are requested.
    if (showAdds) {
        LoadAdBanner();
        LoadInterstitialAd();
    }
    LoadRewardedAd();
}

// Banner.

void AdMobControl::LoadAdBanner() {
    if (!bannerView) CreateBannerView();
    // Creation leaves the view null when there is no platform.
    if (!bannerView) return;
    Log::info("Loading banner ad.");
    bannerView->load();
}

void AdMobControl::CreateBannerView() {
    AdPlatform* ads = plataforma();
    if (!ads) return;
    if (bannerView) DestroyAd();
    Log::info("Creating banner view");
    bannerView = ads->createBanner(kUnidadBanner, kAnchoBanner, kAltoBanner, true);
}

void AdMobControl::DestroyAd() {
    if (!bannerView) return;
    Log::info("Destroying banner ad.");
    bannerView->destroy();
    bannerView.reset();
}

void AdMobControl::showBannerView() {
    if (showAdds && bannerView) bannerView->show();
}

void AdMobControl::hiddeBannerView() {
    if (showAdds && bannerView) bannerView->hide();
}

void AdMobControl::bannerViewDestroy() {
    if (!bannerView) return;
    bannerView->destroy();
    bannerView.reset();
}

// Interstitial.

void AdMobControl::LoadInterstitialAd() {
    // The old ad goes before the new request, so until the load answers no interstitial is held
    // and a show only logs that it is not ready.
    if (interstitialAd) {
        interstitialAd->destroy();
        interstitialAd.reset();
    }
    AdPlatform* ads = plataforma();
    if (!ads) return;
    Log::info("Loading the interstitial ad.");
    ads->loadInterstitial(kUnidadInterstitial, siVive(handle(), [this](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        if (error || !ad) {
            Log::error("interstitial ad failed to load an ad with error : " + Log::printable(error ? error->message : "no ad"));
            return;
        }
        Log::info("Interstitial ad loaded with response : " + Log::printable(ad->responseInfo()));
        // The controller keeps the ad from here on. The handlers set below capture the controller
        // but not the ad, so the ad does not hold itself alive.
        interstitialAd = ad;
        FullScreenAdEvents& ev = ad->events;
        ev.paid = [](long long valor, const std::string& moneda) {
            Log::info("Interstitial ad paid " + std::to_string(valor) + " " + Log::printable(moneda) + ".");
        };
        ev.impression = [] { Log::info("Interstitial ad recorded an impression."); };
        ev.clicked = [] { Log::info("Interstitial ad was clicked."); };
        ev.opened = [] { Log::info("Interstitial ad full screen content opened."); };
        ev.closed = siVive(handle(), [this] {
            Log::info("Interstitial Ad full screen content closed.");
            LoadInterstitialAd();
        });
        ev.failedToOpen = siVive(handle(), [this](const AdError& e) {
            Log::error("Interstitial ad failed to open full screen content with error : " + Log::printable(e.message));
            LoadInterstitialAd();
        });
    }));
}

void AdMobControl::ShowAdinterstitial() {
    if (!interstitialAd || !interstitialAd->canShow()) {
        Log::error("Interstitial ad is not ready yet.");
        return;
    }
    Log::info("Showing interstitial ad.");
    interstitialAd->show();
}

void AdMobControl::showInterstitial() {
    if (showAdds) ShowAdinterstitial();
}

void AdMobControl::showInterstitialPerNumber() {
    if (showAdds) ShowAdinterstitial();
}

// Rewarded video.

void AdMobControl::LoadRewardedAd() {
    if (rewardedAd) {
        rewardedAd->destroy();
        rewardedAd.reset();
    }
    AdPlatform* ads = plataforma();
    if (!ads) return;
    Log::info("Loading the rewarded ad.");
    // Same pattern as the interstitial: a failed load is logged and leaves no ad held, and
    // isRewardedAdLoad can then ask again.
    ads->loadRewarded(kUnidadVideo, siVive(handle(), [this](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        if (error || !ad) {
            Log::error("Rewarded ad failed to load an ad with error : " + Log::printable(error ? error->message : "no ad"));
            return;
        }
        Log::info("Rewarded ad loaded with response : " + Log::printable(ad->responseInfo()));
        rewardedAd = ad;
        FullScreenAdEvents& ev = ad->events;
        ev.paid = [](long long valor, const std::string& moneda) {
            Log::info("Rewarded ad paid " + std::to_string(valor) + " " + Log::printable(moneda) + ".");
        };
        ev.impression = [] { Log::info("Rewarded ad recorded an impression."); };
        ev.clicked = [] { Log::info("Rewarded ad was clicked."); };
        ev.opened = [] { Log::info("Rewarded ad full screen content opened."); };
        ev.closed = siVive(handle(), [this] { LoadRewardedAd(); });
        ev.failedToOpen = siVive(handle(), [this](const AdError&) { LoadRewardedAd(); });
    }));
}

void AdMobControl::UserChoseToWatchAd() {
    if (rewardedAd) ShowRewardedAd();
}

void AdMobControl::ShowRewardedAd() {
    if (!rewardedAd || !rewardedAd->canShow()) return;
    // An empty callback is accepted: the ending is still tracked, but nobody is told.
    mostrarVideoCon({});
}

// Not a plain query: when no video is ready it drops the one held and starts a new load. Use
// videoListo to look without side effects.
bool AdMobControl::isRewardedAdLoad() {
    if (rewardedAd && rewardedAd->canShow()) return true;
    LoadRewardedAd();
    return false;
}

bool AdMobControl::videoListo() const { return rewardedAd && rewardedAd->canShow(); }

void AdMobControl::mostrarVideo(std::function<void(bool completo)> alTerminar) {
    if (!videoListo()) {
        Log::info("AdMobControl: the rewarded video is not ready; nothing is shown");
        // The answer arrives before this call returns, so the caller must be ready for it at once.
        if (alTerminar) alTerminar(false);
        return;
    }
    mostrarVideoCon(std::move(alTerminar));
}

void AdMobControl::mostrarVideoCon(std::function<void(bool completo)> alTerminar) {
    // A local share keeps the ad alive through this call even if a handler replaces the member
    // meanwhile.
    std::shared_ptr<FullScreenAd> ad = rewardedAd;
    // Shared by the three handlers below, so the first to fire settles the result. Reward then
    // close gives true, and the close's false is ignored; a close alone gives false. It is not
    // tied to the controller's handle, so the caller's callback must guard its own lifetime.
    auto fin = std::make_shared<FinVideo>(FinVideo{std::move(alTerminar)});
    // The close and the failure also end the video: without the reward, it is not complete.
    auto cerrado = ad->events.closed;
    auto fallo = ad->events.failedToOpen;
    // Wraps the handler set at load time instead of replacing it, or the next video would not be
    // requested. The caller is told first, because the earlier handler destroys this ad as it
    // reloads.
    ad->events.closed = [fin, cerrado] {
        fin->terminar(false);
        if (cerrado) cerrado();
    };
    ad->events.failedToOpen = [fin, fallo](const AdError& e) {
        fin->terminar(false);
        if (fallo) fallo(e);
    };
    ad->show([fin](const AdReward& premio) {
        fin->terminar(true);
        Log::info("Rewarded ad rewarded the user. Type: " + Log::printable(premio.type) + ", amount: " + texto(premio.amount) + ".");
    });
}

// The editor controller's moments.

void AdMobControl::seDebeMostrarAD(int& currentNum) {
    // The count belongs to the caller and is changed in place. With a threshold of 3, calls leave
    // it at 1, then 2, and the third tries to show an ad and returns it to 0. The reset also
    // happens when ads are off or none is ready, so a missed turn is not carried over.
    ++currentNum;
    if (currentNum < kEleccionesPorInterstitial) return;
    if (showAdds) ShowAdinterstitial();
    currentNum = 0;
}

void AdMobControl::mostrarInterstitial() {
    if (showAdds) ShowAdinterstitial();
}

void AdMobControl::destruirPublicidad() {
    DestroyAd();
    Log::info("AdMobControl: leaving the editor; the advertising controller goes");
    // Destroying the object brings onDestroy, which releases the interstitial and the rewarded
    // video; the banner is already gone by then.
    Engine::current().destroy(gameObject());
}

}  // namespace lirabelle
