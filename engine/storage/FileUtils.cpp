/*
 * Finds, reads and writes the program's files. A relative name is tried in each search path in
 * turn, and relative search paths hang below the resource root, which starts as the program's own
 * directory. The readers share readWhole(), and property lists are parsed from the text it
 * returns. Changes to the root or the search paths raise lookupVersion_, so that others who
 * remember found paths, such as the texture cache, know to forget them. Writing takes a path as
 * given, without any search; getWritablePath() names and creates the directory meant for it.
 */
#include "engine/storage/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/storage/PlistReader.h"
#include "engine/storage/PlistWriter.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// stat follows symbolic links, so a link to a regular file counts, while a directory does not.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// Absolute, without "." and ".." steps, ending in '/': the form two entries are compared in.
std::string normalDirectory(const std::string& dir) {
    // This works on the text alone: "/a/./b/../c" becomes "/a/c/", links are not followed and the
    // directory need not exist.
    return withSlash(fs::path(dir).lexically_normal().string());
}

std::string currentDirectory() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    // With no readable working directory, relative paths are taken from the root.
    return ec ? std::string("/") : cwd.string();
}

std::string absoluteDirectory(const std::string& dir) {
    // With "/srv" as the working directory, "data" becomes "/srv/data/".
    return normalDirectory(isAbsolute(dir) ? dir : withSlash(currentDirectory()) + dir);
}

std::string programDirectory() {
    std::error_code ec;
    // On Linux this link points to the running executable, so the result does not depend on where
    // the program was started. If it cannot be read, the working directory stands in.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return absoluteDirectory(".");
    return normalDirectory(exe.parent_path().string());
}

std::string homeDirectory() {
    // HOME wins over the user database; an unset or empty HOME falls through to it. An empty
    // result means that neither gave a directory.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::string();
}

std::string defaultWritablePath() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && isAbsolute(xdg)) {
        return normalDirectory(std::string(xdg) + "/quillon");
    }
    std::string home = homeDirectory();
    // Without a home, the data directory goes below the working directory.
    if (home.empty()) return absoluteDirectory("quillon");
    return normalDirectory(home + "/.local/share/quillon");
}

