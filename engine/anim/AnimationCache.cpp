/*
 * Keeps one lazily built, shared map of named animations, each held by a RefPtr; lookups hand out
 * raw pointers, so a caller that may outlast the entry needs its own reference.
 */
#include "engine/anim/AnimationCache.h"

#include "engine/platform/Log.h"

namespace eng {
namespace {
AnimationCache* gAnimationCache = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    if (!gAnimationCache) gAnimationCache = new AnimationCache();
    return gAnimationCache;
}

void AnimationCache::destroyInstance() {
    delete gAnimationCache;
    gAnimationCache = nullptr;
}

// Null is turned away here, so a name that is found yields a real animation.
void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    if (it != animations_.end()) return it->second.get();
    log("animation cache: no animation named '%s'", name.c_str());
    return nullptr;
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

}  // namespace eng
