/*
 * Turns a frame order into an animation: small helpers list the frame numbers, and registerFrames
 * fetches those frames, builds a single-play animation and caches it under the given name. The add
 * functions differ only in the order they pass on. framesOrWait goes one step further and returns
 * an action ready to run.
 */
#include "game/common/AnimationFactory.h"

#include "engine/anim/Animate.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCache.h"
#include "engine/core/actions/DelayTime.h"
#include "game/common/SpriteFactory.h"

namespace {

eng::Animation* registerFrames(const std::string& prefix, const std::vector<int>& numbers, float delay,
                               const std::string& name) {
    std::vector<eng::SpriteFrame*> frames;
    for (int n : numbers) {
        frames.push_back(getNumberedSpriteFrame(prefix, n));
    }
    eng::Animation* animation = eng::Animation::createWithSpriteFrames(frames, delay, 1);
    eng::AnimationCache::getInstance()->addAnimation(animation, name);
    return animation;
}

}  // namespace

std::vector<int> rotatedFrameNumbers(int count, int start) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        // The remainder takes the sign of start, so a negative one is lifted by count before the
        // shift to 1-based numbers: count 5 and start -2 give 4, 5, 1, 2, 3. A count of 0 never
        // reaches the division.
        int n = (start + i) % count;
        numbers.push_back((n < 0 ? n + count : n) + 1);
    }
    return numbers;
}

std::vector<int> reverseFrameNumbers(int count) {
    std::vector<int> numbers;
    for (int n = count; n >= 1; --n) {
        numbers.push_back(n);
    }
    return numbers;
}

std::vector<int> pingPongFrameNumbers(int count) {
    std::vector<int> numbers = rotatedFrameNumbers(count, 0);
    // Both end frames are left out of the way back, so a repeated run does not show them twice in
    // a row: 4 gives 1, 2, 3, 4, 3, 2. Counts of 1 and 2 add nothing.
    for (int n = count - 1; n >= 2; --n) {
        numbers.push_back(n);
    }
    return numbers;
}

eng::Animation* addAnimation(const std::string& prefix, int count, float delay, const std::string& name, int start) {
    return registerFrames(prefix, rotatedFrameNumbers(count, start), delay, name);
}

eng::Animation* addForwardAnimation(const std::string& prefix, int count, float delay, const std::string& name) {
    return registerFrames(prefix, rotatedFrameNumbers(count, 0), delay, name);
}

eng::Animation* addReverseAnimation(const std::string& prefix, int count, float delay, const std::string& name) {
    return registerFrames(prefix, reverseFrameNumbers(count), delay, name);
}

eng::Animation* addPingPongAnimation(const std::string& prefix, int count, float delay, const std::string& name) {
    return registerFrames(prefix, pingPongFrameNumbers(count), delay, name);
}

eng::Animation* addPingPongAnimation2(const std::string& prefix, int count, float delay, const std::string& name) {
    return addPingPongAnimation(prefix, count, delay, name);
}

eng::FiniteTimeAction* framesOrWait(const std::string& prefix, int count, float delay) {
    // The prefix doubles as the cache name, and each call registers the animation again.
    eng::Animation* animation = addAnimation(prefix, count, delay, prefix, 0);
    if (animation && !animation->getFrames().empty()) return eng::Animate::create(animation);
    return eng::DelayTime::create(static_cast<float>(count) * delay);
}
