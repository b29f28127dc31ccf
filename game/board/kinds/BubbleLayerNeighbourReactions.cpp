// How the special bubbles around a landing react to the shot, and the delayed reaction of a
// special bubble that a lantern effect reached. Both only dispatch: each kind's own routine
// does the work.
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"

namespace {
using BubbleKinds::isBoardLantern;

// A neighbour of the landing cell when its turn comes.
struct Reached {
    int row, column;
    bool flag;  // the neighbour's own parity
    Bubble* bubble;
    // The cell the shot landed in, not the neighbour's own; rules that use up the shot pass it to
    // removeLandedShot.
    int landingRow, landingColumn;
};

// A reaction rule: which bubbles it takes, and what they do. `landingHeld`: the landing cell
// still holds a bubble.
struct NeighbourRule {
    // Both members are plain function pointers, so the lambdas in the table can capture nothing
    // and must get the board and the cell through their arguments.
    bool (*matches)(const Bubble& bubble, bool landingHeld);
    void (*react)(BubbleLayer& board, const Reached& n);
};

// The delayed reaction of a reached bubble, by its kind.
struct ReactionRule {
    bool (*matches)(const Bubble& bubble);
    void (*react)(BubbleLayer& board, int row, int column, bool flag, Bubble* bubble);
};

// A bubble carries two codes, a type and a subtype, and each rule tests one of them. One bubble
// can therefore fit several rules, which is why the order of the tables matters.
BubbleType typeOf(const Bubble& b) { return b.getType(); }
BubbleType subOf(const Bubble& b) { return b.getSubType(); }
}  // namespace

// An empty cell is accepted and ignored, so several neighbours of one landing may each ask for the
// removal: the first clears the cell, the others do nothing. The slot is cleared last, after
// bubbleAction has been given the bubble.
void BubbleLayer::removeLandedShot(int row, int column) {
    Bubble* landed = bubbleAt(row, column);
    if (!landed) return;
    bubbleAction(landed, 0, false, false);
    board[row][column] = nullptr;
}

// Shared by the landing rule and the delayed rule for death bubbles. The group has to be marked
// before the burst call, which works on the marked bubbles.
void BubbleLayer::setOffDeathGroup(int row, int column, bool parity) {
    deathBubbleHit = true;
    markDeathGroup(row, column, parity);
    burstMarkedDeathBubbles(row, column, false);
    startSmokeParticle(getPointByRowCol(row, column));
}

