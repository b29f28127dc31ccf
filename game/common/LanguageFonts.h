#pragma once
#include <algorithm>
#include <array>

// Which font a language's texts are shown in: "text.ttf" (Latin, Greek, Cyrillic and the CJK
// glyphs) or the system font "Arial" (Latin, Greek, Cyrillic). Shared by the game and by the
// build's text check, so that both ask the same font about a text.
struct LanguageFonts {
    static constexpr int kMainLanguages = 24;
    static constexpr int kLanguageCount = 67;
    // The languages the language popup offers, in its list order.
    static constexpr std::array<int, 20> kOffered = {0, 2, 1, 4, 3, 5, 6, 7, 8, 9,
                                                     10, 21, 13, 17, 22, 53, 20, 31, 45, 62};
    static constexpr std::array<int, 9> kTtfMain = {0, 1, 2, 3, 6, 13, 17, 21, 22};
    static constexpr std::array<int, 20> kTtfExtra = {25, 26, 27, 30, 32, 33, 37, 38, 39, 41,
                                                      42, 44, 45, 52, 53, 56, 57, 58, 64, 66};

    static constexpr bool usesTextTtf(int language, int kind) {
        if (kind == 1 || (language >= 0 && language < kMainLanguages)) {
            return std::find(kTtfMain.begin(), kTtfMain.end(), language) != kTtfMain.end();
        }
        return std::find(kTtfExtra.begin(), kTtfExtra.end(), language) != kTtfExtra.end();
    }
    static constexpr const char* fontName(int language, int kind) {
        return usesTextTtf(language, kind) ? "text.ttf" : "Arial";
    }
};
