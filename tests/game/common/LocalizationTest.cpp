#include "game/common/Localization.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/common/AssetFile.h"
#include "game/common/LocalizedText.h"
#include "game/common/GameTestStore.h"
#include "game/common/TextCipher.h"
#include "game/common/TextTable.h"

namespace {

// Text files of our own in a directory of their own, read in place of the built ones.
class LocalizationTest : public GameTestStore {
protected:
    void SetUp() override {
        GameTestStore::SetUp();
        previousRoot = AssetFile::root();
        std::string main = "\xEF\xBB\xBF";
        for (int id = 0; id < 12; ++id) {
            for (int column = 0; column < 6; ++column) {
                main += "t" + std::to_string(id) + "c" + std::to_string(column) + (column < 5 ? "\t" : "\n");
            }
        }
        main += "A#B\tx\n";                // id 12: a line break in a cell
        main += "lost";                    // id 13: no final newline
        writeEnciphered("solution/bird.csv", main);
        std::string lines = "\xEF\xBB\xBF";
        for (int id = 0; id < 12; ++id) {
            lines += "line" + std::to_string(id) + "\n";
        }
        writeEnciphered("solution/bird21.csv", lines);
        writeEnciphered("solution/bird38.csv", lines);
        writeEnciphered("solution/bird_name.csv", "\xEF\xBB\xBF" "n0\tn1\tn2\tn3\n");
        AssetFile::setRoot(dir.path());
        initLanguageStrings();
    }
    void TearDown() override {
        AssetFile::setRoot(previousRoot);
        initLanguageStrings();
        GameTestStore::TearDown();
    }
    void writeEnciphered(const std::string& name, std::string bytes) {
        TextCipher::apply(bytes, kTextKey);
        dir.write(name, bytes);
    }

    std::string previousRoot;
};

TEST_F(LocalizationTest, TextAndFontByLanguage) {
    struct Case {
        int language, id, kind;
        const char* text;
        const char* font;
    };
    const Case cases[] = {
        {2, 11, 0, "t11c2", "text.ttf"},
        {4, 11, 0, "t11c4", "Arial"},
        {0, 3, 0, "t3c0", "text.ttf"},
        {45, 11, 0, "line11", "text.ttf"},  // line file 21
        {62, 11, 0, "line11", "Arial"},     // line file 38
        // A text the language lacks shows in English, in the language's font.
        {53, 11, 0, "t11c0", "text.ttf"},   // its file is missing
        {30, 11, 0, "t11c0", "text.ttf"},
        {31, 11, 0, "t11c0", "Arial"},
        {67, 11, 0, "t11c0", "Arial"},
        {2, 12, 0, "A\nB", "text.ttf"},     // only the English cell is written
        {1, 0, 1, "n2", "text.ttf"},   // name mode: language 1 reads column 2
        {2, 0, 1, "n1", "text.ttf"},
        {4, 0, 1, "n3", "Arial"},      // 4 reads column 3
        {12, 0, 1, "n0", "Arial"},     // beyond 10: column 0
        {45, 0, 1, "n0", "Arial"},     // name mode uses the main-table fonts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(localizedString(c.id, c.language, c.kind), c.text) << c.language << "/" << c.id;
        EXPECT_EQ(localizedFontName(c.language, c.kind), c.font) << c.language << "/" << c.id;
    }
}

TEST_F(LocalizationTest, TableFileRules) {
    EXPECT_EQ(localizedString(12, 0, 0), "A\nB");
    EXPECT_EQ(localizedString(13, 0, 0), "");  // the last line had no newline
    EXPECT_EQ(localizedString(479, 0, 0), "");
}

TEST_F(LocalizationTest, LabelsFitTheirBox) {
    struct Case {
        eng::Size content;
        int id, language, kind;
        std::optional<float> scale;
    };
    const Case cases[] = {
        {{320, 27}, 11, 2, 0, 0.5f},            // box 160 x 54: the width limits
        {{80, 108}, 11, 2, 0, 0.5f},            // the height limits
        {{80, 27}, 11, 2, 0, 2.0f},             // a small label grows to touch its box
        {{160, 27}, 11, 45, 0, 0.9f},           // extra languages keep a tenth free
        {{480, 28}, 11, 2, 1, 0.5f},            // name mode: 240 x 28
        {{0, 27}, 11, 2, 0, 2.0f},              // no width: only the height limits
        {{0, 0}, 11, 2, 0, std::nullopt},       // empty: the scale stays
        {{100, 20}, 480, 2, 0, std::nullopt},   // no box for the id
        {{100, 20}, 11, 70, 0, std::nullopt},   // no such language
    };
    for (const Case& c : cases) {
        std::optional<float> scale = localizedFitScale(c.content, c.id, c.language, c.kind);
        ASSERT_EQ(scale.has_value(), c.scale.has_value()) << c.content.width << "x" << c.content.height;
        if (scale) {
            EXPECT_FLOAT_EQ(*scale, *c.scale) << c.content.width << "x" << c.content.height;
        }
    }
}

TEST_F(LocalizationTest, TextWidgetTakesTextFontAndFit) {
    struct Case {
        int language;
        const char* text;
        const char* font;
        float widthShare;  // of the 160 x 54 box
    };
    for (const Case& c : {Case{2, "t11c2", "text.ttf", 1.0f}, Case{4, "t11c4", "Arial", 1.0f},
                          Case{45, "line11", "text.ttf", 0.9f}}) {
        UserData::getInstance()->setLanguageType(c.language);
        eng::Text* text = eng::Text::create("", "text.ttf", 30);
        text->setScale(0.25f);
        setLocalizedText(text, 11, 6, 0);
        EXPECT_EQ(text->getString(), c.text);
        EXPECT_EQ(text->getFontName(), c.font);
        eng::Size size = text->getContentSize();
        ASSERT_GT(size.width, 0);
        EXPECT_FLOAT_EQ(text->getScale(), std::min(c.widthShare * 160 / size.width, 54 / size.height)) << c.language;
    }
}

TEST_F(LocalizationTest, EmptyTextKeepsItsScale) {
    UserData::getInstance()->setLanguageType(53);  // no texts for it here, nor in English for 479
    eng::Text* text = eng::Text::create("old", "text.ttf", 30);
    text->setScale(0.7f);
    setLocalizedText(text, 479);
    EXPECT_EQ(text->getString(), "");
    EXPECT_FLOAT_EQ(text->getScale(), 0.7f);
    setLocalizedText(nullptr, 11);
}

TEST_F(LocalizationTest, LanguageStepsWrapAt65) {
    UserData::getInstance()->setLanguageType(64);
    selectNextLanguage();
    EXPECT_EQ(getLanguageIndex(), 0);
    selectPrevLanguage();
    EXPECT_EQ(getLanguageIndex(), 64);
    EXPECT_EQ(store().getIntegerForKey("languageType"), 64);
}

}  // namespace
