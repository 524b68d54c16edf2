/*
 * Exercises the preference store against real SQLite files in a temporary folder made anew for
 * each test. Some tests take one store through exact storage, kinds, revisions and ranges; others
 * open a second store on the same folder to see what another connection reads and when it has to
 * wait. Transactions are driven both as scope objects and through a callable, and further tests
 * damage the file, refuse writes or run out of space. Failures are told apart by the reason a
 * PreferenceError carries. Where values must come from the file, the writing store is closed first
 * by leaving its block.
 */
#include "platform/services/PreferenceStore.hpp"

#include "platform/base/Log.hpp"
#include "support/FaultyVfs.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <thread>

namespace lirabelle {
namespace {

using Reason = PreferenceError::Reason;
using Kind = PreferenceStore::Kind;

// Runs a call that is expected to fail and hands back the reason from its PreferenceError. An
// exception of another type passes through uncaught and fails the test by itself.
template <class F>
Reason reasonOf(F&& f) {
    try {
        f();
    } catch (const PreferenceError& e) {
        return e.reason();
    }
    // The Misuse returned below only fills the signature. A caller that expects Misuse would
    // compare equal to it, so the failure recorded here is what stops a call that threw nothing
    // from passing.
    ADD_FAILURE() << "no PreferenceError was thrown";
    return Reason::Misuse;
}

std::string readFile(const std::filesystem::path& p) {
    // Binary mode and the raw buffer iterator keep nul bytes and line ends, so two results can be
    // compared byte for byte. A file that cannot be opened gives an empty string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The quiet setting belongs to Log, not to the fixture, so it would outlast the test if
    // TearDown did not put it back. Lines are still recorded while quiet: the keep-aside test
    // finds one with Log::contains.
    void SetUp() override { Log::setQuiet(true); }
    void TearDown() override { Log::setQuiet(false); }
    testing::TempDir dir;
};

// Keys that would change a query built by pasting text, or match others under LIKE.
const std::vector<std::string> kAwkwardKeys = {
    "",     "Monedas", "it's", "say \"hi\"", "100%", "a_b", "a%", "%",  "_",
    "'; DROP TABLE prefs; --", "línea\nsegunda", "名前", "tab\tkey", std::string("nul\0byte", 8),
};

TEST_F(PreferenceStoreTest, EveryKindReadsBackUnderAwkwardKeys) {
    PreferenceStore store(dir.path());
    for (std::size_t i = 0; i < kAwkwardKeys.size(); ++i) {
        const std::string& key = kAwkwardKeys[i];
        // The index makes each value different. If two keys were folded into one, the later write
        // would win and the earlier key would read back the wrong number.
        store.SetText(key, "<x>" + std::to_string(i) + "</x>");
    }
    for (std::size_t i = 0; i < kAwkwardKeys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(store.HasKey(kAwkwardKeys[i]));
        EXPECT_EQ(store.GetText(kAwkwardKeys[i]), "<x>" + std::to_string(i) + "</x>");
    }
    EXPECT_EQ(store.Entries().size(), kAwkwardKeys.size());
    // "a%" and "_" must name only themselves.
    store.DeleteKey("a%");
    // As LIKE patterns, "a%" would also take "a_b" and "_" would take the one-character key "%".
    // Those two are checked as survivors below, and the count falls from 14 to 12.
    store.DeleteKey("_");
    EXPECT_FALSE(store.HasKey("a%"));
    EXPECT_FALSE(store.HasKey("_"));
    EXPECT_TRUE(store.HasKey("a_b"));
    EXPECT_TRUE(store.HasKey("%"));
    EXPECT_EQ(store.Entries().size(), kAwkwardKeys.size() - 2);
}

// A reader keeps what it made from a value while the key's revision stays: every write or
// delete of that key by this store moves it, a write by another connection to the file
// moves the external version instead, and reads move neither.
TEST_F(PreferenceStoreTest, RevisionsMoveWithEveryWriteOfTheirKeyAndOtherConnectionsMoveTheVersion) {
    PreferenceStore store(dir.path());
    store.SetText("a", "1");
    store.SetText("b", "1");
    const std::uint64_t a = store.revision("a"), b = store.revision("b");
    const std::int64_t version = store.externalVersion();
    ASSERT_GE(version, 0);
    EXPECT_EQ(store.revision("nunca"), store.revision("otra"));
    (void)store.GetText("a");
    EXPECT_EQ(store.revision("a"), a);
    // The list includes the less obvious changes: writing the value already stored ("1" over "1"),
    // changing the kind, and a second delete that finds nothing to remove. The revision must move
    // for these too.
    for (const auto& escribir : std::vector<std::function<void()>>{
             [&] { store.SetText("a", "1"); }, [&] { store.SetInt("a", 2); }, [&] { store.SetFloat("a", 2.5); },
             [&] { store.DeleteKey("a"); }, [&] { store.DeleteKey("a"); }}) {
        const std::uint64_t antes = store.revision("a");
        escribir();
        EXPECT_NE(store.revision("a"), antes);
    }
    {
        PreferenceStore::Transaction t(store);
        store.SetText("a", "deshecho");
        // Read after the write and before the rollback, so the check shows that undoing the value
        // does not wind the revision back.
        const std::uint64_t dentro = store.revision("a");
        t.rollback();
        EXPECT_EQ(store.revision("a"), dentro) << "a write rolled back still counts as a change";
    }
    EXPECT_EQ(store.revision("b"), b);
    EXPECT_EQ(store.externalVersion(), version) << "its own writes are not another connection's";
    {
        PreferenceStore otra(dir.path());
        otra.SetText("b", "2");
    }
    EXPECT_NE(store.externalVersion(), version);
    // The file now holds "2" for this key, yet its revision here has not moved. Code that keeps
    // something derived from a value therefore has to watch both numbers.
    EXPECT_EQ(store.revision("b"), b);
}

TEST_F(PreferenceStoreTest, ValuesAreKeptExactly) {
    PreferenceStore store(dir.path());
    // The explicit length carries the string past its nul byte, where construction from a plain
    // literal would stop. The spaces and newline at the end would reveal any trimming.
    const std::string text = std::string("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<int>0\0tail", 50) + "  \n";
    store.SetText("t", text);
    store.SetText("digits", "100");  // must stay text, not become a number
    store.SetInt("big", std::numeric_limits<std::int64_t>::min());
    store.SetFloat("f", 0.1);
    // A float without a fraction must keep its kind. If 3.0 came back as the integer 3, KindOf
    // would answer Integer and float reads would be refused as the wrong kind.
    store.SetFloat("whole", 3.0);
    store.SetFloat("inf", -std::numeric_limits<double>::infinity());
    EXPECT_EQ(store.GetText("t"), text);
    EXPECT_EQ(store.GetText("digits"), "100");
    EXPECT_EQ(store.GetInt64("big"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(store.GetDouble("f"), 0.1);
    EXPECT_EQ(store.GetFloat("f"), 0.1f);
    EXPECT_EQ(store.KindOf("whole"), Kind::Float);
    EXPECT_EQ(store.GetDouble("whole"), 3.0);
    EXPECT_EQ(store.GetDouble("inf"), -std::numeric_limits<double>::infinity());
}

TEST_F(PreferenceStoreTest, ReadingAsAnotherKindFailsAndLeavesTheValue) {
    PreferenceStore store(dir.path());
    store.SetInt("i", 7);
    store.SetFloat("f", 1.5);
    // Text made of digits is the tempting case, since SQLite itself converts "7" when asked for a
    // number. The store has to refuse instead.
    store.SetText("t", "7");
    struct Case {
        const char* what;
        std::function<void()> read;
    };
    std::vector<Case> cases = {
        {"int as text", [&] { store.GetText("i"); }},   {"int as float", [&] { store.GetFloat("i"); }},
        {"float as int", [&] { store.GetInt("f"); }},   {"float as text", [&] { store.GetText("f"); }},
        {"text as int", [&] { store.GetInt("t"); }},    {"text as float", [&] { store.GetDouble("t"); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reasonOf(c.read), Reason::WrongKind);
    }
    EXPECT_EQ(store.GetInt("i"), 7);
    EXPECT_EQ(store.GetDouble("f"), 1.5);
    EXPECT_EQ(store.GetText("t"), "7");
}

TEST_F(PreferenceStoreTest, WritingAnotherKindReplacesTheValue) {
    PreferenceStore store(dir.path());
    store.SetText("k", "hello");
    // The key goes through text, integer and float. Each write sets value and kind together, so
    // the old text can no longer be read, and the single entry at the end shows the row was
    // replaced, not added to.
    store.SetInt("k", 5);
    EXPECT_EQ(store.KindOf("k"), Kind::Integer);
    EXPECT_EQ(store.GetInt("k"), 5);
    EXPECT_EQ(reasonOf([&] { store.GetText("k"); }), Reason::WrongKind);
    store.SetFloat("k", 2.5);
    EXPECT_EQ(store.GetDouble("k"), 2.5);
    EXPECT_EQ(store.Entries().size(), 1u);
}

TEST_F(PreferenceStoreTest, MissingKeysAndIntegersOutsideThirtyTwoBits) {
    PreferenceStore store(dir.path());
    EXPECT_FALSE(store.HasKey("nope"));
    EXPECT_EQ(store.KindOf("nope"), std::nullopt);
    EXPECT_EQ(reasonOf([&] { store.GetInt("nope"); }), Reason::Missing);
    EXPECT_EQ(reasonOf([&] { store.GetText("nope"); }), Reason::Missing);
    store.DeleteKey("nope");  // deleting what is not there is no error

    store.SetInt("max", std::numeric_limits<std::int32_t>::max());
    store.SetInt("min", std::numeric_limits<std::int32_t>::min());
    // The widening comes before the addition, so 2147483648 is computed in 64 bits; adding 1 to
    // the maximum as a 32-bit int would overflow. The next line reaches -2147483649 in the same
    // way.
    store.SetInt("over", std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1);
    store.SetInt("under", std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1);
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reasonOf([&] { store.GetInt("over"); }), Reason::OutOfRange);
    EXPECT_EQ(reasonOf([&] { store.GetInt("under"); }), Reason::OutOfRange);
    EXPECT_EQ(store.GetInt64("over"), std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1);
}

TEST_F(PreferenceStoreTest, CreatesMissingFoldersAndKeepsValuesAcrossOpenings) {
    auto nested = dir.path() / "a" / "b" / "lirabelle";
    {
        PreferenceStore store(nested);
        store.SetInt("Monedas", 150);
        store.SetText("personajes", "<ArrayOfString />");
    }
    EXPECT_TRUE(std::filesystem::exists(nested / "prefs.sqlite"));
    PreferenceStore again(nested);
    EXPECT_EQ(again.GetInt("Monedas"), 150);
    EXPECT_EQ(again.GetText("personajes"), "<ArrayOfString />");
}

TEST_F(PreferenceStoreTest, UsesAWriteAheadJournal) {
    PreferenceStore store(dir.path());
    store.SetInt("x", 1);
    sqlite3* db = nullptr;
    // The mode is asked for through a plain SQLite connection, outside the store. Write-ahead
    // logging is recorded in the database file, so a connection that never set it still reports
    // "wal".
    ASSERT_EQ(sqlite3_open((dir.path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The text belongs to the statement and is valid only until that is stepped again or
    // finalized, so the comparison has to come first. The statement must in turn be finalized
    // before the connection can close.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(PreferenceStoreTest, AWriteIsSeenByAnotherConnectionAtOnce) {
    PreferenceStore game(dir.path());
    PreferenceStore inspector(dir.path());
    game.SetInt("Monedas", 100);
    EXPECT_EQ(inspector.GetInt("Monedas"), 100);
    inspector.SetInt("Monedas", 999);
    EXPECT_EQ(game.GetInt("Monedas"), 999);
}

TEST_F(PreferenceStoreTest, AnOpenTransactionIsInvisibleToOthersUntilItCommits) {
    PreferenceStore game(dir.path());
    PreferenceStore inspector(dir.path());
    game.SetText("a", "old");
    {
        PreferenceStore::Transaction t(game);
        game.SetText("a", "new");
        game.SetText("b", "new");
        // With a write-ahead log, a reader is not blocked by the open write. It sees the last
        // committed state, "old" for one key and nothing for the other, and after the commit both
        // changes together.
        EXPECT_EQ(inspector.GetText("a"), "old");
        EXPECT_FALSE(inspector.HasKey("b"));
        t.commit();
    }
    EXPECT_EQ(inspector.GetText("a"), "new");
    EXPECT_EQ(inspector.GetText("b"), "new");
}

TEST_F(PreferenceStoreTest, AWriterWaitsForAnotherConnectionsTransaction) {
    PreferenceStore game(dir.path());
    PreferenceStore inspector(dir.path());
    std::atomic<bool> abierta{false};
    std::thread otro([&] {
        PreferenceStore::Transaction t(game);
        game.SetInt("Monedas", 1);
        // Raised only after the write inside the transaction, so the main thread cannot start its
        // own write before the lock is held. The sleep then keeps the lock long enough for the two
        // to meet.
        abierta = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        t.commit();
    });
    while (!abierta) std::this_thread::yield();
    // Locked by the other connection: this waits instead of failing at once.
    EXPECT_NO_THROW(inspector.SetInt("Monedas", 2));
    otro.join();
    EXPECT_EQ(game.GetInt("Monedas"), 2);
}

TEST_F(PreferenceStoreTest, ATransactionLeftWithoutCommitRollsBack) {
    PreferenceStore store(dir.path());
    store.SetInt("n", 1);
    EXPECT_THROW(store.inTransaction([&] {
        store.SetInt("n", 2);
        store.SetText("other", "x");
        throw std::runtime_error("interrupted");
    }),
                 std::runtime_error);
    EXPECT_EQ(store.GetInt("n"), 1);
    EXPECT_FALSE(store.HasKey("other"));
    // Depth zero means no scope was left open. Otherwise the next transaction would be a nested
    // one, and its commit would not yet be final.
    EXPECT_EQ(store.transactionDepth(), 0);
    // The store is usable afterwards.
    EXPECT_EQ(store.inTransaction([&] {
        store.SetInt("n", 3);
        return store.GetInt("n");
    }),
              3);
    EXPECT_EQ(store.GetInt("n"), 3);
}

TEST_F(PreferenceStoreTest, NestedScopes) {
    PreferenceStore store(dir.path());
    // An inner failure undoes only the inner writes.
    store.inTransaction([&] {
        store.SetText("outer", "1");
        // The exception is caught inside the outer callable. Left uncaught, it would leave the
        // outer scope as well and undo "outer" along with "inner".
        try {
            store.inTransaction([&] {
                store.SetText("inner", "1");
                throw std::runtime_error("inner fails");
            });
        } catch (const std::runtime_error&) {
        }
        store.SetText("after", "1");
    });
    EXPECT_TRUE(store.HasKey("outer"));
    EXPECT_FALSE(store.HasKey("inner"));
    EXPECT_TRUE(store.HasKey("after"));

    // A committed inner scope is still undone when the outer one rolls back.
    {
        PreferenceStore::Transaction outer(store);
        {
            PreferenceStore::Transaction inner(store);
            store.SetText("kept?", "1");
            inner.commit();
        }
        // An inner commit only hands its writes to the enclosing scope. This store can already
        // read the key, but it stays subject to the outer scope, whose rollback removes it.
        EXPECT_TRUE(store.HasKey("kept?"));
        outer.rollback();
    }
    EXPECT_FALSE(store.HasKey("kept?"));
    EXPECT_EQ(store.transactionDepth(), 0);
}

TEST_F(PreferenceStoreTest, ClosingAnOuterScopeFirstIsRefused) {
    PreferenceStore store(dir.path());
    PreferenceStore::Transaction outer(store);
    PreferenceStore::Transaction inner(store);
    store.SetText("k", "v");
    // The refusal must leave both scopes open, since the same two objects are then committed in
    // the right order, innermost first.
    EXPECT_EQ(reasonOf([&] { outer.commit(); }), Reason::Misuse);
    inner.commit();
    outer.commit();
    EXPECT_EQ(reasonOf([&] { outer.commit(); }), Reason::Misuse);
    EXPECT_EQ(store.GetText("k"), "v");
}

TEST_F(PreferenceStoreTest, EntriesListEveryKeyWithItsKindInKeyOrder) {
    PreferenceStore store(dir.path());
    store.SetText("b", "<string>x</string>");
    store.SetInt("a", -3);
    store.SetFloat("c", 0.5);
    auto entries = store.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].kind, Kind::Integer);
    // std::get throws if the variant holds another type, so this also checks that the value agrees
    // with the reported kind.
    EXPECT_EQ(std::get<std::int64_t>(entries[0].value), -3);
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(entries[1].kind, Kind::Text);
    EXPECT_EQ(std::get<std::string>(entries[1].value), "<string>x</string>");
    EXPECT_EQ(entries[2].kind, Kind::Float);
    EXPECT_EQ(std::get<double>(entries[2].value), 0.5);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsReportedAndLeftAsItIs) {
    auto file = dir.path() / "prefs.sqlite";
    const std::string garbage = "this is a saved game that got overwritten by something else entirely\n";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the store opens it.
    std::ofstream(file, std::ios::binary) << garbage;
    EXPECT_EQ(reasonOf([&] { PreferenceStore store(dir.path()); }), Reason::Corrupt);
    EXPECT_EQ(readFile(file), garbage);
}

TEST_F(PreferenceStoreTest, ADamagedFileCanBeKeptAsideForAFreshStore) {
    auto file = dir.path() / "prefs.sqlite";
    const std::string garbage(4096, '\x5a');
    std::ofstream(file, std::ios::binary) << garbage;
    Log::clearLines();
    PreferenceStore store(dir.path(), PreferenceStore::OnCorrupt::KeepAside);
    ASSERT_FALSE(store.setAsidePath().empty());
    EXPECT_EQ(readFile(store.setAsidePath()), garbage);
    EXPECT_TRUE(Log::contains(store.setAsidePath().string()));
    EXPECT_TRUE(store.Entries().empty());
    store.SetInt("Monedas", 100);
    EXPECT_EQ(store.GetInt("Monedas"), 100);
}

TEST_F(PreferenceStoreTest, ADatabaseOfAnotherProgramIsNotTakenForAStore) {
    auto file = dir.path() / "prefs.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A valid database that even has a table called prefs, but with other columns. A check of the
    // table name alone would accept it.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, size INTEGER); INSERT INTO prefs VALUES ('x', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(reasonOf([&] { PreferenceStore store(dir.path()); }), Reason::Corrupt);
}

TEST_F(PreferenceStoreTest, AnUnusableFolderIsAnIoError) {
    auto blocker = dir.path() / "file";
    std::ofstream(blocker) << "x";
    EXPECT_EQ(reasonOf([&] { PreferenceStore store(blocker / "sub"); }), Reason::Io);
}

TEST_F(PreferenceStoreTest, DefaultDataFolder) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied because the pointers from getenv may stop being valid once setenv changes the
    // environment. Afterwards the old pointers serve only to tell whether each variable was set.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(PreferenceStore::defaultDataDir(), std::filesystem::path("/tmp/xdg/lirabelle"));
    setenv("XDG_DATA_HOME", "", 1);  // empty or relative values are ignored
    EXPECT_EQ(PreferenceStore::defaultDataDir(), std::filesystem::path("/home/player/.local/share/lirabelle"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PreferenceStore::defaultDataDir(), std::filesystem::path("/home/player/.local/share/lirabelle"));
    // A variable that was unset is removed again, not left as an empty string. EXPECT does not
    // leave the test on a mismatch, so the restore is reached after a failed comparison too.
    oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

// A folder that cannot be written still shows what the store holds; every write is an
// error and the file stays byte for byte as it was.
TEST_F(PreferenceStoreTest, AStoreOpenForReadingOnlyIsReadAndNeverWritten) {
    {
        PreferenceStore store(dir.path());
        store.SetText("personajes", "<ArrayOfString><string>Luna</string></ArrayOfString>");
        store.SetInt("Monedas", 130);
    }
    const std::string antes = readFile(dir.path() / PreferenceStore::kFileName);
    testing::FaultyVfs vfs("lirabelle-solo-lectura");
    vfs.refuseWrites(true);
    PreferenceStore::Options options;
    options.readOnly = true;
    // The store finds its file layer by name, so the FaultyVfs object has to outlive it. Declared
    // earlier, it is destroyed later.
    options.vfs = vfs.name();
    PreferenceStore store(dir.path(), options);
    EXPECT_TRUE(store.readOnly());
    EXPECT_EQ(store.GetInt("Monedas"), 130);
    EXPECT_EQ(store.GetText("personajes"), "<ArrayOfString><string>Luna</string></ArrayOfString>");
    EXPECT_EQ(reasonOf([&] { store.SetInt("Monedas", 1); }), Reason::Io);
    EXPECT_EQ(reasonOf([&] { store.DeleteKey("Monedas"); }), Reason::Io);
    EXPECT_EQ(reasonOf([&] { store.inTransaction([&] { store.SetText("x", "y"); }); }), Reason::Io);
    EXPECT_EQ(store.GetInt("Monedas"), 130);
    EXPECT_EQ(readFile(dir.path() / PreferenceStore::kFileName), antes);

    // Nothing to read is an error, not a new empty store.
    testing::TempDir vacia;
    EXPECT_EQ(reasonOf([&] { PreferenceStore none(vacia.path(), options); }), Reason::Io);
    EXPECT_FALSE(std::filesystem::exists(vacia.path() / PreferenceStore::kFileName));
}

// A disk that fills up fails the write that does not fit; what was stored before reads
// back, and a group of writes that does not fit leaves none of them.
TEST_F(PreferenceStoreTest, AFullDiskFailsTheWriteAndKeepsWhatWasStored) {
    testing::FaultyVfs vfs("lirabelle-disco-lleno");
    PreferenceStore::Options options;
    options.vfs = vfs.name();
    PreferenceStore store(dir.path(), options);
    store.SetText("personajes", "<ArrayOfString><string>Luna</string></ArrayOfString>");
    store.SetInt("Monedas", 130);
    vfs.allowBytes(0);
    const std::string grande(200 * 1024, 'x');
    EXPECT_EQ(reasonOf([&] { store.SetText("personaje:Sol", grande); }), Reason::Io);
    EXPECT_EQ(reasonOf([&] {
                  store.inTransaction([&] {
                      // The small write goes first, so the group fails with one change already
                      // made. Reading 130 and not 5 afterwards shows that this change was undone
                      // too.
                      store.SetInt("Monedas", 5);
                      store.SetText("personaje:Sol", grande);
                  });
              }),
              Reason::Io);
    vfs.allowBytes(std::nullopt);
    EXPECT_EQ(store.GetInt("Monedas"), 130);
    EXPECT_FALSE(store.HasKey("personaje:Sol"));
    EXPECT_EQ(store.GetText("personajes"), "<ArrayOfString><string>Luna</string></ArrayOfString>");
    store.SetText("despues", "ok");  // room again: writes work
    EXPECT_EQ(store.GetText("despues"), "ok");
}

}  // namespace
}  // namespace lirabelle
