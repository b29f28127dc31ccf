// The drop pass: every bubble that no longer hangs from the top row (or from a cloud or a sky
// lantern) falls to the bottom line, scores and breaks there.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/EventListener.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/RotateTo.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardNodes.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/common/Sound.h"

namespace {
// Landing height: downJudgeAction uses it both as the end point of the jump and in the length that
// sets the fall time, so the two stay in step when it changes.
constexpr float kFloorY = 435;

using BubbleKinds::isChainLink;

// Links a bubble colour to two arrays that are ordered differently: fill is an index into
// bombFill, flag one into dropChargeFlags, and the two need not match.
struct LanternCharge {
    BubbleType colour;
    int fill;
    int flag;  // index into dropChargeFlags: red, green, blue, yellow
};
// The row {4, 2, 1} means that a falling bubble of type 4 charges only while bombFill[2] is above
// 0, and then raises dropChargeFlags[1].
constexpr LanternCharge kCharges[4] = {{2, 0, 0}, {4, 2, 1}, {1, 1, 2}, {3, 3, 3}};

// Order matters: entry i is loaded into particleData.stone[i], which shatterStone plays together
// with picture i + 1. The stone array must hold exactly five entries, because the loader runs to
// its size and shatterStone reads indexes 0 to 4.
const char* const kStonePlists[5] = {"eh_del_elephant.plist", "eh_gen_lvalue.plist", "eh_con_league.plist",
                                     "eh_com_mechanical.plist", "eh_ret_off.plist"};
}  // namespace

// Works in two phases. The first only sets pass marks on bubbles that are held and leaves the
// board as it is; then downBubble drops whatever has no mark. Any new way of holding a bubble must
// therefore be applied before downBubble is called. On a won level nothing is marked here, so held
// bubbles come down too.
void BubbleLayer::dropUnconnectedBubbles() {
    dropPassRequested = false;
    if (dropInProgress) return;
    resetAllPass();
    dropInProgress = true;
    if (!levelWon) {
        for (int column = 0; column < kColumns; ++column) {
            if (board[0][column]) markConnectedToTop(0, column, board[0][column]->getFlag());
        }
    }
    if (hasClouds || hasSkyLanterns) {
        for (int row = 0; row <= getLastGridRow(); ++row) {
            for (int column = 0; column < kColumns; ++column) {
                Bubble* bubble = board[row][column];
                if (!bubble) continue;
                bool flag = bubble->getFlag();
                // A cloud holds its group only while it touches at least one bubble. A lone cloud
                // below the top row gets no mark and goes in this pass.
                if (bubble->getType() == BubbleKinds::kCloud && !levelWon && hasNeighbourBubble(row, column, flag))
                    markHeldByCloud(row, column, flag);
                // Must be true before each walk, because checkSkyLanternGroup only ever turns it
                // to false. Two lanterns touching nothing else leave it true and are let go; a
                // lantern joined to one other kind of bubble holds the whole group.
                skyLanternGroupOnly = true;
                if (bubble->getSubType() == BubbleKinds::kSkyLantern && !levelWon &&
                    hasNeighbourBubble(row, column, flag)) {
                    checkSkyLanternGroup(row, column, flag);
                    if (!skyLanternGroupOnly) markHeldByCloud(row, column, flag);
                    // A mark left on a start cell would end the next walk at once with
                    // skyLanternGroupOnly still true, and a group that should hang would be let
                    // go.
                    for (int i = 0; i <= getLastGridRow(); ++i) groupVisitMarks[i].fill(0);
                }
            }
        }
    }
    downBubble();
}

