#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/platform/Log.h"

// What every target shares: log lines are dropped (one a rejected input would drown the
// fuzzer's own output), and readers that only take files get the input as one.
namespace fuzzing {

inline void quietLog() {
    static bool done = [] {
        eng::Log::setSink([](const std::string&) {});
        return true;
    }();
    (void)done;
}

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A scratch directory of this process, removed at exit.
inline const std::string& scratchDir() {
    static std::string dir = [] {
        char pattern[] = "/tmp/quillon-fuzz-XXXXXX";
        std::string made = mkdtemp(pattern) ? pattern : "/tmp";
        static std::string removeAtExit = made;
        std::atexit([] { std::system(("rm -rf '" + removeAtExit + "'").c_str()); });
        return made;
    }();
    return dir;
}

// Writes the input as `name` in the scratch directory; its full path.
inline std::string asFile(const std::string& name, const uint8_t* data, size_t size) {
    std::string path = scratchDir() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path;
}

}  // namespace fuzzing
