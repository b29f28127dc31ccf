// Colour matching from the landing cell, the normal pop of a group of three or more, the
// neighbour queries of the landing and the step numbering of the board.
#include <cmath>
#include <deque>
#include <vector>

#include "engine/core/EventListener.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/common/Sound.h"

namespace {
using BubbleKinds::isChainLink;

// Kinds and attachments that a colour group never includes.
bool blocksFlood(const Bubble* bubble) {
    // A bubble can be excluded by its main type or by what is attached to it: type 67 blocks, and
    // so does a matching colour that carries subtype 18.
    BubbleType t = bubble->getType(), sub = bubble->getSubType();
    if (t == 11 || t == 12 || t == 13 || (t >= 66 && t <= 69) || (t >= 79 && t <= 86) || t == 116 ||
        (t >= 125 && t <= 130))
        return true;
    return (sub >= 17 && sub <= 19) || (sub >= 36 && sub <= 41) || sub == 87 || sub == 89 || sub == 124 ||
           sub == 132;
}

// Lantern bar of each charging colour, in the order the bars are told: red, green, blue, yellow.
struct LanternCharge {
    BubbleType colour;
    // Index into bombFill, which has a different order from this table.
    int fill;
};
// Bubble type 4, for example, charges bombFill[2]. The position in this table is also the index
// into the charged array.
constexpr LanternCharge kCharges[4] = {{2, 0}, {4, 2}, {1, 1}, {3, 3}};
}  // namespace

// Marks the connected bubbles of one colour and adds them to sameColourCount. The count is not
// zeroed here, so it must be 0 before a fresh search. deleteMatchedBubbles later works from the
// marks left behind.
void BubbleLayer::findSameColorBubbles(int row, int column, bool parity, BubbleType colour) {
    (void)parity;
    if (touchListener) touchListener->setEnabled(false);
    // An explicit stack: the flood may cover the whole grid.
    std::vector<GridCell> pending{{row, column}};
    while (!pending.empty()) {
        GridCell cell = pending.back();
        pending.pop_back();
        Bubble* bubble = bubbleAt(cell.row, cell.column);
        // A cell may be pushed several times by different neighbours; the mark makes sure that it
        // is counted once and that the loop ends.
        if (!bubble || bubble->getType() != colour || blocksFlood(bubble) || bubble->getIsSame()) continue;
        bubble->setIsSame(true);
        sameColourCount += 1;
        // A chained bubble counts towards the group but does not pass the search on: in a row A,
        // B, chained C, D, the count from A is 3 and D is not reached through C.
        if (isChainLink(bubble->getSubType())) continue;
        GridCell around[6];
        int n = BoardGeometry::neighbours(cell.row, cell.column, !bubble->getFlag(), around);
        // Pushed in reverse, so the stack hands them out in the order that neighbours() gave.
        for (int i = n - 1; i >= 0; --i) pending.push_back(around[i]);
    }
}

