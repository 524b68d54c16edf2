#include "platform/autopilot/ProbeComponents.hpp"
#include "platform/host/Application.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"

namespace lirabelle {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        // The autopilot's scenes hold probes.
        registerProbeComponents(ComponentRegistry::global());
        // One folder per test: CTest runs them in parallel processes.
        work = fs::temp_directory_path() /
               (std::string("lirabelle_app_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work);
        options.headless = true;
        options.assetsDir = std::string(LIRABELLE_SOURCE_DIR) + "/tests/autopilot/assets";
        options.dataDir = (work / "data" / "deep").string();
        options.galleryDir = (work / "pictures" / "lirabelle").string();
    }
    void TearDown() override { Log::setQuiet(false); }
    fs::path work;
    AppOptions options;
};

TEST_F(ApplicationTest, MakesItsFoldersAndLogAndStartsTheFirstScene) {
    Application app(options);
    EXPECT_TRUE(fs::is_directory(options.dataDir));
    EXPECT_TRUE(fs::is_directory(options.galleryDir));
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.startScene(), "Controls");  // named by Data/app.xml
    app.frame();
    EXPECT_EQ(app.engine().clock().frameCount(), 1);
    EXPECT_FLOAT_EQ(app.engine().clock().deltaTime(), 1.0f / 60.0f);
    ASSERT_NE(GameObject::find("Out"), nullptr);
    EXPECT_EQ(Input::current(), &app.input());
    EXPECT_TRUE(fs::exists(fs::path(options.dataDir) / "lirabelle.log"));

    const Texture& blank = app.drawFrame();
    EXPECT_EQ(blank.width(), 1080);
    EXPECT_EQ(blank.height(), 1920);
    EXPECT_EQ(blank.pixel(500, 500), 0xff000000u);
}

TEST_F(ApplicationTest, TouchesGoThroughTheWholeFrame) {
    options.screenWidth = 1536;
    options.screenHeight = 2048;
    Application app(options);
    ASSERT_TRUE(app.start());
    app.frame();
    // BtnCount: 270 across and 250 down from the top-left, in canvas units.
    const float s = app.scaler().scaleFactor();
    app.input().pointerDown(0, {270 * s, 250 * s});
    app.frame();
    app.input().pointerUp(0, {270 * s, 250 * s});
    app.frame();
    EXPECT_EQ(GameObject::find("Out")->getComponent<Label>()->text, "1");
}

// A window turned landscape while a finger is down and a name is being typed: the press
// ends without a click, the text and its focus stay, and the canvas is the new shape's.
TEST_F(ApplicationTest, AResizeCancelsAPressAndKeepsWhatIsBeingTyped) {
    Application app(options);
    ASSERT_TRUE(app.start());
    app.frame();
    TextField* campo = GameObject::find("InputName")->getComponent<TextField>();
    ASSERT_NE(campo, nullptr);
    // InputName: 540 across and 1000 down from the top-left.
    app.input().pointerDown(0, {540, 1000});
    app.frame();
    app.input().pointerUp(0, {540, 1000});
    app.frame();
    ASSERT_EQ(app.events().focusedTextField(), campo);
    app.input().textInput("Ana");
    app.frame();
    ASSERT_EQ(campo->text, "Ana");
    app.resizeScreen(1920, 1080);
    app.frame();
    EXPECT_EQ(campo->text, "Ana");
    EXPECT_EQ(app.events().focusedTextField(), campo);
    EXPECT_EQ(app.drawFrame().width(), 1920);
    EXPECT_EQ(app.drawFrame().height(), 1080);
    EXPECT_FLOAT_EQ(Canvas::screen().canvasSize().x, 2560);
    EXPECT_FLOAT_EQ(Canvas::screen().canvasSize().y, 1440);
    EXPECT_FLOAT_EQ(app.input().scaler().scaleFactor(), 0.75f);

    app.input().pointerDown(0, {270 * 0.75f, 250 * 0.75f});  // on BtnCount
    app.frame();
    app.resizeScreen(1080, 1920);
    app.frame();
    // Lifted where the button is now: it would click, had the press lasted.
    app.input().pointerUp(0, {270, 250});
    app.frame();
    EXPECT_EQ(GameObject::find("Out")->getComponent<Label>()->text, "ready");
    // A press after the resize clicks as ever.
    app.input().pointerDown(0, {270, 250});
    app.frame();
    app.input().pointerUp(0, {270, 250});
    app.frame();
    EXPECT_EQ(GameObject::find("Out")->getComponent<Label>()->text, "1");
    app.resizeScreen(1920, 1080);
    // A restart keeps the screen it has now.
    ASSERT_TRUE(app.restart());
    EXPECT_FLOAT_EQ(Canvas::screen().canvasSize().x, 2560);
}

TEST_F(ApplicationTest, RestartRebuildsEverythingAndAMissingSceneFails) {
    Application app(options);
    ASSERT_TRUE(app.start());
    app.frame();
    GameObject::find("Out")->getComponent<Label>()->text = "changed";
    ASSERT_TRUE(app.restart());
    app.frame();
    EXPECT_EQ(GameObject::find("Out")->getComponent<Label>()->text, "ready");
    EXPECT_EQ(app.engine().clock().frameCount(), 1);

    options.scene = "Nowhere";
    Application broken(options);
    EXPECT_FALSE(broken.start());
    EXPECT_TRUE(Log::contains("the scene \"Nowhere\" could not be loaded"));
}

TEST_F(ApplicationTest, FirstSceneFallsBackWhenTheStoreNamesNone) {
    EXPECT_EQ(Application::firstSceneName(options.assetsDir), "Controls");
    EXPECT_EQ(Application::firstSceneName((work / "nothing").string()), "Intro");
    EXPECT_TRUE(Log::contains("app.xml"));
}

}  // namespace
}  // namespace lirabelle
