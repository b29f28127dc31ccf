#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Node.h"

namespace eng {

// A node that plays a skeleton: its attachments' pictures placed on its bones (no mesh
// deformation), posed by the animations of its tracks. The skeleton's origin is the node's
// position. Made from missing or damaged files it is an empty node: it draws nothing and
// every animation call answers null or false.
class SkeletonAnimation : public Node {
public:
    static SkeletonAnimation* createWithData(SkeletonData* data);
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                 float scale = 1);
    static SkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                             float scale = 1);

    bool init() override;
    bool init(SkeletonData* data);
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    bool isEmpty() const { return !skeleton_; }
    SkeletonData* getSkeletonData() const { return skeleton_ ? skeleton_->getData() : nullptr; }
    Skeleton* getSkeleton() const {
        settle();
        return skeleton_.get();
    }
    AnimationState* getState() {
        settle();
        return &state_;
    }

    // --- tracks ---
    // An unknown animation name logs and returns null, leaving the track as it was.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int trackIndex = 0) const {
        settle();
        return state_.getCurrent(trackIndex);
    }
    void clearTracks() {
        settle();
        state_.clearTracks();
    }
    void clearTrack(int trackIndex = 0) {
        settle();
        state_.clearTrack(trackIndex);
    }
    void setTimeScale(float scale) { state_.setTimeScale(scale); }
    float getTimeScale() const { return state_.getTimeScale(); }

    // --- look ---
    bool setSkin(const std::string& skinName);
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    Slot* findSlot(const std::string& name) const;
    Bone* findBone(const std::string& name) const;
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // --- listeners: for every entry, or for one ---
    void setStartListener(TrackListener fn) { state_.setStartListener(std::move(fn)); }
    void setCompleteListener(TrackListener fn) { state_.setCompleteListener(std::move(fn)); }
    void setEndListener(TrackListener fn) { state_.setEndListener(std::move(fn)); }
    void setEventListener(TrackEventListener fn) { state_.setEventListener(std::move(fn)); }
    void setTrackStartListener(TrackEntry* entry, TrackListener fn);
    void setTrackCompleteListener(TrackEntry* entry, TrackListener fn);
    void setTrackEndListener(TrackEntry* entry, TrackListener fn);
    void setTrackEventListener(TrackEntry* entry, TrackEventListener fn);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    const SkeletonClip* findAnimation(const std::string& name) const;
    void drawSlot(Renderer& renderer, const AffineTransform& transform, const Slot& slot) const;
    // The bones' pose of the last update, worked out when first looked at or before anything
    // changes the tracks: a skeleton nobody draws (headless, hidden) costs no posing.
    void settle() const;

    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
    mutable bool poseStale_ = false;
};

}  // namespace eng