// Pops the marked group if it has at least three members, otherwise takes the marks back.
// postShotWait starts at 0 and popMarkedBubble raises it to the longest delay, which the big-pop
// effect and the gift wait then use.
void BubbleLayer::deleteMatchedBubbles(int row, int column, bool parity) {
    (void)parity;
    if (!BoardGeometry::isInside(row, column)) return;
    postShotWait = 0;
    int n = sameColourCount;
    if (n <= 2) {
        for (int i = 0; i <= getLastGridRow(); ++i) {
            for (int j = 0; j < kColumns; ++j) {
                if (board[i][j] && board[i][j]->getIsSame()) {
                    board[i][j]->setIsSame(false);
                    // Each mark removed lowers the count, so a pair goes from 2 back to 0 and
                    // endLandingShot treats the shot as a miss.
                    sameColourCount -= 1;
                }
            }
        }
        // The counter allows the guide for values 0 and 1, so it is shown at most twice before the
        // counter stops it.
        if (level == 0 && !isDaily && catGuideCount <= 1) {
            if (BoardSceneHost* host = sceneHost()) host->showCatGuideLayer();
            catGuideCount += 1;
        }
        return;
    }
    bool giftOpened = false;
    std::array<bool, 4> charged{};
    for (int i = 0; i <= getLastGridRow(); ++i) {
        for (int j = 0; j < kColumns; ++j) {
            if (board[i][j] && board[i][j]->getIsSame()) popMarkedBubble(i, j, row, column, giftOpened, charged);
        }
    }
    // Members that stay on the board (attachments, gift bags) must not keep their mark into
    // the next shot's flood.
    for (int i = 0; i <= getLastGridRow(); ++i) {
        for (int j = 0; j < kColumns; ++j) {
            if (board[i][j]) board[i][j]->setIsSame(false);
        }
    }
    // A normal pop has emptied the landing cell by now, so this applies when popMarkedBubble left
    // the bubble there.
    Bubble* landed = board[row][column];
    if (landed && landed->getSubType() == BubbleKinds::kFaintPlaceholder) {
        runBoardEachAni(row, column, 0.4f, false, eng::Vec2::ZERO, false);
        popPlaceholderBubble(row, column);
    }
    // Told after the loop, so a bar gets one message per shot however many bubbles charged it.
    for (int k = 0; k < 4; ++k) {
        if (charged[static_cast<size_t>(k)] && listener) listener->onLanternBarData(kCharges[k].colour, false);
    }
    if (n >= 20 && bigPopArmed) playBigPopCelebration();
    // The opening gets 2.3 seconds on top of the longest pop delay. Scheduling it here sets
    // endOfShotScheduled, and giftBagHit keeps endLandingShot from starting its own steps.
    if (giftOpened) {
        postShotWait += 2.3f;
        runEndOfShotChecks(postShotWait);
    }
}

void BubbleLayer::popMarkedBubble(int i, int j, int a, int b, bool& giftOpened, std::array<bool, 4>& charged) {
    Bubble* bubble = board[i][j];
    BubbleType sub = bubble->getSubType();
    BubbleType colour = bubble->getType();
    float di = static_cast<float>(a - i), dj = static_cast<float>(b - j);
    // The pop spreads outwards by distance in cells: a bubble 3 rows and 4 columns away waits 0.05
    // * 5 = 0.25 seconds.
    float delay = 0.05f * std::sqrt(di * di + dj * dj);
    if (delay > postShotWait) postShotWait = delay;
    if (sub == BubbleKinds::kRescueTarget && rescuePandas[i][j]) {
        if (runSaveTargetAni(i, j, delay, rescuePandas[i][j]->getPosition())) poppedTargetCount += 1;
    }
    // From here on, the attachment cases return early. They neither set popHappened nor charge a
    // lantern, so a group made up of such bubbles alone does not count as a pop for the streak.
    if (isChainLink(sub)) {
        breakChainAt(i, j, bubble->getFlag(), sub, delay);
        return;
    }
    if (sub == 15) {
        popAttachedBubble(i, j, delay, false);
        return;
    }
    if (sub == 16) {
        addShotsSign = addShotsPending = true;
        if (eng::Node* sign = bubble->getChildByTag(16)) sign->setVisible(false);
        runBoardEachAni(i, j, delay, false, eng::Vec2::ZERO, false);
        bubbleAction(bubble, delay, false, false);
        board[i][j] = nullptr;
        return;
    }
    if (sub == 63) {
        addToolType(i, j, delay);
        return;
    }
    // The landed bubble is treated apart when it touches smoke, a death bubble or dark powers.
    // Smoke pops it at once; with the other two alone it stays on the board. The rest of the group
    // pops as usual.
    if (i == a && j == b) {
        bool smoke = hasSmokeNeighbour(a, b, bubble->getFlag());
        if (isNextToDeathBubble(a, b, bubble->getFlag()) || isNextToDarkPowers(a, b, bubble->getFlag()) || smoke) {
            if (smoke) {
                bubbleAction(bubble, delay, false, false);
                board[i][j] = nullptr;
            }
            return;
        }
    }
    for (int k = 0; k < 4; ++k) {
        // A fill of 0 or less means that this colour charges nothing.
        if (colour == kCharges[k].colour && bombFill[static_cast<size_t>(kCharges[k].fill)] > 0) {
            notifyMoveToLanternBar(colour, bubble->getPosition());
            charged[static_cast<size_t>(k)] = true;
            break;
        }
    }
    popHappened = true;
    // The call comes first in the condition, so bags are opened around every bubble that gets this
    // far, even after one has already opened. Swapping the operands would stop at the first.
    if (openNeighbourGiftBags(a, b, i, j) && !giftOpened) {
        giftOpened = true;
        giftBagHit = true;
    }
    runBoardEachAni(i, j, delay + 0.4f, false, eng::Vec2::ZERO, false);
    // A gift bag scores but stays on the board, which is why deleteMatchedBubbles clears the
    // remaining marks afterwards.
    if (BubbleKinds::isGiftBag(colour)) return;
    changeNeighbourDiamonds(a, b, i, j, landedColour);
    if (hasLeafBubbles) spreadLeafRemoval(i, j, i, j, false, delay, delay);
    bubbleAction(bubble, delay, false, false);
    // Emptied last, because the steps above still work on this cell and its bubble; after this,
    // board scans skip it.
    board[i][j] = nullptr;
}

