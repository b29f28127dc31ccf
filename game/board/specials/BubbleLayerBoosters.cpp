// Board boosters that aim or land (colour bubble, delete-five, sparkling blast, fireball) and
// the booster modes. The board mask and leaving the parrot mode serve the lanterns too; the
// rest the booster work fills in, and until then none of those boosters can be armed.
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"

void BubbleLayer::bubbleColor(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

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
