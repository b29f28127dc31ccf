// The fever (combo) layout over the board.
#include "game/board/BoardNodes.h"
#include "game/board/BubbleLayer.h"
#include "game/board/kinds/FeverEffectHost.h"

eng::Node* BubbleLayer::getFeverAni() {
    if (feverLayout) return feverLayout;
    feverLayout = BoardNodes::heldLayout(this, 10, feverTimeline);
    if (!feverLayout) return nullptr;
    feverLayout->setPosition(0, 0);
    feverLayout->setScale(1);
    feverLayout->setVisible(false);
    return feverLayout;
}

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
