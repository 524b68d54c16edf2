/*
 * Checks the house-ad service by itself, with no engine or panel, by moving its clock by hand.
 * Time passes through `update`, which leaves callbacks on a main-thread queue, and nothing reaches
 * the test until that queue is drained. Most tests share the fixture's service and record events
 * as strings to compare their order; those that need a fresh state or a shorter lifetime build
 * their own queue and service from the same settings.
 */
#include "platform/services/HouseAds.hpp"

#include <gtest/gtest.h>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace {

class HouseAdsTest : public ::testing::Test {
protected:
    HouseAdsTest() : ads(queue, settings()) {}
    // Static because the constructor calls it while `ads` is still being built, and because some
    // tests use it for a service of their own. The times are short and distinct: 0.5 s to load, 3
    // s of countdown, 10 s of video.
    static HouseAds::Settings settings() {
        HouseAds::Settings s;
        s.loadDelaySeconds = 0.5;
        s.interstitialCountdownSeconds = 3.0;
        s.videoSeconds = 10.0;
        s.reward = {"Reward", 1.0};
        return s;
    }
    // Runs frames of `dt` seconds, draining the main-thread queue after each.
    void frames(double seconds, double dt = 0.1) {
        // The small slack absorbs rounding. Ten additions of 0.1 give 0.9999999999999999, so
        // without it `frames(1.0)` would run an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            ads.update(dt);
            queue.drain();
        }
    }
    // Returns the ad, or null when the load failed. 0.6 s is run because the delay is 0.5 s.
    // `errorOut` is overwritten either way, so a success clears an error left by an earlier load.
    std::shared_ptr<FullScreenAd> load(AdFormat format, std::optional<AdError>* errorOut = nullptr) {
        std::shared_ptr<FullScreenAd> got;
        auto done = [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            got = ad;
            if (errorOut) *errorOut = error;
        };
        if (format == AdFormat::Rewarded) ads.loadRewarded("unit", done);
        else ads.loadInterstitial("unit", done);
        frames(0.6);
        return got;
    }
    void attach(FullScreenAd& ad) {
        ad.events.opened = [this] { events.push_back("opened"); };
        ad.events.impression = [this] { events.push_back("impression"); };
        ad.events.closed = [this] { events.push_back("closed"); };
        ad.events.clicked = [this] { events.push_back("clicked"); };
        ad.events.failedToOpen = [this](const AdError& e) { events.push_back("failed: " + e.message); };
    }

    // Has to stay above `ads`, which is constructed with it: members are built in this order and
    // destroyed in reverse, so the queue outlasts the service.
    MainThreadQueue queue;
    HouseAds ads;
    std::vector<std::string> events;
};

TEST_F(HouseAdsTest, LoadsArriveAfterTheDelayOnTheMainThread) {
    bool initialised = false;
    ads.initialize([&] { initialised = true; });
    std::shared_ptr<FullScreenAd> got;
    ads.loadInterstitial("unit", [&](auto ad, auto error) {
        EXPECT_FALSE(error.has_value());
        got = ad;
    });
    // At 0.3 s only the initialisation is due, and even that waits for the drain. The second 0.3 s
    // makes 0.6 s, past the 0.5 s delay, yet the ad still arrives only with the next drain.
    ads.update(0.3);
    EXPECT_EQ(got, nullptr) << "callbacks wait for the queue";
    queue.drain();
    EXPECT_TRUE(initialised);
    EXPECT_EQ(got, nullptr) << "still loading";
    ads.update(0.3);
    EXPECT_EQ(got, nullptr);
    queue.drain();
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got->canShow());
    EXPECT_EQ(got->format(), AdFormat::Interstitial);
    EXPECT_NE(got->responseInfo().find("house ad"), std::string::npos);
}

TEST_F(HouseAdsTest, NoFillFailsEveryLoad) {
    // The word stays in force until another replaces it: both loads below fail under this one, and
    // "fill" then lets the next through.
    ads.applyScriptWord("nofill");
    std::optional<AdError> error;
    EXPECT_EQ(load(AdFormat::Interstitial, &error), nullptr);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, "No fill");
    EXPECT_EQ(load(AdFormat::Rewarded, &error), nullptr);
    ads.applyScriptWord("fill");
    EXPECT_NE(load(AdFormat::Rewarded), nullptr);
}

TEST_F(HouseAdsTest, InterstitialCountsDownBeforeItCanBeClosed) {
    auto ad = load(AdFormat::Interstitial);
    ASSERT_NE(ad, nullptr);
    attach(*ad);
    ad->show();
    queue.drain();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression"}));
    EXPECT_FALSE(ad->canShow()) << "an ad is shown once";
    ASSERT_TRUE(ads.showing().has_value());
    EXPECT_FALSE(ads.showing()->canClose);
    // 1 s of the 3 s countdown has gone, so closing is refused while a click already counts.
    // Another 2.1 s makes 3.1 s and the close is accepted.
    frames(1.0);
    EXPECT_FALSE(ads.close()) << "the close button is not there yet";
    ads.click();
    frames(2.1);
    ASSERT_TRUE(ads.showing().has_value());
    EXPECT_TRUE(ads.showing()->canClose);
    EXPECT_TRUE(ads.close());
    queue.drain();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "clicked", "closed"}));
    EXPECT_FALSE(ads.showing().has_value());

    // A second showing of a used ad is answered through `failedToOpen`, which also needs a drain
    // to arrive.
    ad->show();
    queue.drain();
    EXPECT_EQ(events.back(), "failed: the ad is not ready");
}

