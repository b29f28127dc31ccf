// Leaf bubbles that grow covers over their neighbours while they hang low, and the removal of
// leaves and covers.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/anim/Animate.h"
#include "engine/anim/Animation.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardNodes.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/kinds/DelayedCall.h"
#include "game/board/kinds/ObstacleRules.h"
#include "game/common/AnimationFactory.h"
#include "game/common/Sound.h"

namespace {
constexpr int kOpenDecoration = 117;
constexpr int kLeftLeaf = 190;
constexpr int kRightLeaf = 191;
constexpr BubbleType kHalfCover = 891;
// The lowest ten occupied rows.
constexpr int kWindowRows = 9;
// Seconds of delay per cell of distance when covers are stripped around a removed leaf.
constexpr float kStripSecondsPerCell = 0.05f;

// True for both growth stages. It goes by the subtype, which changes only when the cover's removal
// is shown, so a cover whose removal is still waiting counts as covered.
bool isCovered(const Bubble* bubble) {
    return bubble && (bubble->getSubType() == BubbleKinds::kLeafCover || bubble->getSubType() == kHalfCover);
}

bool isLeaf(const Bubble* bubble) { return bubble && bubble->getType() == BubbleKinds::kLeafBubble; }

// Always gives an action that can be run. If the frames are absent it is a plain delay of the same
// length, 14 * 0.04 = 0.56 seconds for the leaf itself. Each direction gets its own name, so the
// forward and reverse animations are not mixed up.
eng::FiniteTimeAction* leafFrames(const char* prefix, int count, bool reverse) {
    std::string name = std::string(prefix) + (reverse ? "reverse" : "forward");
    eng::Animation* animation = reverse ? addReverseAnimation(prefix, count, 0.04f, name)
                                        : addForwardAnimation(prefix, count, 0.04f, name);
    if (animation && !animation->getFrames().empty()) return eng::Animate::create(animation);
    return eng::DelayTime::create(static_cast<float>(count) * 0.04f);
}

void setChildShown(eng::Node* parent, int tag, bool shown) {
    if (eng::Node* child = parent->getChildByTag(tag)) child->setVisible(shown);
}
}  // namespace

bool BubbleLayer::canTakeLeaf(const Bubble* bubble) const {
    return bubble && ObstacleRules::canTakeLeaf(bubble->getType(), bubble->getSubType());
}

// One neighbour able to take a cover is enough. Only the types and subtypes are looked at, not
// leafOwner or leafCoverStage, so spreadLeaves can still find no fresh cell after this has said
// yes.
bool BubbleLayer::canSpreadLeaf(int row, int column, bool parity) const {
    GridCell cells[6];
    int n = BoardGeometry::neighbours(row, column, !parity, cells);
    for (int i = 0; i < n; ++i) {
        if (canTakeLeaf(board[cells[i].row][cells[i].column])) return true;
    }
    return false;
}

// With the lowest occupied row at 14 the window holds rows 5 to 14. It moves with getMaxRow(), so
// a leaf can enter or leave it without moving itself.
bool BubbleLayer::isInLeafWindow(int row) const { return row >= getMaxRow() - kWindowRows; }

void BubbleLayer::initLeafBubbles() {
    for (int row = kRows - 1; row >= 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* bubble = board[row][column];
            if (!isLeaf(bubble)) continue;
            bool open = isInLeafWindow(row);
            if (open) {
                setChildShown(bubble, kOpenDecoration, true);
            } else {
                eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
                if (cache->hasSpriteFrame("bubble_leaf_close.png"))
                    bubble->setSpriteFrame(cache->getSpriteFrameByName("bubble_leaf_close.png"));
            }
            // State 0 is closed and state 1 is ready to spread at the next update. A leaf that
            // starts inside the window is therefore shown open and spreads at the first update,
            // with no opening animation.
            leafState[row][column] = open ? 1 : 0;
            leafOpen[row][column] = open;
        }
    }
}

// The opening plays the frames forwards and the closing plays the same frames in reverse.
void BubbleLayer::playLeafOpening(Bubble* leaf, bool opening) { leaf->runAction(leafFrames("img_leaf_", 14, !opening)); }

// Can be called on a leaf that is already closed: the animation depends on leafOpen, so it does
// not replay on each update.
void BubbleLayer::closeLeaf(int row, int column, Bubble* leaf) {
    leafState[row][column] = 0;
    if (leafOpen[row][column]) playLeafOpening(leaf, false);
    leafOpen[row][column] = false;
    setChildShown(leaf, kOpenDecoration, false);
}

