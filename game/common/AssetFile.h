#pragma once
#include <string>

// Whole-file reads of assets. Relative paths resolve against the asset root: the res folder
// beside the running program (the engine's resource root), unless set otherwise; absolute
// paths are used as they are. This is the one place that
// touches the file system for the readers here, so it can move onto the engine's file utilities.
class AssetFile {
public:
    static bool read(const std::string& path, std::string& bytes);
    static std::string resolve(const std::string& path);
    static void setRoot(const std::string& root);
    // The root set by setRoot; "" for the default.
    static const std::string& root();
};
