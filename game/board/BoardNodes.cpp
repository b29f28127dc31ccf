#include "game/board/BoardNodes.h"

#include "engine/core/Action.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/storage/FileUtils.h"

eng::Action* BoardNodes::endless(eng::ActionInterval* action) {
    return action ? eng::RepeatForever::create(action) : nullptr;
}

eng::SkeletonAnimation* BoardNodes::skeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    return eng::SkeletonAnimation::createWithFile(skeletonFile, atlasFile, scale);
}

void BoardNodes::setAnimation(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    if (skeleton && !skeleton->isEmpty()) skeleton->setAnimation(0, name, loop);
}

void BoardNodes::queueAnimation(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    if (skeleton && !skeleton->isEmpty()) skeleton->addAnimation(0, name, loop);
}

void BoardNodes::setToSetupPose(eng::SkeletonAnimation* skeleton) {
    if (skeleton) skeleton->setToSetupPose();
}

eng::Node* BoardNodes::asNode(eng::SkeletonAnimation* skeleton) { return skeleton; }

eng::ParticleSystem* BoardNodes::particle(const eng::ValueMap& dictionary) {
    eng::ParticleSystem* system = eng::ParticleSystem::create(dictionary);
    if (!system) return nullptr;
    system->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    system->setAutoRemoveOnFinish(true);
    return system;
}

eng::Node* BoardNodes::asNode(eng::ParticleSystem* particle) { return particle; }

eng::ValueMap BoardNodes::readDictionary(const std::string& plist) {
    return eng::FileUtils::getInstance()->getValueMapFromFile(plist);
}

eng::Node* BoardNodes::numberLabel(const std::string& text, const std::string& sheet, int width, int height, char first) {
    (void)text;
    (void)sheet;
    (void)width;
    (void)height;
    (void)first;
    return nullptr;
}

void BoardNodes::setLabelText(eng::Node* label, const std::string& text) {
    (void)label;
    (void)text;
}

eng::Node* BoardNodes::layout(const std::string& name) {
    (void)name;
    return nullptr;
}

eng::Timeline* BoardNodes::timeline(const std::string& name) {
    (void)name;
    return nullptr;
}

void BoardNodes::playTimeline(eng::Node* node, eng::Timeline* timeline, int from, int to, bool loop) {
    (void)node;
    (void)timeline;
    (void)from;
    (void)to;
    (void)loop;
}

std::string BoardNodes::uiName(int slot) {
    (void)slot;
    return "";
}
