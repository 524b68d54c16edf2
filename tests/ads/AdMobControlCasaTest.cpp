// The advertising controller on the house provider the desktop and the autopilot use:
// loads finish after their delay, a video played to its end answers complete once (its
// reward comes before its close), a skipped one answers not complete, and a closed
// interstitial is followed by the next one.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "ads/AdMobControl.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/HouseAds.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AdMobControlCasaTest : public ::testing::Test {
protected:
    // The ad services and the preference store are in place before a controller exists, because
    // its start uses both.
    AdMobControlCasaTest() {
        Log::setQuiet(true);
        store = std::make_unique<PreferenceStore>(dir.path());
        services.installInto(engine);
        ManejadorDatos::configurar(*store, nullptr);
    }
    ~AdMobControlCasaTest() override { Log::setQuiet(false); }

    // The mode is set before the controller is created, so the loads made at its start already
    // follow it. The second of frames afterwards lets those loads finish.
    void arrancar(const char* modo) {
        services.setAdsMode(modo);
        control = GameObject::create(AdMobControl::kObjeto)->addComponent<AdMobControl>();
        segundos(1.0);
    }
    // Advances the services and then the engine, frame by frame, so 1.0 gives 60 steps without
    // waiting in real time. The small margin keeps rounding in the sum from adding a frame.
    void segundos(double s) {
        for (double t = 0; t < s - 1e-9; t += kFrame) {
            services.frame(kFrame);
            engine.step(kFrame);
        }
    }

    // Members are destroyed in reverse order, so the engine goes before the services installed in
    // it, and the store before its folder.
    testing::TempDir dir;
    std::unique_ptr<PreferenceStore> store;
    GameServices services{scriptedServices};
    Engine engine;
    AdMobControl* control = nullptr;
};

TEST_F(AdMobControlCasaTest, AVideoPlayedToItsEndAnswersCompleteOnceAndTheNextLoads) {
    arrancar("complete");
    ASSERT_TRUE(control->videoListo());
    EXPECT_TRUE(services.houseAds().bannerVisible());
    std::vector<bool> respuestas;
    control->mostrarVideo([&](bool completo) { respuestas.push_back(completo); });
    segundos(1.0);
    EXPECT_TRUE(respuestas.empty()) << "no answer while the video plays";
    // Together with the second before, this passes the video's end and its close, and leaves time
    // for the next load to finish.
    segundos(15.0);
    // Comparing the whole list also proves that the reward and the close did not each give an
    // answer.
    EXPECT_EQ(respuestas, std::vector<bool>{true});
    EXPECT_TRUE(Log::contains("Rewarded ad rewarded the user. Type: Reward, amount: 1."));
    EXPECT_TRUE(control->videoListo()) << "the next video is loaded after the close";
}

TEST_F(AdMobControlCasaTest, ASkippedVideoAnswersNotComplete) {
    arrancar("skip");
    std::vector<bool> respuestas;
    control->mostrarVideo([&](bool completo) { respuestas.push_back(completo); });
    // One second is enough here, whereas the video played in full above had not answered by then.
    segundos(1.0);
    EXPECT_EQ(respuestas, std::vector<bool>{false});
    EXPECT_FALSE(Log::contains("Rewarded ad rewarded the user."));
}

TEST_F(AdMobControlCasaTest, WithNoFillNothingShowsAndEachMomentOnlyLogsNotReady) {
    // Cleared before the start, since the load failures checked below are logged while arrancar
    // runs.
    Log::clearLines();
    arrancar("nofill");
    EXPECT_FALSE(services.houseAds().bannerVisible());
    std::vector<bool> respuestas;
    control->mostrarVideo([&](bool completo) { respuestas.push_back(completo); });
    control->mostrarInterstitial();
    segundos(1.0);
    // The single answer belongs to the video; the interstitial has no callback and reports only
    // through the log.
    EXPECT_EQ(respuestas, std::vector<bool>{false});
    EXPECT_FALSE(services.houseAds().showing().has_value());
    EXPECT_TRUE(Log::contains("ERROR: interstitial ad failed to load an ad with error : No fill"));
    EXPECT_TRUE(Log::contains("ERROR: Rewarded ad failed to load an ad with error : No fill"));
    EXPECT_TRUE(Log::contains("ERROR: Interstitial ad is not ready yet."));
}

}  // namespace
}  // namespace lirabelle
