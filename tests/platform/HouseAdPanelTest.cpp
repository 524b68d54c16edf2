/*
 * Runs the house-ad panel inside a real engine with scripted services, moving simulated time one
 * frame at a time and reading the result from the panel's own widgets. The fixture installs the
 * services into the engine, builds the panel on that engine, and shares both with its tests. An ad
 * takes one path: it is loaded through the services, handed over while frames run, given handlers
 * that write into `events`, and then shown. Button presses go back the other way, and their effect
 * is checked on screen and in the order of recorded events.
 */
#include "platform/services/HouseAdPanel.hpp"

#include <gtest/gtest.h>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/AdPlatform.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/HouseAds.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class HouseAdPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The quiet switch belongs to Log, not to this fixture, so it would carry over into later
        // tests if TearDown did not turn it off again.
        Log::setQuiet(true);
        services.installInto(engine);
        panel = HouseAdPanel::create(engine);
    }
    void TearDown() override { Log::setQuiet(false); }

    // Rounds up to whole frames: 1.0 s is 60 steps and `frames(kFrame)` is exactly one. In each
    // step the services move before the engine, so the panel sees this frame's ad state and not
    // the last one's.
    void frames(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            services.frame(kFrame);
            engine.step(kFrame);
        }
    }
    // Loads an ad of this format and shows it; its events are written into `events`.
    void showAd(AdFormat format) {
        // `done` writes to this local by reference, so the load has to finish within the 0.6 s run
        // below, before the function returns.
        std::shared_ptr<FullScreenAd> got;
        auto done = [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) { got = ad; };
        if (format == AdFormat::Rewarded) services.ads().loadRewarded("unit", done);
        else services.ads().loadInterstitial("unit", done);
        frames(0.6);
        // A failed ASSERT leaves only this helper, and the calling test carries on, which is why
        // tests check `shown()` for themselves.
        ASSERT_TRUE(got) << "no ad loaded";
        // The handlers are set before `show` so that no event of the showing can be missed.
        got->events.clicked = [this] { events.push_back("clicked"); };
        got->events.closed = [this] { events.push_back("closed"); };
        got->show([this](const AdReward&) { events.push_back("reward"); });
        // The fixture keeps a share of the ad, so it lives on after `got` goes out of scope and
        // through the rest of the test.
        ad = got;
        frames(kFrame);
    }
    bool shown() const { return panel->panel()->activeInHierarchy(); }
    // The name must exist somewhere under the panel, because the result is dereferenced without a
    // check.
    GameObject& part(const char* name) const { return *panel->panel()->findInDescendants(name); }

    // Declared before the engine, so it is destroyed after it: the engine never outlives the
    // services installed in it.
    GameServices services{scriptedServices};
    Engine engine;
    HouseAdPanel* panel = nullptr;
    std::shared_ptr<FullScreenAd> ad;
    std::vector<std::string> events;
};

TEST_F(HouseAdPanelTest, HiddenWhileNothingShowsAndWhenThereIsNoFill) {
    frames(1.0);
    EXPECT_FALSE(shown());
    services.setAdsMode("nofill");
    std::optional<AdError> error;
    // The callback stores the error, which proves that the load ended in a refusal and was not
    // merely still pending when the panel is found hidden.
    services.ads().loadInterstitial("unit", [&](auto, std::optional<AdError> e) { error = e; });
    frames(1.0);
    EXPECT_TRUE(error.has_value());
    EXPECT_FALSE(shown());
}

TEST_F(HouseAdPanelTest, LivesInThePersistentSceneOverTheGame) {
    GameObject& canvas = panel->gameObject();
    EXPECT_EQ(canvas.name(), HouseAdPanel::kCanvas);
    EXPECT_EQ(canvas.scene(), &engine.scenes().persistent());
    EXPECT_EQ(panel->panel()->name(), HouseAdPanel::kPanel);
    EXPECT_NE(panel->panel()->findPath("Cerrar"), nullptr);
    EXPECT_NE(panel->panel()->findInDescendants("Cuenta"), nullptr);

    // Replacing the game's scene must leave the panel alone, since it hangs in the persistent one.
    // A newer sibling is then added there to compete for the top place, and the order is compared
    // while an ad is up.
    engine.scenes().replaceWithEmpty("Other");
    GameObject* later = GameObject::create("Later", &engine.scenes().persistent().root());
    later->addRect();
    showAd(AdFormat::Interstitial);
    EXPECT_TRUE(shown());
    // Made after the panel, yet drawn under it.
    EXPECT_GT(canvas.siblingIndex(), later->siblingIndex());
}

