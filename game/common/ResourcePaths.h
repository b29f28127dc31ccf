#pragma once
#include <string>

// Adds an asset directory at the end of the search paths: those of the file utilities and
// those the drawing code (sheets, pictures, layouts, fonts) looks in, which the engine keeps
// apart.
void addResourceSearchPath(const std::string& path);
