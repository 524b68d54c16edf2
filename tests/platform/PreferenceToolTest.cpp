/*
 * Tests the preference command line at two levels: mostly by calling the tool's run function in
 * process with string streams, and at the end by starting the built program through a shell. Tests
 * usually prepare or inspect the same folder with a PreferenceStore of their own, so the tool's
 * output and its effect on the file are checked separately. Exit status 0 stands for success, 1
 * for a key that is not there and 2 for a refused command line.
 */
#include "platform/services/PreferenceTool.hpp"

#include "platform/base/Log.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace lirabelle {
namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

class PreferenceToolTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setQuiet(true); }
    void TearDown() override { Log::setQuiet(false); }

    // Takes the list by value because the folder option is inserted in front of the caller's
    // arguments. Tests that need another folder, or none, use runBare.
    Result run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", dir.path().string()});
        return runBare(args);
    }
    static Result runBare(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        int status = PreferenceTool::run(args, out, err);
        return {status, out.str(), err.str()};
    }
    testing::TempDir dir;
};

TEST_F(PreferenceToolTest, ListShowsEveryKeyWithKindAndValueOneALine) {
    {
        PreferenceStore store(dir.path());
        store.SetInt("Monedas", 100);
        store.SetFloat("volumen", 0.25);
        store.SetText("personajes",
                      "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString>\n\t<string>Ana</string>\n</ArrayOfString>");
        store.SetText("odd\tkey\\", "a\r\nb");
    }
    Result r = run({"list"});
    EXPECT_EQ(r.status, 0);
    // Keys come in byte order, so the capital M precedes the lowercase names whatever the order of
    // writing. Tab, newline, carriage return and backslash are escaped in keys and values; a raw
    // one would break the rule of one line per key and tab-separated columns.
    EXPECT_EQ(r.out,
              "Monedas\tint\t100\n"
              "odd\\tkey\\\\\ttext\ta\\r\\nb\n"
              "personajes\ttext\t<?xml version=\"1.0\" encoding=\"utf-16\"?>\\n<ArrayOfString>\\n\\t<string>Ana</string>\\n</ArrayOfString>\n"
              "volumen\tfloat\t0.25\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(PreferenceToolTest, GetPrintsTheStoredValueVerbatim) {
    const std::string xml = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<int>3</int>";
    {
        PreferenceStore store(dir.path());
        store.SetText("fotosPersonajes", xml);
        store.SetInt("Monedas", -5);
        store.SetFloat("f", 0.1);
    }
    // Unlike list, get escapes nothing: the newline inside the XML comes out as it is, and one
    // more is added at the end.
    EXPECT_EQ(run({"get", "fotosPersonajes"}).out, xml + "\n");
    EXPECT_EQ(run({"get", "Monedas"}).out, "-5\n");
    EXPECT_EQ(run({"get", "f"}).out, "0.1\n");
}

TEST_F(PreferenceToolTest, SetCommandsWriteTheirKindAndReplaceAnotherKind) {
    // A value that begins with dashes is taken as text, not as an option. The same key is later
    // set as a float, which must replace this text.
    EXPECT_EQ(run({"set-text", "k", "--not-an-option"}).status, 0);
    EXPECT_EQ(run({"set-int", "Monedas", "250"}).status, 0);
    EXPECT_EQ(run({"set-int", "neg", "-9000000000"}).status, 0);
    EXPECT_EQ(run({"set-float", "f", "1e-05"}).status, 0);
    EXPECT_EQ(run({"set-text", "Monedas2", "it's 100% \"odd\""}).status, 0);
    EXPECT_EQ(run({"set-float", "k", "2.5"}).status, 0);
    PreferenceStore store(dir.path());
    EXPECT_EQ(store.GetInt("Monedas"), 250);
    EXPECT_EQ(store.GetInt64("neg"), -9000000000);
    EXPECT_EQ(store.GetDouble("f"), 1e-05);
    EXPECT_EQ(store.GetText("Monedas2"), "it's 100% \"odd\"");
    EXPECT_EQ(store.KindOf("k"), PreferenceStore::Kind::Float);
}

TEST_F(PreferenceToolTest, DeleteRemovesOnlyThatKey) {
    {
        PreferenceStore store(dir.path());
        // As a LIKE pattern "a_" would match "ab" too, so the second key shows that the name is
        // compared literally.
        store.SetInt("a_", 1);
        store.SetInt("ab", 2);
    }
    EXPECT_EQ(run({"delete", "a_"}).status, 0);
    PreferenceStore store(dir.path());
    EXPECT_FALSE(store.HasKey("a_"));
    EXPECT_TRUE(store.HasKey("ab"));
}

TEST_F(PreferenceToolTest, ExitStatuses) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases = {
        {{"get", "missing"}, 1},
        {{"delete", "missing"}, 1},
        {{}, 2},
        {{"frobnicate"}, 2},
        {{"get"}, 2},
        {{"get", "a", "b"}, 2},
        {{"list", "extra"}, 2},
        {{"set-int", "k"}, 2},
        {{"set-int", "k", "12abc"}, 2},
        {{"set-int", "k", ""}, 2},
        {{"set-int", "k", "99999999999999999999"}, 2},
        {{"set-float", "k", "1,5"}, 2},
        {{"set-float", "k", "x"}, 2},
        {{"--verbose", "list"}, 2},
        {{"list"}, 0},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        Result r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        if (c.status != 0) {
            // One line, and nothing was written by a refused command.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
            EXPECT_EQ(r.out, "");
        }
    }
    // The refused set commands above all name this key, so finding it would mean that one of them
    // wrote before it failed.
    EXPECT_FALSE(PreferenceStore(dir.path()).HasKey("k"));
    EXPECT_EQ(runBare({"--data-dir"}).status, 2);
}