// Runs at most once per touch; leavesUpdatedThisTouch has to be cleared before the leaves can move
// on again. Inside the window a leaf goes from 0 to 1 without spreading, then from 1 to 2 and from
// 2 back to 1, spreading both times. Outside it, a started round runs on through 2 and 3 and then
// closes.
void BubbleLayer::updateLeafBubbles() {
    if (leavesUpdatedThisTouch || !hasLeafBubbles) return;
    leavesUpdatedThisTouch = true;
    for (int row = getLastGridRow(); row >= 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* leaf = board[row][column];
            if (!isLeaf(leaf)) continue;
            bool parity = leaf->getFlag();
            // A reference to the same element that closeLeaf writes. When a close is followed by
            // state = 1, the later write is the one that stays.
            int& state = leafState[row][column];
            auto open = [&] {
                if (!leafOpen[row][column]) playLeafOpening(leaf, true);
                leafOpen[row][column] = true;
                setChildShown(leaf, kOpenDecoration, true);
            };
            if (!canSpreadLeaf(row, column, parity)) {
                // A leaf with no neighbour to grow on is closed whatever its state, and any close
                // request stays stored.
                closeLeaf(row, column, leaf);
            } else if (leafCloseRequest[row][column]) {
                // The request is used up here and costs the leaf this update. Inside the window it
                // is set ready again at once and reopens at the next one.
                leafCloseRequest[row][column] = false;
                closeLeaf(row, column, leaf);
                if (isInLeafWindow(row)) state = 1;
            } else if (state == 1) {
                state = 2;
                open();
                spreadLeaves(parity, row, column);
            } else if (state == 2) {
                // The second update of a round usually turns the half cover of the first into a
                // full one. State 3 lasts only outside the window, where the next update closes
                // the leaf.
                state = 3;
                spreadLeaves(parity, row, column);
                open();
                if (isInLeafWindow(row)) state = 1;
            } else if (isInLeafWindow(row)) {
                // States 1 and 2 have been handled above, so what arrives here is 0, which becomes
                // 1, or 3, which becomes 0.
                state = state == 0 ? 1 : 0;
            } else if (state == 3) {
                closeLeaf(row, column, leaf);
            }
        }
    }
}

// A half cover of this leaf becomes full; only when there is none does a fresh cell get a half.
void BubbleLayer::spreadLeaves(bool parity, int row, int column) {
    GridCell cells[6];
    int n = BoardGeometry::neighbours(row, column, !parity, cells);
    const GridCell self{row, column};
    bool grown = false;
    for (int i = 0; i < n; ++i) {
        const GridCell& c = cells[i];
        // Ownership matters where two leaves share a neighbour: each completes only the halves it
        // started itself.
        if (leafCoverStage[c.row][c.column] != 1 || !(leafOwner[c.row][c.column] == self)) continue;
        if (!canTakeLeaf(board[c.row][c.column])) continue;
        leafCoverStage[c.row][c.column] = 2;
        leafCovered[c.row][c.column] = true;
        addLeaf(c.row, c.column, 2);
        grown = true;
    }
    if (grown) return;
    std::vector<GridCell> free;
    for (int i = 0; i < n; ++i) {
        const GridCell& c = cells[i];
        // A fresh cell needs both stage 0 and no owner. removeLeafCover resets the two together,
        // which makes a stripped cell available again.
        if (leafCoverStage[c.row][c.column] != 0 || !(leafOwner[c.row][c.column] == GridCell{-1, -1})) continue;
        if (canTakeLeaf(board[c.row][c.column])) free.push_back(c);
    }
    if (free.empty()) return;
    // The empty case has returned above, which also keeps the remainder from dividing by zero.
    const GridCell& pick = free[static_cast<size_t>(std::rand()) % free.size()];
    leafCoverStage[pick.row][pick.column] = 1;
    leafOwner[pick.row][pick.column] = self;
    addLeaf(pick.row, pick.column, 1);
}

// Stage 1 hangs the right leaf on the bubble and stage 2 adds the left one beside it, so a full
// cover normally carries both. The subtype is overwritten without being kept, and the removal
// later sets it to 0, not to an earlier value.
void BubbleLayer::addLeaf(int row, int column, int stage) {
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble || (stage != 1 && stage != 2)) return;
    bool half = stage == 1;
    eng::Sprite* leaf = addPicture(bubble, half ? "img_leaf_r_1.png" : "img_leaf_l_1.png",
                                   half ? eng::Vec2(46, 27) : eng::Vec2(14, 33), 1, half ? kRightLeaf : kLeftLeaf);
    leaf->runAction(leafFrames(half ? "img_leaf_r_" : "img_leaf_l_", 9, false));
    bubble->setSubType(half ? kHalfCover : BubbleKinds::kLeafCover);
}

// Only leaves a mark on the neighbouring leaves. They close when updateLeafBubbles next runs, not
// now.
void BubbleLayer::requestLeafClose(int row, int column, bool parity) {
    GridCell cells[6];
    int n = BoardGeometry::neighbours(row, column, !parity, cells);
    for (int i = 0; i < n; ++i) {
        if (isLeaf(board[cells[i].row][cells[i].column])) leafCloseRequest[cells[i].row][cells[i].column] = true;
    }
}

