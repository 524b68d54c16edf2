/*
 * Imitates an ad network inside the program, with no real requests. Loads, banners and the ad on
 * screen are all timed by update(), which has to be called regularly with the seconds passed. A
 * finished load yields an ad object, whose show() places it in the shared State; from there
 * update(), close() and click() act on it, one full-screen ad at a time. Callbacks are posted to
 * the main-thread queue, so none is called directly from the method that causes it.
 */
#include "platform/services/HouseAds.hpp"

#include <algorithm>

#include "platform/base/Log.hpp"

namespace lirabelle {

namespace {
// State points to both classes while their methods need State complete, so they are named ahead of
// it.
class HouseFullScreenAd;
class HouseBanner;
}  // namespace

// Held by a shared pointer in HouseAds and by weak ones in the ads, which can therefore outlive
// the provider and notice that it is gone. The queue is a plain reference and must outlive this.
struct HouseAds::State {
    MainThreadQueue& queue;
    Settings settings;
    // Read when a load finishes, not when it is requested, so a switch also affects loads already
    // waiting.
    bool fill = true;
    Outcome outcome = Outcome::Manual;

    struct PendingLoad {
        double secondsLeft;
        AdFormat format;
        LoadDone done;
    };
    std::vector<PendingLoad> loads;
    // The caller owns its banners; dropped ones are cleared out in update().
    std::vector<std::weak_ptr<HouseBanner>> banners;

    // A strong pointer, so the ad lives while on screen even if the caller lets go of it.
    std::shared_ptr<HouseFullScreenAd> onScreen;
    double secondsLeft = 0.0;
    bool videoFinished = false;
    std::function<void(const AdReward&)> onReward;
    int served = 0;

    State(MainThreadQueue& q, Settings s) : queue(q), settings(std::move(s)) {}
    void closeOnScreen();
};

namespace {

// Has to be owned by a shared pointer: show() calls shared_from_this(), and the posted calls hold
// the ad until they have run.
class HouseFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
public:
    HouseFullScreenAd(std::weak_ptr<HouseAds::State> state, AdFormat format, int number)
        : state_(std::move(state)), format_(format), number_(number) {}

    AdFormat format() const override { return format_; }
    // Nothing sets shown_ back, so each ad can be shown once and another needs a new load.
    bool canShow() const override { return !shown_ && !destroyed_ && !state_.expired(); }
    std::string responseInfo() const override {
        return std::string("house ad #") + std::to_string(number_) +
               (format_ == AdFormat::Rewarded ? " (rewarded video)" : " (interstitial)");
    }
    void destroy() override { destroyed_ = true; }

    void show(std::function<void(const AdReward&)> onReward) override {
        auto state = state_.lock();
        auto self = shared_from_this();
        // The screen is taken by whichever ad came first; a refused ad is not marked as shown and
        // may try again later.
        if (!state || !canShow() || state->onScreen) {
            const AdError error{!state ? "the ad provider is gone"
                                : state->onScreen ? "another ad is on screen"
                                                  : "the ad is not ready"};
            if (state) post(*state, [self, error] {
                if (self->events.failedToOpen) self->events.failedToOpen(error);
            });
            return;
        }
        shown_ = true;
        state->onScreen = self;
        state->videoFinished = false;
        state->onReward = std::move(onReward);
        state->secondsLeft = format_ == AdFormat::Rewarded ? state->settings.videoSeconds
                                                           : state->settings.interstitialCountdownSeconds;
        // The handlers are read when the posted call runs, so those set right after show() are
        // still found.
        post(*state, [self] {
            if (self->events.opened) self->events.opened();
            if (self->events.impression) self->events.impression();
        });
    }

