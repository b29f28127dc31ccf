/*
 * Queues the call as actions on an invisible sprite, so its lifetime follows that node. A negative
 * delay counts as zero, and a null board drops the callback without running it.
 */
#include "game/board/kinds/DelayedCall.h"

#include <algorithm>

#include "engine/core/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "game/board/BubbleLayer.h"

void runOnBoardAfter(eng::Node* board, float delay, std::function<void()> callback, int z) {
    if (!board) return;
    eng::Sprite* carrier = eng::Sprite::create();
    carrier->setVisible(false);
    carrier->setName(BubbleLayer::kAttemptNodeName);
    board->addChild(carrier, z);
    carrier->runAction(eng::Sequence::create({
        eng::DelayTime::create(std::max(0.0f, delay)),
        eng::CallFunc::create(std::move(callback)),
        eng::RemoveSelf::create(),
    }));
}
