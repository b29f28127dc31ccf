// Single lantern shots and the per-cell machinery every lantern effect shares: the pooled
// effect animation, the cells lanterns never touch, the one per-cell dispatch with the
// profiles of each effect, the delayed reactions and the wait rule.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/Sprite.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/kinds/LanternActions.h"
#include "game/board/kinds/LanternFootprint.h"
#include "game/board/kinds/LanternProfiles.h"
#include "game/common/Sound.h"

namespace {

using BubbleKinds::isChainLink;
// Attachments are mostly told by subtype, with the cloud as the one kind matched by type.
// hitLanternCell sends them to a delayed reaction and leaves their board slot filled.
bool isAttachment(BubbleType type, BubbleType sub) {
    return sub == 15 || sub == 16 || sub == 63 || type == BubbleKinds::kCloud || isChainLink(sub);
}
// These kinds react on their own timer, and hitLanternCell collects their times in specialTime
// instead of attachmentEnd. Gift bags come in through the default case, so the listed numbers
// alone are not the full set.
bool isSpecialKind(BubbleType t) {
    switch (t) {
        case 13: case 14: case 65: case 73: case 74: case 77: case 78: case 85: case 86:
            return true;
        default:
            return BubbleKinds::isGiftBag(t);
    }
}

using Leaves = LanternCellProfile::Leaves;

}  // namespace

// --- the cells lanterns never touch ---------------------------------------------------------

bool BubbleLayer::isLanternProof(const Bubble* bubble, bool placeholdersToo) {
    // An empty cell counts as proof, so callers can skip it and dereference the bubble afterwards
    // without a null check of their own. With placeholdersToo false a faint placeholder passes
    // this test, but hitLanternCell still returns on it before changing anything.
    if (!bubble) return true;
    BubbleType type = bubble->getType(), sub = bubble->getSubType();
    if (type == BubbleKinds::kSpikeRock || isBlastProofBubble(bubble) || isChainJoint(sub) || sub == 87) return true;
    return placeholdersToo && sub == BubbleKinds::kFaintPlaceholder;
}

// Works out which cells an effect would clear without changing the board. Results keep the order
// in which LanternFootprint::cells delivers them, and board is indexed directly, so that function
// must return only cells on the board.
std::vector<GridCell> BubbleLayer::lanternFootprint(LanternEffect effect, int row, int column, bool parity) const {
    std::vector<GridCell> cleared;
    for (const GridCell& cell : LanternFootprint::cells(effect, row, column, parity)) {
        const Bubble* bubble = board[cell.row][cell.column];
        // The proof test has to stand first: it is true for a null bubble, which keeps the two
        // dereferences after it from running on an empty cell.
        if (isLanternProof(bubble, true) || bubble->getType() == BubbleKinds::kStone || bubble->getSubType() == 124)
            continue;
        cleared.push_back(cell);
    }
    return cleared;
}

// --- pooled animations ---------------------------------------------------------------------

// Pool sprites are taken in turn and never stopped: an effect that still runs on a sprite
// when the pool wraps keeps its steps (a call-back carried there must still arrive).
eng::Sprite* BubbleLayer::nextEffectSprite() {
    // The index always points at the next sprite to hand out and wraps to 0 after kEffectSprites -
    // 1, so a sprite comes round again after kEffectSprites requests. The slot may be null, which
    // playOnCell checks.
    eng::Sprite* sprite = effectSpritePool[static_cast<size_t>(effectSpriteIndex)];
    effectSpriteIndex = (effectSpriteIndex + 1) % kEffectSprites;
    return sprite;
}

// A pool sprite placed hidden on a cell: wait, show, the animation, a last frame's wait, hide.
void BubbleLayer::playOnCell(int row, int column, float time, eng::FiniteTimeAction* animation, float scale,
                             float rotation, float frameDelay) {
    eng::Sprite* sprite = nextEffectSprite();
    if (!sprite) return;
    // Scale and rotation are set on each use because the sprite is shared: a red flame may have
    // left it turned by 240 degrees, and a sun or water effect would otherwise inherit that.
    sprite->setScale(scale);
    sprite->setRotation(rotation);
    sprite->setPosition(getPointByRowCol(row, column));
    // Hidden at once, so that the picture left from the sprite's previous use does not show on the
    // new cell while the start delay runs.
    sprite->setVisible(false);
    sprite->runAction(eng::Sequence::create({eng::DelayTime::create(time), eng::Show::create(), animation,
                                             eng::DelayTime::create(frameDelay), eng::Hide::create()}));
}