// Marks every bubble joined to (row, column) that is not marked yet. A row's cells are bits
// of a mask: a run of joined bubbles in a row is found at once, and the cells it touches in
// the rows above and below by shifting the mask, each bubble by its own row's shift.
void BubbleLayer::floodHeld(int row, int column) {
    using Mask = uint16_t;
    // Cuts off the bit that a left shift can put past the last column. The mask has 16 bits, so
    // kColumns must not exceed 16.
    constexpr Mask kAll = (1u << kColumns) - 1;
    std::array<Mask, kRows> open{};     // bubbles not marked yet, by row
    std::array<Mask, kRows> shifted{};  // those whose row is drawn half a cell to the right
    std::array<bool, kRows> loaded{};
    // Reads a row from the board the first time the flood reaches it, and only once. Bubbles
    // marked earlier are left out, so the flood neither repeats them nor passes through them.
    auto load = [&](int r) {
        if (loaded[size_t(r)]) return;
        loaded[size_t(r)] = true;
        for (int c = 0; c < kColumns; ++c) {
            Bubble* bubble = board[size_t(r)][size_t(c)];
            if (!bubble || bubble->getIsPass()) continue;
            open[size_t(r)] |= Mask(1u << c);
            if (!bubble->getFlag()) shifted[size_t(r)] |= Mask(1u << c);
        }
    };
    if (!BoardGeometry::isInside(row, column)) return;
    struct Seed {
        int row;
        Mask cells;
    };
    std::vector<Seed> pending{{row, Mask(1u << column)}};
    load(row);
    while (!pending.empty()) {
        Seed seed = pending.back();
        pending.pop_back();
        // A reference, so that clearing bits below also hides these cells from seeds still
        // waiting. The run is 0 when the start cell is empty or another path got here first.
        Mask& here = open[size_t(seed.row)];
        Mask run = seed.cells & here;
        if (!run) continue;
        for (Mask grown = run;; run = grown) {  // along the row, both ways
            // Adds one cell at each end per turn and stops when nothing changes. With here =
            // 0110111 and run = 0000010 the first turn gives 0000111 and the second the same; the
            // gap at bit 3 keeps bits 4 and 5 out.
            grown = here & Mask(run | run << 1 | run >> 1);
            if (grown == run) break;
        }
        // Neighbouring rows seed each other in turn, so the loop ends only because finished cells
        // leave the open mask.
        here &= Mask(~run);
        for (int c = 0; c < kColumns; ++c)
            if (run & (1u << c)) board[size_t(seed.row)][size_t(c)]->setIsPass(true);
        // A bubble in a shifted row touches columns c and c + 1 in the rows next to it, any other
        // c - 1 and c. A shifted run on columns 1 and 2 (00110) thus touches columns 1 to 3
        // (01110).
        Mask right = run & shifted[size_t(seed.row)], left = run & Mask(~shifted[size_t(seed.row)]);
        Mask touched = Mask((right | right << 1 | left | left >> 1) & kAll);
        for (int r : {seed.row - 1, seed.row + 1}) {
            if (r < 0 || r >= kRows) continue;
            load(r);
            if (touched & open[size_t(r)]) pending.push_back({r, touched});
        }
    }
}

// The parity argument has no effect, since floodHeld reads the flag of each bubble itself.
void BubbleLayer::markConnectedToTop(int row, int column, bool parity) {
    (void)parity;
    floodHeld(row, column);
}

void BubbleLayer::markHeldByCloud(int row, int column, bool parity) {
    (void)parity;
    floodHeld(row, column);
}

// Walks the whole group with a stack and sets no pass marks; its result is skyLanternGroupOnly. A
// cell can be pushed several times, and groupVisitMarks makes the repeats harmless.
void BubbleLayer::checkSkyLanternGroup(int row, int column, bool parity) {
    (void)parity;
    std::vector<GridCell> pending{{row, column}};
    while (!pending.empty()) {
        GridCell cell = pending.back();
        pending.pop_back();
        Bubble* bubble = bubbleAt(cell.row, cell.column);
        if (!bubble || groupVisitMarks[cell.row][cell.column] != 0) continue;
        groupVisitMarks[cell.row][cell.column] = 1;
        if (bubble->getSubType() != BubbleKinds::kSkyLantern) skyLanternGroupOnly = false;
        GridCell around[6];
        int n = BoardGeometry::neighbours(cell.row, cell.column, !bubble->getFlag(), around);
        for (int i = 0; i < n; ++i) pending.push_back(around[i]);
    }
}

// Parity is the bubble's own flag, and false means a row shifted to the right, hence the negation.
// The board is indexed without a check, so neighbours must return only cells inside it.
bool BubbleLayer::hasNeighbourBubble(int row, int column, bool parity) const {
    GridCell around[6];
    int n = BoardGeometry::neighbours(row, column, !parity, around);
    for (int i = 0; i < n; ++i) {
        if (board[around[i].row][around[i].column]) return true;
    }
    return false;
}