// Visits the cells around the landing one by one and lets each bubble found there react by the
// first rule that takes it. It also works out releaseLandedBubble on the way.
void BubbleLayer::triggerNeighbourSpecials(int row, int column, bool parity) {
    // Lantern bookkeeping, run once per lantern neighbour that matched a rule: two lanterns beside
    // one landing raise lanternEffectCount by 2.
    auto fired = [](BubbleLayer& b) {
        b.lanternEffectShot = true;
        b.lanternEffectCount += 1;
    };
    // The first matching row wins, so order is priority. A type 7 bubble with a rock cover subtype
    // runs the blue lantern row and never gets to the rock cover row. The empty row for stone and
    // diamond also ends the search, which keeps the rows below it from seeing those types.
    static const NeighbourRule kRules[] = {
        {[](const Bubble& b, bool) { return typeOf(b) == 6; },
         [](BubbleLayer& b, const Reached& n) {
             b.bubbleBlast(n.row, n.column, n.flag, 0.2f, "SuperBubble_Fire", 7, 0.05f, true);
         }},
        {[](const Bubble& b, bool) { return typeOf(b) == 7; },
         [](BubbleLayer& b, const Reached& n) { b.bubbleBlueLantern(n.row, n.column, n.flag); }},
        {[](const Bubble& b, bool) { return typeOf(b) == 8; },
         [](BubbleLayer& b, const Reached& n) { b.bubbleGreenLantern(n.row, n.column, n.flag); }},
        {[](const Bubble& b, bool) { return typeOf(b) == 9; },
         [](BubbleLayer& b, const Reached& n) { b.bubbleYellowLantern(n.row, n.column, n.flag, true, true); }},
        {[](const Bubble& b, bool held) { return held && typeOf(b) == BubbleKinds::kSpikeRock; },
         [](BubbleLayer& b, const Reached& n) {
             // Once the shot is gone, later neighbours are tested with landingHeld false. With two
             // spike rocks around the landing, the first takes the shot and the second fails this
             // row.
             b.removeLandedShot(n.landingRow, n.landingColumn);
             b.spikeRockHit = true;
         }},
        {[](const Bubble& b, bool held) { return held && typeOf(b) == 85; },
         [](BubbleLayer& b, const Reached& n) {
             b.removeLandedShot(n.landingRow, n.landingColumn);
             b.spikesHit = true;
         }},
        {[](const Bubble& b, bool) { return typeOf(b) == BubbleKinds::kDeath; },
         [](BubbleLayer& b, const Reached& n) {
             // This row does not ask whether the shot is still there, so the group goes off even
             // if an earlier neighbour has used the shot up; the removal below is then a no-op.
             b.setOffDeathGroup(n.row, n.column, n.flag);
             b.removeLandedShot(n.landingRow, n.landingColumn);
         }},
        {[](const Bubble& b, bool) { return typeOf(b) == BubbleKinds::kDarkPowers; },
         [](BubbleLayer& b, const Reached& n) {
             b.darkPowersTriggered = true;
             n.bubble->setIsDarkPowers(true);
             b.removeDarkPowersBubbles(n.row, n.column, false);
             b.removeLandedShot(n.landingRow, n.landingColumn);
         }},
        {[](const Bubble& b, bool) { return BubbleKinds::isSmoke(typeOf(b)); },
         [](BubbleLayer& b, const Reached& n) {
             // Unlike the death and dark powers rows, this one leaves the landed shot on the
             // board.
             b.smokeHit = true;
             n.bubble->setIsSmoke(true);
             b.clearSmokeBubbles(n.row, n.column, false);
         }},
        {[](const Bubble& b, bool) { return typeOf(b) == BubbleKinds::kCloud; },
         [](BubbleLayer& b, const Reached& n) {
             b.cloudHit = true;
             // Named without the board although the lambda captures nothing, so this is shared
             // state and not a field of one layer. It is assigned, not added to: a cloud and a
             // rock cover hit by the same shot still give 0.5.
             postShotWait = 0.5f;
             b.runCloudBubbleAni(n.row, n.column, 0);
         }},
        {[](const Bubble& b, bool) { return subOf(b) == BubbleKinds::kRockCover; },
         [](BubbleLayer& b, const Reached& n) {
             // This row stands above the stone and diamond row, so a stone under a rock cover
             // loses its cover before the empty row could end the search.
             b.rockCoverHit = true;
             postShotWait = 0.5f;
             b.removeRockCover(n.row, n.column, 0);
         }},
        {[](const Bubble& b, bool) { return typeOf(b) == BubbleKinds::kStone || typeOf(b) == BubbleKinds::kDiamond; },
         [](BubbleLayer&, const Reached&) {}},
        {[](const Bubble& b, bool) { return subOf(b) == BubbleKinds::kDice; },
         [](BubbleLayer& b, const Reached& n) { b.triggerDiceBubble(n.row, n.column); }},
        {[](const Bubble& b, bool) { return typeOf(b) == BubbleKinds::kLeafBubble; },
         [](BubbleLayer& b, const Reached& n) {
             b.spreadLeafRemoval(n.row, n.column, n.row, n.column, true, 0, 0);
             b.removeLandedShot(n.landingRow, n.landingColumn);
         }},
    };

    // The landed bubble falls only when it touches bubbles and every one of them is
    // rock-covered; a shot stuck to an empty top row has nothing around it and stays.
    releaseLandedBubble = true;
    // Tells "every neighbour is rock-covered" apart from "there are no neighbours", which the loop
    // alone would both leave as true.
    bool touchesAny = false;
    // Room for six cells, the most a hexagonal cell can touch; reactionNeighbours must not return
    // a larger count.
    GridCell around[6];
    int count = BoardGeometry::reactionNeighbours(row, column, parity, around);
    for (int i = 0; i < count; ++i) {
        // Looked up at this neighbour's turn and not collected beforehand, because an earlier
        // reaction may have emptied the cell. A bubble removed that way no longer counts as
        // touching.
        Bubble* neighbour = bubbleAt(around[i].row, around[i].column);
        if (!neighbour) continue;
        touchesAny = true;
        // Tested before the reaction, since the rock cover rule may change the very subtype read
        // here. Five covered neighbours and one plain one give false.
        if (neighbour->getSubType() != BubbleKinds::kRockCover) releaseLandedBubble = false;
        Reached n{around[i].row, around[i].column, neighbour->getFlag(), neighbour, row, column};
        // Worked out again for each neighbour, because a previous rule may have removed the shot.
        bool landingHeld = bubbleAt(row, column) != nullptr;
        // Read before the reaction: a lantern's effect may take the neighbour off the board.
        bool lantern = isBoardLantern(neighbour->getType());
        for (const NeighbourRule& rule : kRules) {
            if (!rule.matches(*neighbour, landingHeld)) continue;
            rule.react(*this, n);
            // Reached only after a rule has run, so a lantern type without a matching row would
            // not be counted.
            if (lantern) fired(*this);
            break;
        }
    }
    if (!touchesAny) releaseLandedBubble = false;
}

