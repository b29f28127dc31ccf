#pragma once
#include <array>

#include "engine/core/Vec2.h"

// Sprite-frame names that several board operations share; every other picture name of the
// board is written where it is used.
inline constexpr char bubbleFrameFormat[] = "bubble_%d.png";
inline constexpr char bubbleNewFrameFormat[] = "bubble_%d_new.png";
inline constexpr char colourBubbleFrame[] = "caihong1.png";
inline constexpr char fireballBubbleFrame[] = "fireball_bubble.png";
inline constexpr char emptyBubbleFrame[] = "bubble_empty.png";
inline constexpr char leafClosedFrame[] = "bubble_leaf_close.png";
inline constexpr char redBubbleFrame[] = "bubbleRed.png";
inline constexpr char greenBubbleFrame[] = "bubbleGreen.png";
inline constexpr char yellowBubbleFrame[] = "bubbleYellow.png";
inline constexpr char glassBubbleFrame[] = "bubble_glass.png";
inline constexpr char blueBubbleFrame[] = "bubbleBlue.png";
inline constexpr char smokeBubbleFrame[] = "bubble_smoke.png";
inline constexpr char cannonBackFrame[] = "bubble_cannon_back.png";
inline constexpr char giftBagFrame[] = "bubble_gift_bag.png";
inline constexpr char leafOpenFrame[] = "bubble_leaf_open.png";

struct Vec3Constant {
    float x, y, z;
};
inline constexpr Vec3Constant boardVec3Zero{0, 0, 0};
inline constexpr Vec3Constant boardVec3Soft{0.1f, 0.5f, 0.5f};

// Three point tables laid out one after the other (1,741 points): 46 points and 4 zero
// points, one point per level (800 and 40 zero points), and 851 points.
class BoardPaths {
public:
    static constexpr int kPointsA = 50;
    static constexpr int kPointsB = 840;
    static constexpr int kPointsC = 851;
    static const std::array<eng::Vec2, kPointsA + kPointsB + kPointsC>& all();
    static const eng::Vec2* pathPointsA() { return all().data(); }
    static const eng::Vec2* pathPointsB() { return all().data() + kPointsA; }
    static const eng::Vec2* pathPointsC() { return all().data() + kPointsA + kPointsB; }
};
