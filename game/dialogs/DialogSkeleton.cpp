/*
 * Builds skeleton nodes from cached data and starts or queues their animations; missing data gives
 * an empty node, which playback skips.
 */
#include "game/dialogs/DialogSkeleton.h"

#include "engine/anim/SkeletonAnimation.h"
#include "game/common/LoadSkeleton.h"

eng::SkeletonAnimation* makeDialogSkeleton(const std::string& skeletonFile, const std::string& atlasFile,
                                           float dataScale) {
    eng::SkeletonData* data = LoadSkeleton::getInstance()->getSkeletonData("", skeletonFile, atlasFile);
    eng::SkeletonAnimation* skeleton =
        data ? eng::SkeletonAnimation::createWithData(data) : eng::makeRef<eng::SkeletonAnimation>();
    // The factor becomes the node's own scale, so a later setScale by the caller replaces it.
    if (skeleton && dataScale != 1) {
        skeleton->setScale(dataScale);
    }
    return skeleton;
}

void playSkeletonAnimation(eng::SkeletonAnimation* skeleton, int track, const std::string& name, bool loop,
                           bool queue) {
    if (!skeleton || skeleton->isEmpty()) {
        return;
    }
    // Queuing lets the track's current animation play out first, while setting replaces it at
    // once.
    if (queue) {
        skeleton->addAnimation(track, name, loop);
    } else {
        skeleton->setAnimation(track, name, loop);
    }
}
