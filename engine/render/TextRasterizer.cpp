/*
 * Paints laid-out text into a pixel buffer that starts fully transparent. render() sizes the
 * picture for box and shadow, then runs paintText() once for the shadow, if there is one, and once
 * for the text, so the text lies on top. paintText() places each line and has the font library
 * draw it in white; blit() then takes the coverage of those glyphs and blends the wanted colour
 * into the picture, clipping at its edges.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

// For a box of 100 and a line of 60, CENTER gives 20 and RIGHT 40. A line wider than the box gives
// a negative x there, and blit() drops the pixels left of the picture.
int alignedX(TextHAlignment align, int boxWidth, int lineWidth) {
    switch (align) {
        case TextHAlignment::LEFT: return 0;
        case TextHAlignment::CENTER: return (boxWidth - lineWidth) / 2;
        case TextHAlignment::RIGHT: return boxWidth - lineWidth;
    }
    return 0;
}

int alignedY(TextVAlignment align, int boxHeight, int textHeight) {
    switch (align) {
        case TextVAlignment::TOP: return 0;
        case TextVAlignment::CENTER: return (boxHeight - textHeight) / 2;
        case TextVAlignment::BOTTOM: return boxHeight - textHeight;
    }
    return 0;
}

// Straight-alpha "over": src onto dst.
void blendPixel(uint8_t* dst, const Color4B& c, unsigned coverage) {
    // The glyph's coverage scales the colour's own alpha: full coverage of a colour with alpha 128
    // gives 128.
    unsigned sa = coverage * c.a / 255;
    if (sa == 0) return;
    unsigned da = dst[3];
    // Over an opaque pixel the result stays opaque: 128 + 255 * 127 / 255 = 255.
    unsigned outA = sa + da * (255 - sa) / 255;
    if (outA == 0) return;
    const uint8_t src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) dst[i] = uint8_t((src[i] * sa + dst[i] * da * (255 - sa) / 255) / outA);
    dst[3] = uint8_t(outA);
}

}  // namespace

// Takes over the glyph surface and frees it, so callers can pass a render result straight in.
// Null, as from a failed render, paints nothing.
void TextRasterizer::blit(Picture& picture, SDL_Surface* glyphs, int x, int y, const Color4B& color) {
    if (!glyphs) return;
    // Glyphs come out of the font library as ARGB; only their coverage (alpha) is used, the
    // colour is ours.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (!argb) return;
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        int py = y + row;
        if (py < 0 || py >= picture.height) continue;
        // Rows are found through pitch, since a surface row may be longer than its pixels.
        const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
        for (int col = 0; col < argb->w; ++col) {
            int px = x + col;
            if (px < 0 || px >= picture.width) continue;
            // ARGB8888 is a packed format, so alpha is the top eight bits of the value on either
            // byte order.
            unsigned coverage = (src[col] >> 24) & 0xff;
            blendPixel(&picture.rgba[(size_t(py) * picture.width + px) * 4], color, coverage);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

void TextRasterizer::paintText(Picture& picture, TTF_Font* font, const TextLayout& layout, const TextStyle& style,
                               int left, int top, int boxWidth, int boxHeight) {
    const SDL_Color white{255, 255, 255, 255};
    int o = layout.outline;
    int y = top + alignedY(style.vAlign, boxHeight, layout.height);
    for (const TextLayout::Line& line : layout.lines) {
        // An empty line paints nothing but still moves y down by a line skip.
        if (!line.text.empty()) {
            int x = left + alignedX(style.hAlign, boxWidth, line.width);
            if (o > 0) {
                // The outline goes first so that the fill covers its inner part. Its glyph surface
                // is larger by o on each side, which is why the fill is shifted by o. The font's
                // outline must be back at 0 before the fill is rendered.
                TTF_SetFontOutline(font, o);
                blit(picture, TTF_RenderUTF8_Blended(font, line.text.c_str(), white), x, y, style.outlineColor);
                TTF_SetFontOutline(font, 0);
            }
            blit(picture, TTF_RenderUTF8_Blended(font, line.text.c_str(), white), x + o, y + o, style.color);
        }
        y += layout.lineSkip;
    }
}

TextRasterizer::Picture TextRasterizer::render(TTF_Font* font, const TextLayout& layout, const TextStyle& style,
                                               int boxWidth, int boxHeight) {
    Picture picture;
    int sx = style.shadow ? int(std::lround(style.shadowOffset.width)) : 0;
    int sy = style.shadow ? int(std::lround(style.shadowOffset.height)) : 0;
    // An offset of (-3, 2) adds 3 columns and 2 rows: the box starts at (3, 2) and the shadow at
    // (0, 0).
    picture.width = boxWidth + std::abs(sx);
    picture.height = boxHeight + std::abs(sy);
    picture.boxLeft = sx < 0 ? -sx : 0;
    picture.boxTop = sy > 0 ? sy : 0;  // a shadow below the text (y up) needs room underneath
    // The sizes are set but rgba stays empty here.
    if (!font || picture.width <= 0 || picture.height <= 0) return picture;
    picture.rgba.assign(size_t(picture.width) * picture.height * 4, 0);
    if (style.shadow) {
        TextStyle shadow = style;
        // Outline and fill share one colour, so the shadow is a single-coloured shape of the
        // outlined text.
        shadow.color = shadow.outlineColor = style.shadowColor;
        paintText(picture, font, layout, shadow, picture.boxLeft + sx, picture.boxTop - sy, boxWidth, boxHeight);
    }
    paintText(picture, font, layout, style, picture.boxLeft, picture.boxTop, boxWidth, boxHeight);
    return picture;
}

}  // namespace eng