TEST_F(PreferenceToolTest, ADamagedStoreIsReportedAndNotMoved) {
    auto file = dir.path() / "prefs.sqlite";
    std::ofstream(file) << "not a database, but somebody's save all the same\n";
    Result r = run({"list"});
    EXPECT_EQ(r.status, PreferenceTool::StoreFailed);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    EXPECT_NE(r.err.find("prefs.sqlite"), std::string::npos);
    // A count of one shows that the damaged file was neither set aside under another name nor
    // joined by a new one.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(PreferenceToolTest, ReadingAFolderWithoutAStoreCreatesNothing) {
    auto ninguna = dir.path() / "mistyped";
    std::string d = ninguna.string();
    // A missing folder reads as an empty store: list succeeds and get or delete report an absent
    // key, without creating anything. Only the set command further down makes the folder.
    EXPECT_EQ(runBare({"--data-dir", d, "list"}).status, 0);
    EXPECT_EQ(runBare({"--data-dir", d, "get", "Monedas"}).status, 1);
    EXPECT_EQ(runBare({"--data-dir", d, "delete", "Monedas"}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(ninguna));
    EXPECT_EQ(runBare({"--data-dir", d, "set-int", "Monedas", "3"}).status, 0);
    EXPECT_EQ(PreferenceStore(ninguna).GetInt("Monedas"), 3);
}

TEST_F(PreferenceToolTest, FallsBackToTheXdgDataFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(runBare({"set-int", "Monedas", "7"}).status, 0);
    // Put back before the store is opened, which names its folder directly and needs no variable.
    old ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    PreferenceStore store(dir.path() / "lirabelle");
    EXPECT_EQ(store.GetInt("Monedas"), 7);
}

// The built program, through a shell: its exit statuses and its output streams.
int runProgram(const std::string& args, std::string& out) {
    // The arguments are pasted into a shell command, so callers have to quote them for the shell.
    // Error output is discarded and only standard output is captured.
    std::string cmd = std::string("'") + LIRABELLE_PREFS_BINARY + "' " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return -1;
    char buf[256];
    out.clear();
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // pclose returns a wait status, not the exit code, so it has to be decoded. A program that did
    // not exit normally gives -1, which no real exit code can equal.
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PreferenceToolTest, TheProgram) {
    std::string d = "--data-dir '" + dir.path().string() + "' ";
    std::string out;
    EXPECT_EQ(runProgram(d + "set-text 'say \"hi\"' '<string>x</string>'", out), 0);
    EXPECT_EQ(runProgram(d + "get 'say \"hi\"'", out), 0);
    EXPECT_EQ(out, "<string>x</string>\n");
    EXPECT_EQ(runProgram(d + "get nothing", out), 1);
    EXPECT_EQ(runProgram(d + "bogus", out), 2);
    EXPECT_EQ(runProgram(d + "list", out), 0);
    EXPECT_EQ(out, "say \"hi\"\ttext\t<string>x</string>\n");
}

}  // namespace
}  // namespace lirabelle
