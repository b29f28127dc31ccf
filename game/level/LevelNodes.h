#pragma once
#include <string>

#include "engine/storage/Value.h"
#include "game/common/NameTable.h"

namespace eng {
class Node;
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

// The pieces the level scene and its HUD build from names. A picture or skeleton that cannot
// be made gives an empty node of the same kind (with the engine's log line), so the scene's
// state stays whole when an asset is missing; a particle system that cannot be made is null.
class LevelNodes {
public:
    static constexpr int kLastLevelIndex = 839;

    // The level scene's sprite sheet; read once, later calls do nothing.
    static void loadLevelSheet();

    // A stored level index outside the level table, logged and brought into it.
    static int clampLevelIndex(int levelIndex);

    static eng::Sprite* spriteFromFile(const std::string& file);
    static eng::Sprite* spriteFromFrame(const std::string& frame);
    static eng::ParticleSystem* particle(const std::string& plist);
    // A self-removing system from a dictionary, anchored at its centre.
    static eng::ParticleSystem* particleFrom(const eng::ValueMap& dictionary);
    static eng::SkeletonAnimation* skeleton(const std::string& skeletonFile, const std::string& atlasFile,
                                            float scale = 1);
    static void setAnimation(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop);

    // A layout node by name-table entry strictly below root (a child may share its parent's
    // name), the shallowest first; null, with a log line, when root is null or it is absent.
    template <typename T = eng::Node>
    static T* child(eng::Node* root, int entry) {
        return dynamic_cast<T*>(below(root, getUiName(entry)));
    }
    template <typename T = eng::Node>
    static T* childNamed(eng::Node* root, const std::string& name) {
        return dynamic_cast<T*>(below(root, name));
    }
    static eng::Node* below(eng::Node* root, const std::string& name);
    static void show(eng::Node* node, bool shown);
};
