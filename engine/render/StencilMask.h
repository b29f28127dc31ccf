#pragma once
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Rect.h"

namespace eng {

class Node;

// Where a stencil tree lets drawing through, as canvas rectangles that do not overlap. A
// sprite of the stencil counts where its picture is more opaque than the threshold (0..1):
// its rows are cut into runs of such pixels, in up to kMaxBands bands, so a round picture
// gives a round hole with steps of a pixel or two. A sprite that is turned, or whose pixels
// cannot be read, counts with its whole rectangle; so does any other node with a size.
class StencilMask {
public:
    static constexpr int kMaxBands = 64;

    // The rectangles of the stencil, drawn with `world` as its parent's transform.
    static std::vector<Rect> coverage(const Node* stencil, const AffineTransform& world, float threshold);
    // The parts of `outer` that the rectangles leave free, also without overlaps.
    static std::vector<Rect> complement(const std::vector<Rect>& rects, const Rect& outer);
    // Rectangles made disjoint, covering the same area.
    static std::vector<Rect> disjoint(const std::vector<Rect>& rects);
    // Forgets the pictures read for masks (their pixels are kept by file name).
    static void purgeCache();
};

}  // namespace eng
