/*
 * Samples keyed values at a given time and writes them onto a skeleton's bones and slots. keyAt
 * picks the key in force in one list, and applyBone and applySlot use it for each channel,
 * blending towards the next key where there is one. The clip itself does not change while posing,
 * so one clip can pose several skeletons. A channel without keys leaves its bone or slot value as
 * it was.
 */
#include "engine/anim/SkeletonClip.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace eng {
namespace {

// The key in force at `time` and how far it is towards the next one (0 when it holds).
template <typename Key>
const Key* keyAt(const std::vector<Key>& keys, float time, const Key*& next, float& t) {
    next = nullptr;
    t = 0;
    if (keys.empty()) return nullptr;
    // The keys must be sorted by time. The search finds the first key strictly later than `time`,
    // so of several keys at the same time the last one wins. With keys at 0, 1 and 3 and time 1.5,
    // the key at 1 is in force and t is 0.5 / 2 = 0.25.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float value, const Key& key) { return value < key.time; });
    // Before the first key its value already applies, with no blending.
    if (after == keys.begin()) return &keys.front();
    const Key* key = &*(after - 1);
    if (after == keys.end() || key->stepped) return key;
    next = &*after;
    float span = next->time - key->time;
    t = span > 0 ? (time - key->time) / span : 0;
    return key;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

bool samplePair(const std::vector<SkeletonClip::PairKey>& keys, float time, float& x, float& y) {
    const SkeletonClip::PairKey* next;
    float t;
    const SkeletonClip::PairKey* key = keyAt(keys, time, next, t);
    if (!key) return false;
    x = next ? lerp(key->x, next->x, t) : key->x;
    y = next ? lerp(key->y, next->y, t) : key->y;
    return true;
}

}  // namespace

SkeletonClip::SkeletonClip(std::string name, float duration, std::vector<BoneTimeline> bones,
                           std::vector<SlotTimeline> slots, std::vector<SkeletonEvent> events)
    : name_(std::move(name)), duration_(duration), bones_(std::move(bones)), slots_(std::move(slots)),
      events_(std::move(events)) {
    // Stable, so events at the same time keep the order they were given in.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
}

void SkeletonClip::apply(Skeleton& skeleton, float time) const {
    applyBones(skeleton, time);
    applySlots(skeleton, time);
}

void SkeletonClip::applyBones(Skeleton& skeleton, float time) const {
    for (const BoneTimeline& timeline : bones_) applyBone(skeleton, timeline, time);
}

void SkeletonClip::applySlots(Skeleton& skeleton, float time) const {
    for (const SlotTimeline& timeline : slots_) applySlot(skeleton, timeline, time);
}

void SkeletonClip::applyBone(Skeleton& skeleton, const BoneTimeline& timeline, float time) const {
    Bone& bone = skeleton.getBones()[size_t(timeline.bone)];
    const BoneData& setup = bone.getData();
    float x, y;
    if (samplePair(timeline.translate, time, x, y)) {
        // Offsets start from the set-up value, not the current one, so posing repeatedly does not
        // add up.
        bone.setX(setup.x + x);
        bone.setY(setup.y + y);
    }
    if (samplePair(timeline.scale, time, x, y)) {
        bone.setScaleX(setup.scaleX * x);
        bone.setScaleY(setup.scaleY * y);
    }
    const FloatKey* next;
    float t;
    // Angles blend as plain numbers: from 350 to 10 the bone turns back through 180 instead of
    // going the short way.
    if (const FloatKey* key = keyAt(timeline.rotate, time, next, t))
        bone.setRotation(setup.rotation + (next ? lerp(key->value, next->value, t) : key->value));
}

void SkeletonClip::applySlot(Skeleton& skeleton, const SlotTimeline& timeline, float time) const {
    Slot& slot = skeleton.getSlots()[size_t(timeline.slot)];
    const AttachmentKey* nextAttachment;
    float t;
    if (const AttachmentKey* key = keyAt(timeline.attachment, time, nextAttachment, t)) {
        // Looked up only when it changes: a key holds for many steps.
        const Attachment* shown = slot.getAttachment();
        if (key->name.empty()) slot.setAttachment(nullptr);
        else if (!shown || shown->name != key->name) slot.setAttachment(skeleton.getAttachment(timeline.slot, key->name));
    }
    const ColorKey* next;
    if (const ColorKey* key = keyAt(timeline.color, time, next, t)) {
        if (!next) {
            slot.setColor(key->color);
        } else {
            const Color4F &a = key->color, &b = next->color;
            slot.setColor(Color4F(lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)));
        }
    }
}

}  // namespace eng
