#pragma once
#include <cstdint>
#include <vector>

#include <SDL_ttf.h>

#include "engine/core/Color.h"
#include "engine/core/Size.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"

namespace eng {

struct TextStyle {
    Color4B color = Color4B::WHITE;
    Color4B outlineColor = Color4B::BLACK;
    Color4B shadowColor = Color4B(0, 0, 0, 128);
    Size shadowOffset;  // points, y up; zero = no shadow
    bool shadow = false;
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
};

// Paints measured text into straight-alpha RGBA pixels (top row first). The picture holds the
// content box plus room for the shadow; `boxLeft`/`boxTop` say where the box starts in it.
class TextRasterizer {
public:
    struct Picture {
        int width = 0, height = 0;
        int boxLeft = 0, boxTop = 0;
        std::vector<uint8_t> rgba;
    };

    static Picture render(TTF_Font* font, const TextLayout& layout, const TextStyle& style, int boxWidth,
                          int boxHeight);

private:
    static void paintText(Picture& picture, TTF_Font* font, const TextLayout& layout, const TextStyle& style,
                          int left, int top, int boxWidth, int boxHeight);
    static void blit(Picture& picture, SDL_Surface* glyphs, int x, int y, const Color4B& color);
};

}  // namespace eng