void BubbleLayer::playBigPopCelebration() {
    // Stays off until the closing callback, so another large group cannot start a second
    // celebration meanwhile.
    bigPopArmed = false;
    BoardNodes::setToSetupPose(winLightSkeleton);
    runAction(eng::Sequence::create({
        eng::DelayTime::create(postShotWait * 0.5f),
        eng::CallFunc::create([this] {
            playEffect("dh_sho_closed");
            getRibbonParticleData();
            const eng::ValueMap* ribbons[2] = {&particleData.ribbon, &particleData.ribbonBack};
            const eng::Vec2 places[2] = {{-31.65f, 565}, {751.17f, 565}};
            for (int k = 0; k < 2; ++k) {
                if (eng::Node* ribbon = BoardNodes::asNode(BoardNodes::particle(*ribbons[k]))) {
                    ribbon->setPosition(places[k]);
                    addChild(ribbon, 100);
                }
            }
            if (eng::Node* light = BoardNodes::asNode(winLightSkeleton)) light->setVisible(true);
            BoardNodes::setAnimation(winLightSkeleton, "animation", false);
        }),
        eng::DelayTime::create(5),
        eng::CallFunc::create([this] {
            if (eng::Node* light = BoardNodes::asNode(winLightSkeleton)) light->setVisible(false);
            bigPopArmed = true;
        }),
    }));
}

bool BubbleLayer::isReactiveBubble(int row, int column) const {
    const Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return false;
    switch (bubble->getType()) {
        case 6: case 7: case 8: case 9: case 12: case 14: case 64: case 65:
        case 73: case 74: case 77: case 78: case 85: case 116:
            return true;
        default:
            return false;
    }
}

// The parity argument is the cell's own flag and is inverted for neighbours(), just as the flood
// does with getFlag().
bool BubbleLayer::touchesReactiveBubble(int row, int column, bool parity) const {
    GridCell around[6];
    int n = BoardGeometry::neighbours(row, column, !parity, around);
    for (int i = 0; i < n; ++i) {
        if (isReactiveBubble(around[i].row, around[i].column)) return true;
    }
    return false;
}

// True as well when there are no neighbours. The board is indexed directly, so this relies on
// neighbours() returning cells inside the grid.
bool BubbleLayer::noDiamondNeighbour(int row, int column, bool parity) const {
    GridCell around[6];
    int n = BoardGeometry::neighbours(row, column, !parity, around);
    for (int i = 0; i < n; ++i) {
        const Bubble* bubble = board[around[i].row][around[i].column];
        if (bubble && bubble->getType() == 13) return false;
    }
    return true;
}

// Clearing the move mark also lets moveTheLevel start a ripple from these bubbles again.
void BubbleLayer::resetAllPass() {
    for (int i = 0; i <= getLastGridRow(); ++i) {
        for (Bubble* bubble : board[i]) {
            if (!bubble) continue;
            bubble->setIsPass(false);
            bubble->setIsMove(false);
        }
    }
}

