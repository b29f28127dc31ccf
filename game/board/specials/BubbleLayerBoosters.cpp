// Board boosters that aim or land (colour bubble, delete-five, sparkling blast, fireball) and
// the booster modes. The board mask and leaving the parrot mode serve the lanterns too; the
// colour bubble (which the second paid play-on loads) takes the plain groups, targets and board
// lanterns around it; the rest the booster work fills in, and until then none of those boosters
// can be armed.
#include <algorithm>
#include <cmath>

#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "game/board/BoardGeometry.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"

namespace {
constexpr float kSecondsPerCell = 0.05f;
constexpr float kBookingDelay = 0.6f;

// Chains, attachments, death, dark powers, smoke, clouds and tool bubbles answer a colour
// bubble in their own way; until they do they stay where they are.
bool hasOwnColourReaction(const Bubble* bubble) {
    const BubbleType type = bubble->getType(), sub = bubble->getSubType();
    if (type == 14 || type == 65 || type == 64) return true;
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
            if (setOffBoardLantern(r, c, bubble)) continue;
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

// A board lantern in a colour bubble's groups fires its own effect.
bool BubbleLayer::setOffBoardLantern(int row, int column, Bubble* lantern) {
    const bool flag = lantern->getFlag();
    switch (lantern->getType()) {
        case 6: bubbleBlast(row, column, flag, 0.2f, "SuperBubble_Fire", 7, 0.05f, true); break;
        case 7: bubbleBlueLantern(row, column, flag); break;
        case 8: bubbleGreenLantern(row, column, flag); break;
        case 9: bubbleYellowLantern(row, column, flag, true, true); break;
        default: return false;
    }
    lanternEffectCount += 1;
    return true;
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

void BubbleLayer::clearBoardMask() {
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* bubble = board[row][column];
            if (!bubble) continue;
            eng::Node* overlay = bubble->getChildByTag(kOverlayTag);
            if (!overlay) continue;
            overlay->runAction(eng::Sequence::create({eng::FadeOut::create(0.3f), eng::Hide::create()}));
            BubbleType t = bubble->getType();
            if (t == 12 || t == 11 || t == 85 || t == 86) bubble->setColor(eng::Color3B::WHITE);
        }
    }
}

void BubbleLayer::resetColorState() {}

// Leaves the parrot mode: the cannon bubble gets its own kind back and its lanterns go.
void BubbleLayer::resetToolState() {
    if (!listener || !toolModeOn) return;
    setReadyBubbleType(savedReadyType);
    loadedLanternCount = 0;
    showYellowSideBubbles();
    const bool loaded[4] = {redLanternLoaded, greenLanternLoaded, yellowLanternLoaded, blueLanternLoaded};
    Bubble* const marks[4] = {redLanternMark, greenLanternMark, yellowLanternMarks[0], blueLanternMark};
    for (int i = 0; i < 4; ++i) {
        if (!loaded[i] || !marks[i]) continue;
        marks[i]->stopAllActions();
        marks[i]->setVisible(false);
    }
    toolModeOn = false;
    redLanternLoaded = greenLanternLoaded = yellowLanternLoaded = blueLanternLoaded = false;
    listener->onToolStateChanged();
}
