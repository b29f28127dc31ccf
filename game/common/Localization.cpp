/*
 * Looks up texts by id and language in three tables, and works out the scale that fits a label to
 * its box. initLanguageStrings fills the tables at start-up; until then lookups find no texts. The
 * current language lives in the player's stored data, and the lookups take it as an argument, so a
 * change shows only when the texts are applied again.
 */
#include "game/common/Localization.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/common/HardSize.h"
#include "game/common/LanguageFonts.h"
#include "game/common/NameTable.h"
#include "game/common/TextTable.h"
#include "game/common/UserData.h"

namespace {

constexpr int kMainLanguages = 24;
constexpr int kExtraBase = 24;
// A line file's rows start at its number times this stride. Language 31 has number 31 - 24 = 7, so
// its text 5 is in row 705.
constexpr int kExtraStride = 100;
// Stepping covers 0 to 64 only; languages 65 and 66 have to be set directly.
constexpr int kSteppedLanguages = 65;
// Column of the name table for languages 1 to 10, indexed by language - 1: language 1 reads column
// 2 and language 2 reads column 1. Every other language reads column 0.
constexpr std::array<int, 10> kNameColumns = {2, 1, 4, 3, 5, 6, 7, 8, 9, 10};
// The extra languages that have a line file, and the number in its name.
constexpr std::array<int, 4> kLineFileNumbers = {7, 21, 29, 38};

TextTable& mainTable() {
    static TextTable table(500, kMainLanguages);
    return table;
}
TextTable& extraTable() {
    static TextTable table(5000, 1);
    return table;
}
TextTable& nameTable() {
    static TextTable table(61, kMainLanguages);
    return table;
}

bool isMainLanguage(int language) { return language >= 0 && language < kMainLanguages; }
bool isExtraLanguage(int language) { return language >= kExtraBase && language < kLanguageCount; }

std::uint8_t textKey() { return kTextKey; }

void setLanguage(int language) { UserData::getInstance()->setLanguageType(language); }

}  // namespace

const TextTable& SceneryLangStrings() { return mainTable(); }
const TextTable& stNamedNew() { return extraTable(); }
const TextTable& anMistakeLang() { return nameTable(); }

void initLanguageStrings() {
    // Emptying the tables first lets a repeated call start over without texts left from the
    // earlier load.
    mainTable().clear();
    extraTable().clear();
    nameTable().clear();
    mainTable().loadTableFile("solution/bird.csv", textKey());
    for (int number : kLineFileNumbers) {
        extraTable().loadLineFile("solution/bird" + std::to_string(number) + ".csv", textKey(),
                                  number * kExtraStride);
    }
    nameTable().loadTableFile("solution/bird_name.csv", textKey());
    NameTable::decipher();
}

namespace {

std::string textInLanguage(int id, int language, int kind) {
    if (kind == 1) {
        int column = language >= 1 && language <= 10 ? kNameColumns[std::size_t(language - 1)] : 0;
        return nameTable().cell(id, column);
    }
    if (isMainLanguage(language)) {
        return mainTable().cell(id, language);
    }
    if (isExtraLanguage(language) && id >= 0 && id < kTextIdCount) {
        // The extra table has a single column, so language and id together choose the row.
        return extraTable().cell((language - kExtraBase) * kExtraStride + id, 0);
    }
    return std::string();
}

}  // namespace

std::string localizedString(int id, int language, int kind) {
    std::string text = textInLanguage(id, language, kind);
    // A text not yet written in a language shows in English rather than as nothing.
    if (text.empty() && language != 0) {
        // The fallback stays in the table the kind selects, where column 0 holds the English text.
        text = kind == 1 ? nameTable().cell(id, 0) : mainTable().cell(id, 0);
    }
    return text;
}

std::string localizedFontName(int language, int kind) {
    return LanguageFonts::fontName(language, kind);
}

std::optional<float> fitScale(const eng::Size& content, float boxWidth, float boxHeight) {
    std::optional<float> scale;
    if (content.width > 0) {
        scale = boxWidth / content.width;
    }
    if (content.height > 0) {
        float byHeight = boxHeight / content.height;
        // The tighter side decides: content of 200 by 50 in a box of 100 by 40 gives 0.5 and 0.8,
        // so the scale is 0.5.
        scale = scale ? std::min(*scale, byHeight) : byHeight;
    }
    return scale;
}

std::optional<float> localizedFitScale(const eng::Size& content, int id, int language, int kind) {
    if (kind == 1) {
        // In name mode all ids share one box, so the id is not checked.
        return fitScale(content, 240, 28);
    }
    if (id < 0 || id >= kTextIdCount) {
        return std::nullopt;
    }
    const HardSizeBox& box = HardSize[id];
    if (isMainLanguage(language)) {
        return fitScale(content, box.width, box.height);
    }
    if (isExtraLanguage(language)) {
        // Extra languages get nine tenths of the width: a box 200 wide counts as 180.
        return fitScale(content, 0.9f * box.width, box.height);
    }
    return std::nullopt;
}

int getLanguageIndex() { return UserData::getInstance()->getLanguageType(); }

void selectNextLanguage() { setLanguage((getLanguageIndex() + 1) % kSteppedLanguages); }

void selectPrevLanguage() {
    // Adding the count less one avoids a negative remainder: from 0 the step gives 64 % 65 = 64.
    setLanguage((getLanguageIndex() + kSteppedLanguages - 1) % kSteppedLanguages);
}
