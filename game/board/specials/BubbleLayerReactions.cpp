// The hand-overs from lantern effects to the special bubbles they reach. A board lantern sets
// off its own lantern effect; the reactions of the other kinds, the rock covers, chain lines
// and leaves come with the work on those kinds and do nothing here yet.
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Sprite.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"

void BubbleLayer::runSpecialReaction(eng::Node* node, CellActionData* record) {
    (void)node;
    if (!record) return;
    int row = record->row, column = record->column;
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    bool parity = bubble->getFlag();
    switch (bubble->getType()) {
        case 8: bubbleGreenLantern(row, column, parity); break;
        case 9: bubbleYellowLantern(row, column, parity, true, true); break;
        case 7: bubbleBlueLantern(row, column, parity); break;
        case 6: bubbleBlast(row, column, parity, 0.2f, "SuperBubble_Fire", 7, 0.05f, true); break;
        default: break;
    }
}

float BubbleLayer::getAttachmentEndTime(int row, int column, float start) {
    (void)row, (void)column, (void)start;
    return 0;
}

void BubbleLayer::removeRockCover(int row, int column, float delay) { (void)row, (void)column, (void)delay; }

void BubbleLayer::findChainLine(int row, int column, bool parity, BubbleType kind) {
    (void)row, (void)column, (void)parity, (void)kind;
}

// The cell gets back the faint placeholder the shot took; a cell already holding one, or an
// empty one, stays as it is.
void BubbleLayer::restorePlaceholder(int row, int column) {
    Bubble* old = bubbleAt(row, column);
    if (!old || old->getSubType() == BubbleKinds::kFaintPlaceholder) return;
    bool flag = old->getFlag();
    // The old bubble may be the shot, which the landing still reads after the effect.
    old->retain();
    old->autorelease();
    old->setVisible(false);
    old->removeAllChildrenWithCleanup(true);
    old->removeFromParentAndCleanup(true);
    board[row][column] = nullptr;
    Bubble* placeholder = Bubble::initWithType(placeholderType);
    placeholder->setFlag(flag);
    placeholder->setRowCol(eng::Vec2(static_cast<float>(row), static_cast<float>(column)));
    placeholder->setPosition(getPointByRowCol(row, column));
    addChild(placeholder, 1);
    board[row][column] = placeholder;
    placeholder->setIsSame(false);
    placeholder->setSubType(BubbleKinds::kFaintPlaceholder);
    placeholder->setType(placeholderType);
    placeholder->setOpacity(140);
    std::string frame = "bubble_131_" + std::to_string(placeholderType) + ".png";
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    if (frames->hasSpriteFrame(frame)) placeholder->setSpriteFrame(frames->getSpriteFrameByName(frame));
    eng::Sprite* overlay = eng::Sprite::create();
    if (frames->hasSpriteFrame("bubble_black_2.png"))
        overlay->setSpriteFrame(frames->getSpriteFrameByName("bubble_black_2.png"));
    overlay->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    overlay->setPosition(36, 38);
    overlay->setVisible(false);
    placeholder->addChild(overlay, 99, kOverlayTag);
}