void BubbleLayer::runCellEffectAni(int row, int column, float time, const std::string& frames, int count,
                                   float frameDelay) {
    playOnCell(row, column, time, LanternActions::frames(frames, count, frameDelay), 1, 0, frameDelay);
}

// The twelve frames run at a fixed 0.04 seconds, about 0.48 in total. The frameDelay argument only
// sets how long the last frame stays before the sprite hides.
void BubbleLayer::bubbleRedAni(int row, int column, float time, float frameDelay) {
    playOnCell(row, column, time, LanternActions::frames("img_bubble_red_up1_", 12, 0.04f), 1.4f, 0, frameDelay);
}

namespace {
// The 18 cells of a blast around (r, c): row step, then column step, ring and flame angle on a
// full row and on a short row.
struct BlastCell {
    // Row steps are the same for both row kinds, but column steps are not, because adjoining rows
    // sit half a cell apart. The ring, 1 or 2, is multiplied by the blast's step to give the
    // cell's delay, and the angle turns the flame outwards.
    int dr;
    int dcFull, ringFull;
    float angleFull;
    int dcShort, ringShort;
    float angleShort;
};
// Either row kind has six cells in ring 1 and twelve in ring 2. The second entry shows why both
// halves are needed: one up and one left is ring 1 at -30 degrees on a full row, but ring 2 at -60
// on a short one. The order matters, since a direction of 1 to 18 is the index plus one.
constexpr BlastCell kBlastCells[18] = {
    {-1, 0, 1, 30, 0, 1, -30},     {-1, -1, 1, -30, -1, 2, -60}, {-1, 1, 2, 60, 1, 1, 30},
    {-1, -2, 2, -60, 2, 2, 60},    {-2, 0, 2, 0, 0, 2, 0},       {-2, -1, 2, -30, -1, 2, -30},
    {-2, 1, 2, 30, 1, 2, 30},      {1, 0, 1, 150, 0, 1, 210},    {1, -1, 1, 210, -1, 2, 240},
    {1, 1, 2, 120, 1, 1, 150},     {1, -2, 2, 240, 2, 2, 120},   {2, 0, 2, 180, 0, 2, 180},
    {2, -1, 2, 210, -1, 2, 210},   {2, 1, 2, 150, 1, 2, 150},    {0, -1, 1, 270, -1, 1, 270},
    {0, -2, 2, 270, -2, 2, 270},   {0, 1, 1, 90, 1, 1, 90},      {0, 2, 2, 90, 2, 2, 90},
};
}  // namespace

// Directions count from 1 as in bubbleBlast, and a value outside 1 to 18 is dropped before it can
// index the table.
void BubbleLayer::runRedFlameAni(int row, int column, float time, bool parity, int direction, float frameDelay) {
    if (direction < 1 || direction > 18) return;
    const BlastCell& cell = kBlastCells[direction - 1];
    // The flame takes 14 * 0.025 + 0.1 + 9 * 0.035 = 0.765 seconds, whatever frameDelay is given.
    eng::FiniteTimeAction* flame = eng::Sequence::create({LanternActions::frames("img_bubble_red_up2_", 14, 0.025f),
                                                          eng::DelayTime::create(0.1f),
                                                          LanternActions::frames("img_bubble_red_up3_", 9, 0.035f)});
    // Each flame starts 0.15 seconds after the time of its cell, so a ring 2 cell in a blast with
    // a step of 0.2 lights up at 0.55.
    playOnCell(row, column, time + 0.15f, flame, 1, parity ? cell.angleFull : cell.angleShort, frameDelay);
}

// --- delayed reactions -----------------------------------------------------------------------

