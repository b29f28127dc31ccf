// Writes the skeletons of one source of content/skeletons into res:
//   skeleton_tool SOURCE ART_DIR RES_DIR
// Each skeleton becomes a .skel (our JSON skeleton format) and an .atlas naming its pictures,
// which must be pictures that the art manifests in ART_DIR make.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/common/ToolFiles.h"
#include "tools/skeletons/ArtIndex.h"
#include "tools/skeletons/AtlasWriter.h"
#include "tools/skeletons/SkeletonCheck.h"
#include "tools/skeletons/SkeletonSource.h"

namespace {
bool writeOne(const SkeletonOutput& s, const ArtIndex& art, const std::string& sourceName, const std::string& resDir,
              std::string& error) {
    SkeletonCheck check;
    std::string atlas;
    if (!check.check(s.doc, error) || !AtlasWriter::build(s, check.pictures(), art, sourceName, atlas, error)) {
        error = s.skeleton + ": " + error;
        return false;
    }
    return ToolFiles::write(resDir + "/" + s.skeleton, s.doc.dump() + "\n") &&
           ToolFiles::write(resDir + "/" + s.atlas, atlas);
}

bool run(const std::string& source, const std::string& artDir, const std::string& resDir, std::string& error) {
    ArtIndex art;
    std::vector<SkeletonOutput> skeletons;
    if (!art.load(artDir, error) || !SkeletonSource::load(source, skeletons, error)) {
        return false;
    }
    std::string sourceName = std::filesystem::path(source).filename().string();
    for (const auto& s : skeletons) {
        if (!writeOne(s, art, sourceName, resDir, error)) {
            return false;
        }
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE ART_DIR RES_DIR\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!run(argv[1], argv[2], argv[3], error)) {
        std::fprintf(stderr, "error: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
