/*
 * Checks the three label classes: Label against the font library's own measurements, LabelAtlas
 * against a grid of cells, and LabelBMFont against a small font description written by the
 * fixture. Most tests create a label, change one property and compare its content size; the
 * drawing tests add it to the scene and read the recorded quads. Fonts and logs involve shared
 * caches, so the fixtures clear those before a test, and files go into a temporary directory that
 * is added to the search path where needed.
 */
#include "RenderTestSupport.h"

#include <filesystem>

#include "engine/core/Director.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/FontCache.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelBMFont.h"

using namespace eng;

namespace {

// Two installed fonts that the tests rely on. Liberation is also what the expected sizes use when
// a name or file cannot be found, while DejaVu stands for a font chosen on purpose.
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kLiberation = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// What the font library itself says about one line.
Size trueSize(const std::string& file, int size, const std::string& text) {
    // Goes through the same cache as the labels, so expected sizes come from the installed font
    // instead of numbers fixed in the test.
    TTF_Font* font = FontCache::getInstance()->getFont(file, size);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return Size(float(w), float(h));
}

// Shared base for the label tests. Clearing the font cache matters for the test that counts log
// lines: a miss already logged by an earlier test would otherwise stay silent.
class LabelTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        FontCache::destroyInstance();  // forgets which misses were logged
    }
    // Draws the scene once through a recording backend and returns what it was given.
    std::vector<DrawCommand> drawOnce() {
        auto backend = std::make_unique<rendertest::RecordingRenderer>();
        // The raw pointer is taken before the move because the Director owns the backend
        // afterwards. The commands are then copied out, so the result does not depend on that
        // backend staying in place.
        rendertest::RecordingRenderer* recorder = backend.get();
        Director::getInstance()->setRenderer(std::move(backend));
        Director::getInstance()->drawScene();
        return recorder->commands;
    }
    // Columns of the picture that hold any ink.
    static std::pair<int, int> inkColumns(const Texture2D* t) {
        // The range starts inverted, so a picture without ink returns its width and -1. For any
        // inked pixel both ends move to real columns.
        int first = t->getPixelsWide(), last = -1;
        for (int y = 0; y < t->getPixelsHigh(); ++y)
            for (int x = 0; x < t->getPixelsWide(); ++x)
                if (t->getPixels()[(size_t(y) * t->getPixelsWide() + x) * 4 + 3] > 0) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }
    rendertest::LogCapture logs;
    rendertest::TempDir dir;
};

// Every setter must take effect on the next size query, with no draw in between. The changes pile
// up: the font is replaced while the size is already 48 and the longer string is in place.
TEST_F(LabelTest, SizeIsTheFontsOwnMeasureAndFollowsStringSizeAndFont) {
    Label* label = Label::createWithTTF("Hello", kDejaVu, 24);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), trueSize(kDejaVu, 24, "Hello"));
    label->setString("Hello, wide world");
    EXPECT_EQ(label->getContentSize(), trueSize(kDejaVu, 24, "Hello, wide world"));
    label->setFontSize(48);
    EXPECT_EQ(label->getContentSize(), trueSize(kDejaVu, 48, "Hello, wide world"));
    label->setFontName(kLiberation);
    EXPECT_EQ(label->getContentSize(), trueSize(kLiberation, 48, "Hello, wide world"));
    // Guards the check above: if both fonts measured this line alike, a font change that did
    // nothing would still pass.
    EXPECT_NE(trueSize(kLiberation, 48, "Hello, wide world"), trueSize(kDejaVu, 48, "Hello, wide world"));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
}

// The first label finds no file for Arial and gets Liberation. DejaVu is then copied in as
// fonts/Arial.ttf, so the size alone tells which file was used. It also shows that the earlier
// fallback is not kept once a real file can be found.
TEST_F(LabelTest, SystemFontNamesUseTheAssetsFontThenTheShippedOne) {
    Label* plain = Label::createWithSystemFont("Score", "Arial", 30);
    EXPECT_EQ(plain->getContentSize(), trueSize(kLiberation, 30, "Score"));
    std::filesystem::create_directories(dir.file("fonts"));
    std::filesystem::copy_file(kDejaVu, dir.file("fonts/Arial.ttf"));
    eng::FileUtils::getInstance()->addSearchPath(dir.file(""));
    Label* shipped = Label::createWithSystemFont("Score", "Arial", 30);
    EXPECT_EQ(shipped->getContentSize(), trueSize(kDejaVu, 30, "Score"));
}

