#pragma once
#include <array>
#include <vector>

#include "game/board/BubbleType.h"

// Which cannon kinds (79 to 84) fire only after every second shot, by level index. Every kind
// of a level not listed here, and of every daily level, fires after every shot.
namespace CannonFireModes {

struct Row {
    std::array<int, 3> levels;  // level indices; 0 ends the list early
    std::array<BubbleType, 6> kinds;  // 0 ends the list early
};

inline constexpr std::array<Row, 16> kAlternateShot{{
    {{360}, {80, 83, 84}},
    {{361}, {83}},
    {{363, 555}, {79, 81}},
    {{365, 403, 531}, {79}},
    {{366}, {80, 82}},
    {{383, 477}, {82}},
    {{387, 439}, {79, 80, 81}},
    {{393}, {79, 80, 82}},
    {{396}, {81}},
    {{412}, {80, 83}},
    {{415, 497}, {80, 81}},
    {{441, 627, 711}, {79, 80, 81, 82, 83}},
    {{517}, {82, 83}},
    {{527}, {79, 83, 84}},
    {{753}, {79, 80, 81, 82}},
    {{838}, {79, 80, 81, 82, 83, 84}},
}};

inline std::vector<BubbleType> alternateKinds(int levelIndex) {
    std::vector<BubbleType> kinds;
    if (levelIndex <= 0) return kinds;
    for (const Row& row : kAlternateShot) {
        bool listed = false;
        for (int level : row.levels) listed = listed || level == levelIndex;
        if (!listed) continue;
        for (BubbleType kind : row.kinds) {
            if (kind >= 79 && kind <= 84) kinds.push_back(kind);
        }
    }
    return kinds;
}

}  // namespace CannonFireModes
