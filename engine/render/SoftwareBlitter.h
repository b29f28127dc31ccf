#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/render/PixelRows.h"
#include "engine/render/Renderer.h"

namespace eng {

struct GatheredQuad;
class RunLengthPicture;

// One part of a picture on a parallelogram of the target (turned, scaled, mirrored or
// skewed), given by a corner and its two neighbours; the fourth corner lies opposite the first
// and shows the texel place the other three imply. Places are in target pixels with the origin
// at the top-left, texel places in the source's pixels (a texel's centre at +0.5).
struct PictureQuad {
    struct Corner {
        double x = 0, y = 0;  // on the target
        double u = 0, v = 0;  // on the picture
    };
    Corner corners[3];
    PixelBox texels;  // the only texels read (one frame of a sheet); a texel place outside takes the nearest inside
    Color4B tint;     // multiplies each texel, alpha included
    BlendMode blend = BlendMode::Alpha;
};

// Draws pictures straight into a target in memory, clipped: each target pixel whose centre
// falls inside the quad shows the nearest texel to where that centre lands on the picture,
// tinted, blended with straight alpha (Alpha: over what is there; Additive: added, the
// target's alpha kept), as SDL's software renderer blends.
class SoftwareBlitter {
public:
    // Nothing outside `clip` (or outside the target) changes; a quad of no area draws nothing.
    // `coded`, when given, is the part `quad.texels` coded as runs: rows of a copy tinted in
    // alpha at most that shows the part's rows at their own width are drawn from it (the same
    // pixels, faster). `gathered`, when given, keeps the texels a turned or scaled quad shows;
    // drawn again the same (the same clip on a target of the same size, the same source, part
    // and corners; any tint or blend), the quad blends the kept texels (the same pixels, faster).
    static void draw(const PixelRows& target, const PixelBox& clip, const PixelRows& source, const PictureQuad& quad,
                     const RunLengthPicture* coded = nullptr, GatheredQuad* gathered = nullptr);

    // Texels tinted only in alpha (faded to `alpha`) over pixels as `draw` blends them with
    // BlendMode::Alpha.
    static void blendRow(uint32_t* out, const uint32_t* texels, int n, uint8_t alpha = 255);
    // The same for opaque texels only, faster: every pixel takes the same share of the texel.
    static void fadeOpaqueRow(uint32_t* out, const uint32_t* texels, int n, uint8_t alpha);
};

}  // namespace eng
