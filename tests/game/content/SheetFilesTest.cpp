/*
 * Checks the sheet and particle plists in the built res folder against the pictures they name.
 * Both kinds share one extension, so the result of SheetPlist::load sorts them: what loads is
 * tested as a sheet, what does not is tested as a particle file. A sheet that no longer parses
 * therefore turns up in the particle test. Each of the two tests also demands a minimum number of
 * files, so an empty folder cannot pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "game/content/SheetPlist.h"

namespace {

const std::string kRes = QUILLON_BINARY_DIR "/res";

struct PngSize {
    int width = 0, height = 0;
};

// Width and height from the PNG header (IHDR follows the 8-byte signature).
bool readPngSize(const std::string& path, PngSize& size) {
    // The 24 bytes read are the signature (8), the chunk length and type (4 each), then width and
    // height (4 each). A shorter file fails the read.
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') {
        return false;
    }
    // PNG stores numbers with the high byte first: 0, 0, 2, 208 gives 2 * 256 + 208 = 720.
    size.width = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
    size.height = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
    return true;
}

std::vector<std::filesystem::path> plistsIn(const std::string& dir) {
    std::vector<std::filesystem::path> out;
    // Without an error code the iterator throws on a missing folder, which fails the test that
    // called it.
    for (auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        if (e.path().extension() == ".plist") out.push_back(e.path());
    }
    return out;
}

}  // namespace

TEST(SheetFiles, StartUpSheetsExist) {
    for (const char* name : {"eh_mul_cascading.plist", "eh_unb_shy.plist", "praise/oran_examination.plist"}) {
        SheetPlist sheet;
        EXPECT_TRUE(sheet.load(kRes + "/" + name)) << name;
        EXPECT_FALSE(sheet.frames.empty()) << name;
    }
}

TEST(SheetFiles, FramesLieInsideTheirTextureApart) {
    int sheets = 0;
    for (const auto& path : plistsIn(kRes)) {
        SheetPlist sheet;
        if (!sheet.load(path.string())) continue;
        ++sheets;
        PngSize png;
        ASSERT_TRUE(readPngSize((path.parent_path() / sheet.textureFileName).string(), png)) << path;
        EXPECT_EQ(png.width, sheet.width) << path;
        EXPECT_EQ(png.height, sheet.height) << path;
        struct Box { int x0, y0, x1, y1; };
        std::vector<Box> boxes;
        for (const auto& f : sheet.frames) {
            // Sizes are stored as the frame is shown, so a rotated frame takes up the swapped size
            // in the texture: one of 30 x 50 covers 50 x 30.
            int w = f.rotated ? f.height : f.width, h = f.rotated ? f.width : f.height;
            Box b{f.x, f.y, f.x + w, f.y + h};
            // Frames keep 2 pixels from the texture's edge.
            EXPECT_TRUE(b.x0 >= 2 && b.y0 >= 2 && b.x1 <= sheet.width - 2 && b.y1 <= sheet.height - 2)
                << path.filename() << " " << f.name;
            for (const auto& o : boxes) {
                // One side with a gap of 2 pixels is enough: a frame ending at x = 50 lets its
                // neighbour start at 52, not 51.
                bool apart = b.x1 + 2 <= o.x0 || o.x1 + 2 <= b.x0 || b.y1 + 2 <= o.y0 || o.y1 + 2 <= b.y0;
                EXPECT_TRUE(apart) << path.filename() << " " << f.name << " touches another frame";
            }
            boxes.push_back(b);
        }
    }
    EXPECT_GE(sheets, 3);
}

TEST(ParticleFiles, EachHasItsKeysAndTexture) {
    int particles = 0;
    for (const auto& path : plistsIn(kRes)) {
        SheetPlist sheet;
        if (sheet.load(path.string())) continue;
        ++particles;
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile(path.string().c_str()), tinyxml2::XML_SUCCESS) << path;
        std::vector<std::string> keys;
        std::string texture;
        auto* dict = doc.FirstChildElement("plist")->FirstChildElement("dict");
        for (auto* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
            keys.push_back(k->GetText());
            // In a plist dict the value is the element right after its key.
            if (keys.back() == "textureFileName") texture = k->NextSiblingElement()->GetText();
        }
        for (const char* key : {"duration", "emissionRate", "maxParticles", "particleLifespan", "speed", "angle",
                                "emitterType", "startColorRed", "finishColorAlpha", "startParticleSize",
                                "blendFuncSource", "blendFuncDestination", "gravityx", "maxRadius"}) {
            EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << path.filename() << " lacks " << key;
        }
        EXPECT_TRUE(std::filesystem::exists(path.parent_path() / texture)) << path << " texture " << texture;
    }
    EXPECT_GE(particles, 2);
}
