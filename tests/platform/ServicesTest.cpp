/*
 * Checks the platform services in their desktop form and in the scripted or recording form that
 * stands in for them: clock, random numbers, web addresses, child processes, permissions, photo
 * gallery and sharing. The desktop tests mostly write small shell scripts named after the real
 * helper programs, put them first on the PATH and look at what the scripts were given or how the
 * service takes their output and exit status. Gallery and permission answers arrive through a
 * MainThreadQueue, so a test has to drain it before it looks at them. PATH and the log belong to
 * the whole process, which is why tests set them up and put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <unistd.h>

#include "platform/base/ChildProcess.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/MainThreadQueue.hpp"
#include "platform/base/RandomSource.hpp"
#include "platform/services/DesktopLocalClock.hpp"
#include "platform/services/DesktopPhotoGallery.hpp"
#include "platform/services/DesktopShareSheet.hpp"
#include "platform/services/DesktopShell.hpp"
#include "platform/autopilot/ManualLocalClock.hpp"
#include "platform/autopilot/RecordingShareSheet.hpp"
#include "platform/autopilot/RecordingShell.hpp"
#include "platform/autopilot/ScriptedPermissions.hpp"
#include "platform/autopilot/ScriptedPhotoGallery.hpp"

namespace lirabelle {
namespace {
namespace fs = std::filesystem;

class DesktopServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        // Log::contains looks at the lines kept so far, so those of earlier tests must go first.
        Log::clearLines();
        // The running test's name is part of the path, which keeps the tests of this fixture out
        // of each other's files. The folder is emptied before the test rather than after it, so
        // remains of an earlier run do not count and the results can still be looked at.
        dir = fs::path(::testing::TempDir()) /
              ("lirabelle_services_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { Log::setQuiet(false); }
    fs::path dir;
};

// Replaces PATH for one test with a folder of fixture programs.
// The test's programs, and of the machine's only what they run: the machine's own
// chooser, opener or dialog programs (installed by the setup script) must not answer.
class PathOverride {
public:
    explicit PathOverride(const fs::path& bin) {
        const char* old = std::getenv("PATH");
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        // The text is copied because the setenv below may invalidate the pointer.
        saved_ = old ? old : "";
        const fs::path tools = bin / ".tools";
        fs::create_directories(tools);
        // sleep is the one external program the fixture scripts call. The rest of what they use,
        // such as echo, printf, kill and wait, is built into the shell, and the shell itself is
        // named by its full path. A new script that needs another program has to add it here.
        for (const char* program : {"sleep"}) {
            for (const char* folder : {"/usr/bin", "/bin"}) {
                const fs::path real = fs::path(folder) / program;
                std::error_code ec;
                // The first folder that has the program wins; the second then finds the link in
                // place and leaves it. An error while linking goes into ec instead of being
                // thrown.
                if (fs::exists(real) && !fs::exists(tools / program)) fs::create_symlink(real, tools / program, ec);
            }
        }
        // The fixture folder comes first, so its scripts are found before anything else.
        setenv("PATH", (bin.string() + ":" + tools.string()).c_str(), 1);
    }
    // Runs at the end of the scope, also when a failed ASSERT leaves the test early.
    ~PathOverride() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

// The stream is a temporary, so the file is written and closed by the end of its statement. That
// matters because Linux refuses to execute a file that is still open for writing.
void writeScript(const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
}

// Gives the gallery and the queue up to 500 rounds of 10 ms, about five seconds, to bring about
// the condition. Pumping comes before draining, so an answer posted by the pump is delivered in
// the same round. The condition is asked once more at the end, so success in the last round
// counts.
template <typename Pred>
bool pumpUntil(DesktopPhotoGallery& g, MainThreadQueue& q, Pred done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        g.pump();
        q.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

TEST(LocalClockTest, TicksCountFromYearOneAndRoundTrip) {
    EXPECT_EQ(LocalClock::ticksFromDate(1, 1, 1), 0);
    EXPECT_EQ(LocalClock::ticksFromDate(1970, 1, 1), LocalClock::kUnixEpochTicks);
    EXPECT_EQ(LocalClock::ticksFromDate(1, 1, 2), LocalClock::kTicksPerDay);
    // From 28 February to 1 March is two days in the leap year 2024 and one day in 2023. It is
    // also one in 1900, which divides by 100 but not by 400.
    EXPECT_EQ(LocalClock::ticksFromDate(2024, 3, 1) - LocalClock::ticksFromDate(2024, 2, 28), 2 * LocalClock::kTicksPerDay);
    EXPECT_EQ(LocalClock::ticksFromDate(2023, 3, 1) - LocalClock::ticksFromDate(2023, 2, 28), LocalClock::kTicksPerDay);
    EXPECT_EQ(LocalClock::ticksFromDate(1900, 3, 1) - LocalClock::ticksFromDate(1900, 2, 28), LocalClock::kTicksPerDay);
    struct Date {
        int y, mo, d, h, mi, s;
    };
    // Both ends of the range, a 29 February in 2000, which is a leap year because it divides by
    // 400, and the day after February in 2100, which is not.
    const Date dates[] = {{1, 1, 1, 0, 0, 0},       {2000, 2, 29, 23, 59, 59}, {2024, 12, 31, 12, 30, 5},
                          {1999, 12, 31, 0, 0, 1},  {2100, 3, 1, 6, 0, 0},     {9999, 12, 31, 23, 59, 59}};
    for (const auto& d : dates) {
        const int64_t t = LocalClock::ticksFromDate(d.y, d.mo, d.d, d.h, d.mi, d.s);
        int y, mo, day, h, mi, s;
        LocalClock::dateFromTicks(t, y, mo, day, h, mi, s);
        EXPECT_EQ((std::vector<int>{y, mo, day, h, mi, s}), (std::vector<int>{d.y, d.mo, d.d, d.h, d.mi, d.s}));
    }
}

TEST(LocalClockTest, DesktopClockIsLocalTimeNow) {
    DesktopLocalClock clock;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    const int64_t expected = LocalClock::ticksFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                                  local.tm_min, local.tm_sec);
    // The expected value is cut to whole seconds and was taken a little earlier than the clock's
    // own, so two seconds of difference are allowed.
    EXPECT_NEAR(static_cast<double>(clock.nowTicks() - expected), 0.0, 2.0 * LocalClock::kTicksPerSecond);
}

TEST(LocalClockTest, ManualClockMovesOnlyWhenTold) {
    ManualLocalClock clock;
    clock.setDate(2024, 5, 1, 10, 0, 0);
    const int64_t t = clock.nowTicks();
    EXPECT_EQ(clock.nowTicks(), t);
    clock.advanceSeconds(86400);
    EXPECT_EQ(clock.nowTicks() - t, LocalClock::kTicksPerDay);
    // Setting the date leaves the millisecond count alone; it holds just the 86400 seconds
    // advanced.
    EXPECT_EQ(clock.milliseconds(), 86'400'000);
}

TEST(RandomSourceTest, SameSeedSameSequenceAndRangesAreHalfOpen) {
    RandomSource a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 20; ++i) {
        sa.push_back(a.range(0, 1000));
        sb.push_back(b.range(0, 1000));
        sc.push_back(c.range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);

    struct Case {
        int lo, hi;
    };
    // The upper bound is excluded, so {10, 11} can give nothing but 10. The widest range spans
    // 4294967295 values, more than an int can hold.
    const Case cases[] = {{0, 2}, {-5, 5}, {10, 11}, {0, 37}, {-2147483647 - 1, 2147483647}, {100, 103}};
    RandomSource r(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        // Ranges of up to 40 values must show every value within 2000 draws; with 37 values each
        // is expected about 54 times. The seed is fixed, so the outcome is the same on each run.
        // The subtraction is done in 64 bits because the widest range would overflow an int.
        if (static_cast<int64_t>(c.hi) - c.lo <= 40) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), static_cast<int64_t>(c.hi) - c.lo) << c.lo << ".." << c.hi;
        }
    }
    EXPECT_EQ(r.range(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(r.range(5, 2), 5);
}

TEST(RandomSourceTest, UnseededSourcesTakeTheMillisecondCount) {
    ManualLocalClock clock;
    clock.setMilliseconds(123456);
    // One source takes its seed from the clock, the other is given the same number outright, so
    // their draws must agree.
    RandomSource a(clock), b(123456u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1 << 30), b.range(0, 1 << 30));
    // The seed is not known here, so only the bounds can be checked.
    RandomSource unseeded;
    const int v = unseeded.range(0, 10);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
}

TEST(SystemShellTest, OnlyWebAddressesAreOpened) {
    // An upper-case scheme, a port, a query and a fragment are all allowed.
    const char* accepted[] = {"https://play.example.com/store/apps/details?id=com.example.game",
                              "http://example.com", "HTTPS://EXAMPLE.COM/a#b", "https://example.com:8443/x"};
    // Covers a missing scheme, schemes other than http and https, a missing host, and spaces,
    // quotes or line breaks inside the address. A text starting with dashes could be read as an
    // option by the program it is handed to.
    const char* refused[] = {"",
                             "example.com",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "market://details?id=x",
                             "https://",
                             "https:///path",
                             "http://exa mple.com",
                             "https://example.com/\"; rm -rf ~",
                             "https://example.com/\nsecond",
                             "--help",
                             "https://@evil",
                             "ftp://example.com"};
    Log::setQuiet(true);
    Log::clearLines();
    RecordingShell shell;
    for (const char* a : accepted) {
        EXPECT_TRUE(SystemShell::isWebAddress(a)) << a;
        EXPECT_TRUE(shell.openAddress(a)) << a;
    }
    for (const char* r : refused) {
        EXPECT_FALSE(SystemShell::isWebAddress(r)) << r;
        EXPECT_FALSE(shell.openAddress(r)) << r;
    }
    // Refused addresses must leave no record, so the count equals that of the accepted ones.
    EXPECT_EQ(shell.opened().size(), std::size(accepted));
    for (const auto& line : Log::lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << "one log line each";
    // The line break inside the refused address is logged as the four characters \x0a, which keeps
    // the entry on one line.
    EXPECT_TRUE(Log::contains("https://example.com/\\x0asecond"));
    Log::setQuiet(false);
    // The recording shell only notes the request, so the test program goes on running.
    shell.quit();
    EXPECT_TRUE(shell.quitRequested());
}

TEST_F(DesktopServiceTest, DesktopShellHandsTheAddressToXdgOpenAsOneArgument) {
    // The script writes a bar after each argument, so the file shows how many there were: an
    // address split in two would give two bars.
    writeScript(dir / "xdg-open", "printf '%s|' \"$@\" > \"" + (dir / "args").string() + "\"");
    PathOverride path(dir);
    DesktopShell shell;
    EXPECT_FALSE(shell.openAddress("file:///etc/passwd"));
    EXPECT_FALSE(fs::exists(dir / "args"));
    ASSERT_TRUE(shell.openAddress("https://example.com/a?b=1&c=$(id)"));
    // openAddress may return before the script has run, so the file is waited for, up to two
    // seconds.
    for (int i = 0; i < 200 && !fs::exists(dir / "args"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The shell creates the file before printf writes into it, so finding it does not yet mean it
    // is complete.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(dir / "args");
    // The inner parentheses keep this from being read as a function declaration; the empty braces
    // stand for the end of the stream.
    std::string args((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(args, "https://example.com/a?b=1&c=$(id)|");
}

TEST_F(DesktopServiceTest, ChildProcessRunsWithoutAShell) {
    ChildProcess p;
    // Through a shell this text would run touch and create the file. Handed over directly, echo
    // prints it unchanged and adds its line break.
    ASSERT_TRUE(p.start({"echo", "a;b $(touch " + (dir / "pwned").string() + ") `x` | c"}, true));
    EXPECT_EQ(p.wait(), 0);
    EXPECT_EQ(p.output(), "a;b $(touch " + (dir / "pwned").string() + ") `x` | c\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));

    ChildProcess missing;
    // A program that does not exist is reported by start itself, not later through the exit
    // status.
    EXPECT_FALSE(missing.start({"lirabelle-no-such-program"}, true));
    EXPECT_TRUE(ChildProcess::onPath("sh"));
    EXPECT_FALSE(ChildProcess::onPath("lirabelle-no-such-program"));
    EXPECT_FALSE(ChildProcess::onPath("../sh"));
}

TEST(MainThreadQueueTest, CallsRunInOrderAndLaterPostsWaitForTheNextDrain) {
    MainThreadQueue q;
    std::vector<int> ran;
    // The inner post happens while the queue is being drained, so 3 has to wait for the second
    // drain although it was posted during the first.
    q.post([&] {
        ran.push_back(1);
        q.post([&] { ran.push_back(3); });
    });
    q.post([&] { ran.push_back(2); });
    std::thread other([&] { q.post([&] { ran.push_back(4); }); });
    // Joining before the drain makes sure that 4 is in the queue, and behind 2.
    other.join();
    EXPECT_EQ(q.drain(), 3);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4}));
    Log::setQuiet(true);
    q.post([] { throw std::runtime_error("boom"); });
    // Two calls run: the 3 left from before and the one that throws. The exception is logged
    // instead of leaving drain, and the call still counts.
    EXPECT_EQ(q.drain(), 2);
    EXPECT_EQ(ran.back(), 3);
    EXPECT_TRUE(Log::contains("boom"));
    Log::setQuiet(false);
}

TEST(PermissionsTest, ScriptedPermissionsAnswerAsSet) {
    MainThreadQueue q;
    ScriptedPermissions p(q);
    // Permissions are granted until set otherwise, and setting one leaves the others as they were.
    EXPECT_TRUE(p.granted(Permissions::kWriteStorage));
    p.set(Permissions::kWriteStorage, false);
    EXPECT_FALSE(p.granted(Permissions::kWriteStorage));
    EXPECT_TRUE(p.granted(Permissions::kReadGallery));
    std::optional<bool> answer;
    p.request(Permissions::kWriteStorage, [&](bool g) { answer = g; });
    EXPECT_FALSE(answer.has_value()) << "answers arrive through the main-thread queue";
    q.drain();
    EXPECT_EQ(answer, false);
    // Asking with granted() is not noted; only request() adds to this list.
    EXPECT_EQ(p.requests(), std::vector<std::string>{Permissions::kWriteStorage});
}

TEST_F(DesktopServiceTest, DesktopGallerySavesIntoAlbumFoldersWithSafeNames) {
    MainThreadQueue q;
    DesktopPhotoGallery gallery(q, dir / "Pictures");
    const std::vector<uint8_t> jpg{0xFF, 0xD8, 0xFF, 0xD9};
    EXPECT_TRUE(gallery.saveImage(jpg, "lirabelle", "capture0.JPG"));
    EXPECT_TRUE(gallery.saveImage(jpg, "lirabelle", "capture1.JPG"));
    EXPECT_TRUE(fs::exists(dir / "Pictures" / "lirabelle" / "capture0.JPG"));
    // The bytes are written as given, so the file has the four of the input.
    EXPECT_EQ(fs::file_size(dir / "Pictures" / "lirabelle" / "capture1.JPG"), 4u);
    // Each pair has one bad part: an album that climbs out, a file name that climbs out, an
    // absolute album, a nested album and an empty file name.
    for (auto [album, file] : {std::pair{"..", "x.JPG"}, {"lirabelle", "../x.JPG"}, {"/tmp", "x.JPG"},
                               {"a/b", "x.JPG"}, {"lirabelle", ""}}) {
        EXPECT_FALSE(gallery.saveImage(jpg, album, file)) << album << " " << file;
    }
    // This is where the album ".." would have put the file, one level above Pictures.
    EXPECT_FALSE(fs::exists(dir / "x.JPG"));
    // The refused saves must not have added anything beside the two good files.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Pictures" / "lirabelle"), {}), 2);
}

TEST_F(DesktopServiceTest, DesktopGalleryPicksThroughAChooserProgram) {
    struct Case {
        const char* program;
        std::string body;
        std::optional<std::string> expected;
    };
    // The space in the name shows that the chooser's output is taken as one path, and the match
    // shows that echo's line break is cut off.
    const std::string picked = (dir / "photo one.png").string();
    const Case cases[] = {
        {"zenity", "echo '" + picked + "'", picked},
        {"zenity", "exit 1", std::nullopt},  // cancelled
        {"kdialog", "echo '" + picked + "'", picked},
    };
    for (const auto& c : cases) {
        // zenity appears in two cases, so the outcome is part of the folder name. Each folder
        // holds a single chooser, so in the last case only kdialog can be found.
        const fs::path bin = dir / (std::string("bin_") + c.program + (c.expected ? "_ok" : "_cancel"));
        fs::create_directories(bin);
        writeScript(bin / c.program, c.body);
        PathOverride path(bin);
        MainThreadQueue q;
        DesktopPhotoGallery gallery(q, dir / "Pictures");
        // A cancel leaves got as empty as it was at the start, so a separate flag has to tell that
        // the answer came.
        bool called = false;
        std::optional<std::string> got;
        EXPECT_EQ(gallery.pickImage("Select a PNG image", "image/png",
                                    [&](std::optional<std::string> p) {
                                        called = true;
                                        got = p;
                                    }),
                  PhotoGallery::PickStart::Chooser)
            << c.program;
        EXPECT_TRUE(gallery.picking());
        ASSERT_TRUE(pumpUntil(gallery, q, [&] { return called; })) << c.program;
        EXPECT_EQ(got, c.expected) << c.program;
        EXPECT_FALSE(gallery.picking());
    }
}

// With neither chooser on the PATH the pick says so, and stays open for a dropped file
// (a second pick meanwhile is cancelled and says the same).
TEST_F(DesktopServiceTest, WithoutAChooserOnlyADroppedFileAnswers) {
    const fs::path empty = dir / "bin_empty";
    fs::create_directories(empty);
    PathOverride path(empty);
    MainThreadQueue q;
    DesktopPhotoGallery gallery(q, dir / "Pictures");
    Log::setQuiet(true);
    std::vector<std::optional<std::string>> answers;
    // Both picks append to the same list, so its order shows what was answered first: none for the
    // cancelled pick, then the dropped path.
    EXPECT_EQ(gallery.pickImage("Select a PNG image", "image/png", [&](auto p) { answers.push_back(p); }),
              PhotoGallery::PickStart::DropOnly);
    EXPECT_TRUE(Log::contains("neither zenity nor kdialog"));
    EXPECT_TRUE(gallery.picking());
    // One pump and drain give the gallery the chance to answer too early, which the next check
    // rules out.
    gallery.pump();
    q.drain();
    EXPECT_TRUE(answers.empty()) << "nothing answers but a drop";
    EXPECT_EQ(gallery.pickImage("Select a PNG image", "image/png", [&](auto p) { answers.push_back(p); }),
              PhotoGallery::PickStart::DropOnly);
    q.drain();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
    // Returns true because a pick is open to take the file; the answer itself still waits for the
    // drain.
    EXPECT_TRUE(gallery.offerDroppedFile("/tmp/dropped.png"));
    q.drain();
    Log::setQuiet(false);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt, "/tmp/dropped.png"}));
    EXPECT_FALSE(gallery.picking());
}

// A chooser that ends in an error is no cancel: the caller hears of it, and the pick
// stays open for a dropped file. A cancel (status 1) only answers none.
TEST_F(DesktopServiceTest, AFailingChooserIsToldAndADropStillAnswers) {
    struct Case {
        const char* body;
        bool fails;
    };
    // Status 1 is a cancel. Statuses 255 and 2 are errors, and the last script kills itself, so it
    // ends by a signal without any exit status.
    const Case cases[] = {
        {"exit 1", false},
        {"echo 'cannot open display' >&2; exit 255", true},
        {"exit 2", true},
        {"kill -9 $$", true},
    };
    // All cases use the name zenity, so a running number gives each its own folder.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const fs::path bin = dir / ("bin_failing_" + std::to_string(n++));
        fs::create_directories(bin);
        writeScript(bin / "zenity", c.body);
        PathOverride path(bin);
        MainThreadQueue q;
        DesktopPhotoGallery gallery(q, dir / "Pictures");
        Log::setQuiet(true);
        bool answered = false, failed = false;
        std::optional<std::string> got;
        EXPECT_EQ(gallery.pickImage(
                      "Select a PNG image", "image/png",
                      [&](std::optional<std::string> p) {
                          answered = true;
                          got = p;
                      },
                      [&] { failed = true; }),
                  PhotoGallery::PickStart::Chooser);
        // Waits for either callback, since which of them comes is what the case decides.
        ASSERT_TRUE(pumpUntil(gallery, q, [&] { return answered || failed; }));
        Log::setQuiet(false);
        EXPECT_EQ(failed, c.fails);
        EXPECT_EQ(answered, !c.fails);
        // After an error the pick is still open, after a cancel it is closed.
        EXPECT_EQ(gallery.picking(), c.fails);
        if (c.fails) {
            EXPECT_TRUE(gallery.offerDroppedFile("/tmp/dropped.png"));
            q.drain();
            EXPECT_EQ(got, "/tmp/dropped.png");
        } else {
            EXPECT_EQ(got, std::nullopt);
        }
    }
}

TEST_F(DesktopServiceTest, DroppedFileAnswersAnOpenPick) {
    // The chooser starts a program of its own, which must end with it.
    const fs::path pidFile = dir / "sleeper.pid";
    // The script starts sleep in the background, writes down its process id and then waits, so
    // both are still running when the file is dropped.
    writeScript(dir / "zenity", "sleep 30 & echo $! > \"" + pidFile.string() + "\"; wait");
    PathOverride path(dir);
    MainThreadQueue q;
    DesktopPhotoGallery gallery(q, dir / "Pictures");
    EXPECT_FALSE(gallery.offerDroppedFile("/tmp/x.png")) << "no pick open";
    std::optional<std::string> got;
    gallery.pickImage("Select a PNG image", "image/png", [&](std::optional<std::string> p) { got = p; });
    pid_t sleeper = 0;
    // The file may be missing or still empty at first. In both cases the number stays at or
    // becomes 0, and the loop tries again.
    for (int i = 0; i < 200 && sleeper <= 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream(pidFile) >> sleeper;
    }
    ASSERT_GT(sleeper, 0) << "the chooser fixture did not start";
    // The drop answers the pick while the chooser is still open; no pump is needed, just the
    // drain.
    EXPECT_TRUE(gallery.offerDroppedFile("/tmp/dropped.png"));
    q.drain();
    EXPECT_EQ(got, "/tmp/dropped.png");
    bool ended = false;
    // Waits at most about two seconds, far less than the 30 the program sleeps, so its natural end
    // cannot be taken for being stopped.
    for (int i = 0; i < 200 && !ended; ++i) {
        std::ifstream stat("/proc/" + std::to_string(sleeper) + "/stat");
        std::string pid, name, state;
        // The first three fields are process id, name and state. Reading fails once the process is
        // gone, and state Z means it has ended but has not been collected by its parent yet; both
        // count as ended.
        ended = !(stat >> pid >> name >> state) || state == "Z";
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended) << "the chooser's own program outlived it";
}

TEST(ScriptedGalleryTest, PicksAndSavesAsScripted) {
    MainThreadQueue q;
    ScriptedPhotoGallery g(q);
    // One answer is queued for two picks: the first takes it and the second, finding none left, is
    // answered as a cancel.
    g.queuePick("/pictures/a.png");
    std::vector<std::optional<std::string>> answers;
    g.pickImage("Select a PNG image", "image/png", [&](auto p) { answers.push_back(p); });
    g.pickImage("Select a PNG image", "image/png", [&](auto p) { answers.push_back(p); });
    q.drain();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"/pictures/a.png", std::nullopt}));
    EXPECT_EQ(g.picksAsked().size(), 2u);
    EXPECT_EQ(g.picksAsked()[0].mimeType, "image/png");

    EXPECT_TRUE(g.saveImage(std::vector<uint8_t>{1}, "lirabelle", "capture0.JPG"));
    // Saving again under the same album and name replaces the earlier image, and the refused third
    // save is not kept, so one entry with the byte 2 remains.
    EXPECT_TRUE(g.saveImage(std::vector<uint8_t>{2}, "lirabelle", "capture0.JPG"));
    Log::setQuiet(true);
    EXPECT_FALSE(g.saveImage(std::vector<uint8_t>{3}, "lirabelle", "../capture0.JPG"));
    Log::setQuiet(false);
    ASSERT_EQ(g.saved().size(), 1u);
    EXPECT_EQ(g.saved()[0].bytes, std::vector<uint8_t>{2});
    g.setReadPermission(false);
    EXPECT_FALSE(g.readPermissionGranted());

    ScriptedPermissions permissions(q);
    // Given a permissions object, the gallery follows it instead of needing a setting of its own.
    ScriptedPhotoGallery shared(q, &permissions);
    EXPECT_TRUE(shared.readPermissionGranted());
    permissions.set(Permissions::kReadGallery, false);
    EXPECT_FALSE(shared.readPermissionGranted()) << "one permission setting for gallery and runtime checks";
}

TEST_F(DesktopServiceTest, ShareSheetsHandOverTheFile) {
    const fs::path file = dir / "sendFile.JPG";
    std::ofstream(file, std::ios::binary) << "first";
    RecordingShareSheet recorder;
    const ShareRequest request{"share", "Here is my anime oc i made with: lirabelle", file.string(),
                               "Dress up your anime oc!"};
    recorder.share(request);
    // The same path is overwritten between the two shares, so the first record stays "first" only
    // if the recorder reads the bytes at the time of the share.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "second";
    recorder.share(request);
    ASSERT_EQ(recorder.shared().size(), 2u);
    EXPECT_EQ(std::string(recorder.shared()[0].fileBytes.begin(), recorder.shared()[0].fileBytes.end()), "first");
    EXPECT_EQ(std::string(recorder.shared()[1].fileBytes.begin(), recorder.shared()[1].fileBytes.end()), "second");
    EXPECT_EQ(recorder.shared()[1].request.title, "Dress up your anime oc!");

    writeScript(dir / "xdg-open", "printf '%s|' \"$@\" > \"" + (dir / "args").string() + "\"");
    PathOverride path(dir);
    DesktopShareSheet sheet;
    // A file that does not exist is refused.
    EXPECT_FALSE(sheet.share({"s", "t", (dir / "missing.JPG").string(), "x"}));
    ASSERT_TRUE(sheet.share(request));
    for (int i = 0; i < 200 && !fs::exists(dir / "args"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(dir / "args");
    // One bar after the path shows that the file is the only argument; subject, text and title are
    // not handed to the program.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), file.string() + "|");
}

}  // namespace
}  // namespace lirabelle
