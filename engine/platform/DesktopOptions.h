#pragma once
#include <string>
#include <vector>

namespace eng {

// The desktop program's command line.
struct DesktopOptions {
    bool headless = false;
    int frames = -1;  // -1: until the game quits
    std::string screenshot;
    std::string dataDir;
    bool help = false;

    // False, with `error` saying what is wrong, for an unknown flag or a bad or missing value.
    static bool parse(const std::vector<std::string>& arguments, DesktopOptions& out, std::string& error);
    static std::string usage(const std::string& program);
};

}  // namespace eng
