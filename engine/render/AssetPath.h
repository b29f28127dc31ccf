#pragma once
#include <string>

namespace eng {

// Finds an asset by name through the file service's search paths (an absolute name stands
// for itself). Returns the full path of an existing file, or "" when there is none.
std::string resolveAssetPath(const std::string& name);

// The directory part of a path including its trailing '/', or "" when there is none.
std::string assetDirectoryOf(const std::string& path);

}  // namespace eng
