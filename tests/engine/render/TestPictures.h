#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// Where a test puts a picture it draws: its own scratch directory, or the directory that
// QUILLON_TEST_PICTURES names when a person wants to look at the pictures after the run.
inline std::string testPicturePath(const std::filesystem::path& scratchDir, const std::string& name) {
    const char* keep = std::getenv("QUILLON_TEST_PICTURES");
    const std::filesystem::path dir = keep && *keep ? std::filesystem::path(keep) : scratchDir;
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}
