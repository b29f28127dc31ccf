#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Value.h"

namespace eng {

class KeyValueDatabase;

// The game's key-value store: "UserDefault.sqlite" in the writable path. Every setter has
// committed its value to the file when it returns; there is no separate save step. A value
// read as another kind than it was stored converts (int 3 read as bool is true, a string
// "12" read as int is 12). Open and destroy on the main thread; reads and writes may come
// from any thread.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.sqlite";

    // Opens the store in the writable path on first use.
    static UserDefault* getInstance();
    // Closes the store; the next getInstance() opens it again.
    static void destroyInstance();
    // Replaces the instance with a store kept in the given database file.
    static UserDefault* openAt(const std::string& file);

    ~UserDefault();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);
    // Kept for callers that expect it; every set is already on disk.
    void flush() {}

    // While one lives, the sets and deletes of its thread go into one commit, made when it
    // ends: a grant and the record that it was granted land together or not at all. Other
    // threads' sets wait for that commit. They nest; the store stays open while one lives.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        UserDefault* store_;
    };

    struct Entry {
        std::string key;
        std::string type;   // "bool", "int", "float", "double" or "string"
        std::string value;  // as text
    };
    // Every stored entry, ordered by key, for state dumps.
    std::vector<Entry> allEntries();

    const std::string& getPath() const;
    // False when the file could not be used and this run keeps its values in memory.
    bool isPersistent() const;

private:
    explicit UserDefault(const std::string& file);
    bool read(const std::string& key, Value& out);

    std::unique_ptr<KeyValueDatabase> db_;
};

}  // namespace eng
