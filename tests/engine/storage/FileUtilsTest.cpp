/*
 * Checks how FileUtils finds, reads and writes files, using real ones under the temporary root
 * that FileUtilsFixture sets up. Tests start with no search paths and add their own, in the order
 * that lookup is to follow. Tests of the default directories rely on Linux's /proc and on
 * environment variables, which ScopedEnv changes and puts back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/storage/FileUtilsFixture.h"
#include "engine/storage/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class FileUtilsTest : public FileUtilsFixture {};

// Sets an environment variable for the test's length and restores it afterwards.
class ScopedEnv {
public:
    // The old value is copied before the change, because setenv may invalidate the pointer that
    // getenv returned. A null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    // Empty when the variable was not set, which differs from one set to an empty string: the
    // first is unset again, the second restored.
    std::optional<std::string> old_;
};

}  // namespace

TEST_F(FileUtilsTest, FirstSearchPathHoldingTheFileWins) {
    root.write("a/same.txt", "from a");
    root.write("b/same.txt", "from b");
    root.write("b/only_b.txt", "b only");
    fu->addSearchPath("a");
    fu->addSearchPath(root / "b");  // absolute entries work the same
    // Entries are reported as absolute paths with a closing slash, however they were given.
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{root / "a/", root / "b/"}));
    EXPECT_EQ(fu->getStringFromFile("same.txt"), "from a");
    EXPECT_EQ(fu->fullPathForFilename("only_b.txt"), root / "b/only_b.txt");

    fu->addSearchPath("b", true);  // moved to the front, not listed twice
    // The relative "b" was recognised as the absolute entry added earlier, so the list still holds
    // two paths.
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{root / "b/", root / "a/"}));
    EXPECT_EQ(fu->getStringFromFile("same.txt"), "from b");
    EXPECT_EQ(fu->fullPathForFilename("nowhere.txt"), "");
}

TEST_F(FileUtilsTest, RelativeSearchPathsFollowTheResourceRoot) {
    root.write("one/res/x.plist", "1");
    root.write("two/res/x.plist", "2");
    fu->setResourceRoot(root / "one");
    fu->addSearchPath("res");
    EXPECT_EQ(fu->getStringFromFile("x.plist"), "1");
    // The entry has to be resolved against the new root, and a path already found for x.plist
    // under the old root must not be used again.
    fu->setResourceRoot(root / "two");
    EXPECT_EQ(fu->getStringFromFile("x.plist"), "2");
    EXPECT_EQ(fu->getSearchPaths(), std::vector<std::string>{root / "two/res/"});
}

TEST_F(FileUtilsTest, DefaultResourceRootIsTheProgramsDirectory) {
    // The link names the running program; parent_path drops the file name along with its slash, so
    // one is added back.
    std::string exe = fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
    // SetUp has already replaced the root, so the value it saved is compared here.
    EXPECT_EQ(rootBeforeTest(), exe);
}

TEST_F(FileUtilsTest, OnlyRegularFilesExist) {
    fs::create_directories(root / "a/icon.png");  // a directory with a file's name
    root.write("b/icon.png", "png");
    fs::create_directories(root / "a/folder");
    // The directory named icon.png comes first in the order, so the search has to pass over it and
    // go on to b.
    fu->setSearchPaths({"a", "b"});
    EXPECT_TRUE(fu->isFileExist("icon.png"));
    EXPECT_EQ(fu->fullPathForFilename("icon.png"), root / "b/icon.png");
    EXPECT_FALSE(fu->isFileExist("folder"));
    EXPECT_EQ(fu->fullPathForFilename("folder"), "");
    EXPECT_FALSE(fu->isFileExist(root / "a/folder"));
    EXPECT_TRUE(fu->isFileExist(root / "b/icon.png"));
    // An absolute path comes back even when nothing is there, whereas a relative name that is not
    // found gives an empty string.
    EXPECT_EQ(fu->fullPathForFilename(root / "missing"), root / "missing");  // passes through
    EXPECT_FALSE(fu->isFileExist(""));
}

TEST_F(FileUtilsTest, ReadsWholeFilesByteForByte) {
    // The length is given because the zero byte would otherwise end the string after one
    // character. The mixed line endings would show any translation on reading.
    std::string bytes("a\0b\xff\n\r\n", 7);
    root.write("res/blob.bin", bytes);
    fu->addSearchPath("res");
    EXPECT_EQ(fu->getStringFromFile("blob.bin"), bytes);
    std::vector<unsigned char> data = fu->getDataFromFile("blob.bin");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(fu->getStringFromFile(root / "res/blob.bin"), bytes);
}

TEST_F(FileUtilsTest, MissingFilesReadEmptyWithALogLine) {
    fs::create_directories(root / "res/dir.txt");
    fu->addSearchPath("res");
    for (const std::string name : {"absent.txt", "dir.txt", "/no/such/file"}) {
        SCOPED_TRACE(name);
        // Made anew in each round, so a line about an earlier name cannot satisfy the check.
        LogCapture log;
        EXPECT_EQ(fu->getStringFromFile(name), "");
        EXPECT_TRUE(fu->getDataFromFile(name).empty());
        EXPECT_TRUE(log.contains(name)) << log.joined();
    }
}

TEST_F(FileUtilsTest, WriteReplacesTheFileWhole) {
    std::string path = root / "out.txt";
    // The first text is the longer one, so any of it left behind the second would show.
    ASSERT_TRUE(fu->writeStringToFile("first version, longer", path));
    ASSERT_TRUE(fu->writeStringToFile("second", path));
    EXPECT_EQ(fu->getStringFromFile(path), "second");
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(root.path())) ++files;
    // Directories count too, so this also relies on the writable path from SetUp not having been
    // created under the root.
    EXPECT_EQ(files, 1);  // no temporary left behind

    LogCapture log;
    // Writing does not create missing parent directories; it fails and logs the path.
    EXPECT_FALSE(fu->writeStringToFile("x", root / "no/such/dir/out.txt"));
    EXPECT_TRUE(log.contains("no/such/dir/out.txt")) << log.joined();
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated) {
    fu->setWritablePath(root / "data/deep");
    EXPECT_EQ(fu->getWritablePath(), root / "data/deep/");
    EXPECT_TRUE(fs::is_directory(root / "data/deep"));
}

TEST_F(FileUtilsTest, DefaultWritablePathFollowsXdgThenHome) {
    // An empty path brings back the default, which is worked out from the environment.
    fu->setWritablePath("");
    // Keeps the directories that this test creates inside the temporary root and out of the real
    // home.
    ScopedEnv home("HOME", (root / "home").c_str());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (root / "xdg").c_str());
        EXPECT_EQ(fu->getWritablePath(), root / "xdg/quillon/");
        EXPECT_TRUE(fs::is_directory(root / "xdg/quillon"));
    }
    // The cast gives both list elements the type const char*, without which the loop would not
    // compile.
    for (const char* xdg : {static_cast<const char*>(nullptr), "relative/dir"}) {
        ScopedEnv env("XDG_DATA_HOME", xdg);  // unset, or relative and so ignored
        EXPECT_EQ(fu->getWritablePath(), root / "home/.local/share/quillon/");
    }
    EXPECT_TRUE(fs::is_directory(root / "home/.local/share/quillon"));
}
