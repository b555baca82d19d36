#include "platform/sqlite_preferences.h"

#include <sqlite3.h>

#include <bit>
#include <limits>
#include <memory>
#include <system_error>

#include "platform/clock.h"

namespace sawdust {
namespace {

// Stored in the type column; floats are kept as their 32 bits in an integer because SQLite turns
// a NaN into NULL and the game expects back exactly what it wrote.
enum ValueType : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr int kBusyTimeoutMs = 100;
// Strings bound below outlive the statement's step, so SQLite need not copy them.
constexpr sqlite3_destructor_type kUnowned = nullptr;

struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Runs a statement without parameters; `firstText` receives the first column of the first row.
int Run(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
    sqlite3_stmt* raw = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr); rc != SQLITE_OK) return rc;
    Statement statement(raw);
    int rc;
    for (bool first = true; (rc = sqlite3_step(raw)) == SQLITE_ROW; first = false) {
        const unsigned char* text = sqlite3_column_text(raw, 0);
        if (first && firstText) *firstText = text ? reinterpret_cast<const char*>(text) : "";
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return data ? std::string(data, static_cast<size_t>(size)) : std::string();
}

// A file that merely cannot be opened (permission denied, a read-only folder) is not damaged:
// it is left as it is for a later session that can open it.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

// Damage means the file is moved aside and a new one started; anything else (busy, I/O errors)
// may pass, so the file is left alone.
struct SqlitePreferenceStore::OpenFailure {
    bool damaged = false;
    std::string reason;
};

SqlitePreferenceStore::SqlitePreferenceStore(DataFolder folder, const Clock& clock,
                                             std::string fileName, PlatformLog log)
    : CachedPreferenceStore(std::move(folder), clock, std::move(fileName), std::move(log)) {
    Open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
}

void SqlitePreferenceStore::Open() {
    std::filesystem::path path;
    if (const FileStatus status = folder_.Resolve(fileName_, path); !status.ok()) {
        sessionOnly_ = status.message;
        log_("preferences: " + status.message + "; values last only for this session");
        return;
    }
    std::error_code ignored;  // a missing folder shows up as the open's failure
    std::filesystem::create_directories(folder_.root(), ignored);
    OpenFailure failure;
    if (TryOpen(path.string(), failure)) return;
    // Moved while still open: closing the connection would delete the -wal and -shm files.
    const bool moveAside = failure.damaged && folder_.Exists(fileName_);
    if (moveAside) MoveDamagedAside(failure.reason);
    Close();
    if (moveAside) {
        if (TryOpen(path.string(), failure)) return;
        Close();
    }
    sessionOnly_ = failure.reason;
    log_("preferences: " + failure.reason + "; values last only for this session");
}

bool SqlitePreferenceStore::TryOpen(const std::string& path, OpenFailure& failure) {
    const auto fail = [&](int rc, const std::string& what) {
        failure = {IsDamage(rc), what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc))};
        return false;
    };
    const auto damaged = [&](const std::string& why) {
        failure = {true, why};
        return false;
    };
    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open " + path);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // A change must outlast a power cut, not only a killed process: the "Coins" key overrides the
    // save file's coins on load, so it must never be older than that fsync'ed file. NORMAL in WAL
    // mode skips the sync at commit and can lose the last changes that way; FULL syncs the WAL on
    // each commit, which costs one fsync per change to a store that changes rarely.
    std::string mode;
    if ((rc = Run(db_, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc, path);
    if (mode != "wal") log_("preferences: " + path + " uses journal mode " + mode);
    if ((rc = Run(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, path);

    std::string check;
    if ((rc = Run(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc, path);
    if (check != "ok") return damaged(path + " failed its integrity check: " + check);

    std::string version, tables;
    if ((rc = Run(db_, "PRAGMA user_version", &version)) != SQLITE_OK) return fail(rc, path);
    if ((rc = Run(db_, "SELECT count(*) FROM sqlite_master", &tables)) != SQLITE_OK)
        return fail(rc, path);
    if (version == "0" && tables == "0") {
        // WITHOUT ROWID: the key is the only lookup, so the table is its own index.
        for (const char* sql : {"BEGIN",
                                "CREATE TABLE prefs(key BLOB PRIMARY KEY NOT NULL, "
                                "type INTEGER NOT NULL, value) WITHOUT ROWID",
                                "PRAGMA user_version = 1", "COMMIT"}) {
            if ((rc = Run(db_, sql)) != SQLITE_OK) return fail(rc, "cannot set up " + path);
        }
    } else if (version != "1") {
        return damaged(path + " holds another schema (version " + version + ")");
    }

    const auto prepare = [&](const char* sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK;
    };
    if (!prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", put_) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", erase_) ||
        !prepare("DELETE FROM prefs", eraseAll_)) {
        return damaged(path + " holds another schema: " + sqlite3_errmsg(db_));
    }
    return Load(failure);
}

bool SqlitePreferenceStore::Load(OpenFailure& failure) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &raw, nullptr) !=
        SQLITE_OK) {
        failure = {true, "the preference table is unreadable: " + std::string(sqlite3_errmsg(db_))};
        return false;
    }
    Statement rows(raw);
    int rc;
    int skipped = 0;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const std::string key = ColumnBytes(raw, 0);
        const int type = sqlite3_column_int(raw, 1);
        const int storage = sqlite3_column_type(raw, 2);
        const sqlite3_int64 number = sqlite3_column_int64(raw, 2);
        if (type == kInt && storage == SQLITE_INTEGER &&
            number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            cache_.SetInt(key, static_cast<int32_t>(number));
        } else if (type == kFloat && storage == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<uint32_t>::max()) {
            cache_.SetFloat(key, std::bit_cast<float>(static_cast<uint32_t>(number)));
        } else if (type == kString && (storage == SQLITE_BLOB || storage == SQLITE_TEXT)) {
            cache_.SetString(key, ColumnBytes(raw, 2));
        } else {
            ++skipped;
        }
    }
    if (rc != SQLITE_DONE) {
        failure = {IsDamage(rc),
                   "cannot read the preferences: " + std::string(sqlite3_errmsg(db_))};
        cache_.DeleteAll();
        return false;
    }
    if (skipped > 0) log_("preferences: skipped " + std::to_string(skipped) + " malformed values");
    return true;
}

