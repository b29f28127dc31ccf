// The board's reports, in slot order: most go on to one HUD operation; a few drive the
// characters and the scene's own state, and one opens the level-won screen.
#include <cstdio>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/board/BubbleLayer.h"
#include "game/common/CircleByAction.h"
#include "game/common/HostMessages.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"

namespace {

// Fear starts at exactly 5 shots and ends at 6 or more. Going from 5 to 4 changes nothing, while
// shots added at 4 to make 9 calm the characters again.
constexpr int kFearShots = 5;
constexpr int kCalmShots = 6;
// State numbers handed to setPeopleState. The value 7 serves both directions of the fear rule;
// fearMode tells them apart.
constexpr int kPeopleAfterChange = 7;
constexpr int kPeoplePassed = 1;
constexpr int kPeopleLost = 2;
constexpr float kEntrance = 0.5f;

// Types 2 to 5 count, both ends included. A setting that was never stored reads as 0 and so means
// no such period.
bool unlimitedLivesPeriod() {
    int type = getIntSetting("lives_type", 0);
    return type >= 2 && type <= 5;
}

// Hide, wait, show again: the mark disappears while the cannon changes.
void blink(eng::Node* node, float seconds) {
    // Clears a blink still under way, so two quick ones do not overlap and the last one decides
    // when the mark returns. It also ends whatever other action the node was running.
    node->stopAllActions();
    node->runAction(eng::Sequence::create(eng::Hide::create(), eng::DelayTime::create(seconds), eng::Show::create()));
}

void stopAndHide(eng::Node* node) {
    if (node) {
        // Stopping comes with the hiding because a blink still waiting would otherwise run its
        // Show later and bring the mark back.
        node->stopAllActions();
        node->setVisible(false);
    }
}

}  // namespace

void GameScene::blinkShooterParticle(float seconds) {
    // A blink ends with Show, so it must not run on a particle that was never switched on, nor
    // after the level's end has hidden it.
    if (shooterParticle && shooterParticleOn && !levelFinished) {
        blink(shooterParticle, seconds);
    }
}

void GameScene::blinkAimArrow(float seconds) {
    if (aimArrow && aimLightOn && !levelFinished) {
        blink(aimArrow, seconds);
    }
}

void GameScene::applyFearRule(bool fear) {
    // Stored before the call so that the new mode already holds while setPeopleState runs.
    fearMode = fear;
    setPeopleState(kPeopleAfterChange);
}

void GameScene::onTargetCountChanged(int count) { propLayer->updateTargetPandaCount(count); }

void GameScene::onTargetAni(eng::Vec2 from, eng::Vec2 to, float delay) { propLayer->runTargetPandaAni(from, to, delay); }

void GameScene::onRemainingBubblesChanged(int shots, bool levelWon) {
    blinkShooterParticle(0.3f);
    blinkAimArrow(0.1f);
    // A won level blocks both changes, while a no-match reaction holds back only the start of
    // fear.
    if (shots == kFearShots && !fearMode && !levelWon && !notMatchActive) {
        applyFearRule(true);
    } else if (shots >= kCalmShots && fearMode && !levelWon) {
        applyFearRule(false);
    }
    propLayer->updateRemainingBubbleCount(shots, levelWon);
}

void GameScene::onCharacterHappy(bool won) {
    playerSkeleton->setVisible(true);
    catSkeleton->setVisible(true);
    aimArrow->setVisible(false);
    stopAndHide(shooterParticle);
    stopAndHide(aimArrow);
    // Stops later blinks from showing the marks again and closes the sale of shots.
    levelFinished = true;
    idleTimerOn = false;
    if (won) {
        propLayer->countdownRunning = false;
        setPeopleState(kPeoplePassed);
    } else {
        setPeopleState(kPeopleLost);
    }
}

void GameScene::onRotationArrowState() { propLayer->GreenRotationArrowState(); }

void GameScene::onShowReadyGo() { propLayer->showReadyGo(); }

void GameScene::onTargetPandaAni() {
    propLayer->slideInShotsPanel();
    // The box shows after 0.5 s, just as both characters reach their places.
    gameBox->runAction(eng::Sequence::create(eng::DelayTime::create(kEntrance), eng::Show::create()));
    // Starts below the screen and rises 500 units at a fixed x. The cat rises only 380 in the same
    // half second, so the two arrive together.
    playerSkeleton->setPosition(510, -250);
    playerSkeleton->runAction(
        eng::Sequence::create(eng::Show::create(), eng::MoveTo::create(kEntrance, eng::Vec2(510, 250))));
    catSkeleton->setPosition(200, -190);
    catSkeleton->runAction(
        eng::Sequence::create(eng::Show::create(), eng::MoveTo::create(kEntrance, eng::Vec2(200, 190))));
}

void GameScene::onShowToolAni() {
    // Play begins here: UpdateVar is called about every 0.01 s under kLoopKey, the name needed to
    // unschedule it.
    schedule([this](float dt) { UpdateVar(dt); }, kLoopInterval, kLoopKey);
    // Until this is set, backKeyIgnored turns the back key away.
    levelRunning = true;
    idleTimerOn = true;
    gameBox->setVisible(true);
    startGameBoxCircle();
    propLayer->ShowToolAni();
}

