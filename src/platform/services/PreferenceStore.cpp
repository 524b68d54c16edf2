/*
 * Keeps typed values in one SQLite table, one row per key with a tag for its kind, through four
 * prepared statements that live as long as the connection. The constructor opens and checks the
 * file and, when allowed, moves a corrupt one aside and opens again. Typed setters meet in
 * write(), typed getters in find(), which refuses a row whose stored type contradicts its tag.
 * Failed reads and writes become PreferenceError through fail(). Transaction scopes share the
 * store's depth counter, which picks BEGIN or SAVEPOINT and enforces innermost-first closing.
 */
#include "platform/services/PreferenceStore.hpp"

#include "platform/base/Log.hpp"
#include "platform/base/UserFolders.hpp"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>

namespace lirabelle {
namespace {

// Long enough for the inspector and the game to take turns on one file.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kSchemaVersion = 1;

// These tags are stored in the file and listed in the table's CHECK constraint; changing one would
// make existing rows unreadable.
const char* kindTag(PreferenceStore::Kind kind) {
    switch (kind) {
        case PreferenceStore::Kind::Integer: return "int";
        case PreferenceStore::Kind::Float: return "float";
        case PreferenceStore::Kind::Text: return "text";
    }
    return "text";
}

// Inverse of kindTag(). An unknown tag gives nullopt, which find() and Entries() turn into a
// Corrupt error.
std::optional<PreferenceStore::Kind> kindFromTag(std::string_view tag) {
    if (tag == "int") return PreferenceStore::Kind::Integer;
    if (tag == "float") return PreferenceStore::Kind::Float;
    if (tag == "text") return PreferenceStore::Kind::Text;
    return std::nullopt;
}

// Extended result codes carry the primary code in their low byte, so the mask is needed to
// recognise them: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
bool isCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string inQuotes(const std::string& key) { return "\"" + key + "\""; }

// Resets a statement when the read or write that used it is done, whatever happens.
struct StatementUse {
    // Clearing the bindings matters as much as the reset: keys and texts are bound without a copy,
    // so the statement must not keep pointers into the caller's strings after the call.
    sqlite3_stmt* stmt;
    ~StatementUse() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// UTC in a form without colons or spaces, fit for a file name; its 16 characters and the
// terminator fit the buffer.
std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace

const char* PreferenceStore::kindName(Kind kind) { return kindTag(kind); }

PreferenceStore::PreferenceStore(const std::filesystem::path& dataDir, OnCorrupt onCorrupt)
    : PreferenceStore(dataDir, Options{onCorrupt, false, {}}) {}

PreferenceStore::PreferenceStore(const std::filesystem::path& dataDir, const Options& options)
    : dir_(dataDir), path_(dataDir / kFileName), options_(options) {
    std::error_code ec;
    // A read-only open creates nothing, so a missing file is reported here, before SQLite is
    // involved.
    if (options_.readOnly) {
        if (!std::filesystem::is_regular_file(path_, ec)) {
            throw PreferenceError(PreferenceError::Reason::Io, {},
                                  "there is no preference store " + path_.string() + " to read");
        }
    } else {
        std::filesystem::create_directories(dir_, ec);
        if (ec) {
            throw PreferenceError(PreferenceError::Reason::Io, {},
                                  "cannot create the data folder " + dir_.string() + ": " + ec.message());
        }
    }
    try {
        openDatabase();
    } catch (const PreferenceError& e) {
        // The destructor does not run when a constructor throws, so the handles are released here.
        // The file must also be closed before keepAside() renames it.
        closeDatabase();
        // A damaged file read only is left for the inspector: moving it is a write.
        if (e.reason() != PreferenceError::Reason::Corrupt || options_.onCorrupt == OnCorrupt::Fail ||
            options_.readOnly) {
            throw;
        }
        keepAside();
        Log::error("preference store " + path_.string() + " is damaged (" + e.what() + "); kept it as " +
                   setAside_.string() + " and started an empty store");
        openDatabase();
    }
}

PreferenceStore::~PreferenceStore() { closeDatabase(); }

std::filesystem::path PreferenceStore::defaultDataDir() {
    return UserFolders::gameData().value_or(std::filesystem::path());
}

void PreferenceStore::openDatabase() {
    const char* vfs = options_.vfs.empty() ? nullptr : options_.vfs.c_str();
    const int flags = options_.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // Opening is lazy: SQLite may report success here and meet an unreadable file only when a
    // query first touches it.
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, vfs);
    if (rc == SQLITE_OK && options_.readOnly) {
        // A store in write-ahead mode needs its shared-memory file, which a folder that
        // cannot be written may not let it make; read it as a file nobody changes then.
        rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            closeDatabase();
            // The query part is understood only with SQLITE_OPEN_URI. With immutable=1 SQLite
            // takes no locks and needs no shared-memory file.
            const std::string uri = "file:" + path_.string() + "?immutable=1";
            rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs);
        }
    }
    if (rc != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before closeDatabase() drops it.
        // A failed open can still leave a handle, which has to be closed too.
        std::string msg = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        closeDatabase();
        throw PreferenceError(PreferenceError::Reason::Io, {},
                              "cannot open the preference store " + path_.string() + ": " + msg);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // A file that is not a database only shows itself on the first read.
    if (!options_.readOnly) {
        // This is the first read of the file in a writable open, so a file that is no database
        // fails here as Corrupt through exec() and fail().
        exec("PRAGMA journal_mode=WAL");
        // In write-ahead mode, FULL syncs the log at each commit; NORMAL would not, and a power
        // cut could then lose writes that had already returned.
        exec("PRAGMA synchronous=FULL");
    }

    std::string verdict = pragmaValue("PRAGMA quick_check");
    if (verdict != "ok") {
        throw PreferenceError(PreferenceError::Reason::Corrupt, {},
                              "the preference store " + path_.string() + " is damaged: " + verdict);
    }
    int stored = std::atoi(pragmaValue("PRAGMA user_version").c_str());
    // Reported as Io, not Corrupt, so that KeepAside does not move a good file from a newer
    // program out of the way and start empty.
    if (stored > kSchemaVersion) {
        throw PreferenceError(PreferenceError::Reason::Io, {},
                              "the preference store " + path_.string() + " was written by a newer version (schema " +
                                  std::to_string(stored) + ")");
    }

    // value has no declared type, so SQLite keeps every value exactly as bound.
    if (!options_.readOnly) {
        exec("CREATE TABLE IF NOT EXISTS prefs ("
             "key TEXT PRIMARY KEY NOT NULL, "
             "kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'text')), "
             "value NOT NULL) WITHOUT ROWID");
        // A new database has user_version 0, so 0 < 1 stamps it; a file already at 1 is left
        // alone.
        if (stored < kSchemaVersion) {
            exec("PRAGMA user_version=1");
        }
    }

    try {
        // Compiled once and reused by each call. Column and parameter numbers in find(), write(),
        // DeleteKey() and Entries() follow the order in these texts.
        selectStmt_ = prepare("SELECT kind, value FROM prefs WHERE key = ?1");
        upsertStmt_ = prepare(
            "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        deleteStmt_ = prepare("DELETE FROM prefs WHERE key = ?1");
        listStmt_ = prepare("SELECT key, kind, value FROM prefs ORDER BY key");
    } catch (const PreferenceError& e) {
        // A database of some other program, with a table of this name but other columns.
        throw PreferenceError(PreferenceError::Reason::Corrupt, {},
                              "the file " + path_.string() + " is not a preference store: " + e.what());
    }
}

void PreferenceStore::closeDatabase() {
    // Statements are finalized before their connection closes. Finalizing null does nothing, so
    // this also works after an open that failed halfway, and a second call is harmless.
    for (sqlite3_stmt** s : {&selectStmt_, &upsertStmt_, &deleteStmt_, &listStmt_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    depth_ = 0;
}

// Expects a closed database. If the stamped name is taken it tries the same name with -1, then -2,
// starting from the base each time so that suffixes do not pile up.
void PreferenceStore::keepAside() {
    std::filesystem::path base = path_;
    base += ".damaged-" + timestamp();
    std::filesystem::path target = base;
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = base;
        target += "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(path_, target, ec);
    if (ec) {
        throw PreferenceError(PreferenceError::Reason::Io, {},
                              "the preference store " + path_.string() + " is damaged and cannot be moved aside: " +
                                  ec.message());
    }
    // The journal files go along under matching names: they belong to the damaged database, and
    // left behind they would sit beside the new empty one under its own name.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = path_;
        from += suffix;
        if (std::filesystem::exists(from)) {
            std::filesystem::path to = target;
            to += suffix;
            std::filesystem::rename(from, to, ec);
        }
    }
    // Set only after the main file has moved, so a failed rename leaves setAsidePath() empty.
    setAside_ = target;
}

// Returns the first column of the first row. The text is copied before the statement is finalized,
// since its memory belongs to the statement; no row at all is an error.
std::string PreferenceStore::pragmaValue(const char* sql) {
    sqlite3_stmt* stmt = prepare(sql);
    int rc = sqlite3_step(stmt);
    std::string value;
    if (rc == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        value = text != nullptr ? text : "";
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) {
        fail(rc, {}, std::string("running ") + sql);
    }
    return value;
}

// SQLite changes data_version when another connection commits, not for this connection's own
// commits. Only equality between two results from the same store means anything. Failures give -1
// instead of throwing, hence the direct SQLite calls in place of prepare().
std::int64_t PreferenceStore::externalVersion() const {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return -1;
    }
    const std::int64_t v = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return v;
}

sqlite3_stmt* PreferenceStore::prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    // The persistent flag tells SQLite the statement will be kept and reused for long.
    int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fail(rc, {}, "preparing a query");
    }
    return stmt;
}