// Carriers are helper nodes of the attempt: a rebuild removes them with their call-backs.
void BubbleLayer::scheduleCellReaction(int row, int column, float delay) {
    // The carrier exists only to run the delay and the call, and removes itself afterwards. As a
    // child of this layer it does not depend on the bubble, which may be gone by the time the
    // reaction runs.
    eng::Sprite* carrier = LanternActions::emptySprite();
    carrier->setName(kAttemptNodeName);
    addChild(carrier, 10);
    // The callback holds a share of this record, so the pointer handed to runSpecialReaction is
    // valid for the length of that call. The reaction must not keep it, because the record goes
    // when the action is released.
    auto record = std::make_shared<CellActionData>(CellActionData{row, column, 0, 0});
    carrier->runAction(eng::Sequence::create({
        eng::DelayTime::create(std::max(0.0f, delay)),
        eng::CallFuncN::create([this, record](eng::Node* node) { runSpecialReaction(node, record.get()); }),
        eng::RemoveSelf::create(),
    }));
}

// Runs a fire-style blast later. With these values bubbleBlast sets a base wait of 2 * 0.2 + 7 *
// 0.05 + 0.3 = 1.05 seconds. The frame name is not drawn in fire style, but the frame count and
// delay still enter that sum.
void BubbleLayer::scheduleRedBlast(int row, int column, bool parity, float delay) {
    eng::Sprite* carrier = LanternActions::emptySprite();
    carrier->setName(kAttemptNodeName);
    addChild(carrier);
    carrier->runAction(eng::Sequence::create({
        eng::DelayTime::create(std::max(0.0f, delay)),
        eng::CallFunc::create([this, row, column, parity] {
            bubbleBlast(row, column, parity, 0.2f, "SuperBubble_Fire", 7, 0.05f, true);
        }),
        eng::RemoveSelf::create(),
    }));
}

// --- the per-cell dispatch -------------------------------------------------------------------

