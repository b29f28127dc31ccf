/*
 * Turns the unwrapped playing time into a position in the animation: after 5 s of a 2 s clip, a
 * loop is at 1 and a one-shot at 2.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace eng {

TrackEntry::TrackEntry(int trackIndex, const SkeletonClip* animation, bool loop)
    : trackIndex_(trackIndex), animation_(animation), loop_(loop) {}

float TrackEntry::getAnimationTime() const {
    double duration = animation_->getDuration();
    // Without this, fmod by zero would give NaN for a loop.
    if (duration <= 0) return 0;
    if (!loop_) return float(std::min(trackTime_, duration));
    return float(std::fmod(trackTime_, duration));
}

}  // namespace eng