void PreferenceStore::exec(const char* sql, const std::string& key) {
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // SQLite allocated this message and it must be freed; fail() takes its text from the
        // connection instead.
        sqlite3_free(err);
        fail(rc, key, std::string("running ") + sql);
    }
}

// Call it before anything else uses the connection, because sqlite3_errmsg describes the latest
// call. The code picks the reason: damage gives Corrupt, everything else, such as a lock that
// outlasts the timeout, gives Io.
void PreferenceStore::fail(int rc, const std::string& key, const std::string& what) const {
    std::string msg = "preference store " + path_.string() + ": " + what;
    if (!key.empty()) {
        msg += " for key " + inQuotes(key);
    }
    msg += ": ";
    msg += db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    PreferenceError::Reason reason = isCorruption(rc) ? PreferenceError::Reason::Corrupt : PreferenceError::Reason::Io;
    throw PreferenceError(reason, key, msg);
}

// Reads the whole row through find(), so a row that does not match its tag throws Corrupt instead
// of answering true or false.
bool PreferenceStore::HasKey(const std::string& key) const { return find(key).has_value(); }

std::optional<PreferenceStore::Kind> PreferenceStore::KindOf(const std::string& key) const {
    auto e = find(key);
    if (!e) return std::nullopt;
    return e->kind;
}