void BubbleLayer::hitLanternCell(int row, int column, float t, const LanternCellProfile& p, LanternCellTally& tally) {
    // The tests below form a priority list in which the first matching kind decides, so moving one
    // changes what happens to a bubble that fits two of them. Only cells that pass them all reach
    // the plain removal at the end.
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    BubbleType type = bubble->getType(), sub = bubble->getSubType();
    if (sub == BubbleKinds::kFaintPlaceholder) return;
    // There is no return here: the rescue animation is started and the cell then goes on through
    // the remaining tests, normally ending in the plain removal.
    if (sub == BubbleKinds::kRescueTarget) {
        if (eng::Sprite* node = rescuePandas[row][column]) runSaveTargetAni(row, column, t + p.rescue, node->getPosition());
    }
    if (BubbleKinds::isBoardLantern(type)) {
        // chainPending is a pointer to a member flag of this layer, or null. That lets one
        // dispatch raise a different flag for each effect, and the caller later reads its own flag
        // to see whether another lantern carries the shot on.
        if (p.chainPending) this->*p.chainPending = true;
        if (p.triggersLanternFlag) boardLanternTriggered = true;
        // The struck lantern stays on the board and goes off through its scheduled reaction.
        // Callers that read lanternReached then leave the end of the shot to that lantern, so the
        // checks do not run while it is still waiting.
        tally.lanternReached = true;
        lanternEffectCount += 1;
        scheduleCellReaction(row, column, t + p.lantern);
        return;
    }
    if (isAttachment(type, sub)) {
        if (isChainLink(sub) && p.marksChainLine) findChainLine(tally.origin.row, column, tally.originParity, sub);
        // Only the latest end is kept. The caller folds it into the wait after the shot, so that
        // the end-of-shot checks do not overtake an attachment that is still playing.
        tally.attachmentEnd = std::max(tally.attachmentEnd, getAttachmentEndTime(row, column, t + p.attachmentEnd));
        scheduleCellReaction(row, column, t + p.attachment);
        return;
    }
    if (isSpecialKind(type)) {
        // Only gift bags raise this flag, and lanternWait looks at specialReactionWait only when
        // it is set. Other special kinds still record their time but do not lengthen the wait
        // there.
        if (BubbleKinds::isGiftBag(type)) giftBagHit = true;
        tally.specialTime = std::max(tally.specialTime, t + p.specialMark);
        tally.specialMet = true;
        scheduleCellReaction(row, column, t + p.special);
        return;
    }
    // Such a cell is emptied on the spot, with no delayed removal and no reaction of its own.
    if (type == 108 && p.hidesYellowLanterns) {
        bubble->setVisible(false);
        board[row][column] = nullptr;
        return;
    }
    // A hit on a covered cell costs only the cover, and the bubble keeps its slot. This stands
    // before the stone test so that a cover lying on a stone can still be broken.
    if (sub == 124 && p.breaksRockCovers) {
        removeRockCover(row, column, t + p.rock);
        return;
    }
    if (type == BubbleKinds::kStone) return;
    if (p.grantsExperience) scheduleTeamExperience(t + 0.4f);
    bool leafCover = sub == BubbleKinds::kLeafCover || sub == 891;
    switch (p.leaves) {
        case Leaves::Blast:
            if (!hasLeafBubbles) break;
            if (sparklingBlastArmed) {
                if (clearLeafAt(row, column, t)) return;
            } else if (type == BubbleKinds::kLeafBubble) {
                // Left standing on purpose: bubbleBlast has already noted this cell and removes
                // the leaf itself, together with the covers around it, right after this call.
                return;
            } else if (leafCover) {
                // A covered bubble loses its cover and stays on the board; the return keeps it
                // from the removal below.
                runBoardEachAni(row, column, t + 0.2f, false, getZeroOffset(), false);
                removeLeafCover(row, column, t);
                return;
            }
            break;
        case Leaves::Yellow:
            if (!hasLeafBubbles) break;
            if (type == BubbleKinds::kLeafBubble) {
                // The leaf is only noted here. bubbleYellowLantern takes it away after all
                // neighbours have been handled.
                blastLeafCell = GridCell{row, column};
                return;
            }
            if (leafCover) {
                runBoardEachAni(row, column, t + 0.5f, false, getZeroOffset(), false);
                removeLeafCover(row, column, t + 0.2f);
                return;
            }
            break;
        case Leaves::Clear:
            // A true result means that clearLeafAt has dealt with the leaf or the cover, so the
            // plain removal must not run on the same cell. A false result means there was neither.
            if (clearLeafAt(row, column, t + p.leaf)) return;
            break;
    }
    // The picture leaves after the delay, but the slot is emptied now, so later steps of the same
    // shot already see the cell as free. The bubble has to be handed over first, as the slot is
    // the way back to it.
    bubbleAction(bubble, t + p.removal, false, false);
    board[row][column] = nullptr;
}

// Handles one cell of a red blast and folds its times into the layer's running maxima. These add
// up over the whole blast, so bubbleBlast resets blastAttachmentWait beforehand unless it
// continues a chain.
void BubbleLayer::runMicroBlastAni(int row, int column, float time) {
    static const LanternCellProfile profile = LanternProfiles::blast();
    LanternCellTally tally;
    hitLanternCell(row, column, time, profile, tally);
    blastAttachmentWait = std::max(blastAttachmentWait, tally.attachmentEnd);
    if (tally.specialMet) specialReactionWait = std::max(specialReactionWait, tally.specialTime);
}

// The yellow counterpart of runMicroBlastAni. It differs in that the time of a special bubble goes
// into yellowAttachmentWait, so it lengthens the wait even when no gift bag was hit.
void BubbleLayer::runYellowMicroBlastAni(int row, int column, int wholeSeconds, bool unused) {
    (void)unused;
    static const LanternCellProfile profile = LanternProfiles::yellow();
    LanternCellTally tally;
    hitLanternCell(row, column, static_cast<float>(wholeSeconds), profile, tally);
    yellowAttachmentWait = std::max(yellowAttachmentWait, tally.attachmentEnd);
    if (tally.specialMet) yellowAttachmentWait = std::max(yellowAttachmentWait, tally.specialTime);
}

// --- the centre and the wait ------------------------------------------------------------------

