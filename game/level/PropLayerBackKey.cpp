// What the level scene's back key asks of the HUD.
#include "engine/core/Node.h"
#include "game/level/PropLayer.h"

// Any HUD button closes the hint panel first; the menu may open only while nothing of the
// booster bar, the guides or the intro is under way.
bool PropLayer::canOpenMenu() {
    hideBoosterHintPanel();
    return !(isBoosterPanelBlocking() || isPlayGuideOpen() || isTipsGuideAtTouchStep() || isReadyGoRunning() ||
             isAddBubblesAnimating() || isBoosterModeArmed());
}

// Closes, in order, whichever of the play guide, the tips guide and the quit panel is open;
// true when one closed or a panel that answers the back key itself is up. The out-of-moves
// panel counts while it is on screen: its open flag is cleared as soon as the player asks for a
// video or the store, while the panel itself waits under them.
bool PropLayer::checkPropShowSpace() {
    bool closed = closePlayGuideForBack();
    closed = closeTipsGuideForBack() || closed;
    closed = closeQuitPanelForBack() || closed;
    return closed || isTipsStepPending() || lossFlowStarted || isOutOfMovesPanelShown();
}

bool PropLayer::isOutOfMovesPanelShown() const { return outOfMovesPanel && outOfMovesPanel->isVisible(); }
