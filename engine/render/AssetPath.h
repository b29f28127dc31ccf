#pragma once
#include <string>
#include <vector>

namespace eng {

// Finds an asset by name: the name as given (absolute or relative to the working directory),
// then under each search path in order. Returns the full path, or "" when nothing exists.
// Rendering code goes through this one function so the file service can take it over.
std::string resolveAssetPath(const std::string& name);

// The local search-path list used by resolveAssetPath.
void addAssetSearchPath(const std::string& directory);
void clearAssetSearchPaths();
const std::vector<std::string>& getAssetSearchPaths();

// The directory part of a path including its trailing '/', or "" when there is none.
std::string assetDirectoryOf(const std::string& path);

}  // namespace eng
