#pragma once
#include <map>
#include <string>

#include "engine/anim/Animation.h"

namespace eng {

// Animations by name, so one screen builds them and others play them.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    // Replaces any animation of that name.
    void addAnimation(Animation* animation, const std::string& name);
    // The animation of that name, or nullptr.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations() { animations_.clear(); }

private:
    std::map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace eng
