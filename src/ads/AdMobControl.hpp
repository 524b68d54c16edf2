// The editor scene's advertising: the banner at the top, the interstitial every 20th
// category choice and on the way to the scene of characters, and the rewarded video.
// Lives on the editor's "ControlAdmob" object and drives the AdPlatform of the running
// services; the editor controller reaches it as its Publicidad, the reward dialog as its
// VideoRecompensa, and buttons call its operations by name.
#pragma once

#include <functional>
#include <memory>

#include "editor/colaboradores/Publicidad.hpp"
#include "editor/colaboradores/VideoRecompensa.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class AdPlatform;
class BannerAd;
class FullScreenAd;

class AdMobControl : public Component, public Publicidad, public VideoRecompensa {
public:
    // The object the controller lives on, looked up while none is registered.
    static constexpr const char* kObjeto = "ControlAdmob";
    // Category choices per interstitial.
    static constexpr int kEleccionesPorInterstitial = 20;
    // The banner, in the platform's size units, at the top of the screen.
    static constexpr int kAnchoBanner = 250;
    static constexpr int kAltoBanner = 50;

    // The registered controller, else the one on "ControlAdmob"; null when there is none.
    static AdMobControl* Instance();

    bool ShowAdds() const { return showAdds; }
    void ShowAdds(bool valor) { showAdds = valor; }

    // The platform ads come from; unset, the running services' (a test puts a double here).
    AdPlatform* plataformaAnuncios = nullptr;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Banner.
    void LoadAdBanner();
    void CreateBannerView();
    void DestroyAd();
    void showBannerView();
    void hiddeBannerView();
    void bannerViewDestroy();

    // Interstitial.
    void LoadInterstitialAd();
    void ShowAdinterstitial();
    void showInterstitial();
    void showInterstitialPerNumber();

    // Rewarded video.
    void LoadRewardedAd();
    void UserChoseToWatchAd();
    void ShowRewardedAd();
    bool isRewardedAdLoad();

    // Publicidad: the editor controller's moments.
    void seDebeMostrarAD(int& currentNum) override;  // a category chosen
    void mostrarInterstitial() override;   // on the way to the scene of characters
    void destruirPublicidad() override;    // leaving the editor: the banner and this controller go

    // VideoRecompensa: alTerminar runs once, true only when the reward was earned; a video
    // that is not ready reports false at once.
    bool videoListo() const override;
    void mostrarVideo(std::function<void(bool completo)> alTerminar) override;

    bool tieneBanner() const { return bannerView != nullptr; }
    bool tieneInterstitial() const { return interstitialAd != nullptr; }
    bool tieneVideo() const { return rewardedAd != nullptr; }

private:
    AdPlatform* plataforma() const;
    void mostrarVideoCon(std::function<void(bool completo)> alTerminar);

    bool showAdds = true;
    std::shared_ptr<BannerAd> bannerView;
    std::shared_ptr<FullScreenAd> interstitialAd;
    std::shared_ptr<FullScreenAd> rewardedAd;
};

}  // namespace lirabelle