// Places beyond the board's edge are not among the neighbours and do not count as free; kind plays
// no part.
bool BubbleLayer::hasFreeNeighbour(int row, int column, bool parity, BubbleType kind) const {
    (void)kind;
    GridCell around[6];
    int n = BoardGeometry::neighbours(row, column, !parity, around);
    for (int i = 0; i < n; ++i) {
        if (!board[around[i].row][around[i].column]) return true;
    }
    return false;
}

void BubbleLayer::downBubble() {
    dropChargeFlags.fill(false);
    if (releaseLandedBubble && !placeholderReplaced) {
        // Takes the mark off the bubble that was just shot, so it falls even when it is connected.
        if (Bubble* landed = bubbleAt(landingCell.row, landingCell.column)) landed->setIsPass(false);
    }
    bool dropped = false;
    int topRow = -1, topRowLastColumn = 0, minColumn = kColumns, maxColumn = -1;
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* bubble = board[row][column];
            if (!bubble || bubble->getIsPass()) continue;
            // A rescued target leaves the board here, so dropOneBubble then receives null and just
            // counts it as a drop.
            if (bubble->getSubType() == BubbleKinds::kRescueTarget && rescuePandas[row][column]) {
                runSaveTargetAni(row, column, 0.1f, rescuePandas[row][column]->getPosition());
                bubbleAction(bubble, 0.1f, false, false);
                board[row][column] = nullptr;
            }
            // Rows are scanned in rising order, so topRow stays at the first row with an unmarked
            // bubble, and topRowLastColumn ends on the last such column in it.
            if (topRow < 0 || row == topRow) {
                topRow = row;
                topRowLastColumn = column;
            }
            minColumn = std::min(minColumn, column);
            maxColumn = std::max(maxColumn, column);
            dropOneBubble(board[row][column], row, column, dropped);
        }
    }
    if ((comboCount == 5 || comboCount == 10) && normalBubbleSubPandaCount != targetCount) {
        feverShown = true;
        showComboEffect();
    }
    if (feverShown && comboCount == 0) endComboEffect();
    if (touchListener) touchListener->setEnabled(false);
    if (dropped) {
        dropStreak += 1;
        // The score goes to the middle of the columns spanned by all drops: columns 2 to 7 give 2
        // + 5 / 2 = 4.
        showDropScore(minColumn + (maxColumn - minColumn) / 2, topRow, topRowLastColumn, 0.4f, true);
        // A top dropped row below y 420 would give a negative wait; it falls at once instead.
        postShotWait = std::max(0.0f, (getPointByRowCol(topRow, 0).y - 420) / 700);
    } else {
        dropStreak = 0;
        postShotWait = 0;
    }
}

// Tests special kinds first, and only what remains takes the jump to the floor. Clearing a cell
// removes the bubble from the board at once, while its node goes on playing its animation.
void BubbleLayer::dropOneBubble(Bubble* bubble, int row, int column, bool& dropped) {
    if (!bubble) {
        dropped = true;
        return;
    }
    BubbleType t = bubble->getType(), sub = bubble->getSubType();
    if (t == BubbleKinds::kCloud) {
        runCloudBubbleAni(row, column, 0);
        dropped = true;
        return;
    }
    if (sub == BubbleKinds::kFaintPlaceholder || sub == BubbleKinds::kPlaceholder) {
        hidePlaceholderBubble(bubble);
        board[row][column] = nullptr;
        dropped = true;
        return;
    }
    if (sub == BubbleKinds::kSkyLantern) {
        bubble->stopAllActions();
        float dr = static_cast<float>(landingCell.row - row), dc = static_cast<float>(landingCell.column - column);
        // Lanterns leave in a wave spreading from the landing cell. One that is 3 rows and 4
        // columns away has distance 5 and waits 0.06 * 5 + 0.2 = 0.5 seconds.
        float wait = 0.06f * std::sqrt(dr * dr + dc * dc) + 0.2f;
        bubble->runAction(eng::Sequence::create({
            eng::DelayTime::create(wait),
            eng::Spawn::create({eng::MoveBy::create(0.3f, {0, 120}), eng::FadeOut::create(0.3f)}),
            eng::Hide::create(),
        }));
        board[row][column] = nullptr;
        dropped = true;
        return;
    }
    // This branch leaves dropped alone, so a pass that finds nothing but smoke resets dropStreak.
    if (BubbleKinds::isSmoke(t)) {
        bubble->setIsSmoke(true);
        clearSmokeBubbles(row, column, bubble->getFlag());
        return;
    }
    if (dropChargesLanterns) {
        for (const LanternCharge& charge : kCharges) {
            if (t == charge.colour && bombFill[static_cast<size_t>(charge.fill)] > 0) {
                dropChargeFlags[static_cast<size_t>(charge.flag)] = true;
                break;
            }
        }
    }
    downJudgeAction(bubble, row, column);
    board[row][column] = nullptr;
    dropped = true;
}