    void post(HouseAds::State& state, std::function<void()> call) { state.queue.post(std::move(call)); }

private:
    std::weak_ptr<HouseAds::State> state_;
    AdFormat format_;
    int number_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class HouseBanner : public BannerAd {
public:
    explicit HouseBanner(std::weak_ptr<HouseAds::State> state) : state_(std::move(state)) {}
    void load() override {
        auto state = state_.lock();
        if (!state || destroyed_) return;
        // A new load restarts the delay; a banner that is already loaded stays visible until the
        // result arrives.
        loading_ = state->settings.loadDelaySeconds;
    }
    void show() override { hidden_ = false; }
    void hide() override { hidden_ = true; }
    void destroy() override {
        destroyed_ = true;
        loaded_ = false;
    }
    void update(double seconds, bool fill) {
        // A negative value means no load is running. A delay of 0 is not negative, so such a load
        // still finishes at the next update.
        if (loading_ < 0.0 || destroyed_) return;
        loading_ -= seconds;
        if (loading_ <= 0.0) {
            loading_ = -1.0;
            // A failed reload also takes down a banner that had loaded before.
            loaded_ = fill;
            if (!fill) Log::error("house ads: banner failed to load: No fill");
        }
    }
    bool visible() const { return loaded_ && !hidden_ && !destroyed_; }

private:
    std::weak_ptr<HouseAds::State> state_;
    double loading_ = -1.0;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

}  // namespace

// Frees the screen before the closed event is delivered, so its handler can show the next ad
// straight away.
void HouseAds::State::closeOnScreen() {
    auto ad = std::move(onScreen);
    onScreen.reset();
    onReward = nullptr;
    if (ad) queue.post([ad] {
        if (ad->events.closed) ad->events.closed();
    });
}

HouseAds::HouseAds(MainThreadQueue& queue) : HouseAds(queue, Settings{}) {}

HouseAds::HouseAds(MainThreadQueue& queue, Settings settings)
    : state_(std::make_shared<State>(queue, std::move(settings))) {}

HouseAds::~HouseAds() = default;

void HouseAds::setFill(bool fill) { state_->fill = fill; }
void HouseAds::setOutcome(Outcome outcome) { state_->outcome = outcome; }

// False for an unknown word, with nothing changed. No word leads back to Outcome::Manual.
bool HouseAds::applyScriptWord(std::string_view word) {
    if (word == "fill") setFill(true);
    else if (word == "nofill") setFill(false);
    else if (word == "complete") setOutcome(Outcome::Complete);
    else if (word == "skip") setOutcome(Outcome::Skip);
    else return false;
    return true;
}

void HouseAds::initialize(std::function<void()> done) {
    if (done) state_->queue.post(std::move(done));
}

std::shared_ptr<BannerAd> HouseAds::createBanner(const std::string&, int, int, bool) {
    auto banner = std::make_shared<HouseBanner>(state_);
    state_->banners.push_back(banner);
    return banner;
}

void HouseAds::loadInterstitial(const std::string&, LoadDone done) {
    state_->loads.push_back({state_->settings.loadDelaySeconds, AdFormat::Interstitial, std::move(done)});
}

void HouseAds::loadRewarded(const std::string&, LoadDone done) {
    state_->loads.push_back({state_->settings.loadDelaySeconds, AdFormat::Rewarded, std::move(done)});
}

void HouseAds::update(double seconds) {
    State& s = *state_;
    // A negative step would lengthen the waits, so it counts as zero.
    seconds = std::max(0.0, seconds);
    std::vector<State::PendingLoad> finished;
    for (auto it = s.loads.begin(); it != s.loads.end();) {
        it->secondsLeft -= seconds;
        if (it->secondsLeft <= 0.0) {
            finished.push_back(std::move(*it));
            it = s.loads.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& load : finished) {
        // A load nobody waits for is dropped and uses up no ad number.
        if (!load.done) continue;
        if (s.fill) {
            auto ad = std::make_shared<HouseFullScreenAd>(state_, load.format, ++s.served);
            s.queue.post([done = std::move(load.done), ad] { done(ad, std::nullopt); });
        } else {
            s.queue.post([done = std::move(load.done)] { done(nullptr, AdError{"No fill"}); });
        }
    }
    std::erase_if(s.banners, [](const auto& b) { return b.expired(); });
    for (auto& weak : s.banners) {
        if (auto b = weak.lock()) b->update(seconds, s.fill);
    }

    if (!s.onScreen) return;
    // Closes at the next update without waiting for the countdown, so a video that has not
    // finished gives no reward.
    if (s.outcome == Outcome::Skip) {
        s.closeOnScreen();
        return;
    }
    // With 0.3 seconds left, a step of 0.5 gives 0, not -0.2.
    s.secondsLeft = std::max(0.0, s.secondsLeft - seconds);
    if (s.secondsLeft > 0.0) return;
    // Under Manual a finished video stays on screen and this point is reached at every update; the
    // flag keeps the reward to one.
    if (s.onScreen->format() == AdFormat::Rewarded && !s.videoFinished) {
        s.videoFinished = true;
        // Copied, because closeOnScreen() below may clear onReward before the posted call runs.
        if (auto reward = s.onReward) {
            s.queue.post([reward, r = s.settings.reward] { reward(r); });
        }
    }
    if (s.outcome == Outcome::Complete) s.closeOnScreen();
}

std::optional<HouseAds::Showing> HouseAds::showing() const {
    const State& s = *state_;
    if (!s.onScreen) return std::nullopt;
    const bool rewarded = s.onScreen->format() == AdFormat::Rewarded;
    // A video may be closed at any time, before its end without the reward; an interstitial only
    // once its countdown is over. close() applies the same rule, and the two must agree.
    return Showing{s.onScreen->format(), s.secondsLeft, rewarded || s.secondsLeft <= 0.0};
}

bool HouseAds::close() {
    State& s = *state_;
    if (!s.onScreen) return false;
    if (s.onScreen->format() == AdFormat::Interstitial && s.secondsLeft > 0.0) return false;
    s.closeOnScreen();
    return true;
}

void HouseAds::click() {
    State& s = *state_;
    // The captured pointer keeps the ad alive should it be closed before the event is delivered.
    if (auto ad = s.onScreen) s.queue.post([ad] {
        if (ad->events.clicked) ad->events.clicked();
    });
}

bool HouseAds::bannerVisible() const {
    for (const auto& weak : state_->banners) {
        if (auto b = weak.lock(); b && b->visible()) return true;
    }
    return false;
}

}  // namespace lirabelle
