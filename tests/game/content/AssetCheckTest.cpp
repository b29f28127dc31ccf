/*
 * Compares the asset names written in C++ source with what the built resource directory offers.
 * AssetLiteralCollector supplies the names with file and line, ResIndex answers whether a name
 * exists, and missingFrom joins the two. The first two tests check the real game tree and its name
 * table, so they need build output in place. The others use a source string or a small temporary
 * tree to check the collector and the index themselves.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/common/NameTable.h"
#include "game/content/AssetLiteralCollector.h"
#include "game/content/ResIndex.h"

namespace {

const std::string kRes = QUILLON_BINARY_DIR "/res";

// Keeps the order and the duplicates, so each place in the source that names a missing asset is
// reported.
std::vector<AssetLiteral> missingFrom(const std::vector<AssetLiteral>& literals, const ResIndex& res) {
    std::vector<AssetLiteral> missing;
    for (const auto& l : literals) {
        if (!res.has(l.path)) {
            missing.push_back(l);
        }
    }
    return missing;
}

std::string describe(const std::vector<AssetLiteral>& list) {
    std::string out;
    for (const auto& l : list) {
        out += "  " + l.file + ":" + std::to_string(l.line) + ": \"" + l.path + "\"\n";
    }
    return out;
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary) << text;
}

// A sprite sheet with a single frame, bubble_1.png. No file of that name is ever written, so a
// lookup can only find it through this sheet.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>bubble_1.png</key><dict><key>frame</key><string>{{2,2},{60,60}}</string><key>rotated</key><false/></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string><key>size</key><string>{64,64}</string></dict>
</dict></plist>
)";

}  // namespace

TEST(AssetCheck, EveryAssetTheGameNamesIsInRes) {
    auto literals = AssetLiteralCollector::collect(QUILLON_SOURCE_DIR "/game");
    auto missing = missingFrom(literals, ResIndex(kRes));
    EXPECT_TRUE(missing.empty()) << "assets named in game/ that build/res lacks:\n" << describe(missing);
}

TEST(AssetCheck, EveryLayoutInTheNameTableIsInRes) {
    ResIndex res(kRes);
    for (int n = 0; n < NameTable::kSlotCount; ++n) {
        std::string name = getUiName(n);
        // The size test has to come first: for a shorter name, size() - 5 would wrap around and
        // compare would throw. It also passes over a bare ".json".
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) {
            // hasFile, not has, because a layout must be a real file and a frame in a sheet won't
            // do.
            EXPECT_TRUE(res.hasFile(name)) << "slot " << n << " names layout " << name;
        }
    }
}

TEST(AssetCheck, CollectorPicksAssetLiteralsOnly) {
    const std::string source =
        "// \"in_comment.png\"\n"
        "auto a = \"a.png\"; /* \"block.wav\"\n \"still_comment.ogg\" */\n"
        "char q = '\"'; int big = 1'000'000; auto b = \"dir/b.plist\";\n"
        "auto fmt = \"bubble_%d.png\"; auto ext = \".png\"; auto word = \"hello.txt\";\n"
        "auto raw = R\"x(raw \"quoted\".json)x\"; auto esc = \"say \\\"hi\\\" c.mp3\";\n";
    auto found = AssetLiteralCollector::collectFromSource(source, "x.cpp");
    struct Want {
        int line;
        std::string path;
    };
    const std::vector<Want> want = {{2, "a.png"}, {4, "dir/b.plist"}, {6, "raw \"quoted\".json"}, {6, "say \"hi\" c.mp3"}};
    ASSERT_EQ(found.size(), want.size()) << describe(found);
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(found[i].path, want[i].path);
        EXPECT_EQ(found[i].line, want[i].line) << want[i].path;
        EXPECT_EQ(found[i].file, "x.cpp");
    }
}

TEST(AssetCheck, ReportsAFileRemovedFromRes) {
    auto root = std::filesystem::temp_directory_path() / ("quillon_asset_check_" + std::to_string(getpid()));
    // Clears what an interrupted run with the same process id may have left behind.
    std::filesystem::remove_all(root);
    writeFile(root / "game/board/Board.cpp", "void f() {\n  load(\"sound/pop.wav\");\n  frame(\"bubble_1.png\");\n}\n");
    writeFile(root / "game/board/Board.h", "const char* kSheet = \"sheet.plist\";\n");
    writeFile(root / "res/sound/pop.wav", "RIFF");
    writeFile(root / "res/sheet.plist", kSheet);
    auto literals = AssetLiteralCollector::collect((root / "game").string());
    // Two names come from Board.cpp and one from Board.h.
    ASSERT_EQ(literals.size(), 3u);
    EXPECT_TRUE(missingFrom(literals, ResIndex((root / "res").string())).empty()) << "a frame of a sheet counts";

    std::filesystem::remove(root / "res/sound/pop.wav");
    // A new ResIndex is built for each check, so that it is created after the removal and reflects
    // the directory as it is now.
    auto missing = missingFrom(literals, ResIndex((root / "res").string()));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].path, "sound/pop.wav");
    EXPECT_EQ(missing[0].line, 2);

    std::filesystem::remove(root / "res/sheet.plist");
    // Removing the sheet costs two names at once, the plist and the frame inside it. With the
    // sound removed before, all three are missing.
    EXPECT_EQ(missingFrom(literals, ResIndex((root / "res").string())).size(), 3u);
    std::filesystem::remove_all(root);
}

TEST(AssetCheck, FramesCountOnlyForPngNames) {
    auto root = std::filesystem::temp_directory_path() / ("quillon_asset_frames_" + std::to_string(getpid()));
    writeFile(root / "sheet.plist", kSheet);
    ResIndex res(root.string());
    // has() accepts a frame listed in a sheet, while hasFile() wants a file on disk.
    EXPECT_TRUE(res.has("bubble_1.png"));
    EXPECT_FALSE(res.hasFile("bubble_1.png"));
    EXPECT_FALSE(res.has("bubble_2.png"));
    std::filesystem::remove_all(root);
}
