#pragma once
#include "engine/core/Vec2.h"
#include "game/board/BubbleType.h"
#include "game/board/kinds/FeverEffectHost.h"

// The boosters the board fires for the booster bar, which keeps their stock and pressed state.
enum class BoardBooster { ColourBubble, DeleteFive, SparklingBlast, Fireball };

// What the board asks of the level scene that holds it as a child, and of that scene's
// heads-up display. The board looks its parent up as this interface on every call and does
// nothing when the parent is something else (a test scene, the board alone).
class BoardSceneHost : public FeverEffectHost {
public:
    // The player character and the aim arrow.
    virtual void setPeopleState(int state) = 0;
    virtual void setAimArrowAngle(const eng::Vec2& point) = 0;
    virtual void startAimStance() = 0;
    virtual void playNormalAni() = 0;
    virtual void hideAimArrow() = 0;
    virtual void updateAimArrow(BubbleType kind, bool gray) = 0;
    virtual void playDropBallAni() = 0;

    // The level's course.
    virtual void gameOver(bool flag) = 0;
    virtual void onLevelPassed(int value) = 0;
    virtual void showFeverEffect(bool big) = 0;
    virtual void showSmallAdNode() = 0;

    // Guides and the booster bar: a guide overlay, the tip-4 guide or the colour-bubble
    // guide up blocks aiming; the booster-touch flag blocks the swap.
    virtual bool isGuideOverlayUp() const = 0;
    virtual bool isTips4GuideUp() const = 0;
    virtual bool isColourBubbleGuideUp() const = 0;
    virtual bool isBoosterTouchOn() const = 0;
    virtual void clearBoosterTouch() = 0;
    virtual void advanceTips4Guide() = 0;
    virtual void tapColourBubbleButton() = 0;

    // Panels and counters of the heads-up display.
    virtual void showAlmostTherePanel() = 0;
    virtual void showCatGuideLayer() = 0;
    virtual void showAddShotsHint() = 0;
    // The booster bar shows the shots just added; a host without one shows nothing.
    virtual void showAddBubbleCount(int added) { (void)added; }
    virtual void showRemainingCountChange(bool add, float delay, const eng::Vec2& from, const eng::Vec2& to,
                                          float duration) = 0;
    virtual void addExperience(int points, BubbleType kind) = 0;
    virtual void hideLanternLight() = 0;
    // Dark powers went off: the booster bar loses its lantern charges.
    virtual void clearLanternCharges() = 0;
    virtual void initCollectManLantern() = 0;
    virtual void setToolLanternUse(bool used) = 0;
    // A parrot shot left the cannon: one parrot booster is used up.
    virtual void setToolParrotUsed() = 0;
    // A board booster left the cannon: one is used up and its button is no longer pressed.
    virtual void boardBoosterFired(BoardBooster which) { (void)which; }
    // A board booster's mode was left without firing: its button is no longer pressed.
    virtual void clearBoosterInUse(BoardBooster which) { (void)which; }
    // Hooks of the level scene around the aimed boosters; the scene shows nothing for them.
    virtual void hideToolAndActivityHandler() {}
    virtual void showCreamPanel() {}
    virtual void setCannonPosition(const eng::Vec2& point) = 0;
    virtual void updateLoadingBarOrder(bool flag) = 0;

protected:
    ~BoardSceneHost() = default;
};