bool writeAll(int fd, const std::string& content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        // write may take fewer bytes than offered, so the loop goes on from where it stopped. An
        // interrupted call is repeated; a result of 0 counts as failure, since retrying it could
        // loop forever.
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : resourceRoot_(programDirectory()) {}

void FileUtils::setResourceRoot(const std::string& dir) {
    resourceRoot_ = absoluteDirectory(dir.empty() ? "." : dir);
    // Search paths given as relative now lead elsewhere, so remembered results no longer hold.
    ++lookupVersion_;
}

std::string FileUtils::resolveDirectory(const std::string& path) const {
    // The root ends in '/', so the path can be appended directly.
    return normalDirectory(isAbsolute(path) ? path : resourceRoot_ + path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string resolved = resolveDirectory(path);
    // Entries are compared in resolved form: "res" and "./res/" name the same directory. The old
    // entry is removed first, so adding a path again moves it to the new place instead of listing
    // it twice.
    auto same = [&](const std::string& p) { return resolveDirectory(p) == resolved; };
    searchPaths_.erase(std::remove_if(searchPaths_.begin(), searchPaths_.end(), same),
                       searchPaths_.end());
    // The path is stored as given and resolved at each use, so a relative one follows a later
    // change of the resource root.
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), path);
    ++lookupVersion_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    // Needed for an empty list, where addSearchPath() is not called to raise the version.
    ++lookupVersion_;
    for (const std::string& p : paths) addSearchPath(p);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::vector<std::string> out;
    for (const std::string& p : searchPaths_) out.push_back(resolveDirectory(p));
    return out;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return std::string();
    // An absolute name comes back untested, which is why isFileExist() and readWhole() check the
    // result themselves.
    if (isAbsolute(name)) return name;
    // The first directory that has the file wins. The resource root is not searched unless it is
    // in the list itself.
    for (const std::string& p : searchPaths_) {
        std::string candidate = resolveDirectory(p) + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return std::string();
}

bool FileUtils::isFileExist(const std::string& name) const {
    return isRegularFile(fullPathForFilename(name));
}

// On failure the reason is logged and out is left empty, even if part of the file had been read.
bool FileUtils::readWhole(const std::string& name, std::string& out) const {
    out.clear();
    std::string path = fullPathForFilename(name);
    // Also turns away directories, which fopen may open for reading without complaint.
    if (!isRegularFile(path)) {
        log("FileUtils: file not found: \"%s\"", name.c_str());
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        log("FileUtils: cannot open \"%s\": %s", path.c_str(), std::strerror(errno));
        return false;
    }
    char buf[64 * 1024];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // fread gives 0 both at the end and on an error; only ferror tells them apart, and it has to
    // be asked before the file is closed.
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) {
        log("FileUtils: read error on \"%s\"", path.c_str());
        out.clear();
    }
    return ok;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string text;
    // The result is dropped, so an unreadable file and an empty one both give an empty string.
    readWhole(name, text);
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    std::string bytes;
    readWhole(name, bytes);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

Value FileUtils::readPlist(const std::string& name) const {
    std::string text;
    // Null marks a file that could not be read. The two callers skip their warning about the wrong
    // type for it, as readWhole() has already logged the cause.
    if (!readWhole(name, text)) return Value::Null;
    std::string error;
    Value v = PlistReader::parse(text.data(), text.size(), error);
    if (!error.empty())
        log("FileUtils: damaged property list \"%s\": %s", name.c_str(), error.c_str());
    return v;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    Value v = readPlist(name);
    if (!v.isNull() && v.getType() != Value::Type::MAP) {
        log("FileUtils: property list \"%s\" holds no dictionary", name.c_str());
    }
    return v.asValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    Value v = readPlist(name);
    if (!v.isNull() && v.getType() != Value::Type::VECTOR) {
        log("FileUtils: property list \"%s\" holds no array", name.c_str());
    }
    return v.asValueVector();
}

ValueMap FileUtils::getValueMapFromData(const char* data, std::size_t size) const {
    std::string error;
    Value v = PlistReader::parse(data, size, error);
    // Damaged data is reported once, without a second message about its type.
    if (!error.empty()) {
        log("FileUtils: damaged property list data: %s", error.c_str());
    } else if (v.getType() != Value::Type::MAP) {
        log("FileUtils: property list data holds no dictionary");
    }
    return v.asValueMap();
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& path) const {
    // Written beside the target and renamed over it, so readers see the old or the new file.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    // The process id in the name keeps two processes that write the same target from sharing a
    // temporary file. O_TRUNC clears what an earlier, interrupted run may have left under that
    // name.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("FileUtils: cannot write \"%s\": %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // The data is flushed to disk before the rename, so that the target's name is not given to a
    // file whose content is still unwritten.
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is closed even when writing failed. Its own result
    // counts too, since it can report a late write error.
    ok = (::close(fd) == 0) && ok;
    // Until this rename succeeds the old target is untouched; on failure only the temporary file
    // is removed.
    if (ok && ::rename(tmp.c_str(), path.c_str()) == 0) return true;
    log("FileUtils: cannot write \"%s\": %s", path.c_str(), std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) const {
    return writeStringToFile(PlistWriter::write(map), path);
}

void FileUtils::setWritablePath(const std::string& dir) {
    // An empty string goes back to the default path. Nothing is created on disk here.
    writablePath_ = dir.empty() ? std::string() : absoluteDirectory(dir);
}

std::string FileUtils::getWritablePath() const {
    std::string dir = writablePath_.empty() ? defaultWritablePath() : writablePath_;
    std::error_code ec;
    // The directory is made on demand, with its missing parents. The error_code forms keep a
    // failure from throwing.
    if (!fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec)
            log("FileUtils: cannot create writable path \"%s\": %s", dir.c_str(),
                ec.message().c_str());
    }
    // Returned even if it could not be created; the caller then notices when its write fails.
    return dir;
}

}  // namespace eng
