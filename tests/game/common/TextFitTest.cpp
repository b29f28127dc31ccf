// Every text the game shows, in every language the popup offers, put into a text widget the
// way the screens do it (the language's real font at the layout's font size) and fitted to its
// box: none may have to shrink below a readable share of its layout size, and the font the
// label opened has a glyph for each of its characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/FontCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Text.h"
#include "game/common/GameEngineTest.h"
#include "game/common/LanguageFonts.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/UserData.h"

namespace {

// Below this a label reads as small print next to its neighbours; shorten the text instead.
constexpr float kReadableScale = 0.55f;

std::vector<int> usedIds() {
    std::ifstream in(std::string(QUILLON_BINARY_DIR) + "/generated/used_text_ids.txt");
    std::vector<int> ids;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') ids.push_back(std::stoi(line));
    }
    return ids;
}

// The fourth and fifth columns of the label-box table: the layout font size of the id's text and
// the width it wraps at (0: one line).
struct LayoutText {
    float fontSize = 0, wrapWidth = 0;
};
std::map<int, LayoutText> layoutTexts() {
    std::ifstream in(std::string(QUILLON_SOURCE_DIR) + "/content/texts/hard_size.tsv");
    std::map<int, LayoutText> texts;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        int id = 0;
        float w = 0, h = 0;
        LayoutText t;
        if (cells >> id >> w >> h >> t.fontSize) {
            cells >> t.wrapWidth;
            texts[id] = t;
        }
    }
    return texts;
}

std::vector<Uint32> codePoints(const std::string& s) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < s.size();) {
        auto lead = static_cast<unsigned char>(s[i]);
        std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        Uint32 code = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k) code = (code << 6) | (s[i + k] & 0x3F);
        out.push_back(code);
        i += n;
    }
    return out;
}

// The characters of a text that the font file the label really opened has no glyph for.
std::string lackingGlyphs(const eng::Text* text) {
    eng::FontCache* fonts = eng::FontCache::getInstance();
    TTF_Font* font = fonts->getFont(fonts->resolveFontFile(text->getFontName()), int(text->getFontSize()));
    std::string lacking;
    for (Uint32 code : codePoints(text->getString())) {
        if (code != '\n' && (!font || !TTF_GlyphIsProvided32(font, code))) lacking += "U+" + std::to_string(code) + " ";
    }
    return lacking;
}

class TextFitTest : public GameEngineTest {
protected:
    void SetUp() override {
        GameEngineTest::SetUp();
        searchPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->addSearchPath("res");
        initLanguageStrings();
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setSearchPaths(searchPaths);
        GameEngineTest::TearDown();  // the store, and with it the language, is dropped
    }
    std::vector<std::string> searchPaths;
};

TEST_F(TextFitTest, BothFontsAreTheGamesOwnNotTheFallback) {
    eng::FontCache* fonts = eng::FontCache::getInstance();
    EXPECT_EQ(fonts->resolveFontFile("text.ttf"), eng::FileUtils::getInstance()->fullPathForFilename("text.ttf"));
    const std::string arial = fonts->resolveFontFile("Arial");
    EXPECT_EQ(arial.substr(arial.size() - std::string("res/fonts/Arial.ttf").size()), "res/fonts/Arial.ttf") << arial;
}

TEST_F(TextFitTest, EveryShownTextFitsItsBoxReadablyInEveryOfferedLanguage) {
    const std::vector<int> ids = usedIds();
    ASSERT_GT(ids.size(), 50u) << "the build's text check wrote no id list";
    const std::map<int, LayoutText> layout = layoutTexts();
    std::string report = "smallest fit scale by language (floor " + std::to_string(kReadableScale) + "):\n";
    for (int language : LanguageFonts::kOffered) {
        UserData::getInstance()->setLanguageType(language);
        float smallest = 100;
        int smallestId = -1;
        for (int id : ids) {
            auto found = layout.find(id);
            ASSERT_NE(found, layout.end()) << "text id " << id << " has no layout font size in hard_size.tsv";
            eng::Text* text = eng::Text::create("", "text.ttf", found->second.fontSize);
            text->setTextAreaSize(eng::Size(found->second.wrapWidth, 0));
            setLocalizedText(text, id);
            ASSERT_EQ(text->getFontName(), LanguageFonts::fontName(language, 0));
            EXPECT_EQ(lackingGlyphs(text), "") << "language " << language << ", id " << id;
            ASSERT_GT(text->getContentSize().width, 0) << "language " << language << ", id " << id << " shows nothing";
            EXPECT_GE(text->getScale(), kReadableScale)
                << "language " << language << ", id " << id << " \"" << text->getString() << "\" must shrink to "
                << text->getScale() << " of its layout size";
            if (text->getScale() < smallest) {
                smallest = text->getScale();
                smallestId = id;
            }
        }
        char line[160];
        std::snprintf(line, sizeof line, "  language %2d (%s): %.2f, text id %d\n", language,
                      LanguageFonts::fontName(language, 0), smallest, smallestId);
        report += line;
    }
    std::printf("%s", report.c_str());
    RecordProperty("smallestFitScales", report);
}

}  // namespace
