/*
 * Starts a tool through the shell, gathers its exit code and error text, and supplies the scratch
 * folders and input files the tests need.
 */
#include "tools/ToolRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

ToolRun ToolRun::run(const std::string& tool, const std::string& arguments) {
    ToolRun result;
    const std::string dir = scratchDir("tool_run");
    std::string errFile = dir + "/stderr.txt";
    // Leak reports are switched off so that they cannot turn a good exit code into a failure. The
    // arguments reach the shell unquoted, so a space separates two of them.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(QUILLON_BINARY_DIR) +
                          "/tools/" + tool + " " + arguments + " >/dev/null 2>" + errFile;
    int status = std::system(command.c_str());
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    {
        std::ifstream in(errFile);
        result.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code error;
    std::filesystem::remove_all(dir, error);  // nothing of the run is left behind
    return result;
}

// Calls with one name in one process give the same folder, with whatever it already holds.
std::string ToolRun::scratchDir(const std::string& name) {
    // The pid keeps tests that run side by side apart.
    auto dir = std::filesystem::temp_directory_path() /
               ("quillon_" + name + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

void ToolRun::writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}
