/*
 * Keeps typed values in one SQLite table and remembers in a map what was read or written. The
 * constructor opens the file; a damaged one is renamed aside and replaced, and an in-memory
 * database is the last resort. open() checks the file, sets the journal mode, creates the table
 * and verifies its columns before it prepares the four statements, which live until close(). get()
 * and put() go through lookUp(), which asks the map before the table. One recursive mutex guards
 * the map, the statements and the transaction depth, and a transaction holds it from begin() to
 * commit().
 */
#include "engine/storage/KeyValueDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

// The value column has no declared type, so SQLite applies no conversion to it: integers, doubles
// and text stay as they were bound. The type column tells a bool from an int and a float from a
// double.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
const char* const kSelect = "SELECT type, value FROM entries WHERE key = ?1";
const char* const kUpsert = "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)";
const char* const kDelete = "DELETE FROM entries WHERE key = ?1";
const char* const kListAll = "SELECT key, type, value FROM entries ORDER BY key";

// lstat() does not follow links, so a dangling symbolic link also counts as a name that is taken.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Errors that say nothing about the file's content: the file must not be set aside for them.
bool isCircumstantial(int rc) {
    // The low byte is the primary result code; extended codes carry detail above it.
    // SQLITE_IOERR_READ is 266, and 266 & 0xff gives 10, which is SQLITE_IOERR.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT: return true;
        default: return false;
    }
}

std::string stampNow() {
    std::tm t = Clock::localTime();
    char buf[32];
    // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 2 prints as 03. Zero padding
    // makes the names sort by time.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

// "<path>.bad-<stamp>", with a counter when that name is taken.
std::string asideName(const std::string& path) {
    std::string base = path + ".bad-" + stampNow();
    std::string name = base;
    // The log names are tested too, because setAside() renames the logs to the same base and
    // rename() would replace a file already there. A second damaged store within the same second
    // gets "-2".
    for (int n = 2; exists(name) || exists(name + "-wal") || exists(name + "-journal"); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

// The first line that names a fault, without the "*** in database main ***" banner.
std::string firstFault(const std::string& report) {
    size_t start = 0;
    // A banner is skipped only when another line follows it, so there is always something left to
    // report. "ok" has no banner and comes back unchanged.
    while (report.compare(start, 4, "*** ") == 0 && report.find('\n', start) != std::string::npos) {
        start = report.find('\n', start) + 1;
    }
    return report.substr(start, report.find('\n', start) - start);
}

bool bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    // The explicit length keeps text with embedded zero bytes whole. SQLITE_TRANSIENT makes SQLite
    // copy the bytes, which put() needs: the string built from typeName() is gone before the
    // statement is stepped.
    return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

std::string columnText(sqlite3_stmt* stmt, int col) {
    // The text call comes first because it may convert the value, and the byte count must be that
    // of the converted text. An SQL NULL gives a null pointer and so an empty string.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

bool bindValue(sqlite3_stmt* stmt, int index, const Value& v) {
    switch (v.getType()) {
        case Value::Type::BOOLEAN: return sqlite3_bind_int(stmt, index, v.asBool()) == SQLITE_OK;
        case Value::Type::INTEGER: return sqlite3_bind_int(stmt, index, v.asInt()) == SQLITE_OK;
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE:
            return sqlite3_bind_double(stmt, index, v.asDouble()) == SQLITE_OK;
        case Value::Type::STRING: return bindText(stmt, index, v.asString());
        default: return false;
    }
}

}  // namespace

// These names are stored in the file. If one were changed, rows written under the old name would
// fall through to the text branch of readRow().
const char* KeyValueDatabase::typeName(Value::Type type) {
    switch (type) {
        case Value::Type::BOOLEAN: return "bool";
        case Value::Type::INTEGER: return "int";
        case Value::Type::FLOAT: return "float";
        case Value::Type::DOUBLE: return "double";
        case Value::Type::STRING: return "string";
        default: return "";
    }
}

KeyValueDatabase::KeyValueDatabase(std::string path) : path_(std::move(path)) {
    OpenResult r = open(path_);
    // Only damage leads to a second attempt. A file that is merely busy or unreadable stays where
    // it is, and this run goes on in memory.
    if (r == OpenResult::DAMAGED && setAside()) r = open(path_);
    if (r != OpenResult::OK) {
        // Logged before the in-memory open, which could overwrite error_.
        log("UserDefault: cannot use \"%s\" (%s); values are kept in memory for this run",
            path_.c_str(), error_.c_str());
        persistent_ = false;
        open(":memory:");
    }
}

KeyValueDatabase::~KeyValueDatabase() { close(); }

KeyValueDatabase::OpenResult KeyValueDatabase::check(int rc) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return OpenResult::OK;
    // SQLite usually hands out a handle even when opening fails, and that handle has the fuller
    // message. Without one, only the generic text for the code is left.
    error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return isCircumstantial(rc) ? OpenResult::FAILED : OpenResult::DAMAGED;
}

KeyValueDatabase::OpenResult KeyValueDatabase::open(const std::string& file) {
    // Makes open() repeatable: a failed attempt may leave a handle, some prepared statements and
    // remembered values behind.
    close();
    int rc =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return check(rc);
    // Set before the first statement touches the file, so a lock held elsewhere is waited for up
    // to two seconds before SQLITE_BUSY comes back.
    sqlite3_busy_timeout(db_, 2000);
    // Comes before the journal and table setup, so that a file found damaged is not first altered
    // by them.
    if (!passesIntegrityCheck()) return OpenResult::DAMAGED;
    // FULL: each commit is synced, so a set survives a power cut as well as a crash.
    const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";
    if (OpenResult r = check(sqlite3_exec(db_, setup, nullptr, nullptr, nullptr));
        r != OpenResult::OK)
        return r;
    if (OpenResult r = check(sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr));
        r != OpenResult::OK)
        return r;
    // CREATE TABLE IF NOT EXISTS accepts any table already called "entries", whatever its columns,
    // so the columns are checked afterwards.
    if (!hasItsSchema()) return OpenResult::DAMAGED;
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {kSelect, &select_}, {kUpsert, &upsert_}, {kDelete, &delete_}, {kListAll, &listAll_}};
    for (const auto& [sql, stmt] : statements) {
        rc = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr);
        if (rc != SQLITE_OK) return check(rc);
    }
    return OpenResult::OK;
}

