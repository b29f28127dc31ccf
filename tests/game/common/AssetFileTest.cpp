/*
 * Checks where a table is looked for: in the res folder under the resource root by default, under
 * the set root once there is one, and at the path itself when it is absolute. Both roots are
 * process-wide, so SetUp saves them before it changes either and TearDown puts them back.
 */
#include "game/common/AssetFile.h"

#include <gtest/gtest.h>

#include "engine/storage/FileUtils.h"
#include "engine/storage/TempDir.h"

namespace {

// The program's directory moved elsewhere, with its res folder beside it.
class AssetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousResourceRoot = eng::FileUtils::getInstance()->getResourceRoot();
        previousRoot = AssetFile::root();
        AssetFile::setRoot("");
        install.write("res/solution/bird.csv", "moved install");
        eng::FileUtils::getInstance()->setResourceRoot(install.path());
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setResourceRoot(previousResourceRoot);
        AssetFile::setRoot(previousRoot);
    }

    TempDir install;
    std::string previousResourceRoot, previousRoot;
};

}  // namespace

TEST_F(AssetFileTest, TablesAreReadFromTheResFolderBesideTheRunningProgram) {
    std::string bytes;
    ASSERT_TRUE(AssetFile::read("solution/bird.csv", bytes));
    EXPECT_EQ(bytes, "moved install");
    EXPECT_FALSE(AssetFile::read("solution/bird21.csv", bytes));  // not the build's copy
}

TEST_F(AssetFileTest, ASetRootAndAbsolutePathsWin) {
    TempDir other;
    std::string absolute = other.write("solution/bird.csv", "set root");
    std::string bytes;
    ASSERT_TRUE(AssetFile::read(absolute, bytes));
    EXPECT_EQ(bytes, "set root");
    // From here the relative path resolves to the other directory, although the install's res
    // folder still holds "moved install" under the same name.
    AssetFile::setRoot(other.path());
    ASSERT_TRUE(AssetFile::read("solution/bird.csv", bytes));
    EXPECT_EQ(bytes, "set root");
}
