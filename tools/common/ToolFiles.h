#pragma once
#include <string>

// Small file helpers shared by the build tools.
struct ToolFiles {
    // Whole file into `bytes`; false when it cannot be read.
    static bool read(const std::string& path, std::string& bytes);
    // Writes the file, making its folders; false (and a message on stderr) on failure.
    static bool write(const std::string& path, const std::string& bytes);
    static bool exists(const std::string& path);
};