void BubbleLayer::downJudgeAction(Bubble* bubble, int row, int column) {
    eng::Vec2 start = bubble->getPosition();
    int direction = std::rand() % 2 == 0 ? -1 : 1;
    // Lands 30 to 129 points to either side; the jump height below is 150 to 299.
    float targetX = start.x + static_cast<float>(direction * (std::rand() % 100 + 30));
    float height = static_cast<float>(std::rand() % 150 + 150);
    runBoardEachAni(row, column, 0.4f, true, eng::Vec2(targetX, kFloorY), false);
    float dx = start.x - targetX, dy = start.y + height - kFloorY;
    // Approximates the path by a straight line from the raised start to the landing point. With dx
    // 70 and dy 240 the length is 250, which takes 0.425 seconds, 0.375 for stone and 0.275 on a
    // won level.
    float length = std::sqrt(dx * dx + dy * dy);
    float perPoint = levelWon ? 0.0011f : (bubble->getType() == BubbleKinds::kStone ? 0.0015f : 0.0017f);
    bubble->runAction(eng::Sequence::create({
        eng::JumpTo::create(length * perPoint, eng::Vec2(targetX, kFloorY), height, 1),
        eng::CallFuncN::create([this](eng::Node* node) { downJudgeActionCallBack(node); }),
    }));
}

// Runs when a bubble reaches the floor, after its cell was cleared, so it works from the node
// alone.
void BubbleLayer::downJudgeActionCallBack(eng::Node* node) {
    auto* bubble = dynamic_cast<Bubble*>(node);
    if (!bubble) return;
    BubbleType t = bubble->getType(), sub = bubble->getSubType();
    eng::Vec2 at = bubble->getPosition();
    // Used only by the last line, which spike rocks and chain joints reach; the other kinds return
    // earlier.
    float fade = t == BubbleKinds::kSpikeRock ? 0.1f : 0.3f;
    if (t == BubbleKinds::kSpikeRock) splitSpikeRock(at);
    if (isChainLink(sub)) {
        if (eng::Node* child = bubble->getChildByTag(sub)) child->setVisible(false);
    }
    bool stone = t == BubbleKinds::kStone;
    if (!stone && t != BubbleKinds::kSpikeRock && !isChainJoint(sub) && sub != 124) {
        if (dropChargesLanterns && !countdownBurst && listener) {
            for (const LanternCharge& charge : kCharges) {
                if (t == charge.colour && bombFill[static_cast<size_t>(charge.fill)] > 0) {
                    listener->onMoveToLanternBar(t, at);
                    break;
                }
            }
            // The first ordinary bubble to land reports every colour flagged in this pass and
            // lowers the flags, so later ones report none. Each colour is thus announced once,
            // however many of its bubbles fall.
            for (const LanternCharge& charge : kCharges) {
                bool& charged = dropChargeFlags[static_cast<size_t>(charge.flag)];
                if (!charged) continue;
                charged = false;
                listener->onLanternBarData(charge.colour, true);
            }
        }
        bubbleAction(bubble, 0, true, false);
        return;
    }
    if (isChainJoint(sub)) {
        if (eng::Node* child = bubble->getChildByTag(sub)) child->setVisible(false);
    }
    if (stone) {
        shatterStone(bubble);
        return;
    }
    if (sub == 124) {
        breakRockCover(bubble);
        return;
    }
    playEffect("dh_poo_construct");
    bubble->runAction(eng::Sequence::create({eng::FadeOut::create(fade), eng::Hide::create()}));
}

