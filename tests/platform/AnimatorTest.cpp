/*
 * Runs Animator components through an Engine in steps of a sixtieth of a second and compares what
 * the curves have written with values worked out from the clip times. The fixture loads the
 * "panel" controller onto a small tree, tests set triggers or bools, and the next step takes the
 * transition. Marca behaviours report states being entered to one static log, which has to be
 * emptied before a test counts its entries. The closing tests give the controller parser broken
 * text and an animator a file that does not exist.
 */
#include "platform/2d/Animator.hpp"

#include <gtest/gtest.h>

#include "platform/base/Log.hpp"
#include "platform/core/Colorable.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {
namespace {

// Test durations are frame counts over 60: 15 frames are 0.25 s, 42 are 0.7 s.
constexpr float kFrame = 1 / 60.0f;

// The smallest target a colour curve can write to: it stores the colour as given, so a test reads
// the curve's value straight from `c`.
class Tinted : public Component, public Colorable {
public:
    Color c = Color::white();
    Color animatableColor() const override { return c; }
    void setAnimatableColor(const Color& x) override { c = x; }
};

// Static because the factory makes the behaviours and the tests hold no pointer to them. Entries
// outlive an animator and pile up until cleared.
struct Entered {
    static inline std::vector<std::pair<std::string, float>> log;
};
class Marca : public StateBehaviour {
public:
    void onStateEnter(Animator&, const StateInfo& s) override { Entered::log.emplace_back(s.name, s.length); }
};

// The engine is built in the initialiser list, before the body creates any object.
struct AnimatorTest : ::testing::Test {
    AnimatorTest() : engine(EngineConfig{LIRABELLE_TEST_DATA_DIR "/store"}) {
        Log::setQuiet(true);
        Log::clearLines();
        // Has to be defined before a controller is loaded: the parser refuses a state that names
        // an unknown behaviour.
        StateBehaviour::define("Marca", [] { return std::make_unique<Marca>(); });
        Entered::log.clear();
        panel = GameObject::create("panel");
        fondo = GameObject::create("Fondo", panel);
        tint = fondo->addComponent<Tinted>();
        anim = panel->addComponent<Animator>();  // no controller yet: awake does nothing
        anim->controllerName = "panel";
        // Called by hand because the name was set after the component was added; this second call
        // loads the controller and enters the default state.
        anim->awake();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    Engine engine;
    GameObject* panel;
    GameObject* fondo;
    Tinted* tint;
    Animator* anim;
};

TEST_F(AnimatorTest, DefaultStateClipRunsOverTime) {
    ASSERT_NE(anim->controller(), nullptr);
    EXPECT_EQ(anim->currentState(), "Open");
    // The first key is applied on entering the state, before any frame has run.
    EXPECT_EQ(panel->localScale(), (Vector3{0, 0, 1}));
    frames(15);  // 0.25 s: half way
    EXPECT_NEAR(panel->localScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(tint->c.a, 0.5f, 1e-3f);
    // 45 frames in all, 0.75 s, which is past the clip's 0.5 s.
    frames(30);  // held at the last key
    EXPECT_NEAR(panel->localScale().x, 1.0f, 1e-6f);
    EXPECT_EQ(anim->currentState(), "Open");  // no transition without its trigger
}

// The panel controller fades "Fondo" in over 0.5 s; the UI controls take the curve on
// their own colour and leave the tint their button's state adds alone.
TEST_F(AnimatorTest, ColourCurveDrivesPictureAndLabelColours) {
    for (const bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "Picture" : "Label");
        GameObject* root = GameObject::create("panel");
        GameObject* target = GameObject::create("Fondo", root);
        Graphic* g = picture ? static_cast<Graphic*>(target->addComponent<Picture>())
                             : static_cast<Graphic*>(target->addComponent<Label>());
        // Starts away from the curve's white, so red going from 0.2 to 1 shows that the curve
        // writes the colour channels as well as alpha.
        g->color = {0.2f, 0.4f, 0.6f, 1.0f};
        g->stateTint = {0.5f, 0.5f, 0.5f, 1.0f};  // pressed look
        auto* a = root->addComponent<Animator>();
        a->controllerName = "panel";
        a->awake();
        frames(1);
        // One frame into the 0.5 s fade alpha is about 0.033, hence the wider tolerance.
        EXPECT_NEAR(g->color.a, 0.0f, 0.05f);
        frames(14);  // 0.25 s
        EXPECT_NEAR(g->color.a, 0.5f, 1e-3f);
        EXPECT_NEAR(g->color.r, 1.0f, 1e-6f);
        frames(30);
        EXPECT_NEAR(g->color.a, 1.0f, 1e-6f);
        EXPECT_EQ(g->animatableColor().a, g->color.a);
        EXPECT_EQ(g->stateTint.r, 0.5f);
        // The drawn colour is the product of the two: red 1.0 from the curve times 0.5 from the
        // tint.
        EXPECT_NEAR(g->effectiveColor().r, 0.5f, 1e-6f);
        // Takes this pass's tree down before the next one builds objects with the same names.
        engine.destroy(*root);
    }
}

TEST_F(AnimatorTest, TriggerStartsTheClosingStateAndItsEndLeadsOn) {
    // Only 2 frames into the 0.5 s opening clip, so the trigger has to interrupt it rather than
    // wait for its end.
    frames(2);
    anim->setTrigger("isClose");
    // The frame that takes the trigger leaves Close at time 0, so the counts below start after it.
    frames(1);
    EXPECT_EQ(anim->currentState(), "Close");
    // One entry although Open was entered first: of the two states, only Close reports here.
    ASSERT_EQ(Entered::log.size(), 1u);
    EXPECT_EQ(Entered::log[0].first, "Close");
    EXPECT_FLOAT_EQ(Entered::log[0].second, 0.7f);
    // 21 frames of the state's 42 put y half way to -700. A frame moves it by about 16.7, so being
    // one frame off would break the 0.5 tolerance.
    frames(21);  // 0.35 s into the state
    EXPECT_NEAR(panel->localPosition().y, -350.0f, 0.5f);
    EXPECT_TRUE(fondo->activeSelf());
    frames(15);  // 0.6 s: the active key
    EXPECT_FALSE(fondo->activeSelf());
    frames(5);   // 0.683 s
    EXPECT_EQ(anim->currentState(), "Close");
    frames(1);   // 0.7 s: the state ends
    EXPECT_EQ(anim->currentState(), "Closed");
    // The closing clip's last value stays on the panel after the state has changed.
    EXPECT_NEAR(panel->localPosition().y, -700.0f, 1e-3f);
}

TEST_F(AnimatorTest, TriggersWaitUntilATransitionTakesThem) {
    anim->setTrigger("isClose");
    anim->setTrigger("isClose");  // setting twice is one pending trigger
    frames(1);
    EXPECT_EQ(anim->currentState(), "Close");
    // One second, longer than the 0.7 s of Close, so the state has run out and moved on.
    frames(60);
    EXPECT_EQ(anim->currentState(), "Closed");
    anim->setTrigger("isClose");  // no transition from Closed takes it: it stays set
    // The trigger left pending must not block this one, which is taken from Closed as it is from
    // Open in the next test.
    anim->setTrigger("abrirLayers");
    frames(1);
    EXPECT_EQ(anim->currentState(), "Spin");
}

TEST_F(AnimatorTest, AnyStateTriggerBoolConditionAndLoopingClip) {
    anim->setTrigger("abrirLayers");
    frames(1);
    EXPECT_EQ(anim->currentState(), "Spin");
    // The time wraps from 1.5 s to 0.5 s, half of a full turn. The looping state does not end by
    // itself.
    frames(90);  // 1.5 s of a 1 s loop
    EXPECT_NEAR(panel->localRotation().eulerAngles().z, 180.0f, 0.5f);
    // A bool is a lasting condition, and Spin leaves for Open when it is false. It starts out
    // true, which is why Spin held until now.
    anim->setBool("abierto", false);
    frames(1);
    EXPECT_EQ(anim->currentState(), "Open");
}

TEST_F(AnimatorTest, UnknownParameterIsAWarningNotACrash) {
    anim->setTrigger("isHide");
    EXPECT_TRUE(Log::contains("no trigger \"isHide\""));
    // Setting an undeclared trigger must not declare it.
    EXPECT_FALSE(anim->hasParameter("isHide"));
    EXPECT_TRUE(anim->hasParameter("isClose"));
}

TEST_F(AnimatorTest, ShowingAgainStartsOverInTheDefaultState) {
    anim->setTrigger("isClose");
    frames(60);
    EXPECT_EQ(anim->currentState(), "Closed");
    panel->setActive(false);
    panel->setActive(true);
    // No frame runs in between: showing the object is enough to restart the controller.
    EXPECT_EQ(anim->currentState(), "Open");
    EXPECT_TRUE(anim->getBool("abierto"));
}

TEST_F(AnimatorTest, OneToldToKeepItsStateIsShownAgainWhereItWas) {
    anim->keepStateOnDisable = true;
    // Changed from its starting value of true, so that a reset of the parameters would show as
    // well as a reset of the state.
    anim->setBool("abierto", false);
    anim->setTrigger("isClose");
    frames(60);
    ASSERT_EQ(anim->currentState(), "Closed");
    panel->setActive(false);
    panel->setActive(true);
    // A restart put off until the next step would show up here too.
    frames(1);
    EXPECT_EQ(anim->currentState(), "Closed");
    EXPECT_FALSE(anim->getBool("abierto"));
}

// Without the fixture nothing calls awake by hand: loading the scene has to do it, and a second
// call would show as an extra log entry.
TEST(AnimatorSceneTest, AnimatorFromASceneEntersItsDefaultStateOnceAndRestartsWhenShown) {
    Log::setQuiet(true);
    StateBehaviour::define("Marca", [] { return std::make_unique<Marca>(); });
    Entered::log.clear();
    Engine engine(EngineConfig{LIRABELLE_TEST_DATA_DIR "/store"});
    ASSERT_TRUE(engine.scenes().loadFromText("S", R"(<scene><node name="btn">
        <component type="Animator"><field name="controller" value="marca"/></component></node></scene>)", "s.xml"));
    GameObject* btn = GameObject::find("btn");
    auto* a = btn->getComponent<Animator>();
    ASSERT_NE(a->controller(), nullptr);
    ASSERT_EQ(Entered::log.size(), 1u);
    EXPECT_EQ(Entered::log[0].first, "Idle");
    a->setTrigger("TapAnimation");
    engine.step(kFrame);
    EXPECT_EQ(a->currentState(), "Tap");
    ASSERT_EQ(Entered::log.size(), 2u);
    EXPECT_FLOAT_EQ(Entered::log[1].second, 0.25f);
    // Tap lasts 0.25 s, 15 frames: these 6 reach the 1.2 scale at 0.1 s and the 9 after them reach
    // its end.
    for (int i = 0; i < 6; ++i) engine.step(kFrame);  // 0.1 s
    EXPECT_NEAR(btn->localScale().x, 1.2f, 1e-3f);
    for (int i = 0; i < 9; ++i) engine.step(kFrame);  // 0.25 s: back to idle
    EXPECT_EQ(a->currentState(), "Idle");
    // Idle, Tap, then Idle again: returning at the end of a state counts as an entry.
    EXPECT_EQ(Entered::log.size(), 3u);
    btn->setActive(false);
    btn->setActive(true);
    // Hiding and showing adds one entry, for the default state; hiding alone adds none.
    EXPECT_EQ(Entered::log.size(), 4u);
}

// `wantError` is a piece of the message, not all of it; `label` only tells the cases apart when
// one fails.
struct BrokenController {
    const char* label;
    const char* xml;
    const char* wantError;
};

TEST(AnimatorControllerTest, BrokenControllersAreRefusedWithNamedErrors) {
    // Transitions are numbered from 1 in the messages. One without `from` leaves any state, and is
    // refused unless it has a condition.
    const BrokenController cases[] = {
        {"no states", "<controller/>", "x.xml: no states"},
        {"unknown state in transition", R"(<controller><state name="A"/><transition from="A" to="B"/></controller>)",
         "x.xml: transition 1: unknown state \"B\""},
        {"undeclared trigger", R"(<controller><state name="A"/><transition from="A" to="A" trigger="isClose"/></controller>)",
         "transition 1: \"isClose\" is not a declared trigger"},
        {"bool used as trigger", R"(<controller><bool name="b"/><state name="A"/><transition to="A" trigger="b"/></controller>)",
         "\"b\" is not a declared trigger"},
        {"unknown property", R"(<controller><state name="A"><curve property="alpha"><key time="0" value="1"/></curve></state></controller>)",
         "state A: unknown property \"alpha\""},
        {"bad key value", R"(<controller><state name="A"><curve property="position"><key time="0" value="x"/></curve></state></controller>)",
         "state A: position key at 0:"},
        {"key without time", R"(<controller><state name="A"><curve property="active"><key value="true"/></curve></state></controller>)",
         "a key has no valid time"},
        {"unknown behaviour", R"(<controller><state name="A"><behaviour type="Nada"/></state></controller>)",
         "state A: unknown behaviour \"Nada\""},
        {"unconditional from any", R"(<controller><state name="A"/><transition to="A"/></controller>)",
         "from any state needs a trigger or a bool"},
        {"two defaults", R"(<controller><state name="A" default="true"/><state name="B" default="true"/></controller>)",
         "more than one default state"},
        {"duplicate state", R"(<controller><state name="A"/><state name="A"/></controller>)", "state \"A\""},
    };
    for (const auto& tc : cases) {
        std::string error;
        // A refused controller gives a null result and its reason in `error`, which starts empty
        // for each case.
        EXPECT_EQ(AnimatorController::parse(tc.xml, "x.xml", error), nullptr) << tc.label;
        EXPECT_NE(error.find(tc.wantError), std::string::npos) << tc.label << ": " << error;
    }
}

TEST(AnimatorControllerTest, MissingControllerFileIsLoggedWithTheObject) {
    Log::setQuiet(true);
    // Lines logged by earlier tests in the same process would otherwise satisfy the checks below.
    Log::clearLines();
    Engine engine(EngineConfig{LIRABELLE_TEST_DATA_DIR "/store"});
    GameObject* o = GameObject::create("Canvas");
    auto* a = o->addComponent<Animator>();
    a->controllerName = "nada";
    a->awake();
    EXPECT_TRUE(Log::contains("animator on Canvas: "));
    EXPECT_TRUE(Log::contains("nada.xml: no such animation file"));
    a->setTrigger("isHide");  // harmless without a controller
    engine.step(kFrame);
    // With no controller there is no current state, and its name comes back empty.
    EXPECT_EQ(a->currentState(), "");
}

}  // namespace
}  // namespace lirabelle
