#pragma once
#include <string>
#include <vector>

namespace eng {
class Animation;
class FiniteTimeAction;
}

// Frame animations of numbered frames "<prefix><n>.png" (n from 1), registered in the
// engine's animation cache under a name and played later by it; each plays once.

// count frames numbered ((start + i) mod count) + 1: a start offset rotates the sequence.
eng::Animation* addAnimation(const std::string& prefix, int count, float delay, const std::string& name, int start);
eng::Animation* addForwardAnimation(const std::string& prefix, int count, float delay, const std::string& name);
eng::Animation* addReverseAnimation(const std::string& prefix, int count, float delay, const std::string& name);
// 1 .. count, then count - 1 down to 2.
eng::Animation* addPingPongAnimation(const std::string& prefix, int count, float delay, const std::string& name);
eng::Animation* addPingPongAnimation2(const std::string& prefix, int count, float delay, const std::string& name);

// The frames 1 .. count played once, or a wait of their length when the sheet lacks them, so
// a sequence keeps its timing either way.
eng::FiniteTimeAction* framesOrWait(const std::string& prefix, int count, float delay);

// The frame numbers of each order.
std::vector<int> rotatedFrameNumbers(int count, int start);
std::vector<int> reverseFrameNumbers(int count);
std::vector<int> pingPongFrameNumbers(int count);
