#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/PixelRows.h"

namespace eng {

// One part of a picture coded once, row by row, for untinted copies whose rows are the part's
// rows at their own width: long runs of clear texels are skipped, long opaque runs copied, and
// the rest (soft edges, glass) blended four pixels at a time, each pixel chosen by its alpha.
// A clear texel leaves the pixel and an opaque one replaces it; the rest blend as:
enum class RunBlend {
    // SDL's run-length blit: each colour (s * a + d * (256 - a)) / 256 cut towards zero, alpha full.
    LikeSdlRuns,
    // SoftwareBlitter's: straight alpha rounded to nearest, alpha a + d * (1 - a).
    LikeBlitter,
};

class RunLengthPicture {
public:
    RunLengthPicture() = default;
    // The part's pixels (ARGB, as PixelRows): copied, the source is not kept.
    explicit RunLengthPicture(const PixelRows& part);

    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the part with its top-left texel on target pixel (x, y); nothing outside `clip`
    // (or the target) changes.
    void draw(const PixelRows& target, const PixelBox& clip, int x, int y, RunBlend blend = RunBlend::LikeSdlRuns) const;
    // Texels [from, to) of one row (all within the part) onto out[0] .. out[to - from - 1];
    // with LikeBlitter, faded to `alpha` as SoftwareBlitter fades.
    void drawRow(uint32_t* out, int row, int from, int to, RunBlend blend, uint8_t alpha = 255) const;

private:
    enum class Kind : uint8_t { Opaque, Mixed };
    struct Run {
        uint32_t texel;  // index of its first texel in `texels_`
        int x, count;  // its place in the row and its length
        Kind kind;
    };
    void codeRow(const uint32_t* row);
    // Rows first .. first + rows - 1 (texels [from, to) of each) onto rows `pitch` apart from `out`.
    template <bool kWhole>
    void paintRows(uint32_t* out, size_t pitch, int first, int rows, int from, int to, RunBlend blend, uint8_t alpha) const;

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> texels_;
    std::vector<Run> runs_;
    std::vector<uint32_t> rowStarts_;  // row r's runs are [rowStarts_[r], rowStarts_[r + 1])
};

}  // namespace eng
