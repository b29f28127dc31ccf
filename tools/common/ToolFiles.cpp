/*
 * Reads and writes whole files as raw bytes and reports failure through the return value, without
 * throwing for a file that cannot be opened.
 */
#include "tools/common/ToolFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

bool ToolFiles::read(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    // Earlier contents of the string are replaced, while a failed open above leaves them
    // untouched.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool ToolFiles::write(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        // An error here is not reported by itself: without the folder the open below fails, and
        // that is reported.
        std::filesystem::create_directories(parent, ec);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing first flushes the buffered bytes, so a full disk is seen by the test below.
    out.close();
    if (!out) {
        std::fprintf(stderr, "error: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool ToolFiles::exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
