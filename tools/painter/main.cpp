// Paints the placeholder art of content/art into res:
//   painter sheet MANIFEST RES_DIR [CONTACT_PNG]   a sprite sheet (PNG + plist)
//   painter images MANIFEST RES_DIR                loose images, atlases, model and skeleton pictures
//   painter particles MANIFEST RES_DIR             particle plists and their textures
#include <cstdio>
#include <string>

#include "tools/painter/ArtManifest.h"
#include "tools/painter/ParticleWriter.h"
#include "tools/painter/Picture.h"
#include "tools/painter/SheetWriter.h"

namespace {
bool writeImages(const ArtManifest& m, const std::string& resDir, std::string& error) {
    for (const PaintRecipe& s : m.images) {
        Picture picture;
        if (!picture.paint(s, error) || !picture.writePng(resDir + "/" + s.name, error)) {
            return false;
        }
    }
    return true;
}

bool run(const std::string& mode, const ArtManifest& m, int argc, char** argv, std::string& error) {
    if (mode == "sheet") {
        return SheetWriter::write(m, argv[3], error) &&
               (argc < 5 || SheetWriter::writeContactSheet(m.frames, argv[4], error));
    }
    if (mode == "images") {
        return writeImages(m, argv[3], error);
    }
    if (mode == "particles") {
        return ParticleWriter::write(m, argv[3], error);
    }
    error = "unknown mode \"" + mode + "\"";
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s sheet|images|particles MANIFEST RES_DIR [CONTACT_PNG]\n", argv[0]);
        return 2;
    }
    ArtManifest manifest;
    std::string error;
    if (!manifest.load(argv[2], error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }
    if (!run(argv[1], manifest, argc, argv, error)) {
        std::fprintf(stderr, "error: %s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