TEST_F(LabelTest, MissingFontFileFallsBackWithOneLogLine) {
    Label* a = Label::createWithTTF("abc", "nowhere.ttf", 20);
    Label* b = Label::createWithTTF("abc", "nowhere.ttf", 20);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(b->getContentSize(), trueSize(kLiberation, 20, "abc"));
    int lines = 0;
    // Adds 1 for each log line that names the file. Two labels ask for it, but only the first miss
    // may be logged.
    for (const auto& l : logs.lines) lines += l.find("nowhere.ttf") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(LabelTest, LinesBreakAtNewlinesAndAtTheDimensionWidth) {
    Label* one = Label::createWithTTF("word", kDejaVu, 20);
    float lineHeight = one->getContentSize().height;
    Label* two = Label::createWithTTF("word\nword", kDejaVu, 20);
    EXPECT_GT(two->getContentSize().height, 1.5f * lineHeight);
    EXPECT_EQ(two->getStringNumLines(), 2);

    float wordWidth = one->getContentSize().width;
    // One and a half words is enough for a single word but not for two with a space, so each of
    // the three lands on its own line. The width stays at the given value, while the height of 0
    // lets the text decide.
    Label* wrapped = Label::createWithTTF("word word word", kDejaVu, 20, Size(wordWidth * 1.5f, 0));
    EXPECT_EQ(wrapped->getStringNumLines(), 3);
    EXPECT_FLOAT_EQ(wrapped->getContentSize().width, wordWidth * 1.5f);
    // The first line takes its full height and each further line adds one line skip, which is why
    // the gap between lines appears twice for three lines.
    EXPECT_EQ(wrapped->getContentSize().height, 3 * lineHeight + 2 * (TTF_FontLineSkip(FontCache::getInstance()->getFont(kDejaVu, 20)) - lineHeight));

    Label* boxed = Label::createWithTTF("word", kDejaVu, 20, Size(300, 80));
    EXPECT_EQ(boxed->getContentSize(), Size(300, 80));
    // A word wider than the line is cut between letters rather than overflowing.
    Label* cut = Label::createWithTTF("wwwwwwwwwwwwwwww", kDejaVu, 20, Size(60, 0));
    EXPECT_GT(cut->getStringNumLines(), 2);
}

// An outline of 3 adds 3 on each side, so 6 to both width and height. Disabling the effect must
// bring back the exact former size.
TEST_F(LabelTest, OutlineWidensTheTextOnBothSides) {
    Label* label = Label::createWithTTF("Go", kDejaVu, 30);
    Size plain = label->getContentSize();
    label->enableOutline(Color4B::BLACK, 3);
    EXPECT_EQ(label->getContentSize(), Size(plain.width + 6, plain.height + 6));
    label->disableEffect();
    EXPECT_EQ(label->getContentSize(), plain);
}

TEST_F(LabelTest, HeadlessDrawsNothingAndPaintsNothing) {
    Label* label = Label::createWithTTF("idle", kDejaVu, 20);
    scene->addChild(label);
    runner.runFrames(3);
    EXPECT_FALSE(Director::getInstance()->getRenderer()->drawsPixels());
    EXPECT_EQ(Director::getInstance()->getRenderer()->submittedCount(), 0u);
}

TEST_F(LabelTest, DrawPaintsTheTextIntoAQuadOfItsBox) {
    Label* label = Label::createWithTTF("Right", kDejaVu, 20, Size(200, 40), TextHAlignment::RIGHT);
    label->setTextColor(Color4B(255, 0, 0, 255));
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->setPosition(10, 20);
    scene->addChild(label);
    std::vector<DrawCommand> commands = drawOnce();
    ASSERT_EQ(commands.size(), 1u);
    const DrawCommand& c = commands[0];
    ASSERT_NE(c.texture, nullptr);
    EXPECT_EQ(c.texture->getPixelsWide(), 200);
    EXPECT_EQ(c.texture->getPixelsHigh(), 40);
    // Vertex 0 is the bottom-left corner, at the label's position, and vertex 3 the top-right: 10
    // + 200 = 210 and 20 + 40 = 60. The bottom-left anchor set above is what makes position and
    // corner agree.
    EXPECT_FLOAT_EQ(c.vertices[0].x, 10);
    EXPECT_FLOAT_EQ(c.vertices[0].y, 20);
    EXPECT_FLOAT_EQ(c.vertices[3].x, 210);
    EXPECT_FLOAT_EQ(c.vertices[3].y, 60);
    auto [first, last] = inkColumns(c.texture);
    EXPECT_GT(first, 100) << "right-aligned ink sits in the right half";
    EXPECT_GE(last, 190);
    // The glyphs carry the text colour.
    const auto& px = c.texture->getPixels();
    bool red = false;
    // Asks for at least one fully opaque, pure red pixel, because glyph edges may be partly
    // transparent.
    for (size_t i = 0; i < px.size(); i += 4) red = red || (px[i + 3] == 255 && px[i] == 255 && px[i + 1] == 0);
    EXPECT_TRUE(red);
}

// The picture grows by the size of the offset whatever its sign: 4 across and 3 for the -3. The
// content size stays put, so turning on a shadow does not shift a layout built on it.
TEST_F(LabelTest, ShadowEnlargesThePictureButNotTheBox) {
    Label* label = Label::createWithTTF("Hi", kDejaVu, 20);
    Size box = label->getContentSize();
    label->enableShadow(Color4B::BLACK, Size(4, -3));
    Texture2D* picture = label->updateTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(label->getContentSize(), box);
    EXPECT_EQ(picture->getPixelsWide(), int(box.width) + 4);
    EXPECT_EQ(picture->getPixelsHigh(), int(box.height) + 3);
}

class LabelAtlasTest : public LabelTest {};

// The cell index is the character less the first one, here '0', and the size is the character
// count times the cell: two digits give 52 x 36, five give 130 x 36.
TEST_F(LabelAtlasTest, SizeComesFromTheCellsAndDigitsMapToTheirCells) {
    // 10 digits in two rows of five cells 26 x 36.
    eng::FileUtils::getInstance()->addSearchPath(dir.file(""));
    dir.writePngHeader("digits.png", 130, 72);
    LabelAtlas* label = LabelAtlas::create("10", "digits.png", 26, 36, '0');
    EXPECT_EQ(label->getContentSize(), Size(52, 36));
    label->setString("12345");
    EXPECT_EQ(label->getContentSize(), Size(130, 36));
    label->setString("7");
    scene->addChild(label);
    std::vector<DrawCommand> commands = drawOnce();
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0].vertices.size(), 4u);
    // '7' is cell 7: second row, third column.
    EXPECT_FLOAT_EQ(commands[0].vertices[2].u, 52.0f / 130);
    EXPECT_FLOAT_EQ(commands[0].vertices[2].v, 0.5f);
    EXPECT_FLOAT_EQ(commands[0].vertices[1].u, 78.0f / 130);
    EXPECT_FLOAT_EQ(commands[0].vertices[1].v, 1.0f);
}

