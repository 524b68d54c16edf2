// The platform's key-value preference store: integers, floats and texts by key, kept in one
// SQLite database ("prefs.sqlite") in the game's data folder. The program entry (the game or
// the store inspector) owns it; ManejadorDatos is the game's only caller.
// Every write is durable when the call returns; Transaction groups several writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lirabelle {

class PreferenceError : public std::runtime_error {
public:
    enum class Reason {
        Missing,     // no value under the key
        WrongKind,   // the key holds a value of another kind
        OutOfRange,  // a stored integer does not fit the 32 bits the game reads
        Corrupt,     // the database file is not a readable store
        Io,          // the file cannot be opened, read or written, or stays locked
        Misuse,      // transactions closed out of order
    };

    PreferenceError(Reason reason, std::string key, const std::string& message)
        : std::runtime_error(message), reason_(reason), key_(std::move(key)) {}

    Reason reason() const { return reason_; }
    // The key the failed call was about; empty for errors of the whole store.
    const std::string& key() const { return key_; }

private:
    Reason reason_;
    std::string key_;
};

class PreferenceStore {
public:
    enum class Kind { Integer, Float, Text };
    using Value = std::variant<std::int64_t, double, std::string>;

    struct Entry {
        std::string key;
        Kind kind;
        Value value;
    };

    // What opening does with a file that is not a readable database.
    enum class OnCorrupt {
        Fail,       // throw PreferenceError(Corrupt) and leave the file as it is
        KeepAside,  // rename it (and its journal files) aside, log, and start an empty store
    };

    static constexpr const char* kFileName = "prefs.sqlite";

    struct Options {
        OnCorrupt onCorrupt = OnCorrupt::Fail;
        // Opens an existing store for reading only (a folder that cannot be written): every
        // write then throws PreferenceError(Io) and nothing on disk changes.
        bool readOnly = false;
        // The SQLite file system to open it through, by its registered name; empty for the
        // system's (tests register one that fails like a full disk).
        std::string vfs;
    };

    // Opens (creating the folder and the database when missing) dataDir/prefs.sqlite.
    // Throws PreferenceError(Io) when it cannot be opened, PreferenceError(Corrupt) for a
    // damaged file under OnCorrupt::Fail.
    explicit PreferenceStore(const std::filesystem::path& dataDir, OnCorrupt onCorrupt = OnCorrupt::Fail);
    PreferenceStore(const std::filesystem::path& dataDir, const Options& options);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // $XDG_DATA_HOME/lirabelle, else ~/.local/share/lirabelle; empty when neither is known.
    static std::filesystem::path defaultDataDir();

    const std::filesystem::path& path() const { return path_; }
    bool readOnly() const { return options_.readOnly; }
    // Where a damaged file was moved by OnCorrupt::KeepAside; empty when nothing was moved.
    const std::filesystem::path& setAsidePath() const { return setAside_; }

    bool HasKey(const std::string& key) const;
    std::optional<Kind> KindOf(const std::string& key) const;
    // Removes the key; nothing happens when it is missing.
    void DeleteKey(const std::string& key);

    // Writing a key replaces its value whatever kind it held before.
    void SetInt(const std::string& key, std::int64_t value);
    void SetFloat(const std::string& key, double value);
    void SetText(const std::string& key, const std::string& value);

    // Reading throws PreferenceError: Missing, WrongKind, or OutOfRange for GetInt.
    std::int32_t GetInt(const std::string& key) const;
    std::int64_t GetInt64(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    double GetDouble(const std::string& key) const;
    std::string GetText(const std::string& key) const;
    Value GetValue(const std::string& key) const;

    // Every key in byte order of the key, with its kind and value.
    std::vector<Entry> Entries() const;

    // A number that changes whenever this store writes or deletes the key (also in a scope
    // rolled back later), so that a reader can keep what it made from a value until the
    // value may have changed; equal numbers mean the key was not written in between.
    // Writes by another connection to the same file (the store inspector) do not count
    // there: externalVersion() changes when one commits; negative when it cannot be told.
    std::uint64_t revision(const std::string& key) const {
        auto it = revisions_.find(key);
        return it == revisions_.end() ? 0 : it->second;
    }
    std::int64_t externalVersion() const;

    // A group of writes that commit together, or not at all. Scopes nest (an inner scope
    // is a savepoint of the outer one) and must close innermost first. A scope left
    // without commit() rolls back its writes.
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit();
        void rollback();

    private:
        void close(bool keep);
        PreferenceStore& store_;
        int level_;
        bool open_ = true;
    };

    // Runs f() inside one Transaction; commits when it returns, rolls back when it throws.
    template <class F>
    decltype(auto) inTransaction(F&& f) {
        Transaction t(*this);
        if constexpr (std::is_void_v<decltype(f())>) {
            f();
            t.commit();
        } else {
            decltype(auto) r = f();
            t.commit();
            return r;
        }
    }

    int transactionDepth() const { return depth_; }

    static const char* kindName(Kind kind);

private:
    void openDatabase();
    void closeDatabase();
    void keepAside();
    sqlite3_stmt* prepare(const char* sql);
    std::string pragmaValue(const char* sql);
    void exec(const char* sql, const std::string& key = {});
    void write(const std::string& key, Kind kind, const Value& value);
    // Reads the stored row; nullopt when missing.
    std::optional<Entry> find(const std::string& key) const;
    Entry require(const std::string& key, Kind kind) const;
    [[noreturn]] void fail(int rc, const std::string& key, const std::string& what) const;

    void refuseWhenReadOnly(const std::string& key, const char* what) const;

    std::filesystem::path dir_;
    std::filesystem::path path_;
    Options options_;
    std::filesystem::path setAside_;
    std::map<std::string, std::uint64_t> revisions_;  // keys written since the store opened
    std::uint64_t writes_ = 0;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectStmt_ = nullptr;
    sqlite3_stmt* upsertStmt_ = nullptr;
    sqlite3_stmt* deleteStmt_ = nullptr;
    sqlite3_stmt* listStmt_ = nullptr;
    int depth_ = 0;
};

}  // namespace lirabelle
