// The parts of the cannon queue and of the listener that set-up calls.
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"

void BubbleLayer::initWaitBubbles() {}

void BubbleLayer::initWheelPaoPao() {}

void BubbleLayer::showQueueBubbles() {}

void BubbleLayer::collectBoardColors(BubbleType list[6]) {
    boardTypeCount = 0;
    boardColourSeen.fill(false);
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Bubble* bubble = board[row][column];
            if (!bubble) continue;
            for (int i = 0; i < 6; ++i) {
                if (bubble->getType() == BubbleKinds::kPlainColours[i] && !boardColourSeen[i]) {
                    boardColourSeen[i] = true;
                    list[boardTypeCount++] = bubble->getType();
                }
            }
        }
    }
    if (boardTypeCount == 0) {
        list[0] = 2;
        boardTypeCount = 1;
    }
}

void BubbleLayer::notifyTargetPandaAni() {
    if (readyBubble) {
        readyBubble->setPosition(363, -28);
        readyBubble->runAction(eng::Sequence::create({eng::Show::create(), eng::MoveTo::create(0.5f, {363, 332})}));
    }
    if (listener) listener->onTargetPandaAni();
}

void BubbleLayer::notifyShowReadyGo() {
    if (listener) listener->onShowReadyGo();
}

void BubbleLayer::notifyShowToolAni() {
    if (listener) listener->onShowToolAni();
}
