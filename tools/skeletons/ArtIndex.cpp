/*
 * Builds a lookup of what the art manifests paint: load gathers the manifest paths, and
 * loadManifest adds the images, sheet and frames of each to the containers that the queries read.
 * Results accumulate, and those already added stay when a later manifest fails.
 */
#include "tools/skeletons/ArtIndex.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tools/painter/ArtManifest.h"

bool ArtIndex::load(const std::string& artDir, std::string& error) {
    std::vector<std::string> manifests = {artDir + "/images.json"};
    std::error_code ec;
    // With ec, a missing sheets folder gives an empty loop and leaves images.json alone in the
    // list.
    for (const auto& entry : std::filesystem::directory_iterator(artDir + "/sheets", ec)) {
        if (entry.path().extension() == ".json") {
            manifests.push_back(entry.path().string());
        }
    }
    // Directory order is unspecified; sorting what follows images.json fixes which bad manifest is
    // reported first and which one wins for a sheet named twice.
    std::sort(manifests.begin() + 1, manifests.end());
    for (const auto& path : manifests) {
        if (!loadManifest(path, error)) {
            return false;
        }
    }
    return true;
}

bool ArtIndex::loadManifest(const std::string& path, std::string& error) {
    ArtManifest m;
    if (!m.load(path, error)) {
        return false;
    }
    for (const PaintRecipe& image : m.images) {
        files_.insert(image.name);
    }
    if (!m.sheet.empty()) {
        std::set<std::string> frames;
        for (const PaintRecipe& f : m.frames) {
            frames.insert(f.name);
        }
        sheets_[m.sheet] = std::move(frames);
        files_.insert(m.sheet);
    }
    return true;
}

const std::set<std::string>* ArtIndex::sheetFrames(const std::string& resPath) const {
    auto it = sheets_.find(resPath);
    return it == sheets_.end() ? nullptr : &it->second;
}
