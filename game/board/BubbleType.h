#pragma once
#include <cstdint>

// Kind of a bubble, of an attachment it carries and of a level-table cell. A plain integer
// because the level table, the help files and the recorded shot sequences all store kinds
// as numbers.
using BubbleType = std::int32_t;

namespace BubbleKinds {

inline constexpr BubbleType kNone = 0;
inline constexpr BubbleType kPlainColours[6] = {1, 2, 3, 4, 70, 71};
inline constexpr BubbleType kGlass = 10;
inline constexpr BubbleType kStone = 11;
inline constexpr BubbleType kSpikeRock = 12;
inline constexpr BubbleType kDiamond = 13;
inline constexpr BubbleType kDeath = 14;
inline constexpr BubbleType kBadBoon = 15;
inline constexpr BubbleType kAddShots = 16;
inline constexpr BubbleType kQuestionMark = 27;
inline constexpr BubbleType kRescueTarget = 52;
inline constexpr BubbleType kToolAttachment = 63;
inline constexpr BubbleType kCloud = 64;
inline constexpr BubbleType kDarkPowers = 65;
inline constexpr BubbleType kRescueHolder = 88;
inline constexpr BubbleType kLeafCover = 89;
inline constexpr BubbleType kColourBubble = 105;
inline constexpr BubbleType kLeafBubble = 116;
inline constexpr BubbleType kRockCover = 124;
inline constexpr BubbleType kPlaceholder = 131;
inline constexpr BubbleType kFaintPlaceholder = 132;
inline constexpr BubbleType kDice = 133;
inline constexpr BubbleType kSkyLantern = 134;

constexpr bool isPlainColour(BubbleType t) {
    return (t >= 1 && t <= 4) || t == 70 || t == 71;
}

constexpr bool isBoardLantern(BubbleType t) { return t >= 6 && t <= 9; }

constexpr bool isChainPiece(BubbleType t) {
    return (t >= 17 && t <= 22) || (t >= 36 && t <= 41) || (t >= 45 && t <= 50);
}
// A link breaks its whole chain when its bubble pops; a joint only goes with it.
constexpr bool isChainLink(BubbleType t) { return (t >= 20 && t <= 22) || (t >= 45 && t <= 50); }
constexpr bool isChainJoint(BubbleType t) { return (t >= 17 && t <= 19) || (t >= 36 && t <= 41); }

// Type-layer markers that always become a random start colour.
constexpr bool isRandomColourMarker(BubbleType t) {
    switch (t) {
        case 23: case 24: case 30: case 31: case 34: case 35:
        case 42: case 43: case 44: case 51: case 59:
            return true;
        default:
            return false;
    }
}

// Type-layer markers that take the colour of a built neighbour with the same marker.
constexpr bool isLinkedColourMarker(BubbleType t) {
    return t == 28 || t == 29 || (t >= 53 && t <= 58) || (t >= 60 && t <= 62);
}

// Bubble-layer values that stand for a random start colour.
constexpr bool isRandomBubbleLayerValue(BubbleType t) {
    return t == 28 || t == 29 || t == 51 || (t >= 53 && t <= 62);
}

constexpr bool isBlastProof(BubbleType t) {
    switch (t) {
        case 23: case 24: case 30: case 31: case 34: case 35: case 42: case 43: case 44:
            return true;
        default:
            return false;
    }
}

constexpr bool isFairyMarker(BubbleType t) { return t >= 42 && t <= 44; }
constexpr bool isSmoke(BubbleType t) { return t == 73 || t == 74 || t == 77 || t == 78; }
constexpr bool isLargeSmoke(BubbleType t) { return t == 73 || t == 74; }
constexpr bool isCannonObstacle(BubbleType t) { return t >= 79 && t <= 84; }
constexpr bool isSpikes(BubbleType t) { return t == 85 || t == 86; }
constexpr bool isMask(BubbleType t) { return t == 87 || t == 88; }
constexpr bool isCountdown(BubbleType t) { return t >= 125 && t <= 130; }
constexpr bool isGiftBag(BubbleType t) { return t >= 66 && t <= 69; }

}  // namespace BubbleKinds
