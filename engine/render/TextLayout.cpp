/*
 * Turns a string into measured lines: the text is cut at newlines, each paragraph is filled word
 * by word, and a word too wide for a line is cut between characters. Lines are collected with
 * width 0 and get their real width in a last pass, once all breaks are settled. While breaking,
 * the font measures the whole candidate line instead of adding up word widths, so the spaces
 * between words count too.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace eng {
namespace {

// Tells a character's byte count from its first byte: 0xE2 >> 4 is 0xE, so three bytes.
size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts alone
}

}  // namespace

int TextLayout::widthOf(TTF_Font* font, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

void TextLayout::addBrokenWord(TTF_Font* font, const std::string& word, int maxWidth, std::string& line) {
    // Only reached when the word alone is wider than a line: cut it between characters.
    for (size_t i = 0; i < word.size();) {
        // A sequence cut off by the end of the word takes just the bytes that are left.
        size_t n = std::min(utf8Length((unsigned char)word[i]), word.size() - i);
        std::string candidate = line + word.substr(i, n);
        // An empty line accepts its first character even if that is too wide, so no empty line is
        // pushed here.
        if (!line.empty() && widthOf(font, candidate) > maxWidth) {
            lines.push_back({line, 0});
            line = word.substr(i, n);
        } else {
            line = candidate;
        }
        i += n;
    }
}

void TextLayout::addParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth) {
    if (maxWidth <= 0) {
        lines.push_back({paragraph, 0});
        return;
    }
    std::string line;
    bool first = true;
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t space = paragraph.find(' ', start);
        if (space == std::string::npos) space = paragraph.size();
        std::string word = paragraph.substr(start, space - start);
        std::string candidate = first ? word : line + " " + word;
        if (widthOf(font, candidate) <= maxWidth) {
            line = candidate;
        } else {
            if (!first) lines.push_back({line, 0});
            line.clear();
            // The tail of a broken word stays in line, so the next word can still join it.
            if (widthOf(font, word) <= maxWidth) line = word;
            else addBrokenWord(font, word, maxWidth, line);
        }
        first = false;
        start = space + 1;
    }
    lines.push_back({line, 0});
}

TextLayout TextLayout::measure(TTF_Font* font, const std::string& text, int maxWidth, int outline) {
    TextLayout layout;
    if (!font) return layout;
    layout.outline = std::max(outline, 0);
    // With maxWidth 100 and outline 2, words get 96 pixels. The floor of 1 matters because 0 means
    // no wrapping.
    int inner = maxWidth > 0 ? std::max(1, maxWidth - 2 * layout.outline) : 0;
    size_t start = 0;
    // The <= gives empty text one empty line, so size() - 1 below cannot wrap around.
    while (start <= text.size()) {
        size_t newline = text.find('\n', start);
        if (newline == std::string::npos) newline = text.size();
        layout.addParagraph(font, text.substr(start, newline - start), inner);
        start = newline + 1;
    }
    for (Line& line : layout.lines) {
        line.width = widthOf(font, line.text) + 2 * layout.outline;
        layout.width = std::max(layout.width, line.width);
    }
    layout.lineSkip = TTF_FontLineSkip(font);
    layout.height = TTF_FontHeight(font) + layout.lineSkip * int(layout.lines.size() - 1) + 2 * layout.outline;
    if (text.empty()) layout.width = layout.height = 0;
    return layout;
}

}  // namespace eng
