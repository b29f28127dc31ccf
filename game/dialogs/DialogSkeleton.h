#pragma once
#include <string>

namespace eng {
class SkeletonAnimation;
}

// Skeletons of the level-flow screens, from the shared skeleton cache. Missing files give an
// empty skeleton node (it draws nothing), never null.
eng::SkeletonAnimation* makeDialogSkeleton(const std::string& skeletonFile, const std::string& atlasFile,
                                           float dataScale = 1);
// Plays (or, with queue, queues) an animation on a track; nothing for an empty skeleton.
void playSkeletonAnimation(eng::SkeletonAnimation* skeleton, int track, const std::string& name, bool loop,
                           bool queue = false);
