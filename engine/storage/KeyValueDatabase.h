#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/storage/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// A SQLite table of typed values by key. Every put is its own committed statement in WAL
// mode, so a value is in the file once put() returns and survives the process dying; puts
// between begin() and commit() land together, when commit() returns.
// A file that is not a sound database is renamed aside and a fresh one started; if no
// file can be used at all the values live in memory for this run. What was read or written
// is remembered, so a key read again costs no statement; the file has no other writer.
class KeyValueDatabase {
public:
    explicit KeyValueDatabase(std::string path);
    ~KeyValueDatabase();
    KeyValueDatabase(const KeyValueDatabase&) = delete;
    KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;

    // Stored scalars keep their kind (bool, int, float, double, string); others are refused.
    bool get(const std::string& key, Value& out);
    bool put(const std::string& key, const Value& value);
    bool erase(const std::string& key);
    // Every entry, ordered by key.
    std::vector<std::pair<std::string, Value>> all();

    // Between begin() and commit() the puts and erases of the calling thread form one
    // commit: all of them are in the file, or (the process dying first) none. Other threads
    // wait until commit(). Pairs nest; only the outermost commits.
    void begin();
    bool commit();

    const std::string& path() const { return path_; }
    // False when the file could not be used and values are kept in memory only.
    bool isPersistent() const { return persistent_; }

    // The type names stored beside each value; also what state dumps show.
    static const char* typeName(Value::Type type);

private:
    enum class OpenResult { OK, DAMAGED, FAILED };

    OpenResult open(const std::string& file);
    OpenResult check(int rc);
    bool passesIntegrityCheck();
    bool hasItsSchema();
    bool setAside();
    void close();
    Value readRow(sqlite3_stmt* stmt, int typeColumn, int valueColumn) const;
    // What the file holds for the key (remembered); null when it cannot be read.
    const std::optional<Value>* lookUp(const std::string& key);
    bool finish(sqlite3_stmt* stmt, int rc, const char* what, const std::string& key);

    std::string path_;
    bool persistent_ = true;
    std::string error_;  // why the last open failed
    // Host callbacks may touch the store from their own threads; recursive, because a
    // transaction holds it from begin() to commit() around the puts of its own thread.
    std::recursive_mutex mutex_;
    int transactionDepth_ = 0;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* listAll_ = nullptr;
    std::unordered_map<std::string, std::optional<Value>> known_;  // absent: stored nothing
};

}  // namespace eng
