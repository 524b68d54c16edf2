// A local advertising provider with no network: its "ads" are the game's own panel for
// the maker's other game. Loads finish after a short delay; a full-screen ad counts down
// before its close button appears; a rewarded video grants its reward when it plays to
// the end. Tests and the autopilot's `ads` line choose fill or no fill and whether
// videos complete or are skipped. Owned by the application; the frame loop calls
// update() and the house-ad panel reads showing() and calls close().
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/MainThreadQueue.hpp"
#include "platform/services/AdPlatform.hpp"

namespace lirabelle {

class HouseAds : public AdPlatform {
public:
    enum class Outcome {
        Manual,    // the ad stays until the panel's close button
        Complete,  // plays to its end (reward granted) and closes by itself
        Skip,      // the user closes it at once: no reward
    };
    struct Settings {
        double loadDelaySeconds = 0.5;
        double interstitialCountdownSeconds = 5.0;
        double videoSeconds = 15.0;
        AdReward reward{"Reward", 1.0};
    };
    struct Showing {
        AdFormat format;
        double secondsLeft;  // until the close button (interstitial) or the end of the video
        bool canClose;
    };

    explicit HouseAds(MainThreadQueue& queue);
    HouseAds(MainThreadQueue& queue, Settings settings);
    ~HouseAds() override;

    void initialize(std::function<void()> done) override;
    std::shared_ptr<BannerAd> createBanner(const std::string& unitId, int width, int height, bool top) override;
    void loadInterstitial(const std::string& unitId, LoadDone done) override;
    void loadRewarded(const std::string& unitId, LoadDone done) override;

    // Advances loads and the ad on screen by `seconds` of the frame clock.
    void update(double seconds);

    std::optional<Showing> showing() const;
    // The close button; false (nothing happens) while an interstitial still counts down.
    bool close();
    // The user taps the advert itself.
    void click();
    bool bannerVisible() const;

    void setFill(bool fill);
    void setOutcome(Outcome outcome);
    // The autopilot's words: "fill", "nofill", "complete", "skip". False for others.
    bool applyScriptWord(std::string_view word);

    struct State;  // shared with the ads it hands out

private:
    std::shared_ptr<State> state_;
};

}  // namespace lirabelle
