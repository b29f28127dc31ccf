/*
 * Feeds SpriteFrameCache small sheets written to a temporary directory and checks the frames, log
 * lines and loaded state that come out. A test writes a PNG header and a plist built by
 * sheetPlist, hands the plist to addSpriteFramesWithFile and then asks for frames by name. The
 * picture has to be on disk before the sheet is loaded, because a sheet without its texture adds
 * no frames. Loading is remembered per sheet, so a test that wants a plist read a second time must
 * first remove its frames.
 */
#include "RenderTestSupport.h"

using eng::Rect;
using eng::Size;
using eng::SpriteFrame;
using eng::SpriteFrameCache;
using eng::Vec2;

namespace {
// The same trimmed frame, 30 x 40 cut from 36 x 50, in each format's words.
struct FormatCase {
    // Goes to sheetPlist together with entry, so the two must agree: the keys in entry are the
    // ones this format number uses.
    int format;
    std::string entry;
    bool rotated;
};

// All four entries describe one picture, so a changed number must be changed in each. Format 0
// writes its original height as -50 and still has to give 50. The sourceColorRect in format 2
// agrees with the offset {2,-3}: the left margin is (36 - 30) / 2 + 2 = 5 and the top margin is
// (50 - 40) / 2 + 3 = 8.
const std::vector<FormatCase> kFormats = {
    {0,
     "<key>a.png</key><dict><key>x</key><real>10</real><key>y</key><real>20</real>"
     "<key>width</key><real>30</real><key>height</key><real>40</real>"
     "<key>offsetX</key><real>2</real><key>offsetY</key><real>-3</real>"
     "<key>originalWidth</key><integer>36</integer><key>originalHeight</key><integer>-50</integer></dict>",
     false},
    {1,
     "<key>a.png</key><dict><key>frame</key><string>{{10,20},{30,40}}</string>"
     "<key>offset</key><string>{2,-3}</string><key>sourceSize</key><string>{36,50}</string></dict>",
     false},
    {2,
     "<key>a.png</key><dict><key>frame</key><string>{{10,20},{30,40}}</string>"
     "<key>offset</key><string>{2,-3}</string><key>rotated</key><true/>"
     "<key>sourceColorRect</key><string>{{5,8},{30,40}}</string>"
     "<key>sourceSize</key><string>{36,50}</string></dict>",
     true},
    {3,
     "<key>a.png</key><dict><key>aliases</key><array><string>alias.png</string></array>"
     "<key>spriteOffset</key><string>{2,-3}</string><key>spriteSize</key><string>{30,40}</string>"
     "<key>spriteSourceSize</key><string>{36,50}</string>"
     "<key>textureRect</key><string>{{10,20},{30,40}}</string><key>textureRotated</key><true/></dict>",
     true},
};
}  // namespace

class SpriteFrameCacheTest : public RenderFixture {
protected:
    TempDir dir;
    LogCapture logs;
    // The caches are made afresh in SetUp, so look them up on use.
    SpriteFrameCache& cache() { return *SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, EveryFormatGivesTheSameTrimmedFrame) {
    dir.writePngHeader("sheets/sheet.png", 128, 64);
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE("format " + std::to_string(c.format));
        // Every round writes to the same plist path, and a sheet that is already loaded is not
        // read again. Without this the later formats would be tested against the frame of format
        // 0.
        cache().removeSpriteFrames();
        std::string plist = dir.write("sheets/sheet.plist", sheetPlist(c.entry, c.format, "sheet.png"));
        cache().addSpriteFramesWithFile(plist);
        SpriteFrame* f = cache().getSpriteFrameByName("a.png");
        // An ASSERT and not an EXPECT, because the lines below dereference the pointer.
        ASSERT_NE(f, nullptr);
        // The rect keeps the upright size even for the rotated formats: 30 x 40, not the 40 x 30
        // that the picture covers in the texture.
        EXPECT_EQ(f->getRect(), Rect(10, 20, 30, 40));
        EXPECT_EQ(f->isRotated(), c.rotated);
        EXPECT_EQ(f->getOffset(), Vec2(2, -3));
        EXPECT_EQ(f->getOriginalSize(), Size(36, 50));
        ASSERT_NE(f->getTexture(), nullptr);
        EXPECT_EQ(f->getTexture()->getContentSize(), Size(128, 64));  // from the PNG next to the plist
        EXPECT_EQ(f->getTexture()->getPath(), dir.file("sheets/sheet.png"));
    }
    // Frames are cleared at the head of the loop and not at its end, so those of the last round
    // are still here. Format 3 must therefore stay last in kFormats.
    EXPECT_NE(cache().getSpriteFrameByName("alias.png"), nullptr);  // format 3's alias stayed
}