void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** statement : {&put_, &erase_, &eraseAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);  // checkpoints the WAL into the file when it is the last connection
    db_ = nullptr;
}

void SqlitePreferenceStore::MoveDamagedAside(const std::string& reason) {
    const std::string aside = MoveAside(reason);
    if (aside.empty()) return;
    // The journal files follow under matching names, so the set still opens as one database.
    for (const char* suffix : {"-wal", "-shm"}) {
        const FileStatus moved = folder_.Rename(fileName_ + suffix, aside + suffix);
        if (!moved.ok() && moved.code != FileStatus::Code::NotFound) log_(moved.message);
    }
    log_("preferences: " + reason + "; moved it aside as " + aside + " and started afresh");
}

void SqlitePreferenceStore::Changed(const std::string& key) {
    if (!db_) return;
    unsaved_.insert(key);
    Flush();
}

void SqlitePreferenceStore::ChangedAll() {
    if (!db_) return;
    unsaved_.clear();
    unsavedEraseAll_ = true;
    Flush();
}

// Writes every change not yet on disk in one transaction, so a retry after a failure either
// lands whole or not at all.
void SqlitePreferenceStore::Flush() {
    if (beforeWrite_) beforeWrite_();
    bool ok = Run(db_, "BEGIN IMMEDIATE") == SQLITE_OK;
    if (ok) {
        ok = !unsavedEraseAll_ || Step(eraseAll_);
        for (auto it = unsaved_.begin(); ok && it != unsaved_.end(); ++it) ok = WriteKey(*it);
        ok = ok && Run(db_, "COMMIT") == SQLITE_OK;
    }
    if (ok) {
        unsaved_.clear();
        unsavedEraseAll_ = false;
        return;
    }
    const std::string error = sqlite3_errmsg(db_);
    Run(db_, "ROLLBACK");
    log_("preferences: cannot save the latest changes (" + error +
         "); they hold for this session and are retried with the next change");
}

bool SqlitePreferenceStore::WriteKey(const std::string& key) {
    const auto& values = cache_.Values();
    const auto found = values.find(key);
    sqlite3_stmt* statement = found == values.end() ? erase_ : put_;
    sqlite3_bind_blob64(statement, 1, key.data(), key.size(), kUnowned);
    if (found != values.end()) {
        const auto& value = found->second;
        if (const auto* i = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int(statement, 2, kInt);
            sqlite3_bind_int(statement, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(statement, 2, kFloat);
            sqlite3_bind_int64(statement, 3, std::bit_cast<uint32_t>(*f));
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_int(statement, 2, kString);
            sqlite3_bind_blob64(statement, 3, text.data(), text.size(), kUnowned);
        }
    }
    return Step(statement);
}

}  // namespace sawdust
