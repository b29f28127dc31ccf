#pragma once
#include <string>

// Runs one of the build tools with arguments and reports its exit code and error output.
struct ToolRun {
    int exitCode = -1;
    std::string errors;

    static ToolRun run(const std::string& tool, const std::string& arguments);
    // A fresh scratch folder for one test; removed by the caller.
    static std::string scratchDir(const std::string& name);
    static void writeFile(const std::string& path, const std::string& text);
};
