/*
 * A scene node that plays clips on a skeleton and draws its slots as textured quads. Each update
 * advances the playback state, applies slot changes at once and only marks the bone pose stale;
 * settle works the pose out when a draw or a bone lookup needs it. Methods that change tracks or
 * reset bones settle first, so the pose of the last step is not mixed with the change. Without
 * skeleton data the node stays valid but does nothing.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

uint8_t channel(float a, float b, float c) {
    // Clamped before the cast, because converting an out-of-range float to uint8_t is undefined. A
    // product of 0.5 gives 127.5 + 0.5 = 128.
    float v = a * b * c;
    return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f);
}

// Maps the picture's content box onto the attachment's rectangle in bone space.
AffineTransform attachmentTransform(const Attachment& a) {
    // The picture must not be null; drawSlot checks that. A 100 by 50 box on a 50 by 50 attachment
    // of scale 1 gives sx 0.5 and sy 1, and an empty side gives scale 0 instead of a division by
    // zero.
    Size box = a.picture->getContentSize();
    float sx = box.width > 0 ? a.width * a.scaleX / box.width : 0;
    float sy = box.height > 0 ? a.height * a.scaleY / box.height : 0;
    float radians = a.rotation * float(M_PI) / 180.0f;
    float cr = std::cos(radians), sr = std::sin(radians);
    AffineTransform place{cr * sx, sr * sx, -sr * sy, cr * sy, a.x, a.y};
    // The box is first moved so its middle is at the origin, which makes scale and rotation act
    // about the centre.
    return place * AffineTransform::translation(-box.width / 2, -box.height / 2);
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) { return makeRef<SkeletonAnimation>(data); }

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonFile,
                                                         const std::string& atlasFile, float scale) {
    return makeRef<SkeletonAnimation>(skeletonFile, atlasFile, scale);
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                     float scale) {
    return createWithJsonFile(skeletonFile, atlasFile, scale);
}

bool SkeletonAnimation::init() { return Node::init(); }

bool SkeletonAnimation::init(SkeletonData* data) {
    if (!Node::init()) return false;
    // Missing data still counts as success, so the caller gets a node; the other methods test
    // skeleton_ before using it.
    if (!data) {
        log("skeleton: no skeleton data; the node stays empty");
        return true;
    }
    skeleton_ = std::make_unique<Skeleton>(data);
    // Bones get valid world transforms here, so the set-up pose can be drawn before the first
    // update.
    skeleton_->updateWorldTransform();
    return true;
}

bool SkeletonAnimation::init(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    return init(SkeletonData::createFromFiles(skeletonFile, atlasFile, scale));
}

const SkeletonClip* SkeletonAnimation::findAnimation(const std::string& name) const {
    // With no skeleton this returns null without a log line; an unknown name is logged.
    if (!skeleton_) return nullptr;
    const SkeletonClip* clip = skeleton_->getData()->findAnimation(name);
    if (!clip) log("skeleton: no animation '%s'", name.c_str());
    return clip;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    // A stale pose has to be worked out while the old entry is still on its track; afterwards
    // applyBones would see the new clip instead.
    settle();
    const SkeletonClip* clip = findAnimation(name);
    return clip ? state_.setAnimation(trackIndex, clip, loop) : nullptr;
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    settle();
    const SkeletonClip* clip = findAnimation(name);
    return clip ? state_.addAnimation(trackIndex, clip, loop, delay) : nullptr;
}

bool SkeletonAnimation::setSkin(const std::string& skinName) {
    return skeleton_ && skeleton_->setSkin(skinName);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    return skeleton_ && skeleton_->setAttachment(slotName, attachmentName);
}

Slot* SkeletonAnimation::findSlot(const std::string& name) const {
    // The slot leads to its bone, so the pose is brought up to date before the slot is handed out.
    settle();
    return skeleton_ ? skeleton_->findSlot(name) : nullptr;
}

Bone* SkeletonAnimation::findBone(const std::string& name) const {
    // Changes a caller makes to the bone's local pose last until the first settle after the next
    // update, which resets every bone.
    settle();
    return skeleton_ ? skeleton_->findBone(name) : nullptr;
}

void SkeletonAnimation::setToSetupPose() {
    // Clears the stale mark first; otherwise the next draw would settle and pose the clips over
    // this reset.
    settle();
    if (!skeleton_) return;
    skeleton_->setToSetupPose();
    // Drawing reads world transforms, so the reset shows only once they are composed again.
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose() {
    settle();
    if (!skeleton_) return;
    skeleton_->setBonesToSetupPose();
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    // No settle is needed, as slots are not posed lazily. A later update may still overwrite what
    // the playing clips key.
    if (skeleton_) skeleton_->setSlotsToSetupPose();
}

void SkeletonAnimation::setTrackStartListener(TrackEntry* entry, TrackListener fn) {
    // Null is ignored here and in the three setters below, so the result of a failed setAnimation
    // can be passed straight in.
    if (entry) entry->setStartListener(std::move(fn));
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, TrackListener fn) {
    if (entry) entry->setCompleteListener(std::move(fn));
}

void SkeletonAnimation::setTrackEndListener(TrackEntry* entry, TrackListener fn) {
    if (entry) entry->setEndListener(std::move(fn));
}

void SkeletonAnimation::setTrackEventListener(TrackEntry* entry, TrackEventListener fn) {
    if (entry) entry->setEventListener(std::move(fn));
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    if (!skeleton_) return;
    RefPtr<SkeletonAnimation> keep(this);  // a listener may remove this node
    state_.update(dt);
    // Slots keep what a key set until another key changes it, so they follow every step; the
    // bones start from the set-up pose each time and wait until they are looked at.
    state_.applySlots(*skeleton_);
    poseStale_ = true;
    // Listeners run last, when the slots already show this step and the stale mark is set, so a
    // bone lookup inside one gives the pose of the new time.
    state_.drain();
}

void SkeletonAnimation::settle() const {
    if (!poseStale_ || !skeleton_) return;
    // Cleared once there is a skeleton to pose, so repeated lookups within a step cost nothing
    // more.
    poseStale_ = false;
    // The order matters: the reset removes what earlier clips left behind, the playing clips then
    // write local values, and the world transforms are composed from the result.
    skeleton_->setBonesToSetupPose();
    state_.applyBones(*skeleton_);
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& transform) {
    // An invisible node returns before settle, so it also skips the bone work.
    if (!skeleton_ || displayedOpacity_ == 0) return;
    settle();
    // Slots are submitted in list order, which is their drawing order.
    for (const Slot& slot : skeleton_->getSlots()) drawSlot(renderer, transform, slot);
}

void SkeletonAnimation::drawSlot(Renderer& renderer, const AffineTransform& transform, const Slot& slot) const {
    const Attachment* a = slot.getAttachment();
    if (!a || !a->picture || a->picture->getContentSize().width <= 0) return;
    // Read from right to left: picture box to bone space, bone to skeleton space, then the node's
    // transform.
    AffineTransform t = transform * slot.getBone()->getWorldTransform() * attachmentTransform(*a);
    Vertex corners[4];
    a->picture->makeQuad(t, corners);
    const Color4F& s = slot.getColor();
    const Color4F& c = a->color;
    // Each channel multiplies the node, slot and attachment colours. Node red 255 with slot and
    // attachment red at 0.5 gives 0.25 * 255 + 0.5, stored as 64.
    Color4B tint(channel(displayedColor_.r / 255.0f, s.r, c.r), channel(displayedColor_.g / 255.0f, s.g, c.g),
                 channel(displayedColor_.b / 255.0f, s.b, c.b), channel(displayedOpacity_ / 255.0f, s.a, c.a));
    // Alpha is tested after rounding, so a product too faint to reach 1 is skipped as well.
    if (tint.a == 0) return;
    for (Vertex& v : corners) v.color = tint;
    renderer.drawQuad(a->picture->getTexture(), corners);
}

}  // namespace eng