void BubbleLayer::splitSpikeRock(const eng::Vec2& at) {
    for (int side = -1; side <= 1; side += 2) {
        eng::Sprite* half = addPicture(this, side < 0 ? "spikerockLeft.png" : "spikerockRight.png",
                                       at - eng::Vec2(0, 30), 100, eng::Node::kInvalidTag);
        // Each half turns about the middle of its bottom edge, which is why it is placed 30 points
        // lower.
        half->setAnchorPoint({0.5f, 0});
        half->runAction(eng::Sequence::create({
            eng::Spawn::create({eng::RotateBy::create(0.3f, 90.0f * side),
                                eng::JumpBy::create(0.3f, {25.0f * side, 0}, 10, 1)}),
            eng::FadeOut::create(0.1f),
            eng::RemoveSelf::create(),
        }));
    }
}

void BubbleLayer::shatterStone(Bubble* bubble) {
    eng::Vec2 at = bubble->getPosition();
    playEffect("dh_pur_improve");
    // Must come before the loop, which reads particleData.stone.
    getStoneParticleData();
    const eng::Vec2 spread[5] = {{0, 30}, {30, 0}, {-30, 0}, {0, -30}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        eng::Sprite* piece = addPicture(this, "bubble_stone" + std::to_string(i + 1) + ".png", at, 1,
                                        eng::Node::kInvalidTag);
        piece->runAction(eng::Sequence::create({
            eng::Spawn::create({eng::MoveBy::create(0.3f, spread[i]), eng::FadeOut::create(0.3f)}),
            eng::Hide::create(),
            eng::RemoveSelf::create(),
        }));
        addParticleBurst(particleData.stone[static_cast<size_t>(i)], at);
    }
    bubble->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::ScaleTo::create(0.3f, 1.3f), eng::FadeOut::create(0.3f)}),
        eng::Hide::create(),
    }));
}

void BubbleLayer::breakRockCover(Bubble* bubble) {
    eng::Vec2 at = bubble->getPosition();
    playEffect("dh_pur_improve");
    eng::Sprite* light = addPicture(this, "rock_light.png", at, 10, eng::Node::kInvalidTag);
    light->setVisible(false);
    light->setScale(0.2f);
    // Loads the data before the action starts, because the callback reads particleData.rock when
    // it runs. The position is captured by value, as this method has returned by then.
    getRockPlists();
    light->runAction(eng::Sequence::create({
        eng::CallFunc::create([this, at] {
            for (const eng::ValueMap& rock : particleData.rock) addParticleBurst(rock, at);
        }),
        eng::Show::create(),
        eng::Spawn::create({eng::ScaleTo::create(0.2f, 3.5f), eng::FadeIn::create(0.2f)}),
        eng::FadeOut::create(0.1f),
        eng::Hide::create(),
        eng::RemoveSelf::create(),
    }));
    bubble->setVisible(false);
}

void BubbleLayer::hidePlaceholderBubble(Bubble* bubble) {
    bubble->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.2f),
        eng::Hide::create(),
        eng::CallFuncN::create([this](eng::Node* node) {
            eng::ValueMap dictionary = BoardNodes::readDictionary("alone/eh_son_best.plist");
            // Without a burst node the placeholder is still hidden, just with no effect.
            if (eng::Node* burst = BoardNodes::asNode(BoardNodes::particle(dictionary))) {
                burst->setPosition(node->getPosition());
                addChild(burst, 1100);
            }
        }),
    }));
}

void BubbleLayer::getStoneParticleData() {
    // The files are read on the first call only; later stones reuse the stored data.
    if (particleData.stoneLoaded) return;
    for (size_t i = 0; i < particleData.stone.size(); ++i) particleData.stone[i] = BoardNodes::readDictionary(kStonePlists[i]);
    particleData.stoneLoaded = true;
}
