// The colour bubble and the booster modes: arming the colour bubble with its glow at the
// cannon, its resolution (every colour around the landing cell goes, outward from it),
// leaving the colour and parrot modes, the board mask and board touch.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/EventListener.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardPictures.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/board/ShotConstants.h"
#include "game/common/ParticleFactory.h"

namespace {
// Seconds of delay per cell of distance from the landing cell. A bubble 3 rows and 4 columns away
// lies 5 cells off and goes after 0.25 s.
constexpr float kSecondsPerCell = 0.05f;
// Added to a cell's own delay when its board animation is booked, so a cell that goes at 0.25 s
// has its animation booked for 0.85 s.
constexpr float kBookingDelay = 0.6f;
constexpr float kGiftBagWait = 2.3f;
// The level whose colour bubble stays loaded for every shot.
constexpr int kEveryShotLevel = 11;

// Subtypes that colourSpecialReaction treats as chain links, in two separate ranges; 23 to 44 lie
// between them and are not links.
bool isChainLinkSub(BubbleType sub) { return (sub >= 20 && sub <= 22) || (sub >= 45 && sub <= 50); }

// A colour popping charges its lantern while that lantern's bar collects: colour -> bar.
struct LanternCharge {
    BubbleType colour;
    int bar;
};
// In the order of preference of the bar step the shot reports.
constexpr LanternCharge kLanternCharges[4] = {{2, 0}, {4, 2}, {1, 1}, {3, 3}};

// A null bubble or a frame missing from the cache leaves the present picture alone, so callers may
// pass an empty slot. Only the picture changes here, never the type.
void showColourPicture(Bubble* bubble) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    if (bubble && frames->hasSpriteFrame(colourBubbleFrame)) {
        bubble->setSpriteFrame(frames->getSpriteFrameByName(colourBubbleFrame));
    }
}
}  // namespace

bool BubbleLayer::isToolInUse() const { return boosterShot; }

// Arms the colour bubble: the cannon bubble becomes one until it is fired or the mode is left.
void BubbleLayer::onBtnColorBubble() {
    // Nothing is armed once a lantern button was used or while the cannon is empty; the code below
    // relies on readyBubble being set.
    if (lanternButtonUsed || !readyBubble) return;
    if (toolModeOn) {
        // Leaving the parrot mode puts savedReadyType back into the cannon, and that value stays
        // valid for this mode. It is therefore not read again from a bubble whose type the parrot
        // mode may have changed.
        resetToolState();
    } else {
        // Must be read before setType below overwrites it, since resetColorState restores the
        // cannon bubble from this value.
        savedReadyType = readyBubble->getType();
    }
    colourModeOn = true;
    if (level == kEveryShotLevel) colourBubbleEveryShot = true;
    clearBoardMask();
    updateLine(2, true);
    readyBubble->setType(BubbleKinds::kColourBubble);
    showColourPicture(readyBubble);
    // The waiting bubble gets the picture alone; its type is left as it was.
    if (colourBubbleEveryShot) showColourPicture(waitBubbles[0]);
    showColorBubbleEffect();
}

// Shows the standing glow, fires two bursts at once and then five more, 0.1 s apart, through
// sequenceNode. Without that node the glow and the first two bursts still appear.
void BubbleLayer::showColorBubbleEffect() {
    initColorBubbleParticles();
    for (eng::ParticleSystem* glow : colourBubbleParticles) {
        if (glow) glow->setVisible(true);
    }
    const eng::Vec2 centre(0.5f, 0.5f);
    // Captures by value because copies of it are stored in the timed call-backs below, which run
    // after this method has returned.
    auto burst = [this, centre](const char* plist, int order) {
        eng::ParticleSystem* particle = addParticle(this, plist, ShotConstants::kCannon, centre, 1);
        if (particle) particle->setLocalZOrder(order);
        return particle;
    };
    colourBurstParticles[0] = burst("alone/eh_lva_container.plist", 1);
    colourBurstParticles[1] = burst("alone/eh_exp_delicious.plist", 105);
    if (!sequenceNode) return;
    // Cuts off the bursts still pending from an earlier arming, so two runs never overlap.
    sequenceNode->stopAllActions();
    static const char* const kSteps[5] = {"alone/eh_els_polite.plist", "alone/eh_lva_container.plist",
                                          "alone/eh_els_polite.plist", "alone/eh_els_polite.plist",
                                          "alone/eh_lea_combo.plist"};
    std::vector<eng::FiniteTimeAction*> steps;
    for (const char* plist : kSteps) {
        // Each delay precedes its burst, so the five go off at 0.1, 0.2, 0.3, 0.4 and 0.5 s.
        steps.push_back(eng::DelayTime::create(0.1f));
        steps.push_back(eng::CallFunc::create([burst, plist] { burst(plist, 105); }));
    }
    sequenceNode->runAction(eng::Sequence::create(steps));
}

