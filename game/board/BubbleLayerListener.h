#pragma once
#include "engine/core/Vec2.h"
#include "game/board/BubbleType.h"

// How a level ended without a win: out of shots, or a death bubble with shots left.
enum GameOverType : int32_t { GameOverOutOfShots = 0, GameOverWithShotsLeft = 1 };

// What the board reports to its owner, the level scene. The board keeps a plain pointer and
// never owns it.
class BubbleLayerListener {
public:
    virtual void onTargetCountChanged(int count) = 0;
    virtual void onTargetAni(eng::Vec2 from, eng::Vec2 to, float delay) = 0;
    virtual void onRemainingBubblesChanged(int shots, bool levelWon) = 0;
    virtual void onCharacterHappy(bool happy) = 0;
    virtual void onRotationArrowState() = 0;
    virtual void onShowReadyGo() = 0;
    virtual void onTargetPandaAni() = 0;
    virtual void onShowToolAni() = 0;
    virtual void onLanternUsed(bool used) = 0;
    virtual void onShowMovesPanel() = 0;
    virtual void onLevelPassed(int value) = 0;
    virtual void onShowWinLayer() = 0;
    virtual void onShowGameOver(GameOverType type) = 0;
    virtual void onScoreChanged(int points, bool levelWon) = 0;
    virtual void onPandaSaved() = 0;
    virtual void onShowTipsGuide() = 0;
    virtual void onSwapDone() = 0;
    virtual void onShowScorePanel(int score, float delay, eng::Vec2 position, bool dropBonus, bool lanternShot,
                                  int comboLevel, bool comboStep) = 0;
    virtual void onToolStateAt(BubbleType tool, eng::Vec2 from, float delay) = 0;
    virtual void onLanternBarData(BubbleType colour, bool animate) = 0;
    virtual void onMoveToLanternBar(BubbleType colour, eng::Vec2 from) = 0;
    virtual bool checkCanTouch() = 0;
    virtual void onColorCodeState() = 0;
    virtual void onToolStateChanged() = 0;

protected:
    ~BubbleLayerListener() = default;
};