TEST_F(HouseAdPanelTest, AnInterstitialCountsDownThenTheCloseButtonHidesIt) {
    showAd(AdFormat::Interstitial);
    ASSERT_TRUE(shown());
    Button& cerrar = *panel->closeButton();
    Label& cuenta = *panel->countdown();
    EXPECT_TRUE(cuenta.gameObject().activeInHierarchy());
    EXPECT_EQ(cuenta.text, "5");
    EXPECT_FALSE(cerrar.isInteractable());
    EXPECT_FALSE(part("Barra").activeInHierarchy());

    struct Step {
        double after;
        const char* text;
    };
    // The label shows the seconds left, rounded up. Of five seconds, 0.9 gone leaves 4.1, shown as
    // 5; 1.1 gone leaves 3.9, shown as 4; 2.1 leaves 2.9, shown as 3; 4.1 leaves 0.9, shown as 1.
    for (Step s : {Step{0.9, "5"}, Step{0.2, "4"}, Step{1.0, "3"}, Step{2.0, "1"}}) {
        frames(s.after);
        EXPECT_EQ(cuenta.text, s.text) << "after another " << s.after << " s";
        EXPECT_FALSE(cerrar.isInteractable());
    }
    // A press while it counts changes nothing.
    cerrar.press();
    frames(kFrame);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(events.empty());

    // Brings the total to just over 5.1 s, past the end of the countdown, so the cross takes the
    // number's place.
    frames(1.0);
    EXPECT_TRUE(cerrar.isInteractable());
    EXPECT_FALSE(cuenta.gameObject().activeInHierarchy());
    EXPECT_TRUE(part("Cruz").activeInHierarchy());
    EXPECT_TRUE(shown()) << "an interstitial waits for its close button";

    cerrar.press();
    EXPECT_FALSE(shown()) << "hidden at once, not a frame later";
    frames(kFrame);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_FALSE(services.houseAds().showing().has_value());
}

TEST_F(HouseAdPanelTest, TheCardShowsTheWordsItIsGivenAndFindFindsIt) {
    EXPECT_EQ(HouseAdPanel::find(engine), panel);
    const HouseAdPanel::Words words{"studio line", "a tagline", "PLAY", "TAG", "small print"};
    // Each text is different, so two fields landing on each other's labels would be caught. They
    // are set before any ad is up and must still be there once the card appears.
    panel->setWords(words);
    showAd(AdFormat::Interstitial);
    struct Caso {
        const char* path;
        const char* text;
    };
    for (Caso c : {Caso{"Tarjeta/Estudio", "studio line"}, Caso{"Tarjeta/Caja/Lema", "a tagline"},
                   Caso{"Tarjeta/Jugar/Texto", "PLAY"}, Caso{"Tarjeta/Etiqueta/Texto", "TAG"}, Caso{"Tarjeta/Pie", "small print"}}) {
        GameObject* o = panel->panel()->findPath(c.path);
        ASSERT_NE(o, nullptr) << c.path;
        EXPECT_EQ(o->getComponent<Label>()->text, c.text) << c.path;
    }
    // The advertised game's name is no word of a language.
    EXPECT_EQ(part("Titulo").getComponent<Label>()->text, "Lunaria Sweets");
    // Words given while it shows replace those on the card at once.
    panel->setWords({"otra", "otro lema", "JUGAR", "ANUNCIO", "letra"});
    // Read without running a frame in between, which is what "at once" means here.
    EXPECT_EQ(panel->panel()->findPath("Tarjeta/Jugar/Texto")->getComponent<Label>()->text, "JUGAR");
}

TEST_F(HouseAdPanelTest, TappingTheCardIsAClickAndKeepsTheAdOnScreen) {
    showAd(AdFormat::Interstitial);
    part("Tarjeta").getComponent<Button>()->press();
    frames(kFrame);
    EXPECT_EQ(events, std::vector<std::string>{"clicked"});
    EXPECT_TRUE(shown());
}

TEST_F(HouseAdPanelTest, AVideoShowsItsProgressAndEndsAsItsOutcomeSays) {
    struct Case {
        const char* mode;
        double watch;
        bool shownAfter;
        std::vector<std::string> events;
    };
    // Half the bar after 7.5 s means a video of about 15 s, so 16 s more takes it well past its
    // end. A skipped one closes within 0.1 s and earns nothing.
    const Case cases[] = {
        {"complete", 16.0, false, {"reward", "closed"}},
        {"skip", 0.1, false, {"closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        events.clear();
        services.setAdsMode(c.mode);
        showAd(AdFormat::Rewarded);
        // Only the video that plays on is still there to be examined; the skipped one may already
        // be gone.
        if (std::string(c.mode) == "complete") {
            ASSERT_TRUE(shown());
            EXPECT_TRUE(part("Barra").activeInHierarchy());
            EXPECT_FALSE(panel->countdown()->gameObject().activeInHierarchy());
            EXPECT_TRUE(panel->closeButton()->isInteractable()) << "a video may be closed early";
            const float start = panel->progress()->fillAmount;
            // One frame out of some 15 s fills about 0.001 of the bar.
            EXPECT_LT(start, 0.05f);
            frames(7.5);
            EXPECT_NEAR(panel->progress()->fillAmount, 0.5f, 0.05f);
        }
        frames(c.watch);
        EXPECT_EQ(shown(), c.shownAfter);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(HouseAdPanelTest, AVideoClosedEarlyGrantsNothing) {
    showAd(AdFormat::Rewarded);
    frames(3.0);
    panel->closeButton()->press();
    EXPECT_FALSE(shown());
    // 3 s watched plus 15 s more runs beyond the video's length, so a reward still pending after
    // the close would turn up in `events`.
    frames(15.0);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

// Nothing is installed in this engine, so the panel has to get through creation and a step with no
// ad source. Without the fixture, the quiet switch is set and reset by hand.
TEST(HouseAdPanelAlone, StaysHiddenWithoutServices) {
    Log::setQuiet(true);
    Engine engine;
    HouseAdPanel* panel = HouseAdPanel::create(engine);
    engine.step(kFrame);
    EXPECT_FALSE(panel->panel()->activeInHierarchy());
    Log::setQuiet(false);
}

}  // namespace
}  // namespace lirabelle
