// The advertising platform as the game's ad controller uses it: a banner, and
// interstitial and rewarded-video ads loaded with a result callback, shown, and
// reporting their events. Every callback and event runs on the main thread (through
// the MainThreadQueue the frame loop drains). HouseAds implements it without network.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lirabelle {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdError {
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

// The handlers a game attaches to a loaded full-screen ad.
struct FullScreenAdEvents {
    std::function<void(long long valueMicros, const std::string& currencyCode)> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const AdError&)> failedToOpen;
};

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    // Loaded, not yet shown and not destroyed.
    virtual bool canShow() const = 0;
    // A rewarded video calls onReward when the user has earned the reward.
    virtual void show(std::function<void(const AdReward&)> onReward = {}) = 0;
    virtual void destroy() = 0;
    virtual std::string responseInfo() const = 0;

    FullScreenAdEvents events;
};

class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void load() = 0;  // shown once loaded unless hidden
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

class AdPlatform {
public:
    using LoadDone = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    virtual ~AdPlatform() = default;
    virtual void initialize(std::function<void()> done) = 0;
    // width x height in the platform's size units, at the top or the bottom of the screen.
    virtual std::shared_ptr<BannerAd> createBanner(const std::string& unitId, int width, int height, bool top) = 0;
    virtual void loadInterstitial(const std::string& unitId, LoadDone done) = 0;
    virtual void loadRewarded(const std::string& unitId, LoadDone done) = 0;
};

}  // namespace lirabelle
