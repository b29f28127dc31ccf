/*
 * Collects the frame names of the sheets below a folder once, on construction, while plain files
 * are looked up on disk at each query.
 */
#include "game/content/ResIndex.h"

#include <filesystem>

#include "game/content/SheetPlist.h"

ResIndex::ResIndex(std::string resDir) : resDir_(std::move(resDir)) {
    std::error_code ec;
    // A folder that can't be opened sets ec, which leaves the index without frames instead of
    // throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(resDir_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        SheetPlist sheet;
        if (it->path().extension() == ".plist" && sheet.load(it->path().string())) {
            for (const auto& f : sheet.frames) {
                frames_.insert(f.name);
            }
        }
    }
}

bool ResIndex::hasFile(const std::string& assetPath) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(resDir_ + "/" + assetPath, ec);
}

// Frames count only for names longer than the extension itself.
bool ResIndex::has(const std::string& assetPath) const {
    bool png = assetPath.size() > 4 && assetPath.compare(assetPath.size() - 4, 4, ".png") == 0;
    return hasFile(assetPath) || (png && frames_.count(assetPath) > 0);
}
