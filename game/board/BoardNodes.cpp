/*
 * Wraps engine calls so that the board can build and drive actions, skeletons, particles, labels
 * and layouts by name. The class keeps no state, and a null made by one call can mostly be passed
 * straight into the next, which then does nothing.
 */
#include "game/board/BoardNodes.h"

#include "engine/core/Action.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/render/LabelAtlas.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Timeline.h"
#include "game/common/GameLayout.h"
#include "game/common/LoadSkeleton.h"
#include "game/common/NameTable.h"

// Passing null through lets a caller nest the creation of the inner action without checking it
// first.
eng::Action* BoardNodes::endless(eng::ActionInterval* action) {
    return action ? eng::RepeatForever::create(action) : nullptr;
}

// Skeleton data comes through the shared cache, so forty rescue targets read their files once.
eng::SkeletonAnimation* BoardNodes::skeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    eng::SkeletonData* data = LoadSkeleton::getInstance()->getSkeletonData("", skeletonFile, atlasFile);
    // Without data an empty skeleton comes back rather than null, so there is still a node to
    // place; the isEmpty tests below keep animations off it.
    eng::SkeletonAnimation* skeleton =
        data ? eng::SkeletonAnimation::createWithData(data) : eng::makeRef<eng::SkeletonAnimation>();
    if (skeleton && scale != 1) skeleton->setScale(scale);
    return skeleton;
}

void BoardNodes::setAnimation(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    // Setting replaces what plays on track 0, while queueAnimation waits for it on the same track.
    if (skeleton && !skeleton->isEmpty()) skeleton->setAnimation(0, name, loop);
}

void BoardNodes::queueAnimation(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    if (skeleton && !skeleton->isEmpty()) skeleton->addAnimation(0, name, loop);
}

void BoardNodes::setToSetupPose(eng::SkeletonAnimation* skeleton) {
    if (skeleton) skeleton->setToSetupPose();
}

// The header only forward-declares the type, so the conversion to its base has to be made here,
// where the full type is known.
eng::Node* BoardNodes::asNode(eng::SkeletonAnimation* skeleton) { return skeleton; }

eng::ParticleSystem* BoardNodes::particle(const eng::ValueMap& dictionary) {
    eng::ParticleSystem* system = eng::ParticleSystem::create(dictionary);
    if (!system) return nullptr;
    system->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    // The system leaves its parent when its particles end, so a kept pointer must not be relied on
    // after that.
    system->setAutoRemoveOnFinish(true);
    return system;
}

eng::Node* BoardNodes::asNode(eng::ParticleSystem* particle) { return particle; }

eng::ValueMap BoardNodes::readDictionary(const std::string& plist) {
    return eng::FileUtils::getInstance()->getValueMapFromFile(plist);
}

eng::Node* BoardNodes::numberLabel(const std::string& text, const std::string& sheet, int width, int height, char first) {
    return eng::LabelAtlas::create(text, sheet, width, height, first);
}

void BoardNodes::setLabelText(eng::Node* label, const std::string& text) {
    // The cast gives null for a null label or another kind of node, and the text is then ignored.
    if (auto* atlas = dynamic_cast<eng::LabelAtlas*>(label)) atlas->setString(text);
}

eng::Node* BoardNodes::layout(const std::string& name) { return name.empty() ? nullptr : createLayoutNode(name); }

eng::Timeline* BoardNodes::timeline(const std::string& name) {
    return name.empty() ? nullptr : createLayoutTimeline(name);
}

void BoardNodes::playTimeline(eng::Node* node, eng::Timeline* timeline, int from, int to, bool loop) {
    if (!node || !timeline) return;
    // A timeline already running on this node is not run a second time; only its playing position
    // moves.
    if (timeline->getTarget() != node) node->runAction(timeline);
    // A negative `to` means no end frame was chosen, so only the start is passed on.
    if (to < 0) timeline->gotoFrameAndPlay(from, loop);
    else timeline->gotoFrameAndPlay(from, to, loop);
}

std::string BoardNodes::uiName(int slot) { return getUiName(slot); }

// The parent must not be null. When the layout is missing, `timeline` is left as the caller set
// it.
eng::Node* BoardNodes::heldLayout(eng::Node* parent, int slot, eng::Timeline*& timeline) {
    const std::string file = uiName(slot);
    eng::Node* node = layout(file);
    if (!node) return nullptr;
    parent->addChild(node, 1000);
    // The class name is needed because the parameter hides the method of the same name.
    timeline = BoardNodes::timeline(file);
    playTimeline(node, timeline, 0, 0, false);
    return node;
}