// Three characters of 20 x 30 still measure 60 x 30, since the size needs only the cell numbers
// and not the image.
TEST_F(LabelAtlasTest, MissingImageKeepsTheSizeAndDrawsNothing) {
    LabelAtlas* label = LabelAtlas::create("500", "absent.png", 20, 30, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(60, 30));
    EXPECT_TRUE(logs.contains("absent.png"));
    scene->addChild(label);
    EXPECT_TRUE(drawOnce().empty());
}

// Writes a font with two glyphs, '1' (49) and '2' (50), and a kerning of -2 for '1' followed by
// '2'. The configuration cache is cleared on both sides of a test, so a font parsed from one
// temporary directory is not reused in another.
class LabelBMFontTest : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        BMFontConfiguration::purgeCache();
        eng::FileUtils::getInstance()->addSearchPath(dir.file(""));
        dir.writePngHeader("fonts/gold.png", 128, 64);
        dir.write("fonts/gold.fnt",
                  "info face=\"Gold Digits\" size=32 bold=0\n"
                  "common lineHeight=40 base=32 scaleW=128 scaleH=64 pages=1\n"
                  "page id=0 file=\"gold.png\"\n"
                  "chars count=2\n"
                  "char id=49 x=0 y=0 width=10 height=30 xoffset=1 yoffset=4 xadvance=12 page=0 chnl=15\n"
                  "char id=50 x=10 y=0 width=20 height=30 xoffset=0 yoffset=4 xadvance=22 page=0 chnl=15\n"
                  "kernings count=1\n"
                  "kerning first=49 second=50 amount=-2\n");
    }
    void TearDown() override {
        BMFontConfiguration::purgeCache();
        LabelTest::TearDown();
    }
};

TEST_F(LabelBMFontTest, SizeComesFromAdvancesKerningAndLineHeight) {
    LabelBMFont* label = LabelBMFont::create("12", "fonts/gold.fnt");
    ASSERT_NE(label, nullptr);
    // 12 advance, -2 kerning, 22 advance.
    EXPECT_EQ(label->getContentSize(), Size(32, 40));
    label->setString("2\n21");
    // The widest line counts: "2" is 22 and "21" is 22 + 12 = 34. Kerning depends on order, so the
    // -2 for "12" does not apply here. Two lines of 40 make 80.
    EXPECT_EQ(label->getContentSize(), Size(34, 80));
    scene->addChild(label);
    std::vector<DrawCommand> commands = drawOnce();
    ASSERT_EQ(commands.size(), 1u);
    // Three visible glyphs with four corners each; the newline adds no quad, and both lines share
    // one command.
    EXPECT_EQ(commands[0].vertices.size(), 12u);
    EXPECT_EQ(commands[0].texture->getPath(), dir.file("fonts/gold.png"));
}

// A file that is absent and one that cannot be parsed end the same way: a usable label of zero
// size and a log entry naming the file.
TEST_F(LabelBMFontTest, MissingOrDamagedFontMeasuresNothing) {
    dir.write("fonts/broken.fnt", "this is not a font\n");
    for (const char* file : {"fonts/none.fnt", "fonts/broken.fnt"}) {
        LabelBMFont* label = LabelBMFont::create("12", file);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), Size::ZERO);
        EXPECT_TRUE(logs.contains(file));
    }
}

}  // namespace
