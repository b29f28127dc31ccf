#pragma once
#include <string>

#include "engine/storage/Value.h"

namespace eng {
class Action;
class ActionInterval;
class Node;
class ParticleSystem;
class SkeletonAnimation;
class Timeline;
}  // namespace eng

// The engine pieces the board builds from names: endless actions, skeletons, particle
// systems from cached dictionaries, and layouts. Each gives null when the piece cannot be
// made, and every caller copes with that.
class BoardNodes {
public:
    static eng::Action* endless(eng::ActionInterval* action);
    static eng::SkeletonAnimation* skeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    static void setAnimation(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop);
    static void queueAnimation(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop);
    static void setToSetupPose(eng::SkeletonAnimation* skeleton);
    static eng::Node* asNode(eng::SkeletonAnimation* skeleton);
    // A self-removing particle system anchored at its centre.
    static eng::ParticleSystem* particle(const eng::ValueMap& dictionary);
    static eng::Node* asNode(eng::ParticleSystem* particle);
    static eng::ValueMap readDictionary(const std::string& plist);
    // A number label drawn from a character sheet of cells `width` x `height` from `first` on.
    static eng::Node* numberLabel(const std::string& text, const std::string& sheet, int width, int height, char first);
    static void setLabelText(eng::Node* label, const std::string& text);
    // The node tree of a layout file, and a timeline read from the same file.
    static eng::Node* layout(const std::string& name);
    static eng::Timeline* timeline(const std::string& name);
    // Runs the timeline on the node (once) and plays frames from..to.
    static void playTimeline(eng::Node* node, eng::Timeline* timeline, int from, int to, bool loop);
    static std::string uiName(int slot);
    // The layout of a name-table slot added to the parent at drawing order 1000, with its
    // timeline run on it and held at frame 0; null (and no timeline) when the file is missing.
    static eng::Node* heldLayout(eng::Node* parent, int slot, eng::Timeline*& timeline);
};
