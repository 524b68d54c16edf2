/*
 * Checks the set of services a run is given, in its desktop and scripted modes, and the text lines
 * that steer the scripted ones. A test builds a GameServices, changes its doubles through StandIns
 * or AutopilotServiceLines, and then calls frame(), because scripted answers wait in a queue until
 * a frame delivers them. The preference tests instead open a store by its folder and open it
 * again, to see what was kept, what was set aside and when a temporary store takes over. The
 * fixture gives each test an empty scratch folder and a cleared log, so files and log lines from
 * one test do not decide another.
 */
#include "platform/core/Engine.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "support/FaultyVfs.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/base/LocalClock.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/RandomSource.hpp"
#include "platform/services/AdPlatform.hpp"
#include "platform/autopilot/AutopilotServiceLines.hpp"
#include "platform/services/DesktopPhotoGallery.hpp"
#include "platform/services/HouseAds.hpp"
#include "platform/autopilot/ManualLocalClock.hpp"
#include "platform/services/Permissions.hpp"
#include "platform/services/PhotoGallery.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/autopilot/RecordingShareSheet.hpp"
#include "platform/autopilot/RecordingShell.hpp"
#include "platform/autopilot/ScriptedPermissions.hpp"
#include "platform/autopilot/ScriptedPhotoGallery.hpp"

