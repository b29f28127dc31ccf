#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/GatheredQuad.h"

namespace eng {

// The kept texels of one picture's turned or scaled copies, found by a hash of where each is
// drawn. A copy is kept once it is drawn in one place two frames running, so a copy that moves
// every frame keeps nothing; copies not drawn in the last frame make room for new ones.
class GatheredQuads {
public:
    static constexpr size_t kMost = 64;

    // Where the copy drawn at `place` in frame `frame` keeps its texels; null while it has not
    // been drawn there in this frame or the one before, or when kMost copies drawn lately are
    // kept. Good until the next call.
    GatheredQuad* find(uint64_t place, uint64_t frame);
    // Lets everything go (the picture's pixels changed).
    void clear();

private:
    struct Kept {
        uint64_t place, frame;
        GatheredQuad quad;
    };
    bool seenLately(uint64_t place, uint64_t frame);
    bool makeRoom(uint64_t frame);

    std::vector<Kept> kept_;
    // Places of copies drawn once, this frame and the one before, not (yet) kept.
    std::vector<uint64_t> seenNow_, seenBefore_;
    uint64_t seenFrame_ = 0;
};

}  // namespace eng
