// Chains: popping a bubble that carries a link breaks the whole line of pieces along the
// link's direction; the pieces burst outward from the pop and become plain at the end of the
// shot, the bubbles themselves stay.
#include <algorithm>
#include <cmath>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "game/board/BoardNodes.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/kinds/ChainWalk.h"
#include "game/common/AnimationFactory.h"

void BubbleLayer::findChainLine(int row, int column, bool parity, BubbleType kind) {
    std::optional<ChainWalk::Kind> walk = ChainWalk::of(kind);
    if (!walk) return;
    GridCell cell{row, column};
    bool flag = parity;
    for (;;) {
        Bubble* piece = bubbleAt(cell.row, cell.column);
        // A marked piece ends the walk, so crossing lines and two-way walks mark each piece once;
        // so does one broken earlier in the shot, which would otherwise burst a second time.
        if (!piece || piece->getIsChain() || piece->getIsChainDelete() || !ChainWalk::accepts(*walk, piece->getSubType()))
            return;
        piece->setIsChain(true);
        if (walk->back != ChainWalk::Direction::None) {
            GridCell back = ChainWalk::step(cell, flag, walk->back);
            if (Bubble* behind = bubbleAt(back.row, back.column)) findChainLine(back.row, back.column, behind->getFlag(), kind);
        }
        GridCell next = ChainWalk::step(cell, flag, walk->on);
        Bubble* ahead = bubbleAt(next.row, next.column);
        if (!ahead) return;
        cell = next;
        flag = ahead->getFlag();
    }
}

void BubbleLayer::breakMarkedChains(int row, int column, bool flag, float delay) {
    (void)flag;
    for (int i = 0; i <= getLastGridRow(); ++i) {
        for (int j = 0; j < kColumns; ++j) {
            Bubble* piece = board[i][j];
            if (!piece || !piece->getIsChain()) continue;
            float dr = static_cast<float>(row - i), dc = static_cast<float>(column - j);
            float t = delay + 0.15f * std::sqrt(dr * dr + dc * dc);
            postShotWait = std::max(postShotWait, t);
            if (eng::Node* overlay = piece->getChildByTag(piece->getSubType())) {
                // The cell rides in the call-back itself, so a burst cut short leaves nothing behind.
                overlay->runAction(eng::Sequence::create({
                    eng::DelayTime::create(t),
                    eng::CallFuncN::create([this, i, j](eng::Node* node) {
                        CellActionData cell{i, j, 0, 0};
                        showChainBreakParticle(node, &cell);
                    }),
                    framesOrWait("SuperBubble_SunBurst", 12, 0.05f),
                    eng::Hide::create(),
                }));
            }
            piece->setIsChainDelete(true);
            piece->setIsChain(false);
        }
    }
    postShotWait += 0.85f;
}

void BubbleLayer::showChainBreakParticle(eng::Node* node, CellActionData* record) {
    (void)node;
    if (!record) return;
    eng::Vec2 centre = getPointByRowCol(record->row, record->column);
    if (eng::Node* burst = BoardNodes::asNode(BoardNodes::particle(BoardNodes::readDictionary("eh_hea_although.plist")))) {
        burst->setPosition(centre);
        addChild(burst, 100);
    }
}

void BubbleLayer::breakChainAt(int row, int column, bool parity, BubbleType subType, float delay) {
    findChainLine(row, column, parity, subType);
    breakMarkedChains(row, column, false, delay);
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    runBoardEachAni(row, column, delay + 0.6f, false, eng::Vec2::ZERO, false);
    bubbleAction(bubble, delay, false, false);
    if (!fireballArmed) board[row][column] = nullptr;
}

void BubbleLayer::clearChainMarks() {
    if (!hasChains) return;
    for (int i = 0; i <= getLastGridRow(); ++i) {
        for (Bubble* piece : board[i]) {
            if (piece && piece->getIsChainDelete()) piece->setSubType(0);
        }
    }
}
