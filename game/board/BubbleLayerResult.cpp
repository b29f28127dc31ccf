// The level result at the end of each shot, the deferred check, a bought continue, the bonus
// bubbles of a won level and the restart inside the same scene.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/EventListener.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/core/actions/Visibility.h"
#include "engine/anim/Animate.h"
#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/board/LevelTable.h"
#include "game/board/ShotConstants.h"
#include "game/common/AnimationFactory.h"
#include "game/common/HostMessages.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"

using namespace ShotConstants;

namespace {
// The schedule is stopped by this name, here and in a restart, so it must match the name it was
// started under.
constexpr char kFlightKey[] = "updateShotBubble";
constexpr int kLastLevel = 839;
// The level number is added to the code: level 12 reports 30013 for a win without a booster, and
// 40013 for a win with one or for a loss.
constexpr int kWinWithoutBoosterCode = 30001;
constexpr int kWinWithBoosterOrLossCode = 40001;
constexpr int kBonusPoints = 500;

eng::FiniteTimeAction* sunBurst() { return framesOrWait("SuperBubble_SunBurst", 12, 0.02f); }
}  // namespace

void BubbleLayer::checkGameResult() {
    // The flight update serves three shots, so it may stop only when none of them is in the air.
    if (!shotFlying && !leftShotFlying && !rightShotFlying) unschedule(kFlightKey);
    lanternEffectCount = 0;
    lanternShot = lanternEffectShot = passCheckPending = false;
    poppedTargetCount = 0;
    popScoreSum = 0;
    // A result is decided once: a win is final, and a loss stands until a continue is bought.
    if (levelResult != LevelResult::Playing) return;
    bool goalMet = normalBubbleSubPandaCount >= targetCount;
    // The goal is tested before the loss, so a shot that reaches the target and also hits a death
    // bubble wins.
    if (goalMet && !levelWon) {
        decideWin();
        return;
    }
    // A death bubble loses at once, even with shots left. Running out of shots does not count
    // while added shots are pending.
    bool lost = deathBubbleHit || (!addShotsPending && remainingBubbleCount < 1 && !goalMet);
    if (lost) {
        decideLoss();
        return;
    }
    // No result yet: touch comes back after the wait. A negative wait counts as 0.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(std::max(0.0f, postShotWait)), eng::CallFunc::create([this] { setEnable(); })}));
}

void BubbleLayer::decideLoss() {
    // Set first, so a further checkGameResult() returns early and the loss is not handled twice.
    levelResult = LevelResult::Lost;
    hideShooterBubbles();
    notifyCharacterHappy(false);
    // decideWin() uses the same flag, so while it stays set neither a win nor a loss sends another
    // message.
    if (!getBoolSetting("bStatistics", 0)) {
        setBoolSetting("bStatistics", true);
        sendJavaMessage(level + kWinWithBoosterOrLossCode);
    }
    endComboEffect();
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(std::max(0.0f, postShotWait) + 1), eng::CallFunc::create([this] { showGameOver(); })}));
}

void BubbleLayer::decideWin() {
    levelResult = LevelResult::Won;
    playEffect("dh_hen_paris");
    storeIntSetting("ConsecutiveVictories", getIntSetting("ConsecutiveVictories", 0) + 1);
    if (!getBoolSetting("bStatistics", 0)) {
        setBoolSetting("bStatistics", true);
        sendJavaMessage(level + (getBoolSetting("bUseTool", 0) ? kWinWithBoosterOrLossCode : kWinWithoutBoosterCode));
    }
    // Progress is stored before the celebration, so it does not depend on the timed steps below
    // running to their end.
    storeWinProgress();
    hideLine();
    // From here canSwap() and changeCannonColors() refuse to act, and the listener is told that
    // further count changes belong to a won level.
    levelWon = true;
    if (fairiesEnabled) {
        for (eng::SkeletonAnimation* fairy : fairySkeletons) {
            if (!fairy) continue;
            fairy->stopAllActions();
            fairy->setVisible(false);
        }
    }
    hideShooterBubbles();
    notifyCharacterHappy(true);
    for (eng::ParticleSystem* particles : colourBubbleParticles) {
        if (particles) particles->setVisible(false);
    }
    endComboEffect();
    // The drop check comes 1 s after the win and the bonus shots 2 s later. Stopping the layer's
    // actions cancels both.
    runAction(eng::Sequence::create({
        eng::DelayTime::create(1),
        eng::CallFunc::create([this] {
            dropInProgress = false;
            setCheckDown();
        }),
        eng::DelayTime::create(2),
        eng::CallFunc::create([this] { runRemainAni(); }),
    }));
}