// An empty board counts as fully checked.
bool BubbleLayer::checkMaskAll() const {
    for (const auto& cells : board) {
        for (const Bubble* bubble : cells) {
            if (bubble && !bubble->getBoardCheck()) return false;
        }
    }
    return true;
}

// Numbers the bubbles connected to the start cell by their distance in steps. A walk over
// the connected bubbles, each visited once, so bubbles cut off from the start cell leave it
// unnumbered instead of keeping the walk going.
void BubbleLayer::markBubbleNo(int row, int column, bool parity, int number) {
    (void)parity;
    Bubble* start = bubbleAt(row, column);
    // Checks left from an earlier walk are not cleared here: a fully checked board returns at
    // once, and checked neighbours are skipped.
    if (!start || checkMaskAll()) return;
    std::deque<GridCell> pending{{row, column}};
    // Bubbles are checked when they are queued, not when they are taken out, so none enters the
    // queue twice.
    start->setBoardCheck(true);
    start->setMarkBublleNo(number);
    while (!pending.empty()) {
        GridCell cell = pending.front();
        pending.pop_front();
        Bubble* bubble = board[cell.row][cell.column];
        GridCell around[6];
        int n = BoardGeometry::neighbours(cell.row, cell.column, !bubble->getFlag(), around);
        for (int i = 0; i < n; ++i) {
            Bubble* next = board[around[i].row][around[i].column];
            if (!next || next->getBoardCheck()) continue;
            next->setBoardCheck(true);
            // The queue is first in, first out, so a bubble is reached by a shortest path.
            // Starting at 1, direct neighbours get 2 and those behind them get 3.
            next->setMarkBublleNo(bubble->getMarkBublleNo() + 1);
            pending.push_back(around[i]);
        }
    }
}

// Mark 0 is ignored, and start is the upper limit as well as the answer when nothing is lower.
// With start 9 and neighbour marks 0, 4 and 6, the result is 4.
int BubbleLayer::findMinNeighbourMark(int row, int column, bool parity, int start) const {
    int best = start;
    GridCell around[6];
    int n = BoardGeometry::neighbours(row, column, !parity, around);
    for (int i = 0; i < n; ++i) {
        const Bubble* bubble = board[around[i].row][around[i].column];
        if (!bubble) continue;
        int mark = bubble->getMarkBublleNo();
        if (mark != 0 && mark < best) best = mark;
    }
    return best;
}

// Empty neighbour cells are passed over, so a cell without any neighbouring bubble gives true.
bool BubbleLayer::neighboursDifferFromMark(int row, int column, bool parity, int number) const {
    GridCell around[6];
    int n = BoardGeometry::neighbours(row, column, !parity, around);
    for (int i = 0; i < n; ++i) {
        const Bubble* bubble = board[around[i].row][around[i].column];
        if (bubble && bubble->getMarkBublleNo() == number) return false;
    }
    return true;
}

// Walks the connected bubbles whose mark differs from the carried number; it writes nothing,
// and each cell is entered at most once so the walk ends on every board.
void BubbleLayer::setMark(int row, int column, bool parity, int number) const {
    (void)parity;
    Grid<bool> seen{};
    std::vector<std::pair<GridCell, int>> pending{{{row, column}, number}};
    while (!pending.empty()) {
        auto [cell, carried] = pending.back();
        pending.pop_back();
        const Bubble* bubble = bubbleAt(cell.row, cell.column);
        // The null test must come before the lookup in seen, which may only be indexed with a cell
        // that holds a bubble.
        if (!bubble || bubble->getMarkBublleNo() == carried || seen[cell.row][cell.column]) continue;
        seen[cell.row][cell.column] = true;
        GridCell around[6];
        int n = BoardGeometry::neighbours(cell.row, cell.column, !bubble->getFlag(), around);
        // Neighbours are compared with this bubble's mark, not with the number the walk began
        // with, so the walk stops between two bubbles of equal mark.
        for (int i = 0; i < n; ++i) pending.push_back({around[i], bubble->getMarkBublleNo()});
    }
}
