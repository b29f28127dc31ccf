// The board's small notify operations: each makes one call to the listener or the scene.
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"

void BubbleLayer::notifyRotationArrowState() {
    if (listener) listener->onRotationArrowState();
}

// The bubble is parked at y -28 and slides up to (363, 332) in half a second. Show stands first in
// the sequence, so a hidden bubble appears as the slide begins. The listener is told at once, not
// when the slide ends.
void BubbleLayer::notifyTargetPandaAni() {
    if (readyBubble) {
        readyBubble->setPosition(363, -28);
        readyBubble->runAction(eng::Sequence::create({eng::Show::create(), eng::MoveTo::create(0.5f, {363, 332})}));
    }
    if (listener) listener->onTargetPandaAni();
}

void BubbleLayer::notifyShowReadyGo() {
    if (listener) listener->onShowReadyGo();
}

void BubbleLayer::notifyShowToolAni() {
    if (listener) listener->onShowToolAni();
}

void BubbleLayer::notifyShowMovesPanel() {
    if (listener) listener->onShowMovesPanel();
}

void BubbleLayer::notifyShowWinLayer() {
    if (listener) listener->onShowWinLayer();
}

// Goes to the scene and not to the listener. Without a host as parent, sceneHost() gives null and
// nothing is sent.
void BubbleLayer::notifyLevelPassed() {
    if (BoardSceneHost* host = sceneHost()) host->onLevelPassed(0);
}

void BubbleLayer::notifyCharacterHappy(bool happy) {
    if (listener) listener->onCharacterHappy(happy);
}

void BubbleLayer::notifyPandaSaved() {
    if (listener) listener->onPandaSaved();
}

void BubbleLayer::notifySwapDone() {
    if (listener) listener->onSwapDone();
}

void BubbleLayer::notifyMoveToLanternBar(BubbleType colour, const eng::Vec2& from) {
    if (listener) listener->onMoveToLanternBar(colour, from);
}

// levelWon travels with the count, so the receiver can tell bonus shots counted down after a win
// from shots spent in play.
void BubbleLayer::notifyRemainingBubbles() {
    if (listener) listener->onRemainingBubblesChanged(remainingBubbleCount, levelWon);
}

// Aiming needs the owner's answer; without an owner nobody may aim.
bool BubbleLayer::notifyCheckCanTouch() { return listener && listener->checkCanTouch(); }

void BubbleLayer::notifyShowTipsGuideOnce() {
    if (tipsGuideShown) return;
    if (listener) listener->onShowTipsGuide();
    // Set with or without a listener, so the first call uses up the single showing.
    tipsGuideShown = true;
}

void BubbleLayer::setPeopleStateAfterShot() {
    if (BoardSceneHost* host = sceneHost()) host->setPeopleState(8);
}

void BubbleLayer::gameOver(bool flag) {
    if (BoardSceneHost* host = sceneHost()) host->gameOver(flag);
}

// Reports the same counter that checkGameResult() holds against targetCount to decide a win.
void BubbleLayer::notifyTargetCount() {
    if (listener) listener->onTargetCountChanged(normalBubbleSubPandaCount);
}

void BubbleLayer::notifyTargetAni(const eng::Vec2& from, const eng::Vec2& to, float delay) {
    if (listener) listener->onTargetAni(from, to, delay);
}
