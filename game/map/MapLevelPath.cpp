/*
 * Draws a window of eight stones that moves with the current level. The constructor looks the
 * stones up once by name; show() stores the level id, and levelOnStone() works out from it which
 * number each stone carries. Stones and dots the layout lacks are skipped.
 */
#include "game/map/MapLevelPath.h"

#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kDone = "map_stone_done.png";
constexpr const char* kCurrent = "map_stone_current.png";
constexpr const char* kAhead = "map_stone.png";
}  // namespace

MapLevelPath::MapLevelPath(eng::Node* root) : root_(root) {
    for (int i = 0; i < kStoneCount; ++i) {
        stones_[i] = root ? eng::seekByName(root, "stone_" + std::to_string(i + 1)) : nullptr;
    }
}

int MapLevelPath::levelOnStone(int stone) const {
    // At id 0 the current stone 3 gives 1 and stone 2 gives 0, so it is left out. At id 839 stone
    // 4 gives 841, past the last level.
    const int level = levelId_ + 1 + stone - kCurrentStone;
    return level >= 1 && level <= kLevelCount ? level : 0;
}

void MapLevelPath::show(int levelId) {
    levelId_ = levelId;
    for (int i = 0; i < kStoneCount; ++i) {
        eng::Node* stone = stones_[i];
        if (!stone) {
            continue;
        }
        const int level = levelOnStone(i);
        stone->setVisible(level != 0);
        if (auto* picture = dynamic_cast<eng::ImageView*>(stone)) {
            const char* frame = i < kCurrentStone ? kDone : i == kCurrentStone ? kCurrent : kAhead;
            picture->loadTexture(frame, eng::Widget::TextureResType::PLIST);
        }
        if (auto* number = eng::seekByName<eng::Text>(stone, "num")) {
            number->setString(std::to_string(level));
            number->setPosition(eng::Vec2(stone->getContentSize().width / 2, stone->getContentSize().height / 2));
        }
    }
    for (int step = 0; step + 1 < kStoneCount && root_; ++step) {
        // Dots need a level at both ends. Step 2 owns dots 7 to 9.
        const bool shown = levelOnStone(step) != 0 && levelOnStone(step + 1) != 0;
        for (int k = 1; k <= kDotsPerStep; ++k) {
            if (eng::Node* dot = eng::seekByName(root_, "path_dot_" + std::to_string(step * kDotsPerStep + k))) {
                dot->setVisible(shown);
            }
        }
    }
}
