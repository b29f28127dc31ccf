#pragma once
#include <string>

// Makes a fresh directory for data that is thrown away at the end of the run (autoplay's
// store): in memory-backed /dev/shm where there is one, so that the store's synced commits
// cost no disk writes, else in the system's temporary directory. "" when none can be made.
std::string makeScratchDir(const std::string& prefix);
