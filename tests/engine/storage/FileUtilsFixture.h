#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/FileUtils.h"
#include "engine/storage/TempDir.h"

// Points the shared FileUtils at a temporary resource root and writable path, and puts
// the previous search paths and root back afterwards.
class FileUtilsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fu = eng::FileUtils::getInstance();
        savedRoot_ = fu->getResourceRoot();
        savedPaths_ = fu->getSearchPaths();
        fu->setResourceRoot(root.path());
        fu->setSearchPaths({});
        fu->setWritablePath(root / "writable");
    }
    void TearDown() override {
        fu->setResourceRoot(savedRoot_);
        fu->setSearchPaths(savedPaths_);
        fu->setWritablePath("");
    }

    // Unless some test forgot to put it back, the root the program started with.
    const std::string& rootBeforeTest() const { return savedRoot_; }

    TempDir root;
    eng::FileUtils* fu = nullptr;

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};
