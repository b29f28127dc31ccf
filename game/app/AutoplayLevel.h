#pragma once
#include <optional>

#include "engine/core/Layer.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/BubbleLayerListener.h"

class BubbleLayer;

// A bare level scene for the autoplay bot: it holds the board of the current level, runs the
// level loop the level scene runs (the end-of-shot step every 0.01 s, the pass check once a
// second), adds up the score the board reports and notes how the level ended. No display,
// no dialogs, no boosters.
class AutoplayLevel : public eng::Layer, public BoardSceneHost, public BubbleLayerListener {
public:
    static constexpr float kLoopInterval = 0.01f;

    static AutoplayLevel* create();
    bool init() override;

    BubbleLayer* getBoard() const { return board_; }
    int getScore() const { return score_; }
    // The board handed the level over: passed (after the won screen's moment) or game over.
    bool isFinished() const { return passed_ || gameOver_; }
    bool isPassed() const { return passed_; }
    bool isGameOver() const { return gameOver_; }
    int getStars() const;

    // --- BoardSceneHost: nothing to show ---
    void setPeopleState(int) override {}
    void setAimArrowAngle(const eng::Vec2&) override {}
    void startAimStance() override {}
    void playNormalAni() override {}
    void hideAimArrow() override {}
    void updateAimArrow(BubbleType, bool) override {}
    void playDropBallAni() override {}
    void gameOver(bool) override {}
    void showFeverEffect(bool) override {}
    void showSmallAdNode() override {}
    bool isGuideOverlayUp() const override { return false; }
    bool isTips4GuideUp() const override { return false; }
    bool isColourBubbleGuideUp() const override { return false; }
    bool isBoosterTouchOn() const override { return false; }
    void clearBoosterTouch() override {}
    void advanceTips4Guide() override {}
    void tapColourBubbleButton() override {}
    void showAlmostTherePanel() override {}
    void showCatGuideLayer() override {}
    void showAddShotsHint() override {}
    void showRemainingCountChange(bool, float, const eng::Vec2&, const eng::Vec2&, float) override {}
    void addExperience(int, BubbleType) override {}
    void hideLanternLight() override {}
    void clearLanternCharges() override {}
    void initCollectManLantern() override {}
    void setToolLanternUse(bool) override {}
    void setToolParrotUsed() override {}
    void setCannonPosition(const eng::Vec2&) override {}
    void updateLoadingBarOrder(bool) override {}
    void hideFeverEffect() override {}
    void setSeedsState(int) override {}

    // --- BubbleLayerListener: the score and the end ---
    void onTargetCountChanged(int) override {}
    void onTargetAni(eng::Vec2, eng::Vec2, float) override {}
    void onRemainingBubblesChanged(int, bool) override {}
    void onCharacterHappy(bool) override {}
    void onRotationArrowState() override {}
    void onShowReadyGo() override {}
    void onTargetPandaAni() override {}
    void onShowToolAni() override {}
    void onLanternUsed(bool) override {}
    void onShowMovesPanel() override {}
    // Both the host's and the listener's: the board is done with a won level.
    void onLevelPassed(int value) override;
    void onShowWinLayer() override {}
    void onShowGameOver(GameOverType type) override;
    void onScoreChanged(int points, bool) override { score_ += points; }
    void onPandaSaved() override {}
    void onShowTipsGuide() override {}
    void onSwapDone() override {}
    void onShowScorePanel(int, float, eng::Vec2, bool, bool, int, bool) override {}
    void onToolStateAt(BubbleType, eng::Vec2, float) override {}
    void onLanternBarData(BubbleType, bool) override {}
    void onMoveToLanternBar(BubbleType, eng::Vec2) override {}
    bool checkCanTouch() override { return true; }
    void onColorCodeState() override {}
    void onToolStateChanged() override {}

private:
    void loop(float dt);

    BubbleLayer* board_ = nullptr;
    int score_ = 0;
    bool passed_ = false, gameOver_ = false;
    float tick_ = 0;
};
