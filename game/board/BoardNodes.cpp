#include "game/board/BoardNodes.h"

#include "engine/core/Action.h"
#include "engine/core/Node.h"
#include "engine/storage/FileUtils.h"

eng::Action* BoardNodes::endless(eng::FiniteTimeAction* action) {
    (void)action;
    return nullptr;
}

eng::SkeletonAnimation* BoardNodes::skeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    (void)skeletonFile;
    (void)atlasFile;
    (void)scale;
    return nullptr;
}

void BoardNodes::setAnimation(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    (void)skeleton;
    (void)name;
    (void)loop;
}

void BoardNodes::queueAnimation(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    (void)skeleton;
    (void)name;
    (void)loop;
}

void BoardNodes::setToSetupPose(eng::SkeletonAnimation* skeleton) { (void)skeleton; }

eng::Node* BoardNodes::asNode(eng::SkeletonAnimation* skeleton) {
    (void)skeleton;
    return nullptr;
}

eng::ParticleSystem* BoardNodes::particle(const eng::ValueMap& dictionary) {
    (void)dictionary;
    return nullptr;
}

eng::Node* BoardNodes::asNode(eng::ParticleSystem* particle) {
    (void)particle;
    return nullptr;
}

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