void BubbleLayer::clearLanternCentre(int row, int column) {
    Bubble* centre = bubbleAt(row, column);
    if (!centre) return;
    // Only the shot took a placeholder's cell: a board lantern set off later in the shot, or a
    // yellow bubble's empty cell, must not turn into one.
    bool shotCell = row == landingCell.row && column == landingCell.column;
    if (placeholderReplaced && (shotCell || centre->getSubType() == BubbleKinds::kFaintPlaceholder)) {
        restorePlaceholder(row, column);
        return;
    }
    // The centre vanishes at once instead of going through bubbleAction, and the effect drawn over
    // the cell takes its place.
    centre->setVisible(false);
    board[row][column] = nullptr;
}

// The wait is the longest of its parts, not their sum. With a base of 1.2, a gift bag,
// specialReactionWait at 0.6 and giftExtra at 2.3, the special wait becomes 2.9 and wins, unless
// attachmentEnd is later. The extra is added to the member itself, so a second call in the same
// shot adds it again.
float BubbleLayer::lanternWait(float base, float giftExtra, float attachmentEnd) {
    postShotWait = base;
    if (giftBagHit) {
        specialReactionWait += giftExtra;
        postShotWait = std::max(postShotWait, specialReactionWait);
    }
    postShotWait = std::max(postShotWait, attachmentEnd);
    return postShotWait;
}

// --- red ---------------------------------------------------------------------------------------

void BubbleLayer::bubbleBlast(int row, int column, bool parity, float step, const std::string& frames,
                              int frameCount, float frameDelay, bool fireStyle) {
    // With blastKeepsChain set, this blast adds to the pending flag and the wait of the one
    // before. Otherwise both start afresh, so an old chain cannot hold back the end of this shot.
    if (!blastKeepsChain) {
        blastChainPending = false;
        blastAttachmentWait = 0;
    }
    blastLeafCell = GridCell{-1, -1};
    playEffect("dh_rec_isolation", 1);
    if (fireStyle) bubbleRedAni(row, column, 0, frameDelay);
    bool leafMet = false;
    for (int direction = 1; direction <= 18; ++direction) {
        const BlastCell& cell = kBlastCells[direction - 1];
        // For a centre at row 5, column 3 and a step of 0.2, direction 2 gives cell (4, 2) on
        // either row kind, but it is hit after 0.2 seconds on a full row and after 0.4 on a short
        // one.
        int r = row + cell.dr, c = column + (parity ? cell.dcFull : cell.dcShort);
        if (!BoardGeometry::isInside(r, c)) continue;
        float time = step * static_cast<float>(parity ? cell.ringFull : cell.ringShort);
        // The effect is drawn on every cell inside the board, also on empty and proof ones; only
        // the hit below is skipped for those.
        if (fireStyle) runRedFlameAni(r, c, time, parity, direction, frameDelay);
        else runCellEffectAni(r, c, time, frames, frameCount, frameDelay);
        Bubble* bubble = board[r][c];
        if (isLanternProof(bubble, false)) continue;
        if (bubble->getType() == BubbleKinds::kLeafBubble) {
            // Noted before the hit, because runMicroBlastAni may clear the leaf and the cell would
            // then no longer show what stood there.
            blastLeafCell = GridCell{r, c};
            leafMet = true;
        }
        runMicroBlastAni(r, c, time);
        // leafMet stays set for the rest of the loop, so the occupied test is what keeps the
        // removal to one run: spreadLeafRemoval empties the cell. It also skips a leaf that an
        // armed sparkling blast has already cleared.
        if (leafMet && bubbleAt(blastLeafCell.row, blastLeafCell.column)) {
            int lr = blastLeafCell.row, lc = blastLeafCell.column;
            spreadLeafRemoval(lr, lc, lr, lc, true, time + 0.5f, time + 0.5f);
        }
    }
    if (bubbleAt(row, column)) {
        if (!fireStyle) runCellEffectAni(row, column, 0, frames, frameCount, frameDelay);
        clearLanternCentre(row, column);
    }
    // Ring 2 starts at 2 * step and then needs the full animation, so this covers the last cell to
    // light up plus 0.3 seconds.
    postShotWait = 2 * step + static_cast<float>(frameCount) * frameDelay + 0.3f;
    if (giftBagHit && !redYellowComboRunning) {
        specialReactionWait += 2.3f;
        postShotWait = std::max(postShotWait, specialReactionWait);
    }
    postShotWait = std::max(postShotWait, blastAttachmentWait);
    // The checks run here only if nothing else will end the shot. A pending chain lantern, a
    // running combo or a team shot does it later, and starting them now would settle the board too
    // early.
    if (!blastChainPending && !comboSequenceRunning && !redYellowComboRunning && !teamShotRunning)
        runEndOfShotChecks(postShotWait);
}