// A spark runs round the game box once every 8 s.
void GameScene::startGameBoxCircle() {
    if (!gameBoxParticle) {
        return;
    }
    gameBoxParticle->setVisible(true);
    gameBoxParticle->setPosition(330, 255);
    // Keeps a second call from leaving two endless circles running on the same particle.
    gameBoxParticle->stopAllActions();
    gameBoxParticle->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::Show::create(), CircleByAction::create(4, eng::Vec2(360, 265), 65),
                              eng::Hide::create(), eng::DelayTime::create(4))));
}

void GameScene::onLanternUsed(bool used) { propLayer->setToolLanternUse(used); }

void GameScene::onShowMovesPanel() { propLayer->showMovesPanel(); }

void GameScene::onLevelPassed(int value) {
    (void)value;
    // A repeated report must stop here, or it would give another life and add the seeds again.
    if (levelPassHandled) {
        return;
    }
    levelPassHandled = true;
    idleTimerOn = false;
    openPassLayer();
    giveLifeBack();
    int starCount = propLayer->updateStarLevel();
    UserData* user = UserData::getInstance();
    // The board has moved "levelId" on, but not past the last level: the level just won is
    // the one this scene was set up with.
    int next = user->getLevelId();
    int passed = levelIndex;
    bool alreadyPassed = false;
    // A daily challenge leaves the level record alone, so alreadyPassed stays false, but the life
    // and the seeds are still given.
    if (!dailyChallenge) {
        recordPassedLevel(passed, next, alreadyPassed);
    }
    user->setExperienceCount(user->getExperienceCount() + propLayer->seeds);
    // Comes last because it needs the stars and alreadyPassed worked out above.
    showPassLayer(propLayer->countdownElapsed, starCount, propLayer->seeds, alreadyPassed,
                  bubbleLayer ? bubbleLayer->getNormalBubbleSubPandaCount() : 0);
}

void GameScene::giveLifeBack() {
    UserData* user = UserData::getInstance();
    if (unlimitedLivesPeriod()) {
        user->setLivesNum(user->getMaxLivesNum());
        return;
    }
    // Adds one life up to the maximum: with a maximum of 5, 4 lives become 5 and 5 stay 5.
    int lives = user->getLivesNum() + 1;
    user->setLivesNum(lives < user->getMaxLivesNum() ? lives : user->getMaxLivesNum());
}

void GameScene::recordPassedLevel(int passed, int next, bool& alreadyPassed) {
    UserData* user = UserData::getInstance();
    char statistic[64];
    // Level 12 with a score of 3400 gives "level_score*score*level12*3400".
    std::snprintf(statistic, sizeof statistic, "level_score*score*level%d*%d", passed, user->getScore());
    sendStatistics(statistic);
    user->setLevelBabiesCount(bubbleLayer ? bubbleLayer->getNormalBubbleSubPandaCount() : 0, passed);
    int passLevelId = getIntSetting("passLevelId", -1);
    // With 11 stored, winning level 12 while next is 13 counts as new, and 12 is stored. Replaying
    // level 5 with next at 6 finds 12 not below 6, so it counts as already passed and the stored
    // 12 stays.
    alreadyPassed = !(passLevelId == -1 || passLevelId < next);
    if (!alreadyPassed) {
        setIntSetting("passLevelId", passed);
    }
}

void GameScene::onShowWinLayer() { propLayer->showYouWin(); }

void GameScene::onShowGameOver(GameOverType type) {
    // onCharacterHappy and onLevelPassed clear this too, so the idle timer stops whichever report
    // comes first.
    idleTimerOn = false;
    propLayer->showGameOverType(type);
}

void GameScene::onScoreChanged(int points, bool levelWon) { propLayer->UpdateScoreNum(points, levelWon); }

void GameScene::onPandaSaved() { propLayer->showPandaSaved(); }

void GameScene::onShowTipsGuide() { propLayer->showLevelTipsGuide(); }

void GameScene::onSwapDone() {
    // A swap hides the marks 0.2 s longer than a changed shot count does. Whichever report comes
    // later replaces the blink of the earlier one.
    blinkShooterParticle(0.5f);
    blinkAimArrow(0.3f);
    propLayer->OnSwapBubble();
}

void GameScene::onShowScorePanel(int score, float delay, eng::Vec2 position, bool dropBonus, bool lanternShot,
                                 int comboLevel, bool comboStep) {
    lastPopupScore = score;
    propLayer->showScorePopup(score, delay, position, dropBonus, lanternShot, comboLevel, comboStep);
}

void GameScene::onToolStateAt(BubbleType tool, eng::Vec2 from, float delay) {
    propLayer->flyToolToLanternBar(tool, from, delay);
}

void GameScene::onLanternBarData(BubbleType colour, bool animate) { propLayer->ToolLanternLoadingBar(colour, animate); }

void GameScene::onMoveToLanternBar(BubbleType colour, eng::Vec2 from) {
    propLayer->moveParticleToLanternBar(colour, from);
}

// One reason is enough to refuse a touch: a HUD panel or guide, a running no-match or smile
// reaction, or a lantern in flight.
bool GameScene::checkCanTouch() {
    // A fired lantern holds the board until it is in the cannon, whatever ends meanwhile.
    return !(propLayer->checkPanelShowing() || propLayer->isToolIntroPanelVisible() ||
             propLayer->checkToolFirstGuide() || notMatchActive || smileActive || propLayer->isLanternOnItsWay());
}

void GameScene::onColorCodeState() { propLayer->updateColorBubbleCount(); }

void GameScene::onToolStateChanged() { propLayer->updateParrotToolState(); }