// Runs first in write() and DeleteKey(), so a refused call leaves the revision numbers untouched.
void PreferenceStore::refuseWhenReadOnly(const std::string& key, const char* what) const {
    if (options_.readOnly) {
        throw PreferenceError(PreferenceError::Reason::Io, key,
                              "preference store " + path_.string() + ": " + what + " key " + inQuotes(key) +
                                  ": the store is open for reading only");
    }
}

void PreferenceStore::DeleteKey(const std::string& key) {
    refuseWhenReadOnly(key, "deleting");
    // Raised before the statement runs, so a failed delete, or one of a missing key, also counts
    // as a change; a reader at worst rebuilds needlessly. The counter is shared by all keys:
    // writing a, b, a gives 1, 2, 3, and a ends at 3.
    revisions_[key] = ++writes_;
    StatementUse use{deleteStmt_};
    // SQLITE_STATIC binds without copying; the key outlives the step, and StatementUse then
    // unbinds it.
    sqlite3_bind_text(deleteStmt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(deleteStmt_);
    if (rc != SQLITE_DONE) {
        fail(rc, key, "deleting");
    }
}

void PreferenceStore::SetInt(const std::string& key, std::int64_t value) { write(key, Kind::Integer, value); }
void PreferenceStore::SetFloat(const std::string& key, double value) { write(key, Kind::Float, value); }
void PreferenceStore::SetText(const std::string& key, const std::string& value) { write(key, Kind::Text, value); }

// The kind must match the alternative held in the value, as the three setters ensure; otherwise
// std::get throws. The upsert replaces kind and value together, so a key can change kind.
void PreferenceStore::write(const std::string& key, Kind kind, const Value& value) {
    refuseWhenReadOnly(key, "writing");
    revisions_[key] = ++writes_;
    StatementUse use{upsertStmt_};
    sqlite3_bind_text(upsertStmt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsertStmt_, 2, kindTag(kind), -1, SQLITE_STATIC);
    switch (kind) {
        case Kind::Integer: sqlite3_bind_int64(upsertStmt_, 3, std::get<std::int64_t>(value)); break;
        // SQLite turns a NaN into NULL, which the NOT NULL column refuses, so storing one ends in
        // an Io error.
        case Kind::Float: sqlite3_bind_double(upsertStmt_, 3, std::get<double>(value)); break;
        case Kind::Text: {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text64(upsertStmt_, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
            break;
        }
    }
    int rc = sqlite3_step(upsertStmt_);
    if (rc != SQLITE_DONE) {
        fail(rc, key, "writing");
    }
}

// Everything is copied into the Entry before returning, because the column pointers die when
// StatementUse resets the statement.
std::optional<PreferenceStore::Entry> PreferenceStore::find(const std::string& key) const {
    StatementUse use{selectStmt_};
    sqlite3_bind_text(selectStmt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(selectStmt_);
    if (rc == SQLITE_DONE) {
        return std::nullopt;
    }
    if (rc != SQLITE_ROW) {
        fail(rc, key, "reading");
    }
    const char* tag = reinterpret_cast<const char*>(sqlite3_column_text(selectStmt_, 0));
    auto kind = kindFromTag(tag != nullptr ? tag : "");
    // The type is read before the value is fetched, since fetching can convert the column and make
    // its type meaningless.
    int type = sqlite3_column_type(selectStmt_, 1);
    // A whole number under the "float" tag is accepted and read as a double, 3 as 3.0; a
    // fractional one under "int" is refused.
    bool fits = kind && ((*kind == Kind::Integer && type == SQLITE_INTEGER) ||
                         (*kind == Kind::Float && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) ||
                         (*kind == Kind::Text && type == SQLITE_TEXT));
    if (!fits) {
        throw PreferenceError(PreferenceError::Reason::Corrupt, key,
                              "preference store " + path_.string() + ": the row for key " + inQuotes(key) +
                                  " does not hold a value of its kind");
    }
    Entry e{key, *kind, {}};
    switch (*kind) {
        case Kind::Integer: e.value = static_cast<std::int64_t>(sqlite3_column_int64(selectStmt_, 1)); break;
        case Kind::Float: e.value = sqlite3_column_double(selectStmt_, 1); break;
        case Kind::Text: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(selectStmt_, 1));
            // Asked for after the text, so that it counts the bytes of the UTF-8 form just
            // fetched.
            int size = sqlite3_column_bytes(selectStmt_, 1);
            e.value = std::string(text != nullptr ? text : "", static_cast<std::size_t>(size));
            break;
        }
    }
    return e;
}

// Kinds are not converted: GetInt on a key written by SetFloat throws WrongKind even if the number
// is whole.
PreferenceStore::Entry PreferenceStore::require(const std::string& key, Kind kind) const {
    auto e = find(key);
    if (!e) {
        throw PreferenceError(PreferenceError::Reason::Missing, key, "no preference under the key " + inQuotes(key));
    }
    if (e->kind != kind) {
        throw PreferenceError(PreferenceError::Reason::WrongKind, key,
                              "the preference " + inQuotes(key) + " holds a " + kindTag(e->kind) + ", not a " +
                                  kindTag(kind));
    }
    return std::move(*e);
}

// Refuses instead of truncating: a stored 2147483648 throws OutOfRange here, while GetInt64
// returns it.
std::int32_t PreferenceStore::GetInt(const std::string& key) const {
    std::int64_t v = GetInt64(key);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        throw PreferenceError(PreferenceError::Reason::OutOfRange, key,
                              "the preference " + inQuotes(key) + " holds " + std::to_string(v) +
                                  ", outside the 32-bit range");
    }
    return static_cast<std::int32_t>(v);
}