// --- green -------------------------------------------------------------------------------------

void BubbleLayer::addGreenColumnSprite(int row, int column, float delay) {
    eng::Sprite* sprite = LanternActions::emptySprite();
    sprite->setName(kAttemptNodeName);
    sprite->setPosition(getPointByRowCol(row, column) + eng::Vec2(0, 183.5f));
    addChild(sprite, 10);
    runGreenLanternAni(sprite, delay);
}

// The sprite removes itself at the end, so it must be one made for this purpose. A pool sprite
// passed in here would be removed from its parent while the pool still lists it.
void BubbleLayer::runGreenLanternAni(eng::Sprite* sprite, float delay) {
    if (!sprite) return;
    sprite->setScale(1.3f);
    sprite->runAction(eng::Sequence::create({eng::Show::create(), eng::DelayTime::create(delay),
                                             LanternActions::frames("SuperBubble_green", 17, 0.1f), eng::Hide::create(),
                                             eng::RemoveSelf::create()}));
}

void BubbleLayer::bubbleGreenLantern(int row, int column, bool parity) {
    static const LanternCellProfile profile = LanternProfiles::green(0, false);
    // Emptied before the climb, so the first step of the loop, which is the centre itself, finds
    // either nothing or a restored placeholder and skips it.
    clearLanternCentre(row, column);
    addGreenColumnSprite(row, column, greenStartDelay);
    playEffect("dh_bea_guid", 1);
    LanternCellTally tally;
    tally.origin = GridCell{row, column};
    tally.originParity = parity;
    // Climbs from the centre over at most seven rows, stopping at row 0. From row 9 it reaches row
    // 3, which is hit 0.2 * 6 = 1.2 seconds after greenStartDelay; from row 4 it covers only five
    // rows.
    for (int k = row; k >= std::max(row - 6, 0); --k) {
        // The inside test must come before the board access, as the same column need not exist in
        // every row.
        if (!BoardGeometry::isInside(k, column) || isLanternProof(board[k][column], true)) continue;
        hitLanternCell(k, column, 0.2f * static_cast<float>(row - k) + greenStartDelay, profile, tally);
    }
    if (tally.specialMet) specialReactionWait = std::max(specialReactionWait, tally.specialTime);
    lanternWait(1.2f, 2.3f, tally.attachmentEnd);
    if (!tally.lanternReached && !greenDelayActive && !teamShotRunning) runEndOfShotChecks(postShotWait);
}

// --- yellow ------------------------------------------------------------------------------------

void BubbleLayer::runYellowLantern() {
    // Reset once for the whole shot. The bursts below run with finishShot false and add to these
    // two values, which are read only after the last burst.
    yellowChainPending = false;
    yellowAttachmentWait = 0;
    for (Bubble* bubble : {readyBubble, yellowShotBubbles[0], yellowShotBubbles[1]}) {
        if (!bubble) continue;
        int row = static_cast<int>(bubble->getRowCol().x), column = static_cast<int>(bubble->getRowCol().y);
        if (!BoardGeometry::isInside(row, column)) continue;  // a side bubble that found no cell
        bubbleYellowLantern(row, column, bubble->getFlag(), true, false);
    }
    loadedLanternCount = 0;
    yellowLanternLoaded = false;
    lanternShot = true;
    lanternEffectCount += 1;
    lanternWait(1.35f, 2.3f, yellowAttachmentWait);
    if (!yellowChainPending && !comboSequenceRunning) runEndOfShotChecks(postShotWait);
}

