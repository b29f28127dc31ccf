/*
 * Makes sprites, skeletons and particle systems for the level scene and finds nodes in its
 * layouts, absorbing missing assets on the way. The sprite and skeleton makers fall back to an
 * empty node, while the particle makers and the node lookup can return null. The helpers that act
 * on a node accept null, so a lookup's result can go straight into them. No state is kept here;
 * sprite frames live in the engine's shared cache.
 */
#include "game/level/LevelNodes.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/NodeSearch.h"
#include "game/common/LoadSkeleton.h"

// Frames of this sheet must be in the cache before spriteFromFrame can find them, which is why
// PropLayer::init calls this ahead of its layout work.
void LevelNodes::loadLevelSheet() { eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("level_hud.plist"); }

int LevelNodes::clampLevelIndex(int levelIndex) {
    if (levelIndex >= 0 && levelIndex <= kLastLevelIndex) {
        return levelIndex;
    }
    // For example, -3 becomes 0 and 900 becomes 839.
    int clamped = levelIndex < 0 ? 0 : kLastLevelIndex;
    eng::log("stored level %d is outside the level table; the level scene plays level %d", levelIndex, clamped);
    return clamped;
}

eng::Sprite* LevelNodes::spriteFromFile(const std::string& file) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    return sprite ? sprite : eng::Sprite::create();
}

eng::Sprite* LevelNodes::spriteFromFrame(const std::string& frame) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : eng::Sprite::create();
}

eng::ParticleSystem* LevelNodes::particle(const std::string& plist) { return eng::ParticleSystem::create(plist); }

eng::ParticleSystem* LevelNodes::particleFrom(const eng::ValueMap& dictionary) {
    // An empty dictionary, as left by a missing definition file, never reaches the engine and
    // gives null.
    eng::ParticleSystem* system = dictionary.empty() ? nullptr : eng::ParticleSystem::create(dictionary);
    if (system) {
        system->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The system leaves its parent when its particles end, so a plain pointer to it must not
        // be used after that.
        system->setAutoRemoveOnFinish(true);
    }
    return system;
}

eng::SkeletonAnimation* LevelNodes::skeleton(const std::string& skeletonFile, const std::string& atlasFile,
                                             float scale) {
    // Missing data still yields a node, one without a skeleton, which can be placed and scaled
    // like a real one; setAnimation then skips it through isEmpty.
    eng::SkeletonData* data = LoadSkeleton::getInstance()->getSkeletonData("", skeletonFile, atlasFile);
    eng::SkeletonAnimation* node =
        data ? eng::SkeletonAnimation::createWithData(data) : eng::makeRef<eng::SkeletonAnimation>();
    if (node && scale != 1) {
        node->setScale(scale);
    }
    return node;
}

void LevelNodes::setAnimation(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    if (skeleton && !skeleton->isEmpty()) {
        skeleton->setAnimation(0, name, loop);
    }
}

void LevelNodes::show(eng::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

eng::Node* LevelNodes::below(eng::Node* root, const std::string& name) {
    // An empty name counts as not found. The log line needs the root's own name, so a null root
    // returns null without one. The child templates cast this result, so a node of another type
    // also comes back as null, but with no log line.
    eng::Node* node = root && !name.empty() ? eng::seekByPath(root, name) : nullptr;
    if (root && !node) {
        eng::log("layout: no child named '%s' below '%s'", name.c_str(), root->getName().c_str());
    }
    return node;
}