TEST_F(SpriteFrameCacheTest, BrokenSheetsLogAndAddNothing) {
    // The picture is present, so the cases before the last one can only fail because of their
    // plist.
    dir.writePngHeader("sheet.png", 16, 16);
    const std::string frame = "<key>f.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>";
    struct Case {
        std::string name, plistText, expectedLog;
    };
    std::string good = sheetPlist(frame, 1, "sheet.png");
    // The name also becomes the plist's file name, which is how a case can expect its own file in
    // the log: "truncated" is written as truncated.plist. An empty text means that no file is
    // written.
    const std::vector<Case> cases = {
        {"missing", "", "not found"},
        // Damaged files: the file service's line names the file.
        {"truncated", good.substr(0, good.size() / 2), "truncated.plist"},
        {"not a plist", "<html><body/></html>", "not a plist.plist"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", "has no frames"},
        {"key without value", "<plist><dict><key>frames</key></dict></plist>", "key without value.plist"},
        {"frames not a dict", "<plist><dict><key>frames</key><string>x</string></dict></plist>", "has no frames"},
        {"missing texture", sheetPlist(frame, 1, "absent.png"), "lacks its texture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases expect "has no frames", so a line left from the first would let the second
        // pass without logging anything.
        logs.lines.clear();
        std::string plist = dir.file(c.name + ".plist");
        if (!c.plistText.empty()) dir.write(c.name + ".plist", c.plistText);
        cache().addSpriteFramesWithFile(plist);
        // The cache is not emptied between cases, so a frame let in by one case also fails those
        // after it.
        EXPECT_EQ(cache().getSpriteFrameCount(), 0u);
        EXPECT_TRUE(logs.contains(c.expectedLog)) << (logs.lines.empty() ? "no log" : logs.lines[0]);
    }
}

TEST_F(SpriteFrameCacheTest, UnreadableFrameIsSkippedAndTheRestKept) {
    dir.writePngHeader("sheet.png", 16, 16);
    std::string plist = dir.write(
        "sheet.plist",
        sheetPlist("<key>good.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"
                   "<key>bad.png</key><dict><key>frame</key><string>garbage</string></dict>"
                   "<key>odd.png</key><string>not a dict</string>",
                   2, "sheet.png"));
    cache().addSpriteFramesWithFile(plist);
    EXPECT_NE(cache().getSpriteFrameByName("good.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameCount(), 1u);
    EXPECT_TRUE(logs.contains("'bad.png'"));
    EXPECT_TRUE(logs.contains("'odd.png'"));
}

TEST_F(SpriteFrameCacheTest, SheetsLoadOnceAndRemoveByFile) {
    dir.writePngHeader("one.png", 16, 16);
    dir.writePngHeader("two.png", 16, 16);
    // Sheets made with this differ only in their frame names, which must be unique across both
    // files for the count of 2 + 1 = 3 to hold.
    auto entry = [](const std::string& name) {
        return "<key>" + name + "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>";
    };
    std::string one = dir.write("one.plist", sheetPlist(entry("a.png") + entry("b.png"), 1, "one.png"));
    std::string two = dir.write("two.plist", sheetPlist(entry("c.png"), 1, "two.png"));
    cache().addSpriteFramesWithFile(one);
    SpriteFrame* a = cache().getSpriteFrameByName("a.png");
    cache().addSpriteFramesWithFile(one);
    EXPECT_EQ(cache().getSpriteFrameByName("a.png"), a);  // not read again
    cache().addSpriteFramesWithFile(two);
    EXPECT_EQ(cache().getSpriteFrameCount(), 3u);

    // Takes the same plist path that was used for loading, and must leave the frames of the other
    // sheet alone.
    cache().removeSpriteFramesFromFile(one);
    EXPECT_FALSE(cache().hasSpriteFrame("a.png"));
    EXPECT_TRUE(cache().hasSpriteFrame("c.png"));

    // A sheet that lost one frame loads again in full.
    cache().removeSpriteFrameByName("c.png");
    // Losing a single frame is enough for the sheet to stop counting as loaded. If it still
    // counted, the next call would skip the file and c.png would stay missing.
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded(two));
    cache().addSpriteFramesWithFile(two);
    EXPECT_TRUE(cache().hasSpriteFrame("c.png"));
}

TEST_F(SpriteFrameCacheTest, SheetIsFoundThroughTheSearchPath) {
    dir.writePngHeader("res/praise/sheet.png", 32, 32);
    dir.write("res/praise/sheet.plist",
              sheetPlist("<key>p.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>", 1,
                         "sheet.png"));
    // The search path ends at res, so the name resolves to res/praise/sheet.plist. There is no
    // sheet.png directly under res, so the texture can only be found beside its plist.
    eng::FileUtils::getInstance()->addSearchPath(dir.file("res"));
    cache().addSpriteFramesWithFile("praise/sheet.plist");
    ASSERT_NE(cache().getSpriteFrameByName("p.png"), nullptr);
    // The question is asked with the relative name, as the load was, and not with the full path.
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded("praise/sheet.plist"));
}

TEST_F(SpriteFrameCacheTest, UnknownNameLogsAndGivesNull) {
    EXPECT_EQ(cache().getSpriteFrameByName("nope.png"), nullptr);
    EXPECT_TRUE(logs.contains("nope.png"));
}
