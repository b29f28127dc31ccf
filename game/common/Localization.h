#pragma once
#include <optional>
#include <string>

#include "engine/core/Size.h"

class TextTable;

// Every visible text is a text id (0 to 479) shown in the current language (0 to 66, the
// player store's "languageType"). Languages 0 to 23 come from the main table, 24 to 66 from
// the extra table (only 31, 45, 53 and 62 are filled); the name mode (kind 1) reads the
// second table instead.
inline constexpr int kTextIdCount = 480;
inline constexpr int kLanguageCount = 67;

// Start-up: reads the five text files and deciphers the name table. A missing file leaves
// its texts empty.
void initLanguageStrings();

// The tables as read.
const TextTable& SceneryLangStrings();
const TextTable& stNamedNew();
const TextTable& anMistakeLang();

// The text of an id in a language; the English text where the language has none.
std::string localizedString(int id, int language, int kind);
// "text.ttf" or the system font "Arial", by language.
std::string localizedFontName(int language, int kind);
// The scale that fits a label of this content size to the id's box; nullopt when the scale
// is to stay as it is (no box, or an empty label).
std::optional<float> localizedFitScale(const eng::Size& content, int id, int language, int kind);
// The largest scale that fits the content into a box; nullopt for an empty label.
std::optional<float> fitScale(const eng::Size& content, float boxWidth, float boxHeight);

int getLanguageIndex();
// Steps through the languages 0 to 64, wrapping.
void selectNextLanguage();
void selectPrevLanguage();