std::int64_t PreferenceStore::GetInt64(const std::string& key) const {
    return std::get<std::int64_t>(require(key, Kind::Integer).value);
}

// The store holds a double, so rounding to float precision happens here, not when writing.
float PreferenceStore::GetFloat(const std::string& key) const { return static_cast<float>(GetDouble(key)); }

double PreferenceStore::GetDouble(const std::string& key) const {
    return std::get<double>(require(key, Kind::Float).value);
}

std::string PreferenceStore::GetText(const std::string& key) const {
    return std::get<std::string>(require(key, Kind::Text).value);
}

// Makes no demand on the kind; the caller learns it from the alternative the variant holds.
PreferenceStore::Value PreferenceStore::GetValue(const std::string& key) const {
    auto e = find(key);
    if (!e) {
        throw PreferenceError(PreferenceError::Reason::Missing, key, "no preference under the key " + inQuotes(key));
    }
    return std::move(e->value);
}

std::vector<PreferenceStore::Entry> PreferenceStore::Entries() const {
    std::vector<Entry> out;
    StatementUse use{listStmt_};
    // Declared outside the loop because its last value tells a complete list (SQLITE_DONE) from a
    // read that broke off.
    int rc;
    while ((rc = sqlite3_step(listStmt_)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(listStmt_, 0));
        std::string key(k != nullptr ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(listStmt_, 0)));
        const char* tag = reinterpret_cast<const char*>(sqlite3_column_text(listStmt_, 1));
        auto kind = kindFromTag(tag != nullptr ? tag : "");
        if (!kind) {
            throw PreferenceError(PreferenceError::Reason::Corrupt, key,
                                  "preference store " + path_.string() + ": the row for key " + inQuotes(key) +
                                      " has an unknown kind");
        }
        // The key is moved only now, after the unknown-kind error above no longer needs it.
        Entry e{std::move(key), *kind, {}};
        switch (*kind) {
            case Kind::Integer: e.value = static_cast<std::int64_t>(sqlite3_column_int64(listStmt_, 2)); break;
            case Kind::Float: e.value = sqlite3_column_double(listStmt_, 2); break;
            case Kind::Text: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(listStmt_, 2));
                e.value = std::string(t != nullptr ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(listStmt_, 2)));
                break;
            }
        }
        out.push_back(std::move(e));
    }
    if (rc != SQLITE_DONE) {
        fail(rc, {}, "listing the keys");
    }
    return out;
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store), level_(store.depth_ + 1) {
    if (level_ == 1) {
        // IMMEDIATE takes the write lock now, so a busy store is waited for here and
        // not discovered halfway through the group.
        store_.exec("BEGIN IMMEDIATE");
    } else {
        // The level makes savepoint names unique: the second scope is level2, the third level3.
        // The outermost uses BEGIN and has no savepoint.
        store_.exec(("SAVEPOINT level" + std::to_string(level_)).c_str());
    }
    // Set last: if BEGIN or SAVEPOINT throws, no scope exists, its destructor does not run and the
    // depth is still right.
    store_.depth_ = level_;
}