// True means the hit has been used up: a leaf is removed along with its covers, while a covered
// bubble loses only its cover. The caller must then leave the cell alone. For a leaf hit at delay
// 0, the bubble goes at 0.2 and its covers start from 0.5.
bool BubbleLayer::clearLeafAt(int row, int column, float delay) {
    if (!hasLeafBubbles) return false;
    Bubble* bubble = bubbleAt(row, column);
    if (isLeaf(bubble)) {
        runBoardEachAni(row, column, delay + 0.5f, false, getZeroOffset(), false);
        spreadLeafRemoval(row, column, row, column, true, delay + 0.2f, delay + 0.5f);
        return true;
    }
    if (isCovered(bubble)) {
        runBoardEachAni(row, column, delay + 0.5f, false, getZeroOffset(), false);
        removeLeafCover(row, column, delay + 0.2f);
        return true;
    }
    return false;
}

// Strips the covers around the centre, each later by its distance from the removed cell.
bool BubbleLayer::spreadLeafRemoval(int row, int column, int centreRow, int centreColumn, bool remove,
                                    float removalDelay, float coverDelay) {
    // The cell to remove and the centre of the ring are separate arguments: the centre decides
    // whose neighbours are searched, the removed cell only where distances start. An empty cell
    // skips the removal, but the covers are still stripped.
    if (remove) {
        if (Bubble* bubble = bubbleAt(row, column)) {
            bubbleAction(bubble, removalDelay, false, false);
            board[row][column] = nullptr;
        }
    }
    if (!BoardGeometry::isInside(centreRow, centreColumn)) return false;
    GridCell cells[6];
    int n = BoardGeometry::neighbours(centreRow, centreColumn, isShiftedRow(centreRow), cells);
    bool found = false;
    for (int i = 0; i < n; ++i) {
        const GridCell& c = cells[i];
        if (!isCovered(board[c.row][c.column])) continue;
        float dr = static_cast<float>(c.row - row), dc = static_cast<float>(c.column - column);
        // Distances are taken in row and column numbers. If the two cells are the same, a
        // neighbour in the same row or column waits 0.05 seconds and one that differs in both
        // about 0.07.
        float t = kStripSecondsPerCell * std::sqrt(dr * dr + dc * dc);
        runBoardEachAni(c.row, c.column, t + 0.5f + coverDelay, false, getZeroOffset(), false);
        removeLeafCover(c.row, c.column, t + coverDelay);
        found = true;
    }
    return found;
}

// Checks for a bubble first, because spreadLeafRemoval would strip the surrounding covers even
// when the cell is empty.
void BubbleLayer::removeLeafBubbleAt(int row, int column, float delay) {
    if (bubbleAt(row, column)) spreadLeafRemoval(row, column, row, column, true, delay + 0.5f, delay + 0.5f);
}

void BubbleLayer::clearNeighbourLeaves(int row, int column, bool parity) {
    GridCell cells[6];
    int n = BoardGeometry::neighbours(row, column, !parity, cells);
    for (int i = 0; i < n; ++i) {
        const GridCell& c = cells[i];
        Bubble* bubble = board[c.row][c.column];
        if (isLeaf(bubble)) {
            spreadLeafRemoval(c.row, c.column, c.row, c.column, true, 0, 0);
        } else if (bubble && bubble->getSubType() == BubbleKinds::kLeafCover) {
            runBoardEachAni(c.row, c.column, 0, false, getZeroOffset(), false);
            removeLeafCover(c.row, c.column, 0);
        }
    }
}

void BubbleLayer::removeLeafCover(int row, int column, float delay) {
    if (!BoardGeometry::isInside(row, column)) return;
    // The bookkeeping is cleared at once and the picture only after the delay. Neighbouring leaves
    // are asked to close right away, whichever of them owned the cover.
    leafOwner[row][column] = GridCell{-1, -1};
    leafCovered[row][column] = false;
    leafCoverStage[row][column] = 0;
    requestLeafClose(row, column, !isShiftedRow(row));
    // The cell is read again when the time comes: an emptied cell shows nothing.
    runOnBoardAfter(this, delay, [this, row, column] {
        if (Bubble* bubble = bubbleAt(row, column)) showLeafCoverRemoval(bubble);
    });
}

void BubbleLayer::showLeafCoverRemoval(eng::Node* node) {
    auto* bubble = dynamic_cast<Bubble*>(node);
    if (!bubble) return;
    playEffect("dh_cak_chopstick_shatter");
    // From here on the bubble is an ordinary one again for every test that goes by subtype.
    bubble->setSubType(0);
    // Must be read before the loop below, which takes both leaf children away.
    bool hadHalf = bubble->getChildByTag(kRightLeaf) != nullptr;
    for (int tag : {kLeftLeaf, kRightLeaf}) {
        if (eng::Node* leaf = bubble->getChildByTag(tag)) {
            leaf->setVisible(false);
            leaf->removeFromParentAndCleanup(true);
        }
    }
    // The particles belong to covers that had their right leaf and to leaf bubbles. Anything else
    // ends here, after the sound and the subtype reset.
    if (!hadHalf && !isLeaf(bubble)) return;
    for (const char* plist : {"alone/eh_mac_stored.plist", "alone/eh_glo_arbitrary.plist"}) {
        if (eng::Node* burst = BoardNodes::asNode(BoardNodes::particle(BoardNodes::readDictionary(plist)))) {
            burst->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
            burst->setPosition(bubble->getPosition());
            addChild(burst, 200);
        }
    }
}
