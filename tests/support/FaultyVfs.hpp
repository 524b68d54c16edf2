// A SQLite file system for tests that fails like a full disk or a read-only folder, without
// mounts or permissions (so the suite behaves alike as root and as a user). It wraps the
// system's file system under its own name: open a store with that name as its vfs, then
// set how much may still be written, or refuse writing at all.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace lirabelle::testing {

// Copies the system's sqlite3_vfs and replaces its open, so every file opened under this name gets
// a method table whose write can be made to fail and whose other calls pass through. It must
// outlive the databases opened with it, because SQLite keeps pointers to the registered structure
// and to the method table inside it.
class FaultyVfs {
public:
    explicit FaultyVfs(std::string name) : name_(std::move(name)) {
        // A null name asks SQLite for its default file system.
        real_ = sqlite3_vfs_find(nullptr);
        if (!real_) throw std::runtime_error("no SQLite file system to wrap");
        vfs_ = *real_;
        // This points into name_, so the string must not change or move while registered. That is
        // also why copying is deleted.
        vfs_.zName = name_.c_str();
        vfs_.pAppData = this;
        // SQLite allocates this many bytes for each file and hands them to open, so the size must
        // be that of the wrapper's own record.
        vfs_.szOsFile = static_cast<int>(sizeof(File));
        vfs_.xOpen = &FaultyVfs::open;
        // The 0 keeps it from becoming the default, so only stores that ask for it by name are
        // affected.
        if (sqlite3_vfs_register(&vfs_, 0) != SQLITE_OK) throw std::runtime_error("cannot register " + name_);
    }
    ~FaultyVfs() { sqlite3_vfs_unregister(&vfs_); }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    const std::string& name() const { return name_; }

    // Bytes that may still be written before every write fails as a full disk would;
    // nullopt for no limit.
    void allowBytes(std::optional<std::int64_t> n) { budget_ = n; }
    // A read-only folder: the database opens for reading only, its journal and shared
    // memory files cannot be made.
    void refuseWrites(bool refuse) { refuse_ = refuse; }
    // Counts bytes passed on to the real write, whatever that returns. Writes turned away by the
    // limit or the refusal are not included.
    std::int64_t bytesWritten() const { return written_; }

private:
    // base has to stay the first member: SQLite sees only a sqlite3_file pointer, and file() casts
    // it back to the whole record.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        FaultyVfs* owner;
    };

    // Works because the constructor stored this in pAppData, the field SQLite leaves to the owner
    // of a file system.
    static FaultyVfs& of(sqlite3_vfs* v) { return *static_cast<FaultyVfs*>(v->pAppData); }
    static File& file(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
    static sqlite3_file* real(sqlite3_file* f) { return file(f).real; }

    static int open(sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        FaultyVfs& self = of(v);
        File& mine = file(f);
        // SQLite calls xClose after a failed open if pMethods is set, so it has to be null on
        // every early return below.
        std::memset(&mine, 0, sizeof mine);
        if (self.refuse_) {
            if (!(flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
            // Both the write and create flags must go, as read-only cannot be combined with them.
            // An existing database still opens, and a missing one is not created.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        // The real file record lives in its own block because its size is known only at run time.
        // close frees it, or the failure branch below does.
        mine.real = static_cast<sqlite3_file*>(std::calloc(1, static_cast<std::size_t>(self.real_->szOsFile)));
        if (!mine.real) return SQLITE_NOMEM;
        const int rc = self.real_->xOpen(self.real_, name, mine.real, flags, outFlags);
        // A real file without methods could not be forwarded to, so it is treated as a failed open
        // even when the code returned is SQLITE_OK.
        if (rc != SQLITE_OK || !mine.real->pMethods) {
            std::free(mine.real);
            mine.real = nullptr;
            return rc == SQLITE_OK ? SQLITE_CANTOPEN : rc;
        }
        mine.owner = &self;
        // Starting from the real table keeps its iVersion, which tells SQLite which of the later
        // methods it may call.
        self.methods_ = *mine.real->pMethods;
        self.methods_.xClose = &FaultyVfs::close;
        self.methods_.xWrite = &FaultyVfs::write;
        // The real methods expect their own file record, not this wrapper's, so each forwarder
        // swaps the pointer with real() before calling on. The lambdas capture nothing, which is
        // what lets them be plain C function pointers.
        self.methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xRead(real(f), b, n, o);
        };
        self.methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return real(f)->pMethods->xTruncate(real(f), s); };
        self.methods_.xSync = [](sqlite3_file* f, int fl) { return real(f)->pMethods->xSync(real(f), fl); };
        self.methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); };
        self.methods_.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
        self.methods_.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
        self.methods_.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return real(f)->pMethods->xCheckReservedLock(real(f), r);
        };
        self.methods_.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return real(f)->pMethods->xFileControl(real(f), op, a);
        };
        self.methods_.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        self.methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        // The shared memory methods exist only from version 2 of the table and the memory mapping
        // ones from version 3, so older tables are left without them.
        if (self.methods_.iVersion >= 2) {
            self.methods_.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
                return real(f)->pMethods->xShmMap(real(f), p, s, e, m);
            };
            self.methods_.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
                return real(f)->pMethods->xShmLock(real(f), o, n, fl);
            };
            self.methods_.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
            self.methods_.xShmUnmap = [](sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); };
        }
        if (self.methods_.iVersion >= 3) {
            self.methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
                return real(f)->pMethods->xFetch(real(f), o, n, p);
            };
            self.methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
                return real(f)->pMethods->xUnfetch(real(f), o, p);
            };
        }
        // Set last, since from here on SQLite treats the file as open and will call close for it.
        mine.base.pMethods = &self.methods_;
        return SQLITE_OK;
    }

    static int close(sqlite3_file* f) {
        File& mine = file(f);
        // The real close runs before its memory is released, and its result is kept for SQLite.
        const int rc = mine.real->pMethods->xClose(mine.real);
        std::free(mine.real);
        mine.real = nullptr;
        return rc;
    }

    static int write(sqlite3_file* f, const void* data, int n, sqlite3_int64 offset) {
        FaultyVfs& self = *file(f).owner;
        // Also covers files opened before refuseWrites(true), which may still hold a writable
        // handle.
        if (self.refuse_) return SQLITE_READONLY;
        if (self.budget_) {
            // A write that does not fit fails whole and leaves the budget alone. With 5000 bytes
            // allowed, a 4096-byte write leaves 904, the next 4096 fails, and a 512-byte one would
            // still pass.
            if (*self.budget_ < n) return SQLITE_FULL;
            *self.budget_ -= n;
        }
        self.written_ += n;
        return real(f)->pMethods->xWrite(real(f), data, n, offset);
    }

    std::string name_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    std::optional<std::int64_t> budget_;
    bool refuse_ = false;
    std::int64_t written_ = 0;
};

}  // namespace lirabelle::testing
