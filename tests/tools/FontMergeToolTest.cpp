/*
 * Runs fontmerge_tool on a base font, a second font and a file of texts, then opens the merged
 * font with SDL_ttf to measure what it gained and what it kept. The fixture owns the scratch
 * folder and the SDL_ttf session, and its merge() writes the texts before it starts the tool. One
 * test checks a good merge glyph by glyph, the other a base file that is no font.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/ToolRun.h"

namespace {

const char* const kBase = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kExtra = "/usr/share/fonts-droid-fallback/truetype/DroidSansFallback.ttf";

// Fonts a test opens must be closed before the fixture goes, because its destructor shuts SDL_ttf
// down.
struct MergeFixture {
    std::string dir = ToolRun::scratchDir("fontmerge");
    MergeFixture() { TTF_Init(); }
    ~MergeFixture() {
        TTF_Quit();
        std::filesystem::remove_all(dir);
    }
    ToolRun merge(const std::string& base, const std::string& text) {
        ToolRun::writeFile(dir + "/texts.tsv", text);
        return ToolRun::run("fontmerge_tool", base + " " + kExtra + " " + dir + "/out.ttf " + dir + "/texts.tsv");
    }
};

// A failed metrics call gives -1, which lies outside the 32 to 48 band allowed for the added
// characters.
int advanceOf(TTF_Font* font, Uint32 code) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    return TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) == 0 ? advance : -1;
}

}  // namespace

TEST(FontMergeTool, AddsTheCharactersOfTheTextsAtTheBaseFontsScaleAndNoOthers) {
    MergeFixture f;
    ToolRun r = f.merge(kBase, "1\tPlay\t开始\t한국어\tゲーム\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    TTF_Font* merged = TTF_OpenFont((f.dir + "/out.ttf").c_str(), 40);
    TTF_Font* base = TTF_OpenFont(kBase, 40);
    ASSERT_NE(merged, nullptr) << TTF_GetError();
    ASSERT_NE(base, nullptr);
    for (Uint32 code : {U'开', U'始', U'한', U'국', U'어', U'ゲ', U'ー', U'ム'}) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(merged, code)) << std::hex << code;
        // A CJK glyph is about one em wide: a wrong scale would make it tiny or huge.
        EXPECT_NEAR(advanceOf(merged, code), 40, 8) << std::hex << code;
    }
    EXPECT_FALSE(TTF_GlyphIsProvided32(merged, U'猫'));  // in the second font, not in the texts
    // Of these only P occurs in the texts, so the others must come from the base font, and equal
    // advances show that its glyphs kept their scale.
    for (Uint32 code : {U'P', U'é', U'Ж', U'λ'}) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(merged, code)) << std::hex << code;
        EXPECT_EQ(advanceOf(merged, code), advanceOf(base, code)) << std::hex << code;
    }
    int w = 0, h = 0;
    EXPECT_EQ(TTF_SizeUTF8(merged, "Play 开始 한국어", &w, &h), 0);
    // Five CJK characters at about 40 pixels each make roughly 200, and "Play" with two spaces
    // carries the line past it.
    EXPECT_GT(w, 200);
    TTF_CloseFont(merged);
    TTF_CloseFont(base);
}

TEST(FontMergeTool, RefusesAFontItCannotMergeNamingIt) {
    MergeFixture f;
    ToolRun::writeFile(f.dir + "/not_a_font.ttf", "plain text, not a font");
    ToolRun r = f.merge(f.dir + "/not_a_font.ttf", "1\t开始\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find("not_a_font.ttf: not a TrueType font"), std::string::npos) << r.errors;
    EXPECT_FALSE(std::filesystem::exists(f.dir + "/out.ttf"));
}
