/*
 * Exercises the persistent key and value store through real SQLite files in a temporary directory.
 * Most tests set values, call reopen() and read again, so that what is checked came from disk and
 * not from memory. Others kill a forked child to show what survives sudden death, damage the file
 * to see it set aside under a dated name, or edit it with raw SQL. The store is a process-wide
 * singleton, so it has to be destroyed before a fork, before its file is tampered with and before
 * its directory is removed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <filesystem>
#include <thread>
#include <fstream>

#include "engine/platform/Clock.h"
#include "engine/storage/FileUtilsFixture.h"
#include "engine/storage/LogCapture.h"
#include "engine/storage/UserDefault.h"

namespace fs = std::filesystem;
using eng::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the store lets go of its file while the directory
    // still exists. The clock goes back to system time because some tests pin it, and it would
    // stay pinned for the tests that follow.
    void TearDown() override {
        UserDefault::destroyInstance();
        eng::Clock::useSystem();
    }
    // Opens whatever path file holds at that moment, which lets a test point it elsewhere first.
    // Tests take the returned pointer afresh each time and do not go on using the earlier one.
    UserDefault* reopen() { return UserDefault::openAt(file); }

    TempDir dir;
    // Initialised from dir, so it must stay declared after it.
    std::string file = dir / "UserDefault.sqlite";
};

// A file that cannot be opened gives an empty string, because the iterator of a failed stream
// equals the end iterator at once.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(UserDefaultTest, EveryTypeSurvivesReopening) {
    UserDefault* ud = reopen();
    ud->setIntegerForKey("levelId", -42);
    ud->setBoolForKey("bShowFarm", true);
    ud->setFloatForKey("volume", 0.3f);
    ud->setDoubleForKey("ratio", 1.0 / 3.0);
    ud->setStringForKey("name", "it's \"quoted\"; DROP TABLE entries; --");
    // The lengths are spelled out because a string built from a plain literal would stop at the
    // NUL. Here 7 covers "nul", the NUL and "key".
    ud->setStringForKey(std::string("nul\0key", 7), std::string("a\0b", 3));
    ud->setStringForKey("", "empty key");

    ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("levelId"), -42);
    EXPECT_TRUE(ud->getBoolForKey("bShowFarm"));
    EXPECT_EQ(ud->getFloatForKey("volume"), 0.3f);
    // Exact equality is intended: one third has no short decimal form, so rounding on the way to
    // disk or back would show.
    EXPECT_EQ(ud->getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_EQ(ud->getStringForKey("name"), "it's \"quoted\"; DROP TABLE entries; --");
    EXPECT_EQ(ud->getStringForKey(std::string("nul\0key", 7)), std::string("a\0b", 3));
    // If keys were cut at the NUL, the entry would have been stored under "nul" and this would
    // find it.
    EXPECT_FALSE(ud->hasKey("nul"));
    EXPECT_EQ(ud->getStringForKey(""), "empty key");
    EXPECT_TRUE(ud->isPersistent());
}

TEST_F(UserDefaultTest, AbsentKeysReadAsTheDefault) {
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("none"), 0);
    EXPECT_EQ(ud->getIntegerForKey("none", 7), 7);
    EXPECT_FALSE(ud->getBoolForKey("none"));
    EXPECT_TRUE(ud->getBoolForKey("none", true));
    EXPECT_EQ(ud->getFloatForKey("none", 1.5f), 1.5f);
    EXPECT_EQ(ud->getDoubleForKey("none", 2.5), 2.5);
    EXPECT_EQ(ud->getStringForKey("none"), "");
    EXPECT_EQ(ud->getStringForKey("none", "dflt"), "dflt");
    EXPECT_FALSE(ud->hasKey("none"));
    // A stored zero is a value, not an absence.
    ud->setIntegerForKey("zero", 0);
    // The default of 7 differs from the stored 0, so a getter that took zero for absence would be
    // caught.
    EXPECT_EQ(ud->getIntegerForKey("zero", 7), 0);
    EXPECT_TRUE(ud->hasKey("zero"));
}

TEST_F(UserDefaultTest, OverwriteAndDeleteLastAcrossReopening) {
    UserDefault* ud = reopen();
    ud->setIntegerForKey("gold", 10);
    ud->setIntegerForKey("gold", 25);
    ud->setIntegerForKey("kind", 1);
    // The same key changes from int to string, so the type has to be replaced together with the
    // value.
    ud->setStringForKey("kind", "now text");
    ud->setIntegerForKey("gone", 5);
    ud->deleteValueForKey("gone");
    // Deleting a key that was never set must pass quietly and leave the other entries as they are.
    ud->deleteValueForKey("never there");
    ud->flush();

    ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("gold"), 25);
    EXPECT_EQ(ud->getStringForKey("kind"), "now text");
    EXPECT_FALSE(ud->hasKey("gone"));
    EXPECT_EQ(ud->getIntegerForKey("gone", -1), -1);
}

TEST_F(UserDefaultTest, ReadsWithinOneOpeningFollowEveryChange) {
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("gold", -1), -1) << "absent, and remembered as absent";
    // The read just above may have left a note that the key is absent, and this set has to replace
    // that note or the next read would still give the default.
    ud->setIntegerForKey("gold", 10);
    EXPECT_EQ(ud->getIntegerForKey("gold"), 10);
    ud->setIntegerForKey("gold", 10);
    ud->setIntegerForKey("gold", 11);
    EXPECT_EQ(ud->getIntegerForKey("gold"), 11);
    ud->setStringForKey("gold", "eleven");
    EXPECT_EQ(ud->getStringForKey("gold"), "eleven");
    ud->setFloatForKey("ratio", 0.1f);
    EXPECT_EQ(ud->getFloatForKey("ratio"), 0.1f);
    ud->setBoolForKey("on", true);
    // A check for unchanged values that compared only the numbers would skip this write and leave
    // the entry marked as a bool.
    ud->setIntegerForKey("on", 1);  // the same number, another kind: stored as an int
    ud->deleteValueForKey("gold");
    EXPECT_FALSE(ud->hasKey("gold"));
    ud = reopen();
    EXPECT_FALSE(ud->hasKey("gold"));
    EXPECT_EQ(ud->getFloatForKey("ratio"), 0.1f);
    // The getters convert between types and would hide a wrong one, so the type is read from the
    // entry list.
    auto entries = ud->allEntries();
    auto on = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.key == "on"; });
    ASSERT_NE(on, entries.end());
    EXPECT_EQ(on->type, "int");
}

TEST_F(UserDefaultTest, StoringTheStoredValueAgainWritesNothing) {
    UserDefault* ud = reopen();
    ud->setIntegerForKey("gold", 10);
    // SQLite appends each commit to the write-ahead log beside the main file, so the log's size
    // tells whether anything was written. The first set has to come before this, since file_size
    // throws when the file does not exist.
    std::string log = file + "-wal";
    auto before = fs::file_size(log);
    for (int i = 0; i < 5; ++i) ud->setIntegerForKey("gold", 10);
    EXPECT_EQ(fs::file_size(log), before);
    // The counterpart of the loop: a changed value must make the log grow, which shows that its
    // size is a fair measure.
    ud->setIntegerForKey("gold", 12);
    EXPECT_GT(fs::file_size(log), before);
}

TEST_F(UserDefaultTest, ReadingAnotherTypeConverts) {
    UserDefault* ud = reopen();
    ud->setIntegerForKey("three", 3);
    ud->setIntegerForKey("zero", 0);
    ud->setBoolForKey("yes", true);
    ud->setFloatForKey("f", 2.75f);
    ud->setDoubleForKey("d", -9.5);
    ud->setStringForKey("s12", "12");
    ud->setStringForKey("strue", "true");
    ud->setStringForKey("word", "abc");

    EXPECT_TRUE(ud->getBoolForKey("three"));
    // The default of true is ignored because the key exists. The same holds for "word" below,
    // which reads as false although its text is no number.
    EXPECT_FALSE(ud->getBoolForKey("zero", true));
    EXPECT_EQ(ud->getIntegerForKey("yes"), 1);
    // Fractions are cut toward zero and not rounded: 2.75 gives 2, and -9.5 gives -9 where
    // rounding down would give -10.
    EXPECT_EQ(ud->getIntegerForKey("f"), 2);
    EXPECT_EQ(ud->getIntegerForKey("d"), -9);
    EXPECT_TRUE(ud->getBoolForKey("f"));
    EXPECT_EQ(ud->getFloatForKey("three"), 3.0f);
    EXPECT_EQ(ud->getIntegerForKey("s12"), 12);
    EXPECT_TRUE(ud->getBoolForKey("strue"));
    EXPECT_FALSE(ud->getBoolForKey("word", true));
    EXPECT_EQ(ud->getStringForKey("three"), "3");
    EXPECT_EQ(ud->getStringForKey("yes"), "true");
    EXPECT_EQ(ud->getStringForKey("f"), "2.75");
}

TEST_F(UserDefaultTest, AllEntriesListsKeyTypeAndText) {
    // The keys are set out of order, b before a, while the expected rows run from a to e, so the
    // listing must come sorted by key.
    UserDefault* ud = reopen();
    ud->setStringForKey("b", "text");
    ud->setIntegerForKey("a", 7);
    ud->setBoolForKey("c", false);
    ud->setFloatForKey("d", 0.5f);
    ud->setDoubleForKey("e", 0.1);
    std::vector<UserDefault::Entry> all = ud->allEntries();
    // Stops the test on a wrong count, because the loop below uses the same index on a table of
    // five rows.
    ASSERT_EQ(all.size(), 5u);
    const std::string want[][3] = {{"a", "int", "7"},
                                   {"b", "string", "text"},
                                   {"c", "bool", "false"},
                                   {"d", "float", "0.5"},
                                   {"e", "double", "0.1"}};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].key, want[i][0]);
        EXPECT_EQ(all[i].type, want[i][1]);
        EXPECT_EQ(all[i].value, want[i][2]);
    }
}

TEST_F(UserDefaultTest, AValueSurvivesTheProcessDyingRightAfterTheSet) {
    reopen()->setIntegerForKey("before", 1);
    UserDefault::destroyInstance();  // a connection must not cross fork()
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child only writes and dies. The checks on what it left behind are made by the parent,
    // where a failure can be reported.
    if (child == 0) {
        UserDefault* ud = UserDefault::openAt(file);
        ud->setIntegerForKey("coins", 1234);
        ud->setBoolForKey("bought", true);
        raise(SIGKILL);  // no destructor, no close, no checkpoint
        // Not reached once the signal has struck. It keeps the child from ever running on into the
        // parent's half of the test.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Proves that the child was killed by a signal. A normal exit could have run clean-up code,
    // and the reads below would then say nothing about sudden death.
    ASSERT_TRUE(WIFSIGNALED(status));
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("coins"), 1234);
    EXPECT_TRUE(ud->getBoolForKey("bought"));
    EXPECT_EQ(ud->getIntegerForKey("before"), 1);
}

TEST_F(UserDefaultTest, OpensInTheWritablePathByDefault) {
    eng::FileUtils* fu = eng::FileUtils::getInstance();
    fu->setWritablePath(dir / "data");
    // getInstance() hands back an instance that already exists, so the old one must go before the
    // new writable path can take effect.
    UserDefault::destroyInstance();
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getPath(), dir / "data/UserDefault.sqlite");
    ud->setIntegerForKey("x", 1);
    // The test never creates the data folder itself, so finding the file here shows that the
    // folder was made on the way.
    EXPECT_TRUE(fs::is_regular_file(dir / "data/UserDefault.sqlite"));
    EXPECT_EQ(UserDefault::getInstance(), ud);
    UserDefault::destroyInstance();
    fu->setWritablePath("");
}

TEST_F(UserDefaultTest, AnUnusablePlaceKeepsValuesInMemory) {
    // SQLite can create a database file but not the folders above it, so opening this path has to
    // fail.
    file = dir / "missing/dir/UserDefault.sqlite";
    LogCapture log;
    UserDefault* ud = reopen();
    EXPECT_FALSE(ud->isPersistent());
    EXPECT_TRUE(log.contains("in memory")) << log.joined();
    ud->setIntegerForKey("k", 5);
    EXPECT_EQ(ud->getIntegerForKey("k"), 5);
    // Falling back to memory must leave no trace on disk, not even the missing folders.
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

namespace {

// Damage done to a store file that held a few hundred entries.
struct Damage {
    const char* name;
    // A plain function pointer is enough, as each kind of damage needs only the path. The store
    // must be closed when it runs.
    void (*apply)(const std::string& file);
};

void writeGarbage(const std::string& f) {
    std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string(5000, '\x5a');
}
void truncateToHalf(const std::string& f) { fs::resize_file(f, fs::file_size(f) / 2); }
// An SQLite header takes 100 bytes, so 40 leaves a file that begins correctly but is too short to
// describe itself.
void truncateIntoHeader(const std::string& f) { fs::resize_file(f, 40); }
void smashHeader(const std::string& f) {
    // Opening for both input and output keeps the existing content, where output alone would empty
    // the file first.
    std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(16);
    io.write("\xff\xff\x07\x07\x07", 5);  // page size and format bytes
}
void smashTable(const std::string& f) {
    std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
    // Starts halfway so that the header stays intact and the damage shows only when the pages are
    // read. The store must be large enough to hold the write: 400 entries of at least 44 bytes
    // make 17600, so 4096 bytes from the middle of such a file end well before its end.
    io.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2));
    io.write(std::string(4096, '\x33').data(), 4096);
}

const Damage kDamages[] = {
    {"garbage bytes", writeGarbage},
    {"truncated to half", truncateToHalf},
    {"truncated inside the header", truncateIntoHeader},
    {"damaged header", smashHeader},
    {"damaged table pages", smashTable},
};

}  // namespace

TEST_F(UserDefaultTest, ADamagedStoreIsSetAsideAndAFreshOneStarted) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        // Each kind of damage gets its own directory, so a file set aside in one round cannot
        // collide with the name expected in the next.
        TempDir place;
        file = place / "UserDefault.sqlite";
        UserDefault* ud = reopen();
        for (int i = 0; i < 400; ++i)
            ud->setStringForKey("key" + std::to_string(i), std::string(40, 'v'));
        // Closing the store first brings its contents into the main file and makes sure no open
        // connection rewrites the bytes after they are damaged.
        UserDefault::destroyInstance();
        d.apply(file);
        // Read before reopening, since afterwards a fresh store stands at this path.
        std::string damaged = readBytes(file);

        // A pinned clock makes the name predictable: 14 March 2026 at 09:30:05 becomes the suffix
        // 20260314-093005.
        eng::Clock::setLocal(2026, 3, 14, 9, 30, 5);
        LogCapture log;
        ud = reopen();
        std::string aside = file + ".bad-20260314-093005";
        EXPECT_TRUE(log.contains("set aside")) << log.joined();
        EXPECT_TRUE(log.contains(aside)) << log.joined();
        // The comparison is done inside EXPECT_TRUE so that a failure does not print thousands of
        // raw bytes.
        EXPECT_TRUE(readBytes(aside) == damaged);  // kept as it was, for a look later
        EXPECT_TRUE(ud->isPersistent());
        EXPECT_FALSE(ud->hasKey("key1"));
        ud->setIntegerForKey("fresh", 9);
        EXPECT_EQ(reopen()->getIntegerForKey("fresh"), 9);
        // Closes the store while its directory is still there, because place is removed at the end
        // of this round.
        UserDefault::destroyInstance();
    }
}

TEST_F(UserDefaultTest, RepeatedDamageAtTheSameSecondKeepsEveryCopy) {
    eng::Clock::setLocal(2026, 3, 14, 9, 30, 5);
    // The clock does not move between the rounds, so both copies ask for the same name. The second
    // has to receive the suffix "-2" and not overwrite the first.
    for (const char* content : {"first junk ....", "second junk ...."}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        LogCapture log;
        reopen();
        UserDefault::destroyInstance();
    }
    EXPECT_EQ(readBytes(file + ".bad-20260314-093005"), "first junk ....");
    EXPECT_EQ(readBytes(file + ".bad-20260314-093005-2"), "second junk ....");
}

TEST_F(UserDefaultTest, AnEmptyFileIsAFreshStoreNotDamage) {
    // Opening the stream is what creates the file, and nothing is written, so its length stays
    // zero. SQLite treats such a file as a new database.
    std::ofstream(file, std::ios::binary).flush();
    LogCapture log;
    UserDefault* ud = reopen();
    EXPECT_TRUE(ud->isPersistent());
    EXPECT_TRUE(log.lines().empty()) << log.joined();
    ud->setIntegerForKey("a", 1);
    EXPECT_EQ(reopen()->getIntegerForKey("a"), 1);
}

TEST_F(UserDefaultTest, TheLogOfADamagedStoreGoesAsideWithIt) {
    UserDefault* ud = reopen();
    for (int i = 0; i < 400; ++i)
        ud->setStringForKey("key" + std::to_string(i), std::string(40, 'v'));
    UserDefault::destroyInstance();
    pid_t child = fork();  // dies with a committed entry still in the write-ahead log
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child is killed before it can close the store, so this commit stays in the log file
        // and is not merged into the main one.
        UserDefault::openAt(file)->setStringForKey("last", "only in the log");
        raise(SIGKILL);
        _exit(1);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    std::string wal = readBytes(file + "-wal");
    // With an empty log the comparison below would hold without proving anything.
    ASSERT_FALSE(wal.empty());
    smashTable(file);

    eng::Clock::setLocal(2026, 3, 14, 9, 30, 5);
    LogCapture log;
    ud = reopen();
    EXPECT_TRUE(log.contains("set aside")) << log.joined();
    // The log belongs to the damaged file. Left in place, it would lie beside a fresh database it
    // does not match, and the copy set aside would lack its last commit.
    EXPECT_TRUE(readBytes(file + ".bad-20260314-093005-wal") == wal);
    EXPECT_TRUE(ud->allEntries().empty());
    ud->setIntegerForKey("fresh", 1);
    EXPECT_EQ(reopen()->getIntegerForKey("fresh"), 1);
}

namespace {

// Runs `body` in a child process on the store at `file`, which then dies by SIGKILL (if the
// body has not killed it already).
void dieAfter(const std::string& file, void (*body)(UserDefault*)) {
    UserDefault::destroyInstance();  // a connection must not cross fork()
    pid_t child = fork();
    if (child == 0) {
        body(UserDefault::openAt(file));
        raise(SIGKILL);
        _exit(1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Opens a raw SQLite file and runs statements on it, as another tool would.
void runSql(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

TEST_F(UserDefaultTest, ATransactionCutShortByDeathLeavesNoneOfItsSets) {
    // Committed before the child starts, so 100 is the value that must come back after the broken
    // transaction.
    reopen()->setIntegerForKey("coins", 100);
    dieAfter(file, [](UserDefault* ud) {
        UserDefault::Transaction both;
        ud->setIntegerForKey("coins", 250);
        ud->setIntegerForKey("pending", 0);
        raise(SIGKILL);  // before the transaction ends
    });
    // Both sets belong to one unit: neither the new 250 nor the key "pending" may show, even
    // though both calls had returned before the kill.
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("coins"), 100);
    EXPECT_FALSE(ud->hasKey("pending"));
}

TEST_F(UserDefaultTest, AnEndedTransactionHasAllItsSetsOnDisk) {
    dieAfter(file, [](UserDefault* ud) {
        {
            UserDefault::Transaction outer;
            ud->setIntegerForKey("coins", 250);
            {
                UserDefault::Transaction inner;  // nested: commits with the outer one
                ud->setIntegerForKey("pending", 0);
            }
            ud->deleteValueForKey("gone");
        }
        // Shows that the nesting was unwound fully. If the end of the inner transaction had left
        // the outer one open, this set would still be uncommitted and would die with the process.
        ud->setBoolForKey("after", true);
    });
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("coins"), 250);
    EXPECT_EQ(ud->getIntegerForKey("pending", -1), 0);
    EXPECT_TRUE(ud->getBoolForKey("after"));
}

TEST_F(UserDefaultTest, OtherThreadsWaitForATransactionToCommit) {
    UserDefault* ud = reopen();
    std::atomic<bool> written{false};
    // Declared outside the block because it may be joined only after the transaction has ended.
    // Joining inside would wait for a thread that is itself waiting for the commit.
    std::thread host;
    {
        UserDefault::Transaction open;
        ud->setIntegerForKey("main", 1);
        host = std::thread([&] {
            ud->setIntegerForKey("host", 2);
            written = true;
        });
        // Gives the other thread time to reach its set and block there, so that a store without
        // the lock would have written by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(written) << "a host write must not land inside another thread's commit";
    }
    host.join();
    EXPECT_EQ(reopen()->getIntegerForKey("host"), 2);
}

TEST_F(UserDefaultTest, AStoreWhoseTableLacksItsPrimaryKeyIsSetAside) {
    // Without a primary key SQLite lets two rows share the key "coins", so replacing a value by
    // its key could not work. The two sets further down check that the fresh store really
    // overwrites.
    runSql(file, "CREATE TABLE entries (key TEXT NOT NULL, type TEXT NOT NULL, value);"
                 "INSERT INTO entries VALUES ('coins', 'int', 5);");
    eng::Clock::setLocal(2026, 3, 14, 9, 30, 5);
    LogCapture log;
    UserDefault* ud = reopen();
    EXPECT_TRUE(log.contains("primary key")) << log.joined();
    EXPECT_TRUE(fs::exists(file + ".bad-20260314-093005"));
    ud->setIntegerForKey("coins", 6);
    ud->setIntegerForKey("coins", 7);
    EXPECT_EQ(reopen()->getIntegerForKey("coins"), 7);
}

TEST_F(UserDefaultTest, AWideIntegerAnotherWriterStoredReadsAsTheNearestInt) {
    // Opening the store creates the entries table that the raw SQL below inserts into. It is then
    // closed, so that the statements run on a file nobody else holds.
    reopen()->setIntegerForKey("small", 1);
    UserDefault::destroyInstance();
    // The two numbers are plus and minus 2 to the power of 40, well within SQLite's 64-bit
    // integers but outside a 32-bit int on either side.
    runSql(file, "INSERT OR REPLACE INTO entries VALUES ('big', 'int', 1099511627776);"
                 "INSERT OR REPLACE INTO entries VALUES ('low', 'int', -1099511627776);");
    LogCapture log;
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("big"), INT_MAX);  // its low 32 bits would read as 0
    EXPECT_EQ(ud->getIntegerForKey("low"), INT_MIN);
    // The search is for a part of a line, so it also matches the line for the negative number.
    EXPECT_TRUE(log.contains("1099511627776")) << log.joined();
    EXPECT_EQ(ud->getIntegerForKey("small"), 1);
}
