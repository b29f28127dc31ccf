// The fever (combo) layout over the board.
#include "game/board/BoardNodes.h"
#include "game/board/BubbleLayer.h"
#include "game/board/specials/FeverEffectHost.h"

// Builds the fever layout on first use and hands back the same node afterwards, hidden until some
// caller shows it. A failed load returns null and leaves feverLayout null, so the next call tries
// again.
eng::Node* BubbleLayer::getFeverAni() {
    if (feverLayout) return feverLayout;
    std::string name = BoardNodes::uiName(10);
    feverLayout = BoardNodes::layout(name);
    if (!feverLayout) return nullptr;
    addChild(feverLayout, 1000);
    feverLayout->setPosition(0, 0);
    feverLayout->setScale(1);
    feverLayout->setVisible(false);
    feverTimeline = BoardNodes::timeline(name);
    BoardNodes::playTimeline(feverLayout, feverTimeline, 0, 0, false);
    return feverLayout;
}

// Hides the layout but keeps it attached for reuse. The host is told even when the layout could
// not be loaded; a parent that is not a FeverEffectHost is skipped.
void BubbleLayer::endFeverEffect() {
    if (eng::Node* fever = getFeverAni()) {
        fever->setVisible(false);
        BoardNodes::playTimeline(fever, feverTimeline, 0, 0, false);
    }
    if (auto* host = dynamic_cast<FeverEffectHost*>(getParent())) {
        host->hideFeverEffect();
        host->setSeedsState(1);
    }
}
