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
#include "platform/ui/Label.hpp"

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
