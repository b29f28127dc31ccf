/*
 * Gives the painter tool art manifests and judges the results: a good sheet is read back through
 * SheetPlist, and faulty manifests must end in a non-zero exit code with a telling message. The
 * fixture writes the manifest as art.json and lets the tool write below res in the same scratch
 * folder. The mode and the manifest's members must suit each other: "sheet" goes with frames,
 * "images" with images or atlases, "particles" with textures and particles.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/content/SheetPlist.h"
#include "tools/ToolRun.h"

namespace {
struct Fixture {
    std::string dir = ToolRun::scratchDir("painter");
    ~Fixture() { std::filesystem::remove_all(dir); }
    ToolRun run(const std::string& mode, const std::string& manifest) {
        ToolRun::writeFile(dir + "/art.json", manifest);
        return ToolRun::run("painter", mode + " " + dir + "/art.json " + dir + "/res");
    }
};
}  // namespace

TEST(PainterTool, WritesRotatedAndPlainFramesWithTheirPlaces) {
    Fixture f;
    // The fixture makes neither res nor sub, so the tool has to create the folders on the sheet's
    // path itself.
    ToolRun r = f.run("sheet", R"({"sheet": "sub/s.plist", "maxWidth": 64, "frames": [
        {"name": "tall.png", "size": [10, 30], "paint": "button", "color": "#ff0000", "rotated": true},
        {"name": "dot.png", "size": [8, 8], "paint": "dot", "color": "#00ff00"},
        {"sequence": "anim_", "count": 2, "size": [12, 12], "paint": "burst_anim", "color": "#ffffff"}]})");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    SheetPlist sheet;
    ASSERT_TRUE(sheet.load(f.dir + "/res/sub/s.plist"));
    // The texture is named without its folder, though the picture lies beside the plist in sub.
    EXPECT_EQ(sheet.textureFileName, "s.png");
    EXPECT_TRUE(std::filesystem::exists(f.dir + "/res/sub/s.png"));
    // Two single frames and a sequence of two make four, and the sequence's numbers start at 1.
    ASSERT_EQ(sheet.frames.size(), 4u);
    const auto& tall = sheet.frames[0];
    EXPECT_EQ(tall.name, "tall.png");
    EXPECT_TRUE(tall.rotated);
    EXPECT_EQ(tall.width, 10);   // the frame's own size; it covers 30 x 10 of the texture
    EXPECT_EQ(tall.height, 30);
    // Turned by a quarter, the 10 x 30 frame takes 30 pixels across and 10 down; the 2 more are
    // room that must be left between its far edge and the sheet's.
    EXPECT_GE(sheet.width, tall.x + 30 + 2);
    EXPECT_GE(sheet.height, tall.y + 10 + 2);
    EXPECT_FALSE(sheet.frames[1].rotated);
    EXPECT_EQ(sheet.frames[2].name, "anim_1.png");
    EXPECT_EQ(sheet.frames[3].name, "anim_2.png");
    EXPECT_LE(sheet.width, 64);
}

TEST(PainterTool, RefusesBadManifests) {
    struct Case {
        const char* what;
        std::string mode, manifest, message;
    };
    // The 40-pixel frame exceeds the sheet's 32, the characters "013" skip 2, and a lone brace is
    // no complete JSON. The messages are matched as parts of the error output, so the tool may say
    // more around them.
    const std::vector<Case> cases = {
        {"unknown paint", "sheet", R"({"sheet": "s.plist", "frames": [{"name": "a.png", "size": [8, 8], "paint": "nope"}]})", "unknown paint \"nope\""},
        {"unknown mark", "images", R"({"images": [{"file": "a.png", "size": [8, 8], "paint": "badge", "mark": "nope"}]})", "unknown mark \"nope\""},
        {"unknown flag style", "sheet", R"({"sheet": "s.plist", "frames": [{"name": "a.png", "size": [9, 6], "paint": "flag", "style": "stripes"}]})", "unknown flag style \"stripes\""},
        {"misspelt key", "sheet", R"({"sheet": "s.plist", "frames": [{"name": "a.png", "sise": [8, 8], "paint": "dot"}]})", "unknown key \"sise\""},
        {"frame twice", "sheet", R"({"sheet": "s.plist", "frames": [{"name": "a.png", "size": [8, 8], "paint": "dot"}, {"name": "a.png", "size": [8, 8], "paint": "dot"}]})", "given twice"},
        {"frame too wide", "sheet", R"({"sheet": "s.plist", "maxWidth": 32, "frames": [{"name": "a.png", "size": [40, 8], "paint": "dot"}]})", "does not fit"},
        {"bad colour", "sheet", R"({"sheet": "s.plist", "frames": [{"name": "a.png", "size": [8, 8], "paint": "dot", "color": "red"}]})", "\"color\" must be"},
        {"atlas with gaps", "images", R"({"atlases": [{"file": "n.png", "cell": [8, 8], "chars": "013"}]})", "without gaps"},
        {"unknown preset", "particles", R"({"textures": [{"file": "t.png", "size": [8, 8], "paint": "soft_dot"}], "particles": [{"file": "p.plist", "preset": "nope", "texture": "t.png"}]})", "unknown preset"},
        {"unknown particle key", "particles", R"({"textures": [{"file": "t.png", "size": [8, 8], "paint": "soft_dot"}], "particles": [{"file": "p.plist", "preset": "burst", "texture": "t.png", "set": {"sped": 1}}]})", "\"sped\" is not a particle key"},
        {"not JSON", "sheet", "{", "not a JSON object"},
    };
    for (const auto& c : cases) {
        Fixture f;
        ToolRun r = f.run(c.mode, c.manifest);
        EXPECT_NE(r.exitCode, 0) << c.what;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.what << ": " << r.errors;
    }
}
