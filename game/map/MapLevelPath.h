#pragma once
#include <array>

namespace eng {
class Node;
}

// The stepping stones of the map's level path: the current level on the middle stone, the
// levels before it won, the next ones ahead; stones before the first level or past the last
// are left out together with the dots that lead to them.
class MapLevelPath {
public:
    static constexpr int kStoneCount = 8;
    static constexpr int kCurrentStone = 3;
    static constexpr int kDotsPerStep = 3;
    static constexpr int kLevelCount = 840;

    // The layout's path group (stones "stone_1".. and dots "path_dot_1"..).
    explicit MapLevelPath(eng::Node* root);

    // Shows the path around the current level id (0-based).
    void show(int levelId);
    // The level number (1-based) on a stone, 0 when the stone is left out.
    int levelOnStone(int stone) const;
    eng::Node* getStone(int stone) const { return stones_[stone]; }

private:
    eng::Node* root_ = nullptr;
    std::array<eng::Node*, kStoneCount> stones_{};
    int levelId_ = 0;
};