PreferenceStore::Transaction::~Transaction() {
    if (!open_) return;
    if (store_.depth_ != level_) {
        Log::error("preference store: a transaction scope was left out of order; its writes stay with the outer one");
        return;
    }
    // Destructors may run while another exception unwinds, and one escaping here would end the
    // program, so a failed rollback is only logged.
    try {
        close(false);
    } catch (const std::exception& e) {
        Log::error(std::string("preference store: rolling back failed: ") + e.what());
    }
}

void PreferenceStore::Transaction::commit() { close(true); }
void PreferenceStore::Transaction::rollback() { close(false); }

// Committing an inner scope only hands its writes to the scope around it; they reach the disk when
// level 1 commits, and are lost if that rolls back.
void PreferenceStore::Transaction::close(bool keep) {
    if (!open_) {
        throw PreferenceError(PreferenceError::Reason::Misuse, {}, "preference store: a transaction was closed twice");
    }
    if (store_.depth_ != level_) {
        throw PreferenceError(PreferenceError::Reason::Misuse, {},
                              "preference store: an outer transaction was closed before an inner one");
    }
    // Marked closed before the SQL runs, so that if it throws, the destructor does not try to
    // close the scope again.
    open_ = false;
    store_.depth_ = level_ - 1;
    if (level_ == 1) {
        if (keep) {
            try {
                store_.exec("COMMIT");
            } catch (...) {
                // A failed COMMIT can leave the transaction open, and the next BEGIN would then be
                // refused. The direct call ignores its own result so that the commit's error is
                // the one rethrown.
                sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        } else {
            store_.exec("ROLLBACK");
        }
    } else {
        std::string name = "level" + std::to_string(level_);
        if (!keep) {
            // ROLLBACK TO undoes the writes but leaves the savepoint standing, so the RELEASE
            // below is needed on both paths. Rolling back level 2 runs ROLLBACK TO level2, then
            // RELEASE level2, and level 1 goes on with its earlier writes.
            store_.exec(("ROLLBACK TO " + name).c_str());
        }
        store_.exec(("RELEASE " + name).c_str());
    }
}

}  // namespace lirabelle