// With finishShot true this is a burst of its own that resets the wait and ends the shot. With
// false it is one of the bursts of runYellowLantern, which does both for the group. With
// destroyNeighbours false the ring is only drawn.
void BubbleLayer::bubbleYellowLantern(int row, int column, bool parity, bool destroyNeighbours, bool finishShot) {
    playEffect("dh_rec_isolation", 1);
    if (finishShot) yellowAttachmentWait = 0;
    // The flag is put aside and cleared so that this burst can tell whether it reached a lantern
    // itself, then both are joined. If the first burst reached one and the second did not, reached
    // is false for the second but the shared flag stays true.
    bool pendingBefore = yellowChainPending;
    yellowChainPending = false;
    blastLeafCell = GridCell{-1, -1};
    if (bubbleAt(row, column)) {
        runCellEffectAni(row, column, 0.2f, "SuperBubble_Sun", 8, 0.08f);
        clearLanternCentre(row, column);
    }
    GridCell cells[6];
    // neighbours() wants to know whether the row is shifted, which is the opposite of parity,
    // hence the negation.
    int n = BoardGeometry::neighbours(row, column, !parity, cells);
    for (int i = 0; i < n; ++i) {
        const GridCell& cell = cells[i];
        runCellEffectAni(cell.row, cell.column, 0.3f, "SuperBubble_Sun", 8, 0.08f);
        if (!destroyNeighbours || isLanternProof(board[cell.row][cell.column], true)) continue;
        runYellowMicroBlastAni(cell.row, cell.column, 0, false);
    }
    bool reached = yellowChainPending;
    yellowChainPending = pendingBefore || reached;
    // The noted cell is (-1, -1) when no leaf was met, and this relies on bubbleAt giving null for
    // it.
    if (hasLeafBubbles && bubbleAt(blastLeafCell.row, blastLeafCell.column)) {
        int lr = blastLeafCell.row, lc = blastLeafCell.column;
        spreadLeafRemoval(lr, lc, lr, lc, true, 0.3f, 0.7f);
        if (Bubble* leaf = bubbleAt(lr, lc)) {
            bubbleAction(leaf, 0.2f, false, false);
            board[lr][lc] = nullptr;
        }
    }
    if (!finishShot) return;
    // Adds to the wait that is already there instead of setting a new one, unlike lanternWait.
    postShotWait += 1.14f;
    if (giftBagHit) {
        specialReactionWait += 2.3f;
        postShotWait = std::max(postShotWait, specialReactionWait);
    }
    postShotWait = std::max(postShotWait, yellowAttachmentWait);
    // A board lantern this burst set off ends the shot with its own effect.
    if (!teamShotRunning && !reached) runEndOfShotChecks(postShotWait);
}

// --- blue --------------------------------------------------------------------------------------

void BubbleLayer::bubbleBlueLantern(int row, int column, bool parity) {
    static const LanternCellProfile profile = LanternProfiles::blue();
    playEffect("dh_tok_data_bound", 1);
    clearLanternCentre(row, column);
    LanternCellTally tally;
    tally.origin = GridCell{row, column};
    tally.originParity = parity;
    float largest = 0;
    // One step along the row. The delay grows by 0.1 per column from the centre, so from column 4
    // the cell in column 7 is hit at 0.3. Only cells with something to hit raise largest, so a
    // mostly empty row does not stretch the wait.
    auto visit = [&](int i) {
        float h = 0.1f * static_cast<float>(std::abs(column - i));
        runCellEffectAni(row, i, h, "InHandWaterEffect_Atlas", 8, 0.1f);
        if (isLanternProof(board[row][i], true)) return;
        largest = std::max(largest, h);
        hitLanternCell(row, i, h, profile, tally);
    };
    // A short row has one column less, so its last index is kColumns - 2.
    int last = parity ? kColumns - 1 : kColumns - 2;
    // Both sweeps begin at the centre and visit it twice. That does no harm to the board, since
    // clearLanternCentre has already left it empty or holding a placeholder.
    for (int i = column; i <= last; ++i) visit(i);
    for (int k = column; k >= 0; --k) visit(k);
    if (tally.specialMet) specialReactionWait = std::max(specialReactionWait, tally.specialTime);
    lanternWait(largest + 0.8f, 2.5f, tally.attachmentEnd);
    if (!tally.lanternReached && !teamShotRunning) runEndOfShotChecks(postShotWait);
}