void BubbleLayer::storeWinProgress() {
    UserData* player = UserData::getInstance();
    // Stands before the daily test, so a daily win earns its feathers too.
    player->setFeatherNum(player->getFeatherNum() + targetCount);
    if (deathBubbleHit) stopSmokeParticles();
    if (isDaily) {
        return;  // the daily level is no step on the map: the map's progress stays as it was
    }
    int next = std::min(player->getLevelId() + 1, kLastLevel);
    int highest = player->getMaxLevelId();
    // Raised only when the next level lies beyond the stored index, so replaying an old level does
    // not ask for the box again.
    if (getIntSetting("createBoxStarIndex", 0) < next) {
        storeIntSetting("createBoxStarIndex", next);
        setBoolSetting("bCreateBoxStar", true);
    }
    player->setLevelId(next);
    // Moves up by one step at most. Winning level 10 with maximum 10 gives 11; replaying 5 leaves
    // the maximum at 10. At the last level it stays where it is.
    player->setMaxLevelId(next > highest && highest != kLastLevel ? highest + 1 : highest);
    setCurrentLevel(next + 1);
}

// A second route to the result: once the goal is met, the check runs when the timer reaches
// postShotWait + 5, even if the usual end of the shot has not called it.
void BubbleLayer::updateCheckPass(float dt) {
    passCheckTimer += dt;
    if (levelResult != LevelResult::Playing) return;
    if (normalBubbleSubPandaCount >= targetCount && !levelWon) passCheckPending = true;
    if (passCheckPending && !levelWon && passCheckTimer >= postShotWait + 5) {
        passCheckPending = false;
        checkGameResult();
    }
}

void BubbleLayer::showGameOver() {
    if (!listener) return;
    // Hitting a death bubble on the last shot counts as running out of shots.
    bool deathWithShots = deathBubbleHit && remainingBubbleCount > 0;
    listener->onShowGameOver(deathWithShots ? GameOverWithShotsLeft : GameOverOutOfShots);
}

// Undoes what decideLoss() set up: the death flag, the touch lock and the hidden queue. The level
// returns to play only if there is at least one shot.
void BubbleLayer::resumeAfterContinue() {
    stopSmokeParticles();
    deathBubbleHit = false;
    if (tips4Toggle) {
        if (BoardSceneHost* host = sceneHost()) host->advanceTips4Guide();
    }
    if (touchListener) touchListener->setEnabled(true);
    if (readyBubble) readyBubble->setVisible(true);
    if (waitBubbles[0] && remainingBubbleCount > 1) waitBubbles[0]->setVisible(true);
    if (waitBubbles[1] && remainingBubbleCount > 2) waitBubbles[1]->setVisible(superSwapOn);
    if (levelResult == LevelResult::Lost && remainingBubbleCount >= 1) levelResult = LevelResult::Playing;
    // Still without shots, the loss stands, and the game-over panel returns after a second if the
    // goal is not met.
    if (remainingBubbleCount >= 1) return;
    if (normalBubbleSubPandaCount < targetCount && listener) {
        runAction(eng::Sequence::create({eng::DelayTime::create(1), eng::CallFunc::create([this] { showGameOver(); })}));
    }
}

void BubbleLayer::runRemainAni() {
    for (Bubble* bubble : waitBubbles) {
        if (bubble) bubble->setVisible(false);
    }
    startColours.fill(0);
    collectStartColours(startColours.data());
    if (UserData::getInstance()->getMaxLevelId() > 4) {
        if (BoardSceneHost* host = sceneHost()) host->showSmallAdNode();
    }
    int n = remainingBubbleCount;
    // The loop only queues the actions; the count itself falls later, in takeRemainingShot().
    for (int i = 0; i < n; ++i) spendBonusShot(i, n);
    sequenceNode->stopAllActions();
    // With 5 shots the win layer comes after 0.5 + 0.5 = 1 s and the level is passed 3 s after
    // that. sequenceNode is a node of its own, so a restart has to stop it separately.
    sequenceNode->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.1f * static_cast<float>(n)),
        eng::DelayTime::create(0.5f),
        eng::CallFunc::create([this] { notifyShowWinLayer(); }),
        eng::DelayTime::create(3),
        eng::CallFunc::create([this] { notifyLevelPassed(); }),
    }));
}

