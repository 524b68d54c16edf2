/*
 * Runs the game's start-up through a real Application and checks what GameStartup sets up around
 * it: the services, the preference store with ManejadorDatos on it, the house-ad panel and the tap
 * effect. Most tests follow one order: build GameStartup from the options, build the Application,
 * attach one to the other, then start. The services belong to GameStartup and outlive a restart,
 * whereas the panel and the effect are made again for each engine. Whether the options name a
 * script decides between scripted and desktop services.
 */
#include "shell/GameStartup.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/autopilot/AutopilotServiceLines.hpp"
#include "platform/autopilot/ManualLocalClock.hpp"
#include "platform/autopilot/ProbeComponents.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/host/Application.hpp"
#include "platform/services/HouseAdPanel.hpp"
#include "platform/services/PhotoGallery.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/ManejadorDatos.hpp"
#include "shell/GameComponents.hpp"
#include "shell/TapAnimation.hpp"

namespace lirabelle {
namespace {
namespace fs = std::filesystem;

class GameStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        // The autopilot's scenes hold probes.
        registerProbeComponents(ComponentRegistry::global());
        Log::clearLines();
        // The process id and the test's name make the folder unique, so tests running at the same
        // time do not share a store.
        work = fs::temp_directory_path() /
               (std::string("lirabelle_startup_") + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left under the same name by an earlier run that ended before its
        // TearDown, since an old store would spoil the first-run balance of 100.
        fs::remove_all(work);
        fs::create_directories(work);
        options.headless = true;
        // The tests here never write this file: a path that is not empty is enough to select the
        // scripted services.
        options.script = (work / "script.txt").string();
        options.scene = "Services";
        options.assetsDir = std::string(LIRABELLE_SOURCE_DIR) + "/tests/autopilot/assets";
        options.dataDir = (work / "data").string();
        options.galleryDir = (work / "gallery").string();
    }
    void TearDown() override {
        Log::setQuiet(false);
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(work, ec);
    }
    fs::path work;
    AppOptions options;
};

// The script alone decides. The four cases cross headless with script, and the mode changes only
// when the script's path is empty.
TEST_F(GameStartupTest, ScriptedServicesWheneverAScriptRuns) {
    struct Case {
        bool headless;
        std::string script;
        GameServices::Mode mode;
    };
    const Case cases[] = {
        {true, "s.txt", GameServices::Mode::Scripted},
        {false, "s.txt", GameServices::Mode::Scripted},  // a script played on screen
        {false, "", GameServices::Mode::Desktop},
        {true, "", GameServices::Mode::Desktop},
    };
    for (const Case& c : cases) {
        AppOptions o;
        o.headless = c.headless;
        o.script = c.script;
        EXPECT_EQ(GameServices(servicesFor(o)).mode(), c.mode) << c.headless << " " << c.script;
    }
}

// The store opens in the data folder, ManejadorDatos works on it, and a restart reopens it
// with what the first run wrote, the sprite counter now over the new engine's resources.
TEST_F(GameStartupTest, StoreAndManejadorDatosAcrossARestart) {
    GameStartup startup(options, servicesFor(options));
    Application app(options);
    startup.attach(app);
    ASSERT_TRUE(app.start());
    EXPECT_EQ(startup.runs(), 1);
    ManejadorDatos& m = ManejadorDatos::Instance();
    ASSERT_NE(startup.services().preferences(), nullptr);
    // Compares addresses: ManejadorDatos must work on the very store that the services own, not on
    // a second one opened on the same file.
    EXPECT_EQ(&m.store(), startup.services().preferences());
    EXPECT_EQ(m.store().path(), fs::path(options.dataDir) / PreferenceStore::kFileName);
    EXPECT_EQ(m.obtenerMondeas(), 100);  // the first-run default, written
    // A value other than the default of 100, so that reading 250 after the restart proves the
    // stored balance was kept rather than set up again.
    m.actualizarMondeas(250);
    // The autopilot's preference expectations read the same store.
    AutopilotServiceLines lines(startup.services(), {});
    lines.storedKeyOf = GameStartup::storedKeyOf;
    EXPECT_EQ(lines.preference(ManejadorDatos::MONEDAS).text, "250");

    StandIns(startup.services()).clock->setDate(2030, 5, 6);
    ASSERT_TRUE(app.restart());
    EXPECT_EQ(startup.runs(), 2);
    EXPECT_EQ(ManejadorDatos::Instance().obtenerMondeas(), 250);
    // Counting the catalogue needs the sprite counter. This would fail if the counter still
    // pointed at the resources of the engine that the restart replaced.
    EXPECT_NO_THROW(ManejadorDatos::Instance().construirItemsCompra());
    EXPECT_EQ(startup.services().clock().nowTicks(), LocalClock::ticksFromDate(2030, 5, 6));
}

// Every engine, the first and each restart's, has one house-ad panel over its scenes.
TEST_F(GameStartupTest, EachEngineGetsOneHouseAdPanel) {
    GameStartup startup(options, servicesFor(options));
    Application app(options);
    startup.attach(app);
    // Counts panels among the top-level objects of the persistent scene. The engine is fetched on
    // each call because a restart replaces it.
    auto panels = [&app] {
        int n = 0;
        for (GameObject* o : app.engine().scenes().persistent().topLevel())
            if (o->getComponent<HouseAdPanel>()) ++n;
        return n;
    };
    ASSERT_TRUE(app.start());
    EXPECT_EQ(panels(), 1);
    ASSERT_TRUE(app.restart());
    EXPECT_EQ(panels(), 1);
}

// The game's own store has the ring: each engine gets one tap effect, drawn after (over)
// the house ad's canvas; a store without the ring's picture gets none, and says so.
TEST_F(GameStartupTest, EachEngineOfTheGameGetsOneTapEffectOverTheHouseAd) {
    // The Editor scene uses the game's own components, so they have to be registered before the
    // application loads it.
    registerGameComponents(ComponentRegistry::global());
    options.assetsDir = LIRABELLE_ASSETS_DIR;
    options.scene = "Editor";
    GameStartup startup(options, servicesFor(options));
    Application app(options);
    startup.attach(app);
    // Lists what it finds in the order of the top-level objects, so one comparison checks both the
    // number of each and that the tap effect comes after the ad. The effect is looked for as a
    // child of a top-level object, the panel on the object itself.
    auto efectos = [&app] {
        std::vector<std::string> nombres;
        for (GameObject* o : app.engine().scenes().persistent().topLevel()) {
            if (o->getComponent<HouseAdPanel>()) nombres.push_back("anuncio");
            if (o->child(TapAnimation::OBJETO) && o->child(TapAnimation::OBJETO)->getComponent<TapAnimation>())
                nombres.push_back("toque");
        }
        return nombres;
    };
    ASSERT_TRUE(app.start());
    EXPECT_EQ(efectos(), (std::vector<std::string>{"anuncio", "toque"}));
    ASSERT_TRUE(app.restart());
    EXPECT_EQ(efectos(), (std::vector<std::string>{"anuncio", "toque"}));
}

// Uses the autopilot's small asset folder from SetUp, which has no ring picture. The start must
// still succeed, with the log line as the only sign.
TEST_F(GameStartupTest, AStoreWithoutTheRingGetsNoTapEffect) {
    GameStartup startup(options, servicesFor(options));
    Application app(options);
    startup.attach(app);
    ASSERT_TRUE(app.start());
    EXPECT_EQ(TapAnimation::buscar(app.engine()), nullptr);
    EXPECT_TRUE(Log::contains("TapAnimation: the resource store has no Sprites/ui/toque"));
}

TEST_F(GameStartupTest, StandInsOnlyForScriptedRuns) {
    {
        // The inner block destroys the first application and its services before the desktop ones
        // open the same data folder.
        GameStartup startup(options, servicesFor(options));
        Application app(options);
        startup.attach(app);
        ASSERT_TRUE(app.start());
        const StandIns standIns(startup.services());
        EXPECT_NE(standIns.clock, nullptr);
        EXPECT_NE(standIns.gallery, nullptr);
        EXPECT_EQ(startup.services().desktopGallery(), nullptr);
    }
    // Headless stays true, so only the empty script turns this second run into a desktop one.
    options.script.clear();
    GameStartup startup(options, servicesFor(options));
    Application app(options);
    startup.attach(app);
    // Checked before the start as well, as the mode is fixed when the services are built.
    EXPECT_EQ(StandIns(startup.services()).clock, nullptr);
    ASSERT_TRUE(app.start());
    EXPECT_EQ(startup.services().mode(), GameServices::Mode::Desktop);
    EXPECT_NO_THROW(ManejadorDatos::Instance().obtenerMondeas());
}

TEST_F(GameStartupTest, AHookSetEarlierStillRunsAfterTheStoreIsReady) {
    GameStartup startup(options, servicesFor(options));
    Application app(options);
    // No balance is negative here, so -1 left in place would mean that the hook never ran.
    int coins = -1;
    // Set before attach, which installs its own work on the same hook. It must keep this one and
    // call it after its own: the balance can only be read as 100 once ManejadorDatos has its
    // store.
    app.onEngineCreated = [&](Application&) { coins = ManejadorDatos::Instance().obtenerMondeas(); };
    startup.attach(app);
    ASSERT_TRUE(app.start());
    EXPECT_EQ(coins, 100);
}

TEST_F(GameStartupTest, ADataFolderThatHoldsNoStoreStillLetsTheGameRun) {
    options.dataDir = (work / "plainfile").string();
    // An ordinary file occupies the folder's path, so the store cannot be created under it.
    std::ofstream(options.dataDir) << "not a folder";
    GameStartup startup(options, servicesFor(options));
    Application app(options);
    startup.attach(app);
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(startup.services().preferencesStandIn());
    EXPECT_EQ(ManejadorDatos::Instance().obtenerMondeas(), 100);
    EXPECT_TRUE(Log::contains("using a temporary one"));
    // TearDown removes only the work folder, so the temporary store's own folder is deleted here.
    fs::remove_all(startup.services().preferences()->path().parent_path());
}

// A file dropped onto the window answers the desktop gallery's open pick; with no pick
// open it is ignored. No chooser program is on PATH, so only a drop can answer.
TEST_F(GameStartupTest, AFileDroppedOntoTheWindowAnswersAnOpenPick) {
    const char* oldPath = std::getenv("PATH");
    // Copied before PATH is changed, because the pointer from getenv may not stay valid after
    // setenv.
    const std::string saved = oldPath ? oldPath : "";
    fs::create_directories(work / "emptybin");
    setenv("PATH", (work / "emptybin").c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        options.script.clear();
        options.headless = false;
        GameStartup startup(options, servicesFor(options));
        startup.watchDroppedFiles();
        // Sends a drop the way SDL reports it. The path is allocated with SDL_strdup because
        // whoever takes the event off the queue must release it with SDL_free, as the loop below
        // does. The event is never handed to startup directly: it has to notice the drop by
        // itself.
        auto drop = [](const std::string& file) {
            SDL_Event e{};
            e.type = SDL_DROPFILE;
            e.drop.file = SDL_strdup(file.c_str());
            SDL_PushEvent(&e);
            SDL_Event out;
            while (SDL_PollEvent(&out)) {
                if (out.type == SDL_DROPFILE) SDL_free(out.drop.file);
            }
        };
        // With no pick open, the file must be logged as ignored and not kept as the answer to the
        // pick opened next.
        drop("/tmp/ignored.png");
        EXPECT_TRUE(Log::contains("no image pick open is ignored"));

        std::optional<std::string> picked;
        bool answered = false;
        startup.services().gallery().pickImage("Pick", "image/*", [&](std::optional<std::string> p) {
            answered = true;
            picked = p;
        });
        // The space in the name checks that the path arrives whole.
        drop("/tmp/photo 1.png");
        // The answer is expected by the end of one services frame, not necessarily during the drop
        // itself.
        startup.services().frame(1.0 / 60);
        EXPECT_TRUE(answered);
        EXPECT_EQ(picked, "/tmp/photo 1.png");
    }
    // Comes after the block, so the startup that watches SDL's events is already gone when they
    // are shut down.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    setenv("PATH", saved.c_str(), 1);
}

}  // namespace
}  // namespace lirabelle