bool KeyValueDatabase::passesIntegrityCheck() {
    sqlite3_stmt* stmt = nullptr;
    // The argument 1 stops the check at the first fault, which is all the log line needs. A sound
    // file yields a single row reading "ok".
    int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &stmt, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) verdict = columnText(stmt, 0);
    verdict = firstFault(verdict);
    sqlite3_finalize(stmt);
    if (rc == SQLITE_ROW && verdict == "ok") return true;
    if (rc != SQLITE_ROW && isCircumstantial(rc)) return true;  // let the later steps report it
    error_ = rc == SQLITE_ROW ? "integrity check: " + verdict : std::string(sqlite3_errmsg(db_));
    return false;
}

// A table of the right name made by something else: without the key as its primary key every
// put would add a row beside the old one and reads would keep finding the old value.
bool KeyValueDatabase::hasItsSchema() {
    sqlite3_stmt* stmt = nullptr;
    const char* sql = "SELECT name, pk FROM pragma_table_info('entries')";
    int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    int keyIsPrimary = 0, columns = 0;
    // pk is 0 outside the primary key and otherwise the column's position in it, from 1. With
    // PRIMARY KEY (key, type), type has pk 2 and sets -1; if key comes later, the increment
    // reaches only 0, so column order does not matter. Extra columns outside the key are accepted.
    while (rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        std::string name = columnText(stmt, 0);
        if (name == "key" && sqlite3_column_int(stmt, 1) == 1) ++keyIsPrimary;
        if (name == "key" || name == "type" || name == "value") ++columns;
        if (sqlite3_column_int(stmt, 1) > 1) keyIsPrimary = -1;  // a wider primary key
    }
    sqlite3_finalize(stmt);
    // A circumstantial failure passes here, as in passesIntegrityCheck(); preparing the statements
    // comes next and reports it if it persists.
    if (rc != SQLITE_OK) return check(rc) != OpenResult::DAMAGED;
    if (keyIsPrimary == 1 && columns == 3) return true;
    error_ = "table \"entries\" does not have \"key\" as its primary key";
    return false;
}

bool KeyValueDatabase::setAside() {
    // Closing would checkpoint the log into the damaged file; both are kept as they are.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    std::string aside = asideName(path_);
    // The new name is in the same directory, so this is a plain rename without copying. If it
    // fails, the damaged file keeps its name and the constructor falls back to memory.
    if (::rename(path_.c_str(), aside.c_str()) != 0) {
        log("UserDefault: store \"%s\" is damaged (%s) and cannot be set aside: %s", path_.c_str(),
            error_.c_str(), std::strerror(errno));
        return false;
    }
    // A log may hold the last committed values: it goes with its file, never into the new one.
    for (const char* suffix : {"-wal", "-journal"}) {
        if (exists(path_ + suffix)) ::rename((path_ + suffix).c_str(), (aside + suffix).c_str());
    }
    ::unlink((path_ + "-shm").c_str());  // only an index into the log, rebuilt on demand
    log("UserDefault: store \"%s\" is damaged (%s); set aside as \"%s\", starting a fresh one",
        path_.c_str(), error_.c_str(), aside.c_str());
    return true;
}