// One remaining shot flies off as a bonus bubble worth 500 points.
void BubbleLayer::spendBonusShot(int i, int shots) {
    (void)shots;
    // Takes the cannon bubble as the bonus and puts a hidden new one in its place, so the next
    // round of the loop finds a bubble again.
    Bubble* bonus = readyBubble;
    if (!bonus) return;
    bonus->setVisible(false);
    int count = std::min(boardTypeCount, 6);
    BubbleType colour = count > 0 ? startColours[static_cast<size_t>(std::rand() % count)] : 0;
    readyBubble = Bubble::initWithType(colour != 0 ? colour : 1);
    readyBubble->setVisible(false);
    readyBubble->setPosition(kCannon);
    addChild(readyBubble, 100 - i);

    // Lands at x 50 to 659 and y 550 to 1179.
    eng::Vec2 target(static_cast<float>(std::rand() % 610 + 50), static_cast<float>(std::rand() % 630 + 550));
    // Flight time grows with distance, so the speed is the same for near and far targets: 1000
    // units take 0.9 s.
    float flight = kCannon.distance(target) * 0.0009f;
    // Used twice in the sequence, before and after Show. Bubble 4 waits 0.2 s hidden and 0.2 s
    // visible, then leaves at 0.4 s, which matches the label's delay of 0.1 x i plus the flight.
    float step = 0.05f * static_cast<float>(i);
    bonus->runAction(eng::Sequence::create({
        eng::DelayTime::create(step),
        eng::Show::create(),
        eng::DelayTime::create(step),
        eng::CallFunc::create([this] { takeRemainingShot(); }),
        eng::MoveTo::create(flight, target),
        sunBurst(),
        eng::CallFuncN::create([this](eng::Node* node) { showPopParticle(node, false); }),
        eng::RemoveSelf::create(),
    }));
    eng::Node* label = BoardNodes::numberLabel(std::to_string(kBonusPoints), "exe_flight.png", 26, 36, '0');
    if (!label) return;
    // Under this name removeAttemptNodes() finds the label if the level is restarted while it is
    // still showing.
    label->setName(kAttemptNodeName);
    label->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    label->setUserInt(kBonusPoints);
    label->setPosition(target);
    label->setScale(2);
    label->setVisible(false);
    label->setOpacity(0);
    addChild(label, 20);
    label->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.1f * static_cast<float>(i) + flight),
        eng::FadeIn::create(0.0001f),
        eng::Show::create(),
        eng::ScaleTo::create(0.3f, 1.0f),
        eng::Spawn::create({eng::MoveBy::create(1, {0, 80}), eng::FadeOut::create(1)}),
        eng::CallFuncN::create([this](eng::Node* node) { notifyUpdateScore(node); }),
        eng::Hide::create(),
        eng::RemoveSelf::create(),
    }));
}

// Runs as each bonus bubble leaves, so the displayed count drops one by one instead of all at
// once.
void BubbleLayer::takeRemainingShot() {
    playEffect("dh_cla_seafood");
    remainingBubbleCount -= 1;
    if (listener) listener->onRemainingBubblesChanged(remainingBubbleCount, levelWon);
}

void BubbleLayer::checkAlmostThere() {
    // Shown when exactly one target is missing, and not again while almostThereShown is set.
    if (targetCount - normalBubbleSubPandaCount != 1 || almostThereShown) return;
    almostThereShown = true;
    if (BoardSceneHost* host = sceneHost()) host->showAlmostTherePanel();
}

int BubbleLayer::getLevelTargetCount() const {
    return LevelTable::current().record(level).header(LevelHeader::kTargets);
}

void BubbleLayer::newRandomWaitBubble() {
    waitBubbles[0] = Bubble::initWithType(randomStartColour());
    addChild(waitBubbles[0], 1);
}