// Runs after a delay with only the cell on record. The bubble is looked up now, so whatever sits
// in the cell at this moment reacts, and a cell emptied meanwhile does nothing.
void BubbleLayer::runSpecialReaction(eng::Node* node, CellActionData* record) {
    (void)node;
    if (!record) return;
    // The first match wins here too, but the rows differ from the landing table: a diamond breaks
    // here while it ignores a landing beside it, and no row removes a landed shot because none is
    // involved.
    static const ReactionRule kRules[] = {
        {[](const Bubble& b) { return typeOf(b) == 8; },
         [](BubbleLayer& l, int r, int c, bool p, Bubble*) { l.bubbleGreenLantern(r, c, p); }},
        {[](const Bubble& b) { return typeOf(b) == 9; },
         [](BubbleLayer& l, int r, int c, bool p, Bubble*) { l.bubbleYellowLantern(r, c, p, true, true); }},
        {[](const Bubble& b) { return typeOf(b) == 7; },
         [](BubbleLayer& l, int r, int c, bool p, Bubble*) { l.bubbleBlueLantern(r, c, p); }},
        {[](const Bubble& b) { return typeOf(b) == 6; },
         [](BubbleLayer& l, int r, int c, bool p, Bubble*) {
             l.bubbleBlast(r, c, p, 0.2f, "SuperBubble_Fire", 7, 0.05f, true);
         }},
        {[](const Bubble& b) { return typeOf(b) == BubbleKinds::kDiamond; },
         [](BubbleLayer& l, int r, int c, bool, Bubble* b) {
             b->setVisible(false);
             // The action runs on the hidden bubble itself, which is how showJewelParticle
             // receives it. The layer is captured by reference and must outlive the action.
             b->runAction(eng::Sequence::create({eng::CallFuncN::create([&l](eng::Node* n) { l.showJewelParticle(n); })}));
             l.board[r][c] = nullptr;
         }},
        {[](const Bubble& b) { return BubbleKinds::isSpikes(typeOf(b)); },
         [](BubbleLayer& l, int r, int c, bool, Bubble* b) {
             b->runAction(eng::Sequence::create({
                 eng::DelayTime::create(0.2f),
                 eng::Hide::create(),
                 eng::CallFuncN::create([&l](eng::Node* n) { l.showSpikesBreak(n); }),
             }));
             // The cell is free at once, while the spikes stay in view for another 0.2 seconds;
             // board lookups in that time already find it empty.
             l.board[r][c] = nullptr;
         }},
        {[](const Bubble& b) { return BubbleKinds::isGiftBag(typeOf(b)); },
         [](BubbleLayer& l, int r, int c, bool, Bubble* b) {
             // A bag whose flag is already set is left alone, so a second effect reaching it does
             // not open it again.
             if (!b->getGiftBag()) l.openGiftBag(r, c, 0.3f);
         }},
        {[](const Bubble& b) { return BubbleKinds::isChainLink(subOf(b)); },
         [](BubbleLayer& l, int r, int c, bool p, Bubble* b) { l.breakChainAt(r, c, p, b->getSubType(), 0); }},
        {[](const Bubble& b) { return subOf(b) == BubbleKinds::kBadBoon; },
         [](BubbleLayer& l, int r, int c, bool, Bubble*) { l.popAttachedBubble(r, c, 0, false); }},
        {[](const Bubble& b) { return subOf(b) == BubbleKinds::kAddShots; },
         [](BubbleLayer& l, int r, int c, bool, Bubble* b) {
             l.addShotsSign = l.addShotsPending = true;
             // The sign is a child found by its tag, and the bubble may not have one.
             if (eng::Node* sign = b->getChildByTag(BubbleKinds::kAddShots)) sign->setVisible(false);
             l.runBoardEachAni(r, c, 0.2f, false, eng::Vec2::ZERO, false);
             l.bubbleAction(b, 0.1f, false, false);
             // Cleared after the calls above, which still work with the cell and its bubble.
             l.board[r][c] = nullptr;
         }},
        {[](const Bubble& b) { return typeOf(b) == BubbleKinds::kDeath; },
         [](BubbleLayer& l, int r, int c, bool p, Bubble*) { l.setOffDeathGroup(r, c, p); }},
        {[](const Bubble& b) { return typeOf(b) == BubbleKinds::kDarkPowers; },
         [](BubbleLayer& l, int r, int c, bool, Bubble* b) {
             l.darkPowersTriggered = true;
             b->setIsDarkPowers(true);
             l.removeDarkPowersBubbles(r, c, false);
         }},
        {[](const Bubble& b) { return BubbleKinds::isSmoke(typeOf(b)); },
         [](BubbleLayer& l, int r, int c, bool, Bubble* b) {
             // Only the bubble is marked on this path; smokeHit is raised by the landing rule
             // alone.
             b->setIsSmoke(true);
             l.clearSmokeBubbles(r, c, false);
         }},
        {[](const Bubble& b) { return typeOf(b) == BubbleKinds::kCloud; },
         [](BubbleLayer& l, int r, int c, bool, Bubble*) { l.runCloudBubbleAni(r, c, 0); }},
        {[](const Bubble& b) { return subOf(b) == BubbleKinds::kToolAttachment; },
         [](BubbleLayer& l, int r, int c, bool, Bubble*) { l.addToolType(r, c, 0); }},
    };
    int row = record->row, column = record->column;
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    // Stops at the first match. A bubble that fits no row is left as it is, without any error.
    for (const ReactionRule& rule : kRules) {
        if (!rule.matches(*bubble)) continue;
        rule.react(*this, row, column, bubble->getFlag(), bubble);
        return;
    }
}