// Leaves the colour mode: the cannon bubble gets its own kind back. The level that loads a
// colour bubble for every shot keeps the mode.
void BubbleLayer::resetColorState() {
    if (!listener || !colourModeOn) return;
    setReadyBubbleType(savedReadyType);
    if (level != kEveryShotLevel) colourModeOn = false;
    // Told after the type and the mode flag are settled, so a listener that reads them back sees
    // the new state.
    listener->onColorCodeState();
    hideColorBubbleParticles();
}

// Tells whether a neighbour of the given kind can be matched. One under a leaf cover or holding a
// chain joint is passed over and the search goes on to the next.
bool BubbleLayer::hasMatchingNeighbour(int row, int column, bool parity, BubbleType kind) const {
    GridCell around[6];
    const int n = BoardGeometry::reactionNeighbours(row, column, parity, around);
    // Only the first n entries of the array are filled; cells at the edge of the grid have fewer
    // than six neighbours.
    for (int i = 0; i < n; ++i) {
        const Bubble* bubble = board[around[i].row][around[i].column];
        if (!bubble || bubble->getType() != kind) continue;
        const BubbleType sub = bubble->getSubType();
        if (sub != BubbleKinds::kLeafCover && !BubbleKinds::isChainJoint(sub)) return true;
    }
    return false;
}

// Takes ownership of the record and frees it, so a record must be passed to this call-back once
// and not used afterwards.
void BubbleLayer::runMarkBubbleNo(eng::Node* node, CellActionData* record) {
    (void)node;
    if (!record) return;
    // The fields are copied out first because the record is deleted before markBubbleNo runs.
    const int row = record->row, column = record->column, number = record->extra;
    delete record;
    markBubbleNo(row, column, false, number);
}

// The colour bubble takes every colour around it: each neighbour's group is marked and goes,
// spreading outward from the landing cell.
void BubbleLayer::bubbleColor(int row, int column, bool parity) {
    // Starts from zero and is raised during the sweep to the delay of the farthest marked bubble,
    // so the end of the shot waits for the last pop.
    postShotWait = 0;
    sameColourCount = 1;
    if (placeholderReplaced) {
        restorePlaceholder(row, column);
        runBoardEachAni(row, column, kBookingDelay, false, eng::Vec2(0, 0), false);
        popPlaceholderBubble(row, column);
    } else {
        popPlaceholderBubble(row, column);
        // The mark lets the sweep below pick up the landing bubble too, with a delay of 0 because
        // it is no distance from itself.
        if (Bubble* landed = board[row][column]) landed->setIsSame(true);
    }
    // Only neighbours inside the grid: column 0 and 11 and row 149 have fewer.
    GridCell around[6];
    const int n = BoardGeometry::reactionNeighbours(row, column, parity, around);
    for (int i = 0; i < n; ++i) {
        if (Bubble* neighbour = bubbleAt(around[i].row, around[i].column)) {
            // The search starts with the neighbour's own type and row flag, not those of the
            // landing cell. Neighbours of different colours thus each mark their own group, and
            // the sweep handles the marks together.
            findSameColorBubbles(around[i].row, around[i].column, neighbour->getFlag(), neighbour->getType());
        }
    }
    // Worked out before the sweep, which empties cells and could remove the very neighbours being
    // asked about. When true, the sweep leaves the landing bubble to the code at the end.
    const bool keepsLanding = isNextToDeathBubble(row, column, parity) || isNextToDarkPowers(row, column, parity) ||
                              hasSmokeNeighbour(row, column, parity);
    ColourSweep sweep;
    // The loop runs row by row, yet the bubbles go outward, because the order seen on the board
    // comes from the delay t and not from the visiting order.
    for (int r = 0; r <= getLastGridRow(); ++r) {
        for (int c = 0; c < kColumns; ++c) {
            Bubble* bubble = board[r][c];
            if (!bubble || !bubble->getIsSame()) continue;
            const float dr = static_cast<float>(row - r), dc = static_cast<float>(column - c);
            const float t = kSecondsPerCell * std::sqrt(dr * dr + dc * dc);
            postShotWait = std::max(postShotWait, t);
            // Comes before the special reactions and the removal, either of which may empty the
            // cell.
            if (bubble->getSubType() == BubbleKinds::kRescueTarget && rescuePandas[r][c]) {
                runSaveTargetAni(r, c, t, rescuePandas[r][c]->getPosition());
            }
            // True means the cell has been dealt with, including whether it stays on the board, so
            // the plain removal must not touch it as well.
            if (colourSpecialReaction(r, c, bubble, t, row, column)) continue;
            if (keepsLanding && r == row && c == column) continue;
            removeColourCell(r, c, bubble, t, row, column, sweep);
        }
    }
    if (hasLeafBubbles) clearNeighbourLeaves(row, column, parity);
    // Reports a single bar step even when several colours were collected. If colours 1 and 4 both
    // charged their bars, colour 4 is reported, as it stands earlier in the table.
    for (const LanternCharge& charge : kLanternCharges) {
        if (sweep.collected[static_cast<size_t>(charge.bar)]) {
            notifyLanternBarData(charge.colour, false);
            break;
        }
    }
    if (sweep.giftBagOpened) {
        // Added on top of the farthest pop: with the last bubble going at 0.25 s, the checks are
        // started with a wait of 2.55 s.
        postShotWait += kGiftBagWait;
        runEndOfShotChecks(postShotWait);
    }
    // Read again because the sweep or a special reaction may have emptied the landing cell. A
    // marked bubble still here was held back by keepsLanding and goes now, without delay.
    Bubble* landed = board[row][column];
    if (deathBubbleHit) {
        startSmokeParticle(getPointByRowCol(row, column));
        if (landed) bubbleAction(landed, 0, false, false);
        board[row][column] = nullptr;
    } else if (landed && landed->getIsSame()) {
        bubbleAction(landed, 0, false, false);
        board[row][column] = nullptr;
    }
}