void BubbleLayer::showPlaceholderParticle(eng::Node* node) {
    if (!node) return;
    playEffect("dh_poo_construct");
    eng::ValueMap dictionary = BoardNodes::readDictionary("eh_nob_placeholder.plist");
    if (eng::Node* burst = BoardNodes::asNode(BoardNodes::particle(dictionary))) {
        burst->setPosition(node->getPosition());
        addChild(burst, 100);
    }
}

void BubbleLayer::setEnable() {
    if (tips4Toggle) {
        if (BoardSceneHost* host = sceneHost()) host->advanceTips4Guide();
    }
    if (touchListener) touchListener->setEnabled(true);
}

void BubbleLayer::setDisable() {
    if (touchListener) touchListener->setEnabled(false);
}

void BubbleLayer::onBtnNext() { restartInScene(true); }

void BubbleLayer::onBtnReplay() { restartInScene(false); }

void BubbleLayer::restartInScene(bool nextLevel) {
    // Comes first, so no action of the old attempt can touch nodes that are about to be removed.
    // The rebuild flags follow before the build because initWheelPaoPao() reads them.
    stopPendingSequences();
    rebuildForNextLevel = nextLevel;
    rebuildForReplay = !nextLevel;
    removeAttemptNodes();
    UserData* player = UserData::getInstance();
    // Nothing is added for "next": storeWinProgress() has already moved the level id on, except
    // for the daily level, which keeps its own.
    level = isDaily ? player->getDailyLevelId() : player->getLevelId();
    if (level < 0 || level > kLastLevel) level = std::clamp(level, 0, kLastLevel);
    clearCellsForCreation();
    initGameData(level);
    initTheBoard(level);
    initWaitBubbles();
    initWheelPaoPao();
}

// The old attempt's timed steps live in actions and schedules on the layer, its helper nodes
// and its pooled sprites; all of them stop here, so no late call-back reaches the new board.
void BubbleLayer::stopPendingSequences() {
    // Reaches just the actions on the layer itself. Helper nodes, labels and effect sprites run
    // their own and are stopped one by one below.
    stopAllActions();
    unschedule(kFlightKey);
    unschedule("readyWhenSidesLanded");
    for (eng::Node* node : {sequenceNode, endOfShotNode, static_cast<eng::Node*>(lanternSequenceNode), shotTrail,
                            landingMarker}) {
        if (node) node->stopAllActions();
    }
    for (size_t i = 0; i < scoreLabelPool.size(); ++i) {
        if (eng::Node* label = scoreLabelPool[i]) {
            label->stopAllActions();
            label->setVisible(false);
        }
        scoreLabelPoints[i] = 0;
    }
    for (eng::Sprite* sprite : effectSpritePool) {
        if (!sprite) continue;
        sprite->stopAllActions();
        sprite->setVisible(false);
    }
    hideLine();
    trailParticle = nullptr;  // it removes itself when done; a rebuild removes it as an attempt node
    // Stopped actions can no longer clear these flags, and a queueMoving left on would block swaps
    // on the new board.
    shotFlying = leftShotFlying = rightShotFlying = queueMoving = false;
    dropPassRequested = false;
}

void BubbleLayer::removeAttemptNodes() {
    // Nodes are gathered first and removed afterwards, because removing a child changes the list
    // being walked.
    std::vector<eng::Node*> doomed;
    for (eng::Node* child : getChildren()) {
        if (dynamic_cast<Bubble*>(child) || child->getName() == kAttemptNodeName) doomed.push_back(child);
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (rescuePandas[row][column]) doomed.push_back(rescuePandas[row][column]);
        }
    }
    if (topLight) {
        topLight->stopAllActions();
        doomed.push_back(topLight);
        topLight = nullptr;
    }
    // The same node may be gathered twice, as a child and as a rescue panda. Sorting puts equal
    // pointers side by side, as std::unique needs, so none is removed a second time after it may
    // have been freed.
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    for (eng::Node* node : doomed) node->removeFromParentAndCleanup(true);
    // These pointed at bubbles just removed. Clearing them keeps the null tests elsewhere valid
    // until the new queue is built.
    readyBubble = nullptr;
    waitBubbles.fill(nullptr);
    yellowShotBubbles.fill(nullptr);
    savedReadyBubble = nullptr;
}
