/*
 * Collects small helpers that keep no state of their own: settings go to the engine's user
 * defaults, sprites are made from named sprite frames, and animations are built from numbered
 * frames and stored in the animation cache by name.
 */
#include "game/common/GameHelpers.h"

#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCache.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/UserDefault.h"

int getIntSetting(const std::string& key, int defaultValue) {
    return eng::UserDefault::getInstance()->getIntegerForKey(key, defaultValue);
}

int getIntSettingOrZero(const std::string& key) { return getIntSetting(key, 0); }

void setIntSetting(const std::string& key, int value) { eng::UserDefault::getInstance()->setIntegerForKey(key, value); }

void storeIntSetting(const std::string& key, int value) { setIntSetting(key, value); }

bool getBoolSetting(const std::string& key, int defaultValue) {
    // The default comes in as an int, and any nonzero value counts as true.
    return eng::UserDefault::getInstance()->getBoolForKey(key, defaultValue != 0);
}

void setBoolSetting(const std::string& key, bool flag) { eng::UserDefault::getInstance()->setBoolForKey(key, flag); }

void sendStatistics(const std::string& name) { (void)name; }

void playEffect(const std::string& name, int flag) {
    (void)name;
    (void)flag;
}

int getTimeStampSeconds() {
    std::tm t = eng::Clock::localTime();
    return static_cast<int>(static_cast<unsigned>((t.tm_year - 100) * 86400) * static_cast<unsigned>(t.tm_yday) +
                            static_cast<unsigned>(t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec));
}

int fillDistinctRandomValues(int* values, int count, int mod) {
    timeval now = eng::Clock::now();
    // Seeding from the clock in milliseconds restarts the rand() sequence for its other users too.
    std::srand(static_cast<unsigned>(now.tv_usec / 1000 + now.tv_sec * 1000));
    int last = 0;
    for (int i = 0; i < count; ++i) {
        for (;;) {
            last = std::rand();
            int v = mod == 0 ? last : last % mod;
            bool repeat = false;
            for (int j = 0; j < i; ++j) repeat = repeat || values[j] == v;
            // Zero is refused as well as repeats, so a positive mod leaves only 1 to mod - 1 to
            // choose from. It has to be greater than count, for example at least 6 for 5 values,
            // or the loop cannot finish.
            if (v != 0 && !repeat) {
                values[i] = v;
                break;
            }
        }
    }
    // This is the raw draw behind the last value, before any remainder is taken; it is 0 when
    // count is 0.
    return last;
}

eng::Sprite* addSpriteByCenter(eng::Node* parent, const std::string& frameName, const eng::Vec2& position) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    sprite->setPosition(position);
    // With a null parent the sprite is still returned, and the caller has to add it to a node.
    if (parent) parent->addChild(sprite);
    return sprite;
}

eng::SpriteFrame* getNumberedSpriteFrame(const std::string& prefix, int n) {
    char name[128];
    // The buffer holds 127 characters, so a longer prefix would be cut and name another frame.
    std::snprintf(name, sizeof name, "%s%d.png", prefix.c_str(), n);
    return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

eng::Animation* addAnimation(const std::string& prefix, int count, float delay, const std::string& name, int start) {
    std::vector<eng::SpriteFrame*> frames;
    // Frame names count from 1 while start counts from 0, and the order wraps: count 4 with start
    // 2 gives frames 3, 4, 1, 2.
    for (int i = 0; i < count; ++i) frames.push_back(getNumberedSpriteFrame(prefix, ((start + i) % count) + 1));
    eng::Animation* animation = eng::Animation::createWithSpriteFrames(frames, delay, 1);
    eng::AnimationCache::getInstance()->addAnimation(animation, name);
    return animation;
}