// The marked bubbles that answer a colour bubble in their own way; false for the rest.
bool BubbleLayer::colourSpecialReaction(int r, int c, Bubble* bubble, float t, int landingRow, int landingColumn) {
    const BubbleType type = bubble->getType(), sub = bubble->getSubType();
    const bool flag = bubble->getFlag();
    // Asked first, so a lantern fires its effect even if its subtype would match one of the
    // branches below.
    if (setOffBoardLantern(r, c, bubble)) return true;
    if (isChainLinkSub(sub)) {
        // Marking has to come first: breakMarkedChains acts on marked pieces alone. It delays each
        // one by t plus 0.15 s per cell from here and lengthens postShotWait by 0.85 s.
        findChainLine(r, c, flag, sub);
        breakMarkedChains(r, c, false, t);
        runBoardEachAni(r, c, t + kBookingDelay, false, eng::Vec2(0, 0), false);
        bubbleAction(bubble, t, false, false);
        if (!fireballArmed) board[r][c] = nullptr;
    } else if (sub == BubbleKinds::kBadBoon) {
        popAttachedBubble(r, c, t, false);
    } else if (sub == BubbleKinds::kAddShots) {
        addShotsSign = addShotsPending = true;
        // The sign is a child tagged with the subtype's own number. It vanishes at once, while the
        // bubble itself waits for its delay.
        if (eng::Node* sign = bubble->getChildByTag(BubbleKinds::kAddShots)) sign->setVisible(false);
        runBoardEachAni(r, c, t, false, eng::Vec2(0, 0), false);
        bubbleAction(bubble, t, false, false);
        board[r][c] = nullptr;
    } else if (type == BubbleKinds::kDeath) {
        deathBubbleHit = true;
        markDeathGroup(r, c, flag);
        burstMarkedDeathBubbles(r, c, flag);
    } else if (type == BubbleKinds::kDarkPowers || BubbleKinds::isSmoke(type)) {
        if (type == BubbleKinds::kDarkPowers) {
            darkPowersTriggered = true;
            bubble->setIsDarkPowers(true);
            removeDarkPowersBubbles(r, c, false);
        } else {
            bubble->setIsSmoke(true);
            clearSmokeBubbles(r, c, false);
        }
        Bubble* landed = board[landingRow][landingColumn];
        if (landed && landed->getType() == BubbleKinds::kColourBubble) bubbleAction(landed, 0, false, false);
        // Emptying the landing cell here keeps the rest of the sweep and the end of bubbleColor
        // from acting on the same bubble again.
        board[landingRow][landingColumn] = nullptr;
    } else if (type == BubbleKinds::kCloud) {
        runCloudBubbleAni(r, c, t);
    } else if (sub == BubbleKinds::kToolAttachment) {
        addToolType(r, c, t);
    } else {
        return false;
    }
    return true;
}

