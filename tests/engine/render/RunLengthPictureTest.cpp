/*
 * Compares a run-length coded picture, texel for texel, with SDL's own run-length blit, then
 * checks what it reads from its source and how it treats empty input. Pictures and backdrops come
 * from seeded generators, so a failure can be repeated from the size, seed and placement it
 * prints. Both sides draw onto equal copies of one backdrop, and the results must match exactly,
 * alpha included.
 */
#include "engine/render/RunLengthPicture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

using eng::PixelBox;
using eng::PixelRows;
using eng::RunLengthPicture;

namespace {

// Rows of texels in runs of every kind and length: clear, opaque, faint, half, and alphas
// changing from texel to texel, with edges of 1 to 40 texels.
std::vector<uint32_t> picture(int w, int h, unsigned seed) {
    // The standard fixes this generator's output, and plain remainders are used below, so a seed
    // gives the same picture with every library.
    std::mt19937 random(seed);
    std::vector<uint32_t> texels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w;) {
            int length = 1 + int(random() % 40), kind = int(random() % 5);
            // The inner loop also moves x, which is why the outer one has no step. A run is cut at
            // the row's end and never wraps into the next.
            for (int i = 0; i < length && x < w; ++i, ++x) {
                // Kind 2 picks a new alpha from 1 to 254 for each texel; the other kinds hold one
                // alpha for the whole run.
                uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : kind == 2 ? 1 + random() % 254 : kind == 3 ? 128 : 254;
                texels[size_t(y) * size_t(w) + size_t(x)] = alpha << 24 | (random() & 0xFFFFFFu);
            }
        }
    }
    return texels;
}

std::vector<uint32_t> backdrop(int w, int h) {
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    std::mt19937 random(7);
    for (uint32_t& p : pixels) p = random();  // any alpha, as a render target may hold
    return pixels;
}

// The surface borrows the vector's memory, so the vector must outlive it and must not be resized
// meanwhile. The format matches texels packed with alpha in the top byte.
SDL_Surface* surfaceOf(std::vector<uint32_t>& pixels, int w, int h) {
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
}

// What SDL's run-length blit draws for the same copy.
std::vector<uint32_t> drawnBySdl(std::vector<uint32_t> texels, int w, int h, std::vector<uint32_t> target, int tw, int th,
                                 const SDL_Rect& clip, int x, int y) {
    SDL_Surface* from = surfaceOf(texels, w, h);
    SDL_Surface* to = surfaceOf(target, tw, th);
    EXPECT_TRUE(from && to) << SDL_GetError();
    if (from && to) {
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(from, 1);
        SDL_SetClipRect(to, &clip);
        // SDL writes the clipped rectangle back into this, so it has to be a variable of its own.
        SDL_Rect place{x, y, w, h};
        EXPECT_EQ(SDL_BlitSurface(from, nullptr, to, &place), 0) << SDL_GetError();
        EXPECT_TRUE(SDL_HasSurfaceRLE(from));
    }
    // Freeing null is allowed, so this also serves when a surface could not be made. The blit
    // wrote straight into target, which stays valid afterwards.
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return target;
}

struct Placement {
    std::string name;
    int x, y;
    SDL_Rect clip;
};

constexpr int kTargetW = 90, kTargetH = 70;

// Positions are the picture's top-left corner in the target. At x -17 a picture 57 wide keeps 40
// columns, while one 3 wide vanishes altogether. The last case lies inside the target but ends
// left of column 80, where its clip begins.
const Placement kPlacements[] = {
    {"inside", 10, 8, {0, 0, kTargetW, kTargetH}},
    {"off the left and top", -17, -9, {0, 0, kTargetW, kTargetH}},
    {"off the right and bottom", 61, 50, {0, 0, kTargetW, kTargetH}},
    {"in a narrow clip", 3, 2, {20, 11, 13, 30}},
    {"clip cutting runs on one side", 5, 5, {0, 0, 31, kTargetH}},
    {"wholly off", 200, 5, {0, 0, kTargetW, kTargetH}},
    {"outside the clip", 10, 8, {80, 0, 10, kTargetH}},
};

