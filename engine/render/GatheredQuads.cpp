#include "engine/render/GatheredQuads.h"

#include <algorithm>

namespace eng {

GatheredQuad* GatheredQuads::find(uint64_t place, uint64_t frame) {
    for (Kept& k : kept_)
        if (k.place == place) {
            k.frame = frame;
            return &k.quad;
        }
    if (!seenLately(place, frame) || !makeRoom(frame)) return nullptr;
    kept_.push_back(Kept{place, frame, {}});
    return &kept_.back().quad;
}

void GatheredQuads::clear() {
    kept_.clear();
    seenNow_.clear();
    seenBefore_.clear();
}

// Whether the copy was drawn at `place` in this frame or the one before; notes it if not.
bool GatheredQuads::seenLately(uint64_t place, uint64_t frame) {
    if (seenFrame_ != frame) {
        if (seenFrame_ + 1 == frame) {
            seenBefore_.swap(seenNow_);
        } else {
            seenBefore_.clear();
        }
        seenNow_.clear();
        seenFrame_ = frame;
    }
    auto in = [place](const std::vector<uint64_t>& places) {
        return std::find(places.begin(), places.end(), place) != places.end();
    };
    if (in(seenBefore_) || in(seenNow_)) return true;
    seenNow_.push_back(place);
    return false;
}

// When full, lets go of the copies not drawn in this frame or the one before; whether there is
// room then.
bool GatheredQuads::makeRoom(uint64_t frame) {
    if (kept_.size() < kMost) return true;
    for (size_t i = 0; i < kept_.size();) {
        if (kept_[i].frame + 1 >= frame) {
            ++i;
            continue;
        }
        std::swap(kept_[i], kept_.back());
        kept_.pop_back();
    }
    return kept_.size() < kMost;
}

}  // namespace eng
