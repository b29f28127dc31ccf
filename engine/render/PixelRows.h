#pragma once
#include <cstdint>

namespace eng {

// 32-bit pixels, alpha in the top byte, then red, green, blue (SDL's ARGB8888), in rows
// `pitch` pixels apart. Not owned.
struct PixelRows {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// Whole pixels: [x, x + w) x [y, y + h).
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;

    bool operator==(const PixelBox&) const = default;
};

}  // namespace eng