namespace lirabelle {
namespace {
namespace fs = std::filesystem;
using Mode = GameServices::Mode;

// The log is static state shared by the whole process, so without the clearing in SetUp a line
// logged by an earlier test could satisfy a later Log::contains.
class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        Log::clearLines();
        // The process id keeps two runs on one machine apart, and the test's name keeps the tests
        // of one run apart.
        dir = fs::path(::testing::TempDir()) /
              ("lirabelle_gameservices_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an interrupted run with the same process id go first. This overload
        // throws, so a folder that cannot be prepared fails the test before its body runs.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        Log::setQuiet(false);
        std::error_code ec;
        // The error_code overload does not throw when something cannot be removed, so cleaning up
        // does not turn a passed test into a failed one.
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

// The present time in LocalClock ticks: whole seconds since the Unix epoch, scaled and then
// shifted by the epoch's own tick count. It is UTC and cut to the second, so a local clock may
// differ from it by the zone's offset, at most 14 hours, and callers should compare with a
// tolerance.
int64_t systemLocalTicksRoughly() {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return LocalClock::kUnixEpochTicks + s * LocalClock::kTicksPerSecond;
}

// In desktop mode the StandIns pointers checked here are null. In scripted mode they must be the
// very objects the accessors return, which is why addresses are compared: a change made to a
// double then reaches the game without any copying.
TEST_F(GameServicesTest, EachModeHasItsOwnImplementations) {
    {
        GameServices s(desktopServices, dir / "album");
        EXPECT_EQ(s.mode(), Mode::Desktop);
        EXPECT_EQ(StandIns(s).clock, nullptr);
        EXPECT_EQ(StandIns(s).permissions, nullptr);
        EXPECT_EQ(StandIns(s).gallery, nullptr);
        EXPECT_EQ(StandIns(s).shareSheet, nullptr);
        EXPECT_EQ(StandIns(s).shell, nullptr);
        ASSERT_NE(s.desktopGallery(), nullptr);
        EXPECT_EQ(&s.gallery(), s.desktopGallery());
        // The system's local clock: within a day of UTC whatever the time zone.
        EXPECT_LT(std::llabs(s.clock().nowTicks() - systemLocalTicksRoughly()), LocalClock::kTicksPerDay);
        EXPECT_TRUE(s.permissions().granted(Permissions::kWriteStorage));
        // The game's album is the gallery folder itself.
        EXPECT_EQ(s.desktopGallery()->albumFolder(GameServices::kAlbum), dir / "album");
        EXPECT_EQ(s.desktopGallery()->albumFolder("other"), s.desktopGallery()->root() / "other");
    }
    {
        GameServices s(scriptedServices, dir / "album");
        EXPECT_EQ(s.mode(), Mode::Scripted);
        ASSERT_NE(StandIns(s).clock, nullptr);
        EXPECT_EQ(&s.clock(), StandIns(s).clock);
        EXPECT_EQ(&s.permissions(), StandIns(s).permissions);
        EXPECT_EQ(&s.gallery(), StandIns(s).gallery);
        EXPECT_EQ(&s.shareSheet(), StandIns(s).shareSheet);
        EXPECT_EQ(&s.shell(), StandIns(s).shell);
        EXPECT_EQ(s.desktopGallery(), nullptr);
        EXPECT_EQ(&s.ads(), &s.houseAds());
    }
}

// Two sets of services built one after the other must draw the same eight numbers, so the seed can
// depend neither on the time nor on what an earlier set drew. Eight draws over 0 to 1000 make a
// chance match negligible.
TEST_F(GameServicesTest, ScriptedRunsDrawTheSameNumbers) {
    std::vector<int> first, second;
    {
        GameServices s(scriptedServices);
        for (int i = 0; i < 8; ++i) first.push_back(s.random().range(0, 1000));
    }
    {
        GameServices s(scriptedServices);
        for (int i = 0; i < 8; ++i) second.push_back(s.random().range(0, 1000));
    }
    EXPECT_EQ(first, second);
}

// Follows the current services through nested lifetimes. `outer` is declared before its engine and
// outlives it, while `inner` goes before its engine does, so both orders of destruction are
// covered.
TEST_F(GameServicesTest, CurrentIsWhatTheRunningEngineHasAndComesBackWhenAnInnerEngineGoes) {
    // With nothing installed the two accessors differ: currentOrNull answers null and current
    // throws. This also needs every earlier test to have left nothing installed.
    EXPECT_EQ(GameServices::currentOrNull(), nullptr);
    EXPECT_THROW(GameServices::current(), std::logic_error);
    GameServices outer(scriptedServices);
    EXPECT_EQ(GameServices::currentOrNull(), nullptr) << "made is not installed";
    {
        Engine outerEngine;
        EXPECT_EQ(GameServices::currentOrNull(), nullptr);
        outer.installInto(outerEngine);
        EXPECT_EQ(&GameServices::current(), &outer);
        {
            Engine innerEngine;
            EXPECT_EQ(GameServices::currentOrNull(), nullptr) << "a new engine starts with none";
            {
                GameServices inner(scriptedServices);
                inner.installInto(innerEngine);
                EXPECT_EQ(&GameServices::current(), &inner);
            }
            // innerEngine is still the running one here, so the answer is null and not `outer`. A
            // pointer kept to `inner` would dangle at this point.
            EXPECT_EQ(GameServices::currentOrNull(), nullptr) << "services that went are not reached";
        }
        // Once innerEngine is destroyed, outerEngine is the running one again with the services
        // installed into it before; no second installInto is needed.
        EXPECT_EQ(&GameServices::current(), &outer);
    }
    EXPECT_EQ(GameServices::currentOrNull(), nullptr);
}

// One `permission gallery` answer holds for the permission request and the gallery's own
// check; the answers reach the caller only when the frame drains the queue.
TEST_F(GameServicesTest, GalleryReadsThePermissionsAndAnswersWaitForTheFrame) {
    GameServices s(scriptedServices);
    EXPECT_TRUE(s.gallery().readPermissionGranted());
    // This one setting has to change two answers: the gallery's own check right away, and the
    // reply to the request once a frame has run.
    StandIns(s).permissions->set(Permissions::kReadGallery, false);
    EXPECT_FALSE(s.gallery().readPermissionGranted());

    // The optional keeps "not answered yet" apart from "answered no". A plain bool starting at
    // false would pass the last check even if the callback never ran.
    std::optional<bool> answer;
    s.permissions().request(Permissions::kReadGallery, [&](bool g) { answer = g; });
    EXPECT_FALSE(answer.has_value());
    s.frame(1.0 / 60);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
}

TEST_F(GameServicesTest, FrameAdvancesTheAdsAndDeliversTheirResults) {
    GameServices s(scriptedServices);
    int loads = 0;
    std::shared_ptr<FullScreenAd> ad;
    s.ads().loadRewarded("unit", [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
        ++loads;
        // The ad is kept only when no error came with it, so a null `ad` at the end means the load
        // failed or never answered.
        if (!e) ad = std::move(a);
    });
    for (int i = 0; i < 20; ++i) s.frame(1.0 / 60);  // 0.33 s: still loading
    EXPECT_EQ(loads, 0);
    // Forty frames make 0.67 s, so the scripted load ends somewhere between frame 21 and frame 40.
    // Counting the calls, instead of setting a flag, also catches a result delivered twice.
    for (int i = 0; i < 20; ++i) s.frame(1.0 / 60);
    EXPECT_EQ(loads, 1);
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->canShow());
}

// A relaunch drops the answers meant for the ended run, but keeps what belongs to the
// device: the clock, the permissions, the queued pick answers and the ads' behaviour.
TEST_F(GameServicesTest, RelaunchDropsPendingCallsAndKeepsTheDeviceSettings) {
    GameServices s(scriptedServices);
    AutopilotServiceLines lines(s, {});
    lines.setClock("2025-06-01T08:30:00");
    lines.setPermission("storage", false);
    lines.setNextPick(dir.string(), false);
    lines.setAds("nofill");

    bool oldAnswer = false, oldLoad = false;
    s.permissions().request(Permissions::kWriteStorage, [&](bool) { oldAnswer = true; });
    s.ads().loadInterstitial("unit", [&](auto, auto) { oldLoad = true; });
    // No frame has run since the two requests were made, so both callbacks are still pending when
    // the relaunch comes.
    s.relaunch();
    // Sixty frames are one second, longer than a load takes, so a callback that outlived the
    // relaunch would have run by now.
    for (int i = 0; i < 60; ++i) s.frame(1.0 / 60);
    EXPECT_FALSE(oldAnswer);
    EXPECT_FALSE(oldLoad);

    // Exact equality after sixty frames also shows that frame() does not move the manual clock; it
    // stands where setClock put it.
    EXPECT_EQ(s.clock().nowTicks(), LocalClock::ticksFromDate(2025, 6, 1, 8, 30, 0));
    EXPECT_FALSE(s.permissions().granted(Permissions::kWriteStorage));
    std::optional<std::string> picked;
    // The pick answer was queued before the relaunch, but the pick itself is made after it, so the
    // answer has to come from the kept queue.
    s.gallery().pickImage("t", "image/*", [&](std::optional<std::string> p) { picked = p; });
    s.frame(1.0 / 60);
    EXPECT_EQ(picked, dir.string());
    std::optional<AdError> error;
    s.ads().loadInterstitial("unit", [&](auto, std::optional<AdError> e) { error = e; });
    for (int i = 0; i < 60; ++i) s.frame(1.0 / 60);
    EXPECT_TRUE(error.has_value());  // still no fill
}

TEST_F(GameServicesTest, ScriptedGalleryWritesTheGameAlbumIntoTheGalleryFolder) {
    GameServices s(scriptedServices, dir / "gallery");
    const uint8_t bytes[] = {1, 2, 3};
    // The three bytes are no image. The size check further down needs the file to hold just what
    // was handed over, so the gallery must write the bytes as they are.
    ASSERT_TRUE(s.gallery().saveImage(bytes, GameServices::kAlbum, "capture1.JPG"));
    ASSERT_TRUE(s.gallery().saveImage(bytes, "elsewhere", "x.JPG"));
    EXPECT_EQ(fs::file_size(dir / "gallery" / "capture1.JPG"), 3u);
    EXPECT_FALSE(fs::exists(dir / "gallery" / "x.JPG"));
    // The double records both saves, also the one for the other album, which left no file in the
    // game's folder. A test can therefore check a save without looking at the disk.
    EXPECT_EQ(StandIns(s).gallery->saved().size(), 2u);
}

TEST_F(GameServicesTest, PreferencesOpenInTheDataFolderAndReopenWithTheirValues) {
    GameServices s(scriptedServices);
    PreferenceStore* first = s.openPreferences(dir / "data");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(s.preferencesStandIn());
    EXPECT_EQ(first->path(), dir / "data" / PreferenceStore::kFileName);
    first->SetInt("Monedas", 130);
    // No explicit save stands between SetInt and this second opening, so the value has to reach
    // the new store without one. From here on preferences() is `again`, and `first` is no longer
    // used.
    PreferenceStore* again = s.openPreferences(dir / "data");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(s.preferences(), again);
    EXPECT_EQ(again->GetInt("Monedas"), 130);
}

TEST_F(GameServicesTest, DamagedStoreIsSetAsideAndTheGameStartsEmpty) {
    fs::create_directories(dir / "data");
    // The temporary stream closes at the end of the statement, so all 4096 bytes are on disk
    // before the store is opened. The size is checked again on the set-aside file, to show that
    // the damaged content was moved whole.
    std::ofstream(dir / "data" / PreferenceStore::kFileName) << std::string(4096, 'x');
    GameServices s(scriptedServices);
    PreferenceStore* store = s.openPreferences(dir / "data");
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(s.preferencesStandIn());
    EXPECT_TRUE(store->Entries().empty());
    ASSERT_FALSE(store->setAsidePath().empty());
    EXPECT_EQ(fs::file_size(store->setAsidePath()), 4096u);
}

// A data folder that cannot hold a store (here a plain file stands where the folder
// should be): a temporary store stands in, so the game still runs.
TEST_F(GameServicesTest, UnusableDataFolderGetsATemporaryStandIn) {
    // Ten characters, which the size check below counts to show that the file in the way was not
    // overwritten.
    std::ofstream(dir / "notafolder") << "plain file";
    GameServices s(scriptedServices);
    PreferenceStore* store = s.openPreferences(dir / "notafolder");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(s.preferencesStandIn());
    store->SetText("k", "v");
    EXPECT_EQ(store->GetText("k"), "v");
    EXPECT_TRUE(Log::contains("cannot be opened"));
    EXPECT_EQ(fs::file_size(dir / "notafolder"), 10u);  // left as it was
    const fs::path temp = store->path().parent_path();
    // A restart in the same run finds what it wrote.
    PreferenceStore* again = s.openPreferences(dir / "notafolder");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->path().parent_path(), temp);
    EXPECT_EQ(again->GetText("k"), "v");
    // Another run gets a stand-in of its own.
    {
        GameServices other(scriptedServices);
        PreferenceStore* its = other.openPreferences(dir / "notafolder");
        ASSERT_NE(its, nullptr);
        EXPECT_NE(its->path().parent_path(), temp);
        EXPECT_FALSE(its->HasKey("k"));
        fs::remove_all(its->path().parent_path());
    }
    s.openPreferences(dir / "data");  // a usable folder again: the stand-in is closed
    EXPECT_FALSE(s.preferencesStandIn());
    fs::remove_all(temp);
}

// A data folder that can be read but not written: the player's store opens for reading,
// so what was kept shows, and the game knows that nothing new is kept.
TEST_F(GameServicesTest, AStoreThatCannotBeWrittenOpensForReading) {
    {
        // The block closes this store before the next one opens. The value must be on disk by
        // then, since nothing can be added while writes are refused.
        PreferenceStore kept(dir / "data");
        kept.SetInt("Monedas", 130);
    }
    // The store finds this file layer by its name. `vfs` is declared before `s`, so it is
    // destroyed after the store that reads through it.
    testing::FaultyVfs vfs("lirabelle-servicios-solo-lectura");
    vfs.refuseWrites(true);
    GameServices s(scriptedServices);
    PreferenceStore* store = s.openPreferences(dir / "data", vfs.name());
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(s.preferencesStandIn());
    EXPECT_TRUE(s.preferencesNotKept());
    EXPECT_TRUE(store->readOnly());
    EXPECT_EQ(store->GetInt("Monedas"), 130);
    vfs.refuseWrites(false);
    // Allowing writes again is followed by a new opening, and the flag is checked for that
    // opening; the test does not expect a store that is already open to change.
    s.openPreferences(dir / "data", vfs.name());
    EXPECT_FALSE(s.preferencesNotKept());
}

// Gives these tests a suite name of their own with the same scratch folder and log handling.
class ServiceLinesTest : public GameServicesTest {};

TEST_F(ServiceLinesTest, ClockLinesSetAndAdvanceTheManualClock) {
    GameServices s(scriptedServices);
    AutopilotServiceLines lines(s, {});
    lines.setClock("2024-02-29T23:59:00");
    EXPECT_EQ(s.clock().nowTicks(), LocalClock::ticksFromDate(2024, 2, 29, 23, 59, 0));
    // The argument is in hours. 2024 is a leap year, so 24 hours after 29 February 23:59 is 1
    // March 23:59, and the date rolls over the month's end.
    lines.advanceClock(24);
    EXPECT_EQ(s.clock().nowTicks(), LocalClock::ticksFromDate(2024, 3, 1, 23, 59, 0));
    // A quarter of an hour is 15 minutes: 23:59 becomes 00:14 on the next day, so fractions must
    // not be cut to whole hours.
    lines.advanceClock(0.25);
    EXPECT_EQ(s.clock().nowTicks(), LocalClock::ticksFromDate(2024, 3, 2, 0, 14, 0));
    lines.setClock("2024-02-30T00:00:00");  // no such day: unchanged, logged
    EXPECT_EQ(s.clock().nowTicks(), LocalClock::ticksFromDate(2024, 3, 2, 0, 14, 0));
    EXPECT_TRUE(Log::contains("clock unchanged"));
}

TEST_F(ServiceLinesTest, PermissionLinesNameTheAndroidPermissions) {
    GameServices s(scriptedServices);
    AutopilotServiceLines lines(s, {});
    lines.setPermission("gallery", false);
    EXPECT_FALSE(s.permissions().granted(Permissions::kReadGallery));
    EXPECT_TRUE(s.permissions().granted(Permissions::kWriteStorage));
    lines.setPermission("storage", false);
    // The first step denies one permission alone and these two end with the opposite pair, so
    // names mapped to the wrong permission, or to both, would fail one of the checks.
    lines.setPermission("gallery", true);
    EXPECT_TRUE(s.permissions().granted(Permissions::kReadGallery));
    EXPECT_FALSE(s.permissions().granted(Permissions::kWriteStorage));
}

TEST_F(ServiceLinesTest, PickFilesAreFoundInTheWorkingFolderThenBesideTheScript) {
    fs::create_directories(dir / "scripts");
    std::ofstream(dir / "scripts" / "beside.png") << "x";
    std::ofstream(dir / "both.png") << "x";
    std::ofstream(dir / "scripts" / "both.png") << "x";
    // The working folder belongs to the whole process, so it is put back after the loop. The loop
    // uses EXPECT and not ASSERT, so a failed case still reaches the line that restores it.
    const fs::path cwd = fs::current_path();
    fs::current_path(dir);
    GameServices s(scriptedServices);
    AutopilotServiceLines lines(s, dir / "scripts");
    struct Case {
        std::string file, expected;
    };
    // both.png is in both places, and the working folder wins with the name left relative.
    // beside.png is only next to the script and gets its full path. A name found nowhere and an
    // absolute path come back unchanged.
    const Case cases[] = {
        {"both.png", "both.png"},
        {"beside.png", (dir / "scripts" / "beside.png").string()},
        {"nowhere.png", "nowhere.png"},
        {"/abs/olute.png", "/abs/olute.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(lines.resolvePick(c.file), c.expected) << c.file;
    fs::current_path(cwd);

    lines.setNextPick("first.png", false);
    lines.setNextPick("", true);
    std::vector<std::optional<std::string>> got;
    // Three picks meet two queued answers, and a single frame delivers all three callbacks. The
    // answers are used in the order they were queued, so the third pick has none left.
    for (int i = 0; i < 3; ++i) s.gallery().pickImage("t", "image/*", [&](std::optional<std::string> p) { got.push_back(p); });
    s.frame(1.0 / 60);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], "first.png");
    EXPECT_EQ(got[1], std::nullopt);
    EXPECT_EQ(got[2], std::nullopt);  // nothing queued: cancelled
}

// A dropped file is found as a pick file is and handed on once; with nobody to take it
// the line only logs.
TEST_F(ServiceLinesTest, DroppedFilesAreFoundAsPickFilesAndHandedOn) {
    fs::create_directories(dir / "scripts");
    std::ofstream(dir / "scripts" / "Luna.lirabelle") << "x";
    GameServices s(scriptedServices);
    AutopilotServiceLines lines(s, dir / "scripts");
    Log::clearLines();
    // droppedFile is not set yet, so this drop leaves only its log line.
    lines.dropFile("Luna.lirabelle");
    EXPECT_TRUE(Log::contains("drop Luna.lirabelle"));
    std::vector<std::string> soltados;
    lines.droppedFile = [&](const std::string& p) { soltados.push_back(p); };
    lines.dropFile("Luna.lirabelle");
    lines.dropFile("/abs/olute.lirabelle");
    // The exact list shows one call for each drop made after the handler was set. The earlier drop
    // was not held back and handed on later.
    EXPECT_EQ(soltados, (std::vector<std::string>{(dir / "scripts" / "Luna.lirabelle").string(), "/abs/olute.lirabelle"}));
}

TEST_F(ServiceLinesTest, PreferenceReadsValuesAsTextAndCharactersByName) {
    GameServices s(scriptedServices);
    AutopilotServiceLines lines(s, {});
    // `wired` false means there is no store to ask; `present` false, as for "Nadie" below, means
    // the store was asked and has no such key.
    EXPECT_FALSE(lines.preference("Monedas").wired);  // no store open yet

    PreferenceStore* store = s.openPreferences(dir / "data");
    ASSERT_NE(store, nullptr);
    store->SetInt("Monedas", -42);
    // 0.1 has no exact binary form, so the text read back must be the short "0.1" and not the
    // digits of the nearest stored value.
    store->SetFloat("f", 0.1);
    store->SetText("t", "<int>3</int>");
    store->SetText("personaje:Mia", "<Personaje/>");
    // Turns a name used in a script into the key the store uses: "Mia" becomes "personaje:Mia".
    // The key as written must be found too, because "personaje:Mia" maps to
    // "personaje:personaje:Mia", which the store does not hold.
    lines.storedKeyOf = [](const std::string& k) { return k == "Monedas" ? std::string() : "personaje:" + k; };
    struct Case {
        std::string key;
        bool present;
        std::string text;
    };
    const Case cases[] = {
        {"Monedas", true, "-42"},
        {"f", true, "0.1"},
        {"t", true, "<int>3</int>"},
        {"Mia", true, "<Personaje/>"},
        {"personaje:Mia", true, "<Personaje/>"},
        {"Nadie", false, ""},
    };
    for (const Case& c : cases) {
        const AutopilotServices::Preference p = lines.preference(c.key);
        EXPECT_TRUE(p.wired) << c.key;
        EXPECT_EQ(p.present, c.present) << c.key;
        EXPECT_EQ(p.text, c.text) << c.key;
    }
}

// set-pref writes the store as a damaged save would hold it: any kind over any kind, read
// back by the store itself; delete-pref removes the key; a store that cannot be written
// says why and keeps what it held.
TEST_F(ServiceLinesTest, SetPreferenceWritesEachKindOverWhatTheKeyHeld) {
    {
        GameServices s(scriptedServices);
        AutopilotServiceLines lines(s, {});
        // The return value is the reason a write failed, so it must not be empty while there is no
        // store to write to.
        EXPECT_FALSE(lines.setPreference("n", std::int64_t{1}).empty());  // no store open yet

        PreferenceStore* store = s.openPreferences(dir / "data");
        ASSERT_NE(store, nullptr);
        store->SetText("personajes", "<ArrayOfString/>");
        store->SetInt("n_personajes_creados", 2);
        EXPECT_EQ(lines.setPreference("personajes", std::int64_t{5}), "");
        EXPECT_EQ(store->KindOf("personajes"), PreferenceStore::Kind::Integer);
        EXPECT_EQ(store->GetInt64("personajes"), 5);
        // The text is an unclosed tag and replaces the integer 2. The store must hold it character
        // for character, without parsing it or refusing the change of kind.
        EXPECT_EQ(lines.setPreference("n_personajes_creados", std::string("<int>1")), "");
        EXPECT_EQ(store->GetText("n_personajes_creados"), "<int>1");
        // Negative infinity, to show that a value which is not finite also survives being written
        // and read.
        EXPECT_EQ(lines.setPreference("f", -HUGE_VAL), "");
        EXPECT_EQ(store->GetDouble("f"), -HUGE_VAL);
        EXPECT_EQ(lines.setPreference("vacio", std::string()), "");
        // KindOf shows that an empty text really is stored, which is different from the missing
        // key that HasKey reports after the deletion.
        EXPECT_EQ(store->KindOf("vacio"), PreferenceStore::Kind::Text);
        EXPECT_EQ(store->GetText("vacio"), "");
        EXPECT_EQ(lines.deletePreference("vacio"), "");
        EXPECT_FALSE(store->HasKey("vacio"));
        EXPECT_EQ(lines.deletePreference("vacio"), "");  // nothing to remove is no fault
    }
    testing::FaultyVfs vfs("lirabelle-lineas-solo-lectura");
    vfs.refuseWrites(true);
    GameServices later(scriptedServices);
    AutopilotServiceLines laterLines(later, {});
    PreferenceStore* store = later.openPreferences(dir / "data", vfs.name());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->readOnly());
    EXPECT_NE(laterLines.setPreference("n_personajes_creados", std::int64_t{9}), "");
    EXPECT_NE(laterLines.deletePreference("personajes"), "");
    // Both keys still hold what the first block wrote, so the refused set and the refused delete
    // changed nothing, and reading still works.
    EXPECT_EQ(store->GetText("n_personajes_creados"), "<int>1");
    EXPECT_EQ(store->GetInt64("personajes"), 5);
}

