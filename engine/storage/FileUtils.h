#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Value.h"

namespace eng {

// Finds asset files through an ordered list of search paths and reads them whole; knows the
// writable path where the game keeps its own files. A missing or damaged file gives a log
// line and an empty result, never an exception.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Relative search paths are taken from here; by default the running program's directory.
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return resourceRoot_; }

    // Adds a directory to the end of the list (or the front); an entry already listed is
    // moved rather than repeated.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    // The search paths as absolute directories ending in '/', in look-up order.
    std::vector<std::string> getSearchPaths() const;
    // Changes whenever the resource root or the search paths do, so callers may remember
    // what a name resolved to until then.
    uint64_t getLookupVersion() const { return lookupVersion_; }

    // An absolute name is returned as it is; otherwise the first search path that holds a
    // regular file of that name gives the full path; "" when none does.
    std::string fullPathForFilename(const std::string& name) const;
    // True only for a regular file (a directory of that name does not count).
    bool isFileExist(const std::string& name) const;

    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;

    // XML property lists; empty on a missing file, damaged XML or a top value of the
    // other kind.
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;
    ValueMap getValueMapFromData(const char* data, std::size_t size) const;

    // Writes the whole file at `path` (replacing it in one step, so a crash never leaves
    // half a file). False, with a log line, when it cannot.
    bool writeStringToFile(const std::string& content, const std::string& path) const;
    bool writeValueMapToFile(const ValueMap& map, const std::string& path) const;

    // Where the game may write; always ends with '/'. The directory is created when asked
    // for. Default: $XDG_DATA_HOME/quillon/, else ~/.local/share/quillon/.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;

private:
    FileUtils();
    std::string resolveDirectory(const std::string& path) const;
    bool readWhole(const std::string& name, std::string& out) const;
    Value readPlist(const std::string& name) const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;  // as given; resolved at look-up time
    uint64_t lookupVersion_ = 0;
    std::string writablePath_;
};

}  // namespace eng
