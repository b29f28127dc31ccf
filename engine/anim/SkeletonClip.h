#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonEvent.h"
#include "engine/core/Color.h"

namespace eng {

class Skeleton;

// One named animation of a skeleton: keyed bone offsets, slot attachments and colours, and
// events at given times. Values between keys are interpolated linearly unless a key is
// "stepped" (it then holds until the next key). Bone keys are relative to the set-up pose:
// translation and rotation are added to it, scale multiplies it.
class SkeletonClip {
public:
    struct FloatKey { float time = 0; float value = 0; bool stepped = false; };
    struct PairKey { float time = 0; float x = 0, y = 0; bool stepped = false; };
    struct ColorKey { float time = 0; Color4F color; bool stepped = false; };
    struct AttachmentKey { float time = 0; std::string name; bool stepped = true; };  // "" hides
    struct BoneTimeline {
        int bone = 0;
        std::vector<PairKey> translate;
        std::vector<FloatKey> rotate;
        std::vector<PairKey> scale;
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<AttachmentKey> attachment;
        std::vector<ColorKey> color;
    };

    SkeletonClip(std::string name, float duration, std::vector<BoneTimeline> bones,
                 std::vector<SlotTimeline> slots, std::vector<SkeletonEvent> events);

    const std::string& getName() const { return name_; }
    float getDuration() const { return duration_; }
    const std::vector<SkeletonEvent>& getEvents() const { return events_; }

    // Poses the keyed bones and slots at `time` seconds (already wrapped or clamped by the
    // caller). Bones must have been put back to the set-up pose first.
    void apply(Skeleton& skeleton, float time) const;
    // The two halves of `apply`: bones and slots are keyed apart and never touch each other.
    void applyBones(Skeleton& skeleton, float time) const;
    void applySlots(Skeleton& skeleton, float time) const;

private:
    void applyBone(Skeleton& skeleton, const BoneTimeline& timeline, float time) const;
    void applySlot(Skeleton& skeleton, const SlotTimeline& timeline, float time) const;

    std::string name_;
    float duration_;
    std::vector<BoneTimeline> bones_;
    std::vector<SlotTimeline> slots_;
    std::vector<SkeletonEvent> events_;  // sorted by time
};

}  // namespace eng