TEST_F(ServiceLinesTest, AdsLinesChangeFillAndOutcome) {
    GameServices s(scriptedServices);
    AutopilotServiceLines lines(s, {});
    lines.setAds("complete");
    std::shared_ptr<FullScreenAd> ad;
    s.ads().loadRewarded("unit", [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) { ad = std::move(a); });
    for (int i = 0; i < 60; ++i) s.frame(1.0 / 60);
    ASSERT_NE(ad, nullptr);
    bool rewarded = false, closed = false;
    ad->events.closed = [&] { closed = true; };
    ad->show([&](const AdReward&) { rewarded = true; });
    // Sixteen seconds of frames, enough for the ad to play to its end. The reward and the closing
    // both have to arrive within them.
    for (int i = 0; i < 60 * 16; ++i) s.frame(1.0 / 60);
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(closed);

    // The new behaviour is set after the earlier ad was loaded and closed, and the next load must
    // already follow it.
    lines.setAds("nofill");
    std::optional<AdError> error;
    s.ads().loadRewarded("unit", [&](auto, std::optional<AdError> e) { error = e; });
    for (int i = 0; i < 60; ++i) s.frame(1.0 / 60);
    EXPECT_TRUE(error.has_value());
}

TEST_F(ServiceLinesTest, WithoutDoublesTheLinesAreLoggedAndIgnored) {
    GameServices s(desktopServices);
    AutopilotServiceLines lines(s, {});
    const int64_t before = s.clock().nowTicks();
    lines.setClock("2001-01-01T00:00:00");
    lines.setPermission("storage", false);
    // If the clock line had worked, the time would have jumped back to 2001, below `before`. The
    // system clock goes on by itself, so the check is "not earlier" and not equality.
    EXPECT_GE(s.clock().nowTicks(), before);
    EXPECT_TRUE(s.permissions().granted(Permissions::kWriteStorage));
    EXPECT_TRUE(Log::contains("needs the scripted services"));
}

// The base hooks, for a run with no services wired: each line is logged, and the store's
// expectations have nothing to read.
TEST_F(ServiceLinesTest, UnwiredHooksLogAndReadNothing) {
    // The base class itself, with no override in place. What the hooks log repeats the line as a
    // script would write it, its name and then its argument.
    AutopilotServices none;
    none.setClock("2024-02-29T23:59:00");
    none.setAds("nofill");
    EXPECT_TRUE(Log::contains("no service wired for 'clock 2024-02-29T23:59:00'"));
    EXPECT_TRUE(Log::contains("no service wired for 'ads nofill'"));
    EXPECT_FALSE(none.preference("Monedas").wired);
}

}  // namespace
}  // namespace lirabelle