TEST_F(HouseAdsTest, RewardOnlyWhenTheVideoPlaysToItsEnd) {
    struct Case {
        const char* word;  // the autopilot's `ads` line, or "" for the panel's buttons
        double watchSeconds;
        bool closeByHand;
        bool rewarded;
    };
    // With "complete" the ad closes itself after its 10 s; with no word it stays up after the end
    // until `close` is called. Closing at 4 s forfeits the reward, closing at 10.5 s does not.
    const Case cases[] = {
        {"complete", 10.5, false, true},
        {"skip", 1.0, false, false},
        {"", 4.0, true, false},   // closed half-way
        {"", 10.5, true, true},   // closed after the end
    };
    for (const auto& c : cases) {
        // A new service for each case, since a script word would otherwise carry over into the
        // cases that have none.
        MainThreadQueue q;
        HouseAds house(q, settings());
        // An empty word is not passed on, because `applyScriptWord` refuses it.
        if (*c.word) {
            ASSERT_TRUE(house.applyScriptWord(c.word));
        }
        std::shared_ptr<FullScreenAd> ad;
        house.loadRewarded("unit", [&](auto a, auto) { ad = a; });
        house.update(1.0);
        q.drain();
        ASSERT_NE(ad, nullptr);
        std::vector<std::string> seen;
        ad->events.closed = [&] { seen.push_back("closed"); };
        ad->show([&](const AdReward& r) {
            EXPECT_EQ(r.type, "Reward");
            EXPECT_EQ(r.amount, 1.0);
            seen.push_back("reward");
        });
        // 0.5 has an exact binary form, so no slack is needed: 10.5 s is 21 steps and 4 s is 8.
        for (double t = 0; t < c.watchSeconds; t += 0.5) {
            house.update(0.5);
            q.drain();
        }
        if (c.closeByHand) {
            EXPECT_TRUE(house.close());
            q.drain();
        }
        // The reward has to come before the close, so the order is compared and not just the
        // contents.
        const std::vector<std::string> expected =
            c.rewarded ? std::vector<std::string>{"reward", "closed"} : std::vector<std::string>{"closed"};
        EXPECT_EQ(seen, expected) << c.word << " " << c.watchSeconds;
        EXPECT_FALSE(house.showing().has_value());
    }
}

TEST_F(HouseAdsTest, OneFullScreenAdAtATime) {
    auto first = load(AdFormat::Interstitial);
    auto second = load(AdFormat::Rewarded);
    ASSERT_TRUE(first && second);
    // Only the second ad gets handlers, so the first one's opening leaves no trace and the list
    // holds nothing but the refusal. Loading is not exclusive; only showing is.
    attach(*second);
    first->show();
    second->show();
    queue.drain();
    EXPECT_EQ(events, (std::vector<std::string>{"failed: another ad is on screen"}));
    EXPECT_TRUE(second->canShow()) << "a refused show leaves the ad usable";
}

TEST_F(HouseAdsTest, DestroyedOrOrphanedAdsCannotShow) {
    auto ad = load(AdFormat::Interstitial);
    ASSERT_NE(ad, nullptr);
    ad->destroy();
    EXPECT_FALSE(ad->canShow());
    std::shared_ptr<FullScreenAd> orphan;
    {
        // The service and its queue end with this block while `orphan` keeps the ad alive. From
        // then on the ad must report that it cannot show, and `show` must do nothing.
        MainThreadQueue q;
        HouseAds house(q, settings());
        house.loadInterstitial("unit", [&](auto a, auto) { orphan = a; });
        house.update(1.0);
        q.drain();
    }
    ASSERT_NE(orphan, nullptr);
    EXPECT_FALSE(orphan->canShow());
    orphan->show();  // harmless
}

TEST_F(HouseAdsTest, BannerShowsOnceLoadedUnlessHidden) {
    auto banner = ads.createBanner("unit", 250, 50, true);
    EXPECT_FALSE(ads.bannerVisible());
    banner->load();
    // 0.3 s is short of the 0.5 s load delay; the next 0.3 s passes it. Hiding, showing and
    // destroying then take effect without another frame or load.
    frames(0.3);
    EXPECT_FALSE(ads.bannerVisible());
    frames(0.3);
    EXPECT_TRUE(ads.bannerVisible());
    banner->hide();
    EXPECT_FALSE(ads.bannerVisible());
    banner->show();
    EXPECT_TRUE(ads.bannerVisible());
    banner->destroy();
    EXPECT_FALSE(ads.bannerVisible());

    // The failure is looked for in the log, which still records messages while quiet.
    Log::setQuiet(true);
    ads.setFill(false);
    auto empty = ads.createBanner("unit", 250, 50, true);
    empty->load();
    frames(1.0);
    EXPECT_FALSE(ads.bannerVisible());
    EXPECT_TRUE(Log::contains("banner failed to load"));
    Log::setQuiet(false);
}

TEST_F(HouseAdsTest, ScriptWords) {
    for (const char* w : {"fill", "nofill", "complete", "skip"}) EXPECT_TRUE(ads.applyScriptWord(w)) << w;
    // Matching is exact, including case, and the return value is how a caller learns that a word
    // was not understood.
    for (const char* w : {"", "Fill", "maybe"}) EXPECT_FALSE(ads.applyScriptWord(w)) << w;
}

}  // namespace
}  // namespace lirabelle
