// Board boosters that aim or land (colour bubble, delete-five, sparkling blast, fireball) and
// the booster modes; the booster work fills them in. The colour bubble (which the second paid
// play-on loads) already takes the plain groups and rescue targets around it; the specials among
// them react with their own work.
#include <algorithm>
#include <cmath>

#include "game/board/BoardGeometry.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"

namespace {
constexpr float kSecondsPerCell = 0.05f;
constexpr float kBookingDelay = 0.6f;

// Lanterns, chains, attachments, death, dark powers, smoke, clouds and tool bubbles answer a
// colour bubble in their own way; until they do they stay where they are.
bool hasOwnColourReaction(const Bubble* bubble) {
    const BubbleType type = bubble->getType(), sub = bubble->getSubType();
    if ((type >= 6 && type <= 9) || type == 14 || type == 65 || type == 64) return true;
    if (type == 73 || type == 74 || type == 77 || type == 78) return true;
    return sub == 15 || sub == 16 || sub == 63 || (sub >= 20 && sub <= 22) || (sub >= 45 && sub <= 50);
}
}  // namespace

// The colour bubble takes every colour around it: each neighbour's group is marked and goes,
// spreading outward from the landing cell.
void BubbleLayer::bubbleColor(int row, int column, bool parity) {
    postShotWait = 0;
    sameColourCount = 1;
    if (Bubble* landed = board[row][column]) landed->setIsSame(true);
    GridCell around[6];
    const int n = BoardGeometry::neighbours(row, column, !parity, around);
    for (int i = 0; i < n; ++i) {
        if (Bubble* neighbour = bubbleAt(around[i].row, around[i].column)) {
            findSameColorBubbles(around[i].row, around[i].column, neighbour->getFlag(), neighbour->getType());
        }
    }
    for (int r = 0; r <= getLastGridRow(); ++r) {
        for (int c = 0; c < kColumns; ++c) {
            Bubble* bubble = board[r][c];
            if (!bubble || !bubble->getIsSame() || (r == row && c == column)) continue;
            if (hasOwnColourReaction(bubble)) {
                bubble->setIsSame(false);
                continue;
            }
            const float dr = static_cast<float>(row - r), dc = static_cast<float>(column - c);
            const float t = kSecondsPerCell * std::sqrt(dr * dr + dc * dc);
            postShotWait = std::max(postShotWait, t);
            if (bubble->getSubType() == BubbleKinds::kRescueTarget && rescuePandas[r][c]) {
                runSaveTargetAni(r, c, t, rescuePandas[r][c]->getPosition());
            }
            runBoardEachAni(r, c, t + kBookingDelay, false, eng::Vec2(0, 0), false);
            bubbleAction(bubble, t, false, false);
            board[r][c] = nullptr;
        }
    }
    if (Bubble* landed = board[row][column]; landed && landed->getIsSame()) {
        bubbleAction(landed, 0, false, false);
        board[row][column] = nullptr;
    }
}

void BubbleLayer::deleteFiveBubbles(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

void BubbleLayer::runSparklingBlast(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

void BubbleLayer::launchDeleteFiveShot() {}

void BubbleLayer::launchSparklingBlastShot() {}

void BubbleLayer::launchFireballShot() {}

bool BubbleLayer::checkFireballCollide(Bubble* bubble) {
    (void)bubble;
    return false;
}

void BubbleLayer::clearBoardMask() {}

void BubbleLayer::resetColorState() {}

void BubbleLayer::resetToolState() {}
