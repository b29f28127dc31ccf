#pragma once
#include "game/board/BoardSceneHost.h"
#include "game/board/BubbleType.h"
#include "game/dialogs/ShowBuyToolType.h"

// What the heads-up display asks of its owner, the level scene: booster presses, purchase
// results and menu requests. The HUD never touches the board itself. The slot order is part
// of the interface. The HUD keeps a plain pointer and never owns it.
class PropLayerListener {
public:
    virtual void onRedLanternButton() = 0;
    virtual void onGreenLanternButton() = 0;
    virtual void onYellowLanternButton() = 0;
    virtual void onBlueLanternButton() = 0;
    virtual void onBombButton() = 0;
    virtual void onColorBubbleButton() = 0;
    virtual void onParrotButton() = 0;
    virtual void onSightBoosterButton() = 0;
    // Whether the board takes shots and boosters now.
    virtual bool isBoardEnabled() = 0;
    virtual void onSwapButton() = 0;
    // Extra shots granted: -1 the extra-shots video, 0 the bought add-ten booster, else a
    // play-on tier.
    virtual void onAddBubblesBought(int kind) = 0;
    virtual void onPlayOnBought(int shots) = 0;
    virtual void showBoostersBuyLayer(ShowBuyToolType kind, int price) = 0;
    virtual void onPauseButton() = 0;
    virtual void onSettingButton() = 0;
    virtual void onBadBoonButton() = 0;
    virtual void onDeathButton() = 0;
    virtual void onReplayButton() = 0;
    virtual void onResetBoard() = 0;
    // Applies a booster at once, as a confirmed purchase does (the lanterns' tutorial presses).
    virtual void applyBoughtBooster(ShowBuyToolType kind, int pack) = 0;
    // Whether the cannon already holds this lantern (BubbleType 106 to 109).
    virtual bool isLanternLoaded(BubbleType lantern) = 0;
    // Board touch off while a lantern flies to the cannon, and back on.
    virtual void setBoardTouchEnabled(bool enabled) = 0;
    // The cannon's lantern effect, as a fired lantern's particle arrives.
    virtual void showLanternToolEffect(BubbleType lantern) = 0;
    // Takes the price of a booster bought in the bar.
    virtual void updateToolStateAfterBuy(ShowBuyToolType kind, int price) = 0;
    // The coin store, when the coins fall short.
    virtual void showStoreCoinsLayer() = 0;
    // The notice that no video is ready.
    virtual void showLimitAdsLayer() = 0;
    // The cannon's flourish as a super swap is used.
    virtual void showSuperEffect() = 0;
    // The board leaves an armed booster's mode unused.
    virtual void resetToolState() = 0;
    // The level is won or lost, or the board is adding shots: no shots are sold now.
    virtual bool isShotSaleClosed() = 0;
    // The board boosters the bar arms and cancels itself: dark powers goes off at once; the
    // aimed ones (delete five, sparkling blast, fireball) enter their mode, switch it and
    // leave it; the colour bubble's mode is left on a second press; the lightning strikes.
    virtual void onDarkPowersButton() = 0;
    virtual void onDeleteFiveButton() = 0;
    virtual void onSparklingBlastButton() = 0;
    virtual void onFireballButton() = 0;
    virtual void setAimedBoosterState(BoardBooster which, bool on) = 0;
    virtual void cancelAimedBooster() = 0;
    virtual void resetColourMode() = 0;
    virtual void strikeLightning() = 0;
    // The sight's effect ends: the aim light at the cannon.
    virtual void showAimLight() = 0;

protected:
    ~PropLayerListener() = default;
};
