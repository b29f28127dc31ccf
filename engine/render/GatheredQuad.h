#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/PixelRows.h"

namespace eng {

// The texels a turned or scaled quad showed, row by row, as SoftwareBlitter found them: the
// same quad drawn again (a sprite standing still) blends them without finding each texel
// again. Filled and used only by SoftwareBlitter::draw, and only for the same pixels of the
// target drawn on (the clip within it), the same part of the same source and the same corners;
// whoever keeps one keeps it no longer than the source's pixels stay as they were.
struct GatheredQuad {
    // Beyond this many texels (a 256 x 256 copy) a quad is not kept: a turned background would take megabytes.
    static constexpr size_t kMostTexels = size_t(1) << 16;

    // What the texels were found for.
    struct Key {
        PixelBox area;  // the clip within the target
        const uint32_t* source = nullptr;
        int sourcePitch = 0;
        PixelBox texels;  // the part read, within the source
        double corners[12] = {};

        bool operator==(const Key&) const = default;
    };
    // One target row's run of pixels and where its texels start in `texels`.
    struct Row {
        int y, from, count;
        size_t at;
    };

    Key key;
    bool valid = false;
    bool tooLarge = false;  // the quad of `key` would pass kMostTexels: it is drawn without keeping any
    std::vector<Row> rows;
    std::vector<uint32_t> texels;
};

}  // namespace eng