void KeyValueDatabase::close() {
    known_.clear();
    // Statements go before the connection, since sqlite3_close() refuses while any is unfinalized.
    // Finalizing null does nothing, so a half-opened database closes the same way.
    for (sqlite3_stmt** stmt : {&select_, &upsert_, &delete_, &listAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

Value KeyValueDatabase::readRow(sqlite3_stmt* stmt, int typeColumn, int valueColumn) const {
    std::string type = columnText(stmt, typeColumn);
    if (type == "bool") return Value(sqlite3_column_int(stmt, valueColumn) != 0);
    if (type == "int") {
        // Read at 64 bits so the range test sees the whole number: 3000000000 becomes 2147483647,
        // where its low 32 bits would give -1294967296.
        sqlite3_int64 n = sqlite3_column_int64(stmt, valueColumn);
        if (n < INT_MIN || n > INT_MAX) {
            // Only another writer can have put it there; the nearest int beats its low bits.
            log("UserDefault: stored int %lld is outside what an int holds; read as %d", n,
                n < 0 ? INT_MIN : INT_MAX);
            return Value(n < 0 ? INT_MIN : INT_MAX);
        }
        return Value(static_cast<int>(n));
    }
    if (type == "float") return Value(static_cast<float>(sqlite3_column_double(stmt, valueColumn)));
    if (type == "double") return Value(sqlite3_column_double(stmt, valueColumn));
    return Value(columnText(stmt, valueColumn));  // "string", or a row some other tool wrote
}

bool KeyValueDatabase::finish(sqlite3_stmt* stmt, int rc, const char* what,
                              const std::string& key) {
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    // The message is fetched before the reset, as later calls on the connection may replace it.
    if (!ok) log("UserDefault: cannot %s \"%s\": %s", what, key.c_str(), sqlite3_errmsg(db_));
    // A statement must be reset before it can be bound again, and a SELECT left on its row would
    // keep its read transaction open.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

// There are three outcomes: null means the read failed, an empty optional means the key is known
// to be absent, and a filled one holds the value. The pointer leads into known_ and is good only
// until that entry is erased or the map cleared, so callers use it under the lock.
const std::optional<Value>* KeyValueDatabase::lookUp(const std::string& key) {
    auto it = known_.find(key);
    if (it != known_.end()) return &it->second;
    if (!select_ || !bindText(select_, 1, key)) return nullptr;
    int rc = sqlite3_step(select_);
    std::optional<Value> stored;
    if (rc == SQLITE_ROW) stored = readRow(select_, 0, 1);
    if (!finish(select_, rc, "read", key)) return nullptr;  // not known: asked again next time
    return &known_.emplace(key, std::move(stored)).first->second;
}

bool KeyValueDatabase::get(const std::string& key, Value& out) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::optional<Value>* stored = lookUp(key);
    // A failed read and an absent key both end here, with `out` left untouched.
    if (!stored || !*stored) return false;
    out = **stored;
    return true;
}

bool KeyValueDatabase::put(const std::string& key, const Value& value) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!upsert_) return false;
    // Storing what is stored already would only cost a synced commit.
    const std::optional<Value>* stored = lookUp(key);
    if (stored && *stored && **stored == value) return true;
    // Forgotten before the write, so that after a failure the next read asks the file. `stored`
    // dangles from here on.
    known_.erase(key);
    if (!bindText(upsert_, 1, key) || !bindText(upsert_, 2, typeName(value.getType())) ||
        !bindValue(upsert_, 3, value)) {
        log("UserDefault: cannot store \"%s\": not a storable value", key.c_str());
        // Passing SQLITE_DONE uses finish() only for its reset and clearing of bindings, without a
        // second log line.
        finish(upsert_, SQLITE_DONE, "store", key);
        return false;
    }
    if (!finish(upsert_, sqlite3_step(upsert_), "store", key)) return false;
    known_[key] = value;  // every storable kind reads back as it was put
    return true;
}

bool KeyValueDatabase::erase(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    known_.erase(key);
    if (!delete_ || !bindText(delete_, 1, key)) return false;
    // Deleting an absent key also ends in SQLITE_DONE and returns true.
    return finish(delete_, sqlite3_step(delete_), "delete", key);
}

void KeyValueDatabase::begin() {
    mutex_.lock();  // held until the matching commit()
    // The depth rises even without a database, so that each commit() finds its count. For two
    // nested pairs it goes 0, 1, 2, 1, 0, with BEGIN sent on the first step and COMMIT on the
    // last.
    if (transactionDepth_++ > 0 || !db_) return;
    // IMMEDIATE: the write lock is taken now, so no later put in it can fail as busy.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        log("UserDefault: cannot begin a transaction: %s", sqlite3_errmsg(db_));
}

bool KeyValueDatabase::commit() {
    bool ok = true;
    if (--transactionDepth_ == 0 && db_ && !sqlite3_get_autocommit(db_)) {
        ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) {
            log("UserDefault: cannot commit a transaction: %s", sqlite3_errmsg(db_));
            // A COMMIT that fails, for instance as busy, can leave the transaction open, and the
            // next BEGIN would then be refused.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            known_.clear();  // what it remembered of the transaction is not in the file
        }
    }
    mutex_.unlock();
    return ok;
}

std::vector<std::pair<std::string, Value>> KeyValueDatabase::all() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<std::pair<std::string, Value>> out;
    if (!listAll_) return out;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(listAll_)) == SQLITE_ROW) {
        // kListAll puts the key first, so type and value are columns 1 and 2 here, against 0 and 1
        // in lookUp().
        out.emplace_back(columnText(listAll_, 0), readRow(listAll_, 1, 2));
    }
    finish(listAll_, rc, "list", "all entries");
    return out;
}

}  // namespace eng