// A marked bubble that simply goes: its score, the diamonds and gift bags beside it, its
// lantern charge; a gift bag opens but stays.
void BubbleLayer::removeColourCell(int r, int c, Bubble* bubble, float t, int landingRow, int landingColumn,
                                   ColourSweep& sweep) {
    runBoardEachAni(r, c, t + kBookingDelay, false, eng::Vec2(0, 0), false);
    changeNeighbourDiamonds(landingRow, landingColumn, r, c, bubble->getType());
    // The call must stay on the left of the condition. With the flag tested first, it would be
    // skipped after the first opened bag, and bags beside later cells would stay shut.
    if (openNeighbourGiftBags(landingRow, landingColumn, r, c) && !sweep.giftBagOpened) {
        giftBagHit = true;
        sweep.giftBagOpened = true;
    }
    for (const LanternCharge& charge : kLanternCharges) {
        // A colour has one entry in the table, so a bubble charges at most one bar, and only while
        // that bar's bombFill is above zero.
        if (bubble->getType() != charge.colour || bombFill[static_cast<size_t>(charge.bar)] <= 0) continue;
        notifyMoveToLanternBar(charge.colour, bubble->getPosition());
        sweep.collected[static_cast<size_t>(charge.bar)] = true;
    }
    // A gift bag leaves here, before the pop and the clearing of its cell, which is what keeps it
    // on the board.
    if (BubbleKinds::isGiftBag(bubble->getType())) return;
    bubbleAction(bubble, t, false, false);
    if (hasLeafBubbles) spreadLeafRemoval(r, c, r, c, false, 0, 0);
    board[r][c] = nullptr;
}

// A board lantern in a colour bubble's groups fires its own effect.
bool BubbleLayer::setOffBoardLantern(int row, int column, Bubble* lantern) {
    const bool flag = lantern->getFlag();
    switch (lantern->getType()) {
        case 6: bubbleBlast(row, column, flag, 0.2f, "SuperBubble_Fire", 7, 0.05f, true); break;
        case 7: bubbleBlueLantern(row, column, flag); break;
        case 8: bubbleGreenLantern(row, column, flag); break;
        case 9: bubbleYellowLantern(row, column, flag, true, true); break;
        default: return false;
    }
    // Reached for the four lantern types only; the default case has already returned, so other
    // bubbles are not counted.
    lanternEffectCount += 1;
    return true;
}

void BubbleLayer::clearBoardMask() {
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* bubble = board[row][column];
            if (!bubble) continue;
            eng::Node* overlay = bubble->getChildByTag(kOverlayTag);
            if (!overlay) continue;
            // Hiding after the 0.3 s fade also turns the node's visible flag off, so showing it
            // again takes both visibility and opacity.
            overlay->runAction(eng::Sequence::create({eng::FadeOut::create(0.3f), eng::Hide::create()}));
            BubbleType t = bubble->getType();
            // Reached only by bubbles that have an overlay. Types 85 and 86 are the two spike
            // states that swapSpikeType exchanges.
            if (t == 12 || t == 11 || t == 85 || t == 86) bubble->setColor(eng::Color3B::WHITE);
        }
    }
}

// Leaves the parrot mode: the cannon bubble gets its own kind back and its lanterns go.
void BubbleLayer::resetToolState() {
    if (!listener || !toolModeOn) return;
    setReadyBubbleType(savedReadyType);
    loadedLanternCount = 0;
    showYellowSideBubbles();
    // Both arrays run red, green, yellow, blue and are read with one index, so a change to the
    // order of one needs the same change in the other.
    const bool loaded[4] = {redLanternLoaded, greenLanternLoaded, yellowLanternLoaded, blueLanternLoaded};
    Bubble* const marks[4] = {redLanternMark, greenLanternMark, yellowLanternMarks[0], blueLanternMark};
    for (int i = 0; i < 4; ++i) {
        if (!loaded[i] || !marks[i]) continue;
        // Stopped before hiding, as an action still running on the mark could make it visible
        // again.
        marks[i]->stopAllActions();
        marks[i]->setVisible(false);
    }
    toolModeOn = false;
    redLanternLoaded = greenLanternLoaded = yellowLanternLoaded = blueLanternLoaded = false;
    // Comes last, so the listener finds the mode off and the four loaded flags cleared.
    listener->onToolStateChanged();
}
