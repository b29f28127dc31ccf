/*
 * Picks a parent directory, then has mkdtemp create a uniquely named one inside it.
 */
#include "game/app/ScratchDir.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

std::string makeScratchDir(const std::string& prefix) {
    std::error_code ec;
    std::filesystem::path parent = "/dev/shm";
    if (!std::filesystem::is_directory(parent, ec) || ::access(parent.c_str(), W_OK) != 0)
        parent = std::filesystem::temp_directory_path(ec);
    std::string pattern = (parent / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the trailing X's in place, so pattern then holds the created path.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}
