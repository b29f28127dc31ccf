#pragma once
#include <string>
#include <vector>

#include <SDL_ttf.h>

namespace eng {

// Text broken into lines and measured with the font's own metrics: explicit newlines always
// break; with a maximum width, lines also break between words, and inside a word that is wider
// than the line on its own. Sizes are in pixels and include the outline on both sides.
class TextLayout {
public:
    struct Line {
        std::string text;
        int width = 0;
    };

    static TextLayout measure(TTF_Font* font, const std::string& text, int maxWidth, int outline);

    std::vector<Line> lines;
    int width = 0;       // widest line
    int height = 0;      // first line's height plus a line skip per further line
    int lineSkip = 0;
    int outline = 0;

private:
    static int widthOf(TTF_Font* font, const std::string& text);
    void addParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth);
    void addBrokenWord(TTF_Font* font, const std::string& word, int maxWidth, std::string& line);
};

}  // namespace eng
