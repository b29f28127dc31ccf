/*
 * Holds the single store and passes its typed getters and setters on to a KeyValueDatabase. The
 * instance opens on the first getInstance(), is replaced by openAt() and released by
 * destroyInstance(); pointers obtained earlier are invalid after either of the last two. Getters
 * share read() and convert what it finds, and a Transaction brackets its thread's changes with the
 * database's begin() and commit().
 */
#include "engine/storage/UserDefault.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueDatabase.h"

namespace eng {
namespace {

// A function-local static is built on first call, so use during static initialization does not
// depend on file order.
std::unique_ptr<UserDefault>& instance() {
    static std::unique_ptr<UserDefault> store;
    return store;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!instance()) return openAt(FileUtils::getInstance()->getWritablePath() + kFileName);
    return instance().get();
}

void UserDefault::destroyInstance() { instance().reset(); }

UserDefault* UserDefault::openAt(const std::string& file) {
    instance().reset();  // the old connection closes before the new one opens
    // The constructor is private, so std::make_unique could not call it.
    instance().reset(new UserDefault(file));
    return instance().get();
}

UserDefault::UserDefault(const std::string& file) : db_(std::make_unique<KeyValueDatabase>(file)) {}

// Defined here because destroying db_ needs the complete KeyValueDatabase, which the header only
// declares.
UserDefault::~UserDefault() = default;

bool UserDefault::read(const std::string& key, Value& out) { return db_->get(key, out); }

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    Value v;
    // The default covers a key that is absent or cannot be read; the other getters follow the same
    // rule.
    return read(key, v) ? v.asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    Value v;
    return read(key, v) ? v.asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    Value v;
    return read(key, v) ? v.asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    Value v;
    return read(key, v) ? v.asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    Value v;
    return read(key, v) ? v.asString() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { db_->put(key, Value(value)); }
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    db_->put(key, Value(value));
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    db_->put(key, Value(value));
}
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    db_->put(key, Value(value));
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    db_->put(key, Value(value));
}

bool UserDefault::hasKey(const std::string& key) {
    Value v;
    // The value read is remembered by the database, so a getter called next runs no statement.
    return read(key, v);
}

void UserDefault::deleteValueForKey(const std::string& key) { db_->erase(key); }

std::vector<UserDefault::Entry> UserDefault::allEntries() {
    std::vector<Entry> out;
    for (const auto& [key, value] : db_->all()) {
        out.push_back({key, KeyValueDatabase::typeName(value.getType()), value.asString()});
    }
    return out;
}

// begin() locks the database's mutex and the destructor unlocks it, so a Transaction must end on
// the thread that made it. store_ makes both calls reach the same database.
UserDefault::Transaction::Transaction() : store_(UserDefault::getInstance()) {
    store_->db_->begin();
}

UserDefault::Transaction::~Transaction() {
    store_->db_->commit();
}

const std::string& UserDefault::getPath() const { return db_->path(); }

bool UserDefault::isPersistent() const { return db_->isPersistent(); }

}  // namespace eng