TEST(RunLengthPicture, DrawsWhatSdlsRunLengthBlitDrawsPlacedAndClipped) {
    struct Size {
        int w, h;
    };
    for (Size size : {Size{57, 33}, Size{1, 5}, Size{3, 1}, Size{64, 64}})
        for (unsigned seed : {1u, 2u, 3u})
            for (const Placement& p : kPlacements) {
                std::vector<uint32_t> texels = picture(size.w, size.h, seed);
                std::vector<uint32_t> target = backdrop(kTargetW, kTargetH);
                // The target is passed by value, so SDL paints a copy and the coded picture below
                // starts from the same untouched backdrop.
                std::vector<uint32_t> want =
                    drawnBySdl(texels, size.w, size.h, target, kTargetW, kTargetH, p.clip, p.x, p.y);
                RunLengthPicture coded(PixelRows{texels.data(), size.w, size.h, size.w});
                coded.draw(PixelRows{target.data(), kTargetW, kTargetH, kTargetW},
                           PixelBox{p.clip.x, p.clip.y, p.clip.w, p.clip.h}, p.x, p.y);
                int wrong = 0;
                // Counts every differing pixel but describes only the first three, as the counter
                // rises on each mismatch.
                for (size_t i = 0; i < target.size(); ++i)
                    if (target[i] != want[i] && wrong++ < 3)
                        ADD_FAILURE() << size.w << "x" << size.h << " seed " << seed << " " << p.name << " at "
                                      << i % kTargetW << "," << i / kTargetW << ": " << std::hex << target[i] << " want "
                                      << want[i];
                EXPECT_EQ(wrong, 0) << size.w << "x" << size.h << " seed " << seed << " " << p.name;
            }
}

TEST(RunLengthPicture, ReadsOnlyThePartItWasMadeFromAndKeepsNoLinkToIt) {
    // A 6 x 4 part inside a wider sheet whose other texels are opaque magenta.
    std::vector<uint32_t> sheet(size_t(20) * 10, 0xFFFF00FFu);
    for (int y = 3; y < 7; ++y)
        for (int x = 5; x < 11; ++x) sheet[size_t(y) * 20 + size_t(x)] = x % 2 ? 0x80336699u : 0u;
    // Begins at row 3, column 5 of the sheet. The last number is the sheet's row length, 20, not
    // the part's width, 6; a wrong step would bring in magenta.
    RunLengthPicture coded(PixelRows{sheet.data() + 3 * 20 + 5, 6, 4, 20});
    std::fill(sheet.begin(), sheet.end(), 0xFF00FF00u);  // the picture keeps its own copy
    std::vector<uint32_t> target(size_t(8) * 6, 0xFF000000u);
    coded.draw(PixelRows{target.data(), 8, 6, 8}, PixelBox{0, 0, 8, 6}, 1, 1);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Turns a target column back into a sheet column: x 1 is column 5, odd and half clear,
            // while x 2 is column 6 and fully clear. The ring of one pixel around the part must
            // stay black.
            bool blended = x >= 1 && x < 7 && y >= 1 && y < 5 && (x - 1 + 5) % 2 == 1;
            // (0x33 * 0x80) >> 8 = 0x19, (0x66 * 0x80) >> 8 = 0x33, (0x99 * 0x80) >> 8 = 0x4c
            EXPECT_EQ(target[size_t(y) * 8 + size_t(x)], blended ? 0xFF19334Cu : 0xFF000000u) << x << "," << y;
        }
}

TEST(RunLengthPicture, AnEmptyPictureOrTargetDrawsNothing) {
    std::vector<uint32_t> target(16, 0x12345678u);
    RunLengthPicture none;
    none.draw(PixelRows{target.data(), 4, 4, 4}, PixelBox{0, 0, 4, 4}, 0, 0);
    // A size without pixels must count as empty and not be read.
    RunLengthPicture noPixels(PixelRows{nullptr, 4, 4, 4});
    noPixels.draw(PixelRows{target.data(), 4, 4, 4}, PixelBox{0, 0, 4, 4}, 0, 0);
    std::vector<uint32_t> texels(4, 0xFFFFFFFFu);
    RunLengthPicture some(PixelRows{texels.data(), 2, 2, 2});
    some.draw(PixelRows{nullptr, 4, 4, 4}, PixelBox{0, 0, 4, 4}, 0, 0);
    some.draw(PixelRows{target.data(), 4, 4, 4}, PixelBox{0, 0, 0, 4}, 0, 0);
    // Two texels wide at x -2, it ends exactly at the left edge, so not one column shows.
    some.draw(PixelRows{target.data(), 4, 4, 4}, PixelBox{0, 0, 4, 4}, -2, 0);
    // Still a valid int, but a row offset computed before clipping, such as 2147483000 * 4, would
    // not fit one.
    some.draw(PixelRows{target.data(), 4, 4, 4}, PixelBox{0, 0, 4, 4}, 2147483000, 2147483000);
    for (uint32_t p : target) EXPECT_EQ(p, 0x12345678u);
}

}  // namespace
