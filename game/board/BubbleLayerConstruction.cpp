// Board construction from the three cell layers of the level table.
#include <cstdlib>
#include <vector>

#include "engine/anim/Animate.h"
#include "engine/anim/Animation.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/core/actions/Visibility.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardPictures.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/LevelTable.h"
#include "game/common/AnimationFactory.h"
#include "game/common/Settings.h"
#include "game/common/Utilities.h"

namespace {
// Tags by which children of a bubble are found again. Chain and attachment pictures use their own
// type number as tag on the same bubble, so a new tag must not equal one of those.
constexpr int kOverlayTag = 299;
constexpr int kBarrelTag = 99;
constexpr int kMaskTag = 90;
constexpr int kLeftLeafTag = 190;
constexpr int kRightLeafTag = 191;
constexpr int kSkyLanternHiddenTag = 919;
constexpr int kLeafParticleTag = 117;
constexpr int kFairyTag = 42;
const eng::Vec2 kCannon{363, 332};

// Half the content size, which is the middle in the node's own coordinates and so fits for placing
// children. The node must not be null.
eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

// An unknown frame name leaves the sprite unchanged instead of failing, so a missing picture shows
// up as a blank or old one.
void setFrame(eng::Sprite* sprite, const std::string& name) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    if (sprite && cache->hasSpriteFrame(name)) sprite->setSpriteFrame(cache->getSpriteFrameByName(name));
}

void setNumberedFrame(eng::Sprite* sprite, const char* prefix, int n) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%d.png", prefix, n);
    setFrame(sprite, name);
}

// Chain overlays share four pictures; the diagonal pieces are turned by 61 degrees.
std::string chainOverlayFrame(BubbleType t) {
    switch (t) {
        case 18: case 19: case 37: case 38: case 40: case 41: return "bubble_17.png";
        case 21: case 22: return "bubble_20.png";
        case 45: case 46: case 47: return "bubble_18.png";
        case 48: case 49: case 50: return "bubble_19.png";
        default: {
            char name[32];
            std::snprintf(name, sizeof name, bubbleFrameFormat, t);
            return name;
        }
    }
}

// Must be kept in line with chainOverlayFrame: within a shared picture one type turns by 61,
// another by -61, and the straight pieces such as 45 and 48 stay at 0.
float chainOverlayTurn(BubbleType t) {
    switch (t) {
        case 18: case 21: case 37: case 40: case 46: case 49: return 61;
        case 19: case 22: case 38: case 41: case 47: case 50: return -61;
        default: return 0;
    }
}

// Finds the overlay that finishCell added under kOverlayTag, so it has to run after that; without
// such a child it does nothing.
void placeOverlay(eng::Node* bubble, const std::string& frame, const eng::Vec2& position) {
    auto* overlay = dynamic_cast<eng::Sprite*>(bubble->getChildByTag(kOverlayTag));
    setFrame(overlay, frame);
    if (overlay) overlay->setPosition(position);
}

eng::ActionInterval* rockShine() {
    eng::Animation* shine = addAnimation("bubble_rock_", 4, 0.1f, "bubble_rock_", 0);
    eng::Animate* forward = eng::Animate::create(shine);
    auto* backward = dynamic_cast<eng::FiniteTimeAction*>(forward->reverse());
    // If the reversed animation is not a timed action, an empty delay takes its place, so the
    // sequence holds no null step.
    if (!backward) backward = eng::DelayTime::create(0);
    return eng::Sequence::create({forward, eng::DelayTime::create(1), backward, eng::DelayTime::create(1)});
}

// The moves add up to zero (-5 + 10 - 5) and the last scale is 1, so each 2.8 s round ends where
// it began and an endless repeat does not drift.
eng::ActionInterval* skyLanternBob() {
    return eng::Sequence::create({
        eng::Spawn::create({eng::MoveBy::create(0.7f, {0, -5}), eng::ScaleTo::create(0.7f, 0.98f)}),
        eng::Spawn::create({eng::MoveBy::create(1.4f, {0, 10}), eng::ScaleTo::create(1.4f, 1.02f)}),
        eng::Spawn::create({eng::MoveBy::create(0.7f, {0, -5}), eng::ScaleTo::create(0.7f, 1.0f)}),
    });
}
}  // namespace

// The new sprite belongs to the parent through addChild; the returned pointer is for further
// settings. With an unknown frame the sprite still exists but has no picture.
eng::Sprite* BubbleLayer::addPicture(eng::Node* parent, const std::string& frame, const eng::Vec2& position, int z,
                                     int tag) {
    eng::Sprite* sprite = eng::Sprite::create();
    setFrame(sprite, frame);
    sprite->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    sprite->setPosition(position);
    parent->addChild(sprite, z, tag);
    return sprite;
}

bool BubbleLayer::showElves() const { return getBoolSetting("bShowElves", 0); }

// Builds in a fixed order: shared nodes and helpers, then the cells, then question marks and
// smoke, then fairies. Each stage reads what the one before it put into the grid or the flags.
void BubbleLayer::initTheBoard(int levelIndex) {
    initSkeletonElvesMove();
    // Set before any bubble is placed, so touchCounts refuses aiming while the board comes in and
    // a touch speeds up the entry instead.
    boardEntering = true;
    // A replay or the next level reuses this layer, so the sequence node and the pools are not
    // made a second time.
    bool rebuild = rebuildForReplay || rebuildForNextLevel;
    if (!rebuild) {
        lanternSequenceNode = eng::Sprite::create();
        addChild(lanternSequenceNode, 100);
    }
    for (auto& row : questionMarkColours) row.fill(0);
    if (!rebuild) createBoardPools();
    createBoosterMarkers();
    createAimHelpers();
    // Reset before the cell pass, because finishCell turns it on when it meets a fairy marker and
    // placeFairies reads it afterwards.
    fairiesEnabled = false;
    if (!isDaily) {
        std::vector<GridCell> fairyCandidates;
        buildCellPass(levelIndex, fairyCandidates);
        buildSecondPass(levelIndex);
        placeFairies(levelIndex, fairyCandidates);
    }
    startTopLight();
    // Both waits grow by 0.1 s per row: a board of 12 rows gives 1.2 s here and 1.4 s for
    // postShotWait.
    runLevelStartSequence((rowCount - 5) * 0.1f + 0.5f);
    postShotWait = rowCount * 0.1f + 0.2f;
}

void BubbleLayer::createBoardPools() {
    for (int i = 0; i < kEffectSprites; ++i) {
        for (int k = 0; k < 2; ++k) {
            eng::Node* label = BoardNodes::numberLabel("10", "exe_flight.png", 26, 36, '0');
            if (label) {
                label->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
                label->setVisible(false);
                addChild(label, 120);
            }
            // Two labels go with each effect sprite, at 2i and 2i + 1, so the label pool must hold
            // twice kEffectSprites. A label that could not be made is stored as null.
            scoreLabelPool[2 * i + k] = label;
        }
        eng::Sprite* sprite = addPicture(this, emptyBubbleFrame, eng::Vec2::ZERO, 110, eng::Node::kInvalidTag);
        sprite->setVisible(false);
        effectSpritePool[i] = sprite;
    }
}

// Rings and markers live as long as the layer; a rebuild inside the same scene keeps them.
void BubbleLayer::createBoosterMarkers() {
    // The marker doubles as the sign that the whole set exists; it is created together with the
    // rings.
    if (deleteFiveMarker) return;
    auto makeRings = [this](auto& rings, auto& cores) {
        for (size_t i = 0; i < rings.size(); ++i) {
            rings[i] = addPicture(this, "bubble_target.png", eng::Vec2::ZERO, 0, eng::Node::kInvalidTag);
            rings[i]->setVisible(false);
            // The core is a child of its ring, so its position is relative to the ring and
            // updateBoosterTargets has to place only the ring.
            cores[i] = addPicture(rings[i], "bubble_bottom.png", {30, 30}, 0, eng::Node::kInvalidTag);
        }
    };
    makeRings(deleteFiveRings, deleteFiveRingCores);
    deleteFiveMarker = addPicture(this, "praise/assign/oran_onto.png", kCannon, 0, eng::Node::kInvalidTag);
    deleteFiveMarker->setVisible(false);
    makeRings(sparklingRings, sparklingRingCores);
    sparklingMarker = addPicture(this, "praise/assign/oran_abstraction.png", kCannon, 0, eng::Node::kInvalidTag);
    sparklingMarker->setVisible(false);
    bounceMarker = addPicture(this, "close.png", kCannon, 2, eng::Node::kInvalidTag);
    bounceMarker->setScale(1.3f);
    bounceMarker->setVisible(false);
}

void BubbleLayer::createAimHelpers() {
    // The colour goes back to 2 on every build, even when the helpers exist already and the
    // function returns.
    aimDotColour = 2;
    if (shotTrail) return;
    auto* trail = addPicture(this, emptyBubbleFrame, kCannon, 0, eng::Node::kInvalidTag);
    trail->setVisible(false);
    shotTrail = trail;
    shotTrailSprite = addPicture(trail, "bubble_trailing_red.png", {30, 30}, 0, eng::Node::kInvalidTag);
    // The picture hangs from its top middle, so turning it by 180 degrees swings it to the other
    // side of that point. trailingMove sets the turn to 0 for a shot and resetShotTrail restores
    // 180.
    shotTrailSprite->setAnchorPoint({0.5f, 1.0f});
    shotTrailSprite->setRotation(180);
    std::string markerName = BoardNodes::uiName(8);
    landingMarker = BoardNodes::layout(markerName);
    if (landingMarker) {
        landingMarker->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
        landingMarker->setVisible(false);
        addChild(landingMarker, 2);
        landingMarkerTimeline = BoardNodes::timeline(markerName);
        BoardNodes::playTimeline(landingMarker, landingMarkerTimeline, 0, 240, true);
    }
}

// Goes row by row from the top left, an order linkedMarkerColour relies on to find neighbours
// already built. An empty cell gets its per-cell state cleared here, but its board entry is not
// written, so the grid must be empty beforehand.
void BubbleLayer::buildCellPass(int levelIndex, std::vector<GridCell>& fairyCandidates) {
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            countdownValue[row][column] = 0;
            placeholderState[row][column] = 0;
            dropPassMark[row][column] = false;
            bool candidate = false;
            if (buildCell(levelIndex, row, column, candidate) && candidate)
                fairyCandidates.push_back(GridCell{row, column});
        }
    }
}

// Joins the three layers of a cell: the type t, the bubble layer v and the attachment a. A random
// marker takes a start colour, an empty cell or question mark yields null, a filled bubble layer
// supplies the colour with t as a possible chain, and otherwise t itself is the bubble.
Bubble* BubbleLayer::buildCell(int levelIndex, int row, int column, bool& candidate) {
    LevelRecord record = LevelTable::current().record(levelIndex);
    BubbleType t = record.type(row, column), v = record.bubble(row, column), a = record.attachment(row, column);
    Bubble* bubble = nullptr;
    if (BubbleKinds::isRandomColourMarker(t)) {
        bubble = Bubble::initWithType(randomStartColour());
        addAttachment(bubble, row, column, a);
    } else if (t == 0 || t == BubbleKinds::kQuestionMark) {
        // Question marks wait for buildSecondPass, because their colours are collected from the
        // finished board.
        return nullptr;
    } else if (v != 0) {
        BubbleType kind = BubbleKinds::isRandomBubbleLayerValue(v) ? randomStartColour() : v;
        // In this branch t may be a chain that covers the bubble of colour v. The attachment
        // picture is not added here, though finishCell still looks at a.
        bubble = BubbleKinds::isChainPiece(t) ? makeChainBubble(kind, t) : Bubble::initWithType(kind);
    } else {
        BubbleType kind = BubbleKinds::isLinkedColourMarker(t) ? linkedMarkerColour(levelIndex, row, column, t) : t;
        bubble = Bubble::initWithType(kind);
        if (!bubble) return nullptr;
        if (t == BubbleKinds::kStone) addStarDefaultPos(bubble, centreOf(bubble), false, 0);
        if (BubbleKinds::isCannonObstacle(t)) addCannonBarrel(bubble, row, column);
        addAttachment(bubble, row, column, a);
        // Checked after addAttachment, which sets the sub type: a bubble that got an attachment is
        // no longer a candidate. The other conditions limit fairies to plain colours on level
        // indexes 40 to 49.
        candidate = bubble->getSubType() == 0 && showElves() && levelIndex >= 40 && levelIndex <= 49 &&
                    t != BubbleKinds::kStone && !BubbleKinds::isCannonObstacle(t) &&
                    BubbleKinds::isPlainColour(bubble->getType());
    }
    // Catches a bubble that could not be created in the first or third branch, before finishCell
    // uses it.
    if (!bubble) return nullptr;
    finishCell(bubble, row, column, t, a, levelIndex);
    return bubble;
}

// The chain type serves as sub type, as tag of the overlay and as key for its picture and turn.
// Chain 21 gives bubble_20.png turned by 61 degrees.
Bubble* BubbleLayer::makeChainBubble(BubbleType kind, BubbleType chain) {
    Bubble* bubble = Bubble::initWithType(kind);
    if (!bubble) return nullptr;
    bubble->setSubType(chain);
    eng::Sprite* overlay = addPicture(bubble, chainOverlayFrame(chain), centreOf(bubble), 1, chain);
    overlay->setRotation(chainOverlayTurn(chain));
    hasChains = true;
    return bubble;
}

BubbleType BubbleLayer::linkedMarkerColour(int levelIndex, int row, int column, int marker) const {
    bool independentEarly = marker == 28 || marker == 29 || marker == 53 || marker == 56;
    // From level index 200 every linked marker draws its own random colour; markers 28, 29, 53 and
    // 56 do so from 100. At index 150 marker 28 is random, while the other linked markers still
    // copy a neighbour.
    if ((levelIndex >= 100 && independentEarly) || levelIndex >= 200) return randomStartColour();
    BubbleType colour = getLinkedNeighbourColour(levelIndex, row, column, !isShiftedRow(row), marker);
    if (colour != 0) return colour;
    static constexpr BubbleType kFixedList[6] = {4, 1, 2, 3, 70, 71};
    int r = std::rand();
    // Checked before the remainder, which would otherwise divide by zero.
    if (boardTypeCount < 1) return 2;
    // The list index is limited by the number of colours on the board. With four colours and r =
    // 11 the index is 3, which gives colour 3; an index past the list falls back to 2.
    int index = r % boardTypeCount;
    return index < 6 ? kFixedList[index] : 2;
}

BubbleType BubbleLayer::getLinkedNeighbourColour(int levelIndex, int row, int column, bool unshifted,
                                                 int marker) const {
    if (isDaily) return 0;
    LevelRecord record = LevelTable::current().record(levelIndex);
    // The same neighbour rule as for the landing cell: the diagonal lies to the left in an
    // unshifted row and to the right in a shifted one.
    int side = unshifted ? column - 1 : column + 1;
    const GridCell order[6] = {{row - 1, column}, {row - 1, side}, {row + 1, column},
                               {row + 1, side},   {row, column - 1}, {row, column + 1}};
    BubbleType colour = 0;
    for (const GridCell& cell : order) {
        if (!BoardGeometry::isInside(cell.row, cell.column)) continue;
        // The loop does not stop at the first match, so the last one in the order wins. Cells
        // without a bubble yet are skipped, so during the first pass the colour spreads from the
        // cells above and to the left.
        if (record.type(cell.row, cell.column) == marker && board[cell.row][cell.column])
            colour = board[cell.row][cell.column]->getType();
    }
    return colour;
}

// Adds the picture for the attachment and records it as the sub type. A value not listed returns
// early and leaves the sub type alone; placeholders, dice and sky lanterns are such values and are
// handled in finishCell.
void BubbleLayer::addAttachment(Bubble* bubble, int row, int column, BubbleType a) {
    if (!bubble) return;
    eng::Vec2 centre = centreOf(bubble);
    switch (a) {
        case 15: addPicture(bubble, "BadboonBubble.png", centre + eng::Vec2(0.5f, -1), 1, a)->setScale(0.95f); break;
        case 16: addPicture(bubble, "addRemainingCount.png", centre, 1, a); break;
        case 52: addRescueTarget(bubble, row, column); break;
        case 63: addPicture(bubble, "bubble_sub_tool.png", centre, 1, a); break;
        case 87:
        case 88: {
            // The two mask values differ only in the animation they start with. The sub type is
            // set and the mask flag raised even if the skeleton could not be loaded.
            eng::SkeletonAnimation* mask = BoardNodes::skeleton("thi_hardly/prop1.skel", "thi_hardly/prop1.atlas", 1);
            if (eng::Node* node = BoardNodes::asNode(mask)) {
                node->setPosition(centre);
                bubble->addChild(node, 1, kMaskTag);
                BoardNodes::setAnimation(mask, a == 87 ? "oppen1" : "oppen2", false);
            }
            hasMaskBubbles = true;
            break;
        }
        case 89:
            // The halves have separate tags so that each can be found on its own, and leafCovered
            // keeps the state by cell.
            addPicture(bubble, "bubble_leaf_left.png", {14, 33}, 1, kLeftLeafTag);
            addPicture(bubble, "bubble_leaf_right.png", {46, 27}, 1, kRightLeafTag);
            leafCovered[row][column] = true;
            break;
        case 124: {
            eng::Sprite* rock = addPicture(bubble, "bubble_rock.png", centre - eng::Vec2(0, 1), 1, a);
            if (eng::Action* shine = BoardNodes::endless(rockShine())) rock->runAction(shine);
            break;
        }
        default: return;
    }
    bubble->setSubType(a);
}

// Creates a hidden holder with a bird and a hidden panda as children of the layer, at the cell's
// position, and a shell as a child of the bubble. Removing the bubble takes the shell with it,
// while the holder and the panda stay available through their per-cell arrays.
void BubbleLayer::addRescueTarget(Bubble* bubble, int row, int column) {
    eng::Vec2 cell = getPointByRowCol(row, column);
    Bubble* holder = Bubble::initWithType(BubbleKinds::kRescueHolder);
    if (holder) {
        holder->setPosition(cell);
        holder->setVisible(false);
        addChild(holder, 151);
        rescueHolders[row][column] = holder;
        eng::SkeletonAnimation* bird = BoardNodes::skeleton("thi_hardly/game_bird.skel", "thi_hardly/game_bird.atlas", 1);
        if (eng::Node* node = BoardNodes::asNode(bird)) {
            node->setPosition(centreOf(holder) - eng::Vec2(0, 13));
            holder->addChild(node);
        }
        rescueBirds[row][column] = bird;
        holder->stopPandaSitIdle();
    }
    eng::Sprite* panda = addPicture(this, "BabyPanda.png", cell, 150, eng::Node::kInvalidTag);
    panda->setVisible(false);
    rescuePandas[row][column] = panda;
    eng::SkeletonAnimation* shell = BoardNodes::skeleton(getBirdBubbleSkeletonFile(), "thi_hardly/game_bird_bubble.atlas", 1);
    if (eng::Node* node = BoardNodes::asNode(shell)) {
        node->setPosition(centreOf(bubble));
        bubble->addChild(node, 1, BubbleKinds::kRescueTarget);
    }
    bubble->runPandaIdle(shell);
}

void BubbleLayer::addCannonBarrel(Bubble* bubble, int row, int column) {
    cannonAttached = true;
    hasCannonObstacles = true;
    eng::Sprite* barrel = addPicture(bubble, "bubble_cannon_front.png", centreOf(bubble), 100, kBarrelTag);
    barrel->setRotation(0);
    cannonBarrels[row][column] = barrel;
    if (eng::Node* ready = BoardNodes::asNode(BoardNodes::particle(getCannonParticleData()))) {
        ready->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
        ready->setPosition(68, 57);
        // The particle hangs on the barrel rather than on the bubble, so it turns with the barrel.
        barrel->addChild(ready, 100, kBarrelTag);
        // The index is the type minus 79, so cannon types must start at 79 and the array must
        // cover them all.
        ready->setVisible(cannonFiresEveryShot[bubble->getType() - 79]);
    }
}

// Gives every bubble its hidden dark overlay, then applies what depends on its kind or attachment,
// raises the board-wide flags and finally puts it on the grid. The bubble must not be null.
void BubbleLayer::finishCell(Bubble* bubble, int row, int column, BubbleType t, BubbleType a, int levelIndex) {
    BubbleType kind = bubble->getType();
    bool cannon = BubbleKinds::isCannonObstacle(kind);
    // Added before the branches below, because placeOverlay looks it up by tag to give it another
    // picture and position.
    eng::Sprite* overlay = addPicture(bubble, cannon ? "bubble_cannon_mask.png" : "bubble_black.png",
                                      cannon ? eng::Vec2(32, 36) : eng::Vec2(30, 30), 99, kOverlayTag);
    overlay->setVisible(false);
    if (BubbleKinds::isCountdown(kind)) addCountdown(bubble, row, column);
    if (a == BubbleKinds::kPlaceholder || a == BubbleKinds::kFaintPlaceholder) {
        bubble->setSubType(a);
        // The colour is worked into the frame name: kind 3 uses bubble_131_3.png. The faint
        // variant is also drawn at opacity 140 of 255, about 55 percent.
        setNumberedFrame(bubble, "bubble_131_", kind);
        if (a == BubbleKinds::kFaintPlaceholder) bubble->setOpacity(140);
        placeholderState[row][column] = a;
        placeOverlay(bubble, "bubble_black_2.png", {36, 38});
        hasPlaceholderBubbles = true;
    } else if (a == BubbleKinds::kDice) {
        // The bubble's own picture is blanked, as the dice skeleton is drawn in its place; the
        // colour remains in the bubble's type.
        setFrame(bubble, emptyBubbleFrame);
        bubble->setSubType(a);
        eng::SkeletonAnimation* dice =
            BoardNodes::skeleton("thi_hardly/thi_modeling/dice.skel", "thi_hardly/thi_modeling/dice.atlas", 1);
        if (eng::Node* node = BoardNodes::asNode(dice)) {
            node->setPosition(centreOf(bubble));
            bubble->addChild(node, 98, BubbleKinds::kDice);
        }
        placeOverlay(bubble, "bubble_black3.png", {28.5f, 29.5f});
    } else if (a == BubbleKinds::kSkyLantern) {
        addSkyLantern(bubble);
    }
    if (kind == BubbleKinds::kLeafBubble || a == BubbleKinds::kLeafCover) hasLeafBubbles = true;
    if (kind == BubbleKinds::kLeafBubble) {
        if (eng::Node* leaf = BoardNodes::asNode(BoardNodes::particle(BoardNodes::readDictionary("alone/eh_con_entity.plist")))) {
            leaf->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
            leaf->setPosition(bubble->getContentSize().width / 2, 93);
            leaf->setVisible(false);
            bubble->addChild(leaf, 100, kLeafParticleTag);
        }
    }
    if (BubbleKinds::isSpikes(kind)) hasSpikeBubbles = true;
    // A single marker in the level table is enough to enable fairies for the whole board; where
    // they sit is decided by placeFairies.
    if (BubbleKinds::isFairyMarker(t) && showElves() && levelIndex >= 40 && levelIndex <= 49) fairiesEnabled = true;
    if (kind == BubbleKinds::kCloud) hasClouds = true;
    placeOnGrid(bubble, row, column);
    // The dice shows the face of its colour once it is in its cell, where the face is looked up.
    if (a == BubbleKinds::kDice) showDiceAni(row, column, kind);
}

void BubbleLayer::addCountdown(Bubble* bubble, int row, int column) {
    BubbleType kind = bubble->getType();
    // Countdown kinds are numbered from 125, and kind minus 125 indexes both the start values and
    // the group flags.
    int start = countdownStart[kind - 125];
    hasCountdownBubbles = true;
    countdownValue[row][column] = start;
    eng::Node* label = BoardNodes::numberLabel("10", "fra_happily.png", 19, 28, '0');
    if (label) {
        label->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
        label->setPosition(32, 27.5f);
        label->setColor(eng::Color3B(135, 124, 100));
        BoardNodes::setLabelText(label, std::to_string(start));
        bubble->addChild(label, 99, kind);
    }
    eng::Sprite* dark = addPicture(bubble, "bubble_black.png", {31, 27}, 0, 131);
    dark->setScale(0.7f);
    dark->setColor(eng::Color3B(110, 110, 110));
    dark->setVisible(false);
    eng::Node* spark = BoardNodes::asNode(BoardNodes::particle(getCountdownParticleData()));
    if (spark) {
        spark->setPosition(58, 55);
        spark->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
        spark->setVisible(false);
        bubble->addChild(spark, 0, 132);
    }
    // The countdown is lit at once in the eight lowest rows. With lowestTypedRow at 20 these are
    // rows 13 to 20; higher ones keep the gray label and a hidden spark.
    if (row > lowestTypedRow - 8) {
        if (spark) spark->setVisible(true);
        if (label) label->setColor(eng::Color3B(255, 255, 255));
        countdownGroupActive[kind - 125] = true;
    }
}

void BubbleLayer::addSkyLantern(Bubble* bubble) {
    skyLanternParticlesPending = true;
    hasSkyLanterns = true;
    BubbleType kind = bubble->getType();
    bubble->setSubType(BubbleKinds::kSkyLantern);
    setNumberedFrame(bubble, "bubble_134_", kind);
    if (eng::Action* bob = BoardNodes::endless(skyLanternBob())) bubble->runAction(bob);
    // Must run before the loop, which reads the dictionaries from particleData.
    getSkyLanternPlists();
    // Both glows are created now and one is shown: the first from entry 1 is visible, the second
    // from entry 0 stays hidden under its own tag so it can be found later.
    for (int i = 0; i < 2; ++i) {
        const eng::ValueMap& dictionary = i == 0 ? particleData.skyLantern[1] : particleData.skyLantern[0];
        if (eng::Node* glow = BoardNodes::asNode(BoardNodes::particle(dictionary))) {
            glow->setPosition(30, 10);
            bubble->addChild(glow, 100, i == 0 ? eng::Node::kInvalidTag : kSkyLanternHiddenTag);
            glow->setVisible(i == 0);
        }
    }
    placeOverlay(bubble, "bubble_134_black.png", {29, 31});
}

// Makes the bubble's own record of its cell and the board entry agree; both must change together
// when a bubble moves. The entry animation starts last, once the bubble is in the layer and in the
// grid.
void BubbleLayer::placeOnGrid(Bubble* bubble, int row, int column) {
    bubble->setFlag(!isShiftedRow(row));
    bubble->setRowCol(eng::Vec2(static_cast<float>(row), static_cast<float>(column)));
    addChild(bubble, 1);
    board[row][column] = bubble;
    runBubbleEntry(bubble, row, column);
}

// Runs after the first pass has filled the grid. The board is read after a question mark may have
// been built, so the smoke test sees the new bubble as well.
void BubbleLayer::buildSecondPass(int levelIndex) {
    LevelRecord record = LevelTable::current().record(levelIndex);
    int questionMarks = 0;
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            BubbleType t = record.type(row, column);
            if (t == 0) continue;
            if (t == BubbleKinds::kQuestionMark) buildQuestionMark(row, column, questionMarks++);
            Bubble* bubble = board[row][column];
            if (!bubble || !BubbleKinds::isSmoke(bubble->getType())) continue;
            if (BubbleKinds::isLargeSmoke(bubble->getType())) createSmokeCoverNineteen(bubble);
            else createSmokeCoverSeven(bubble);
            hasSmokeBubbles = true;
        }
    }
}

void BubbleLayer::buildQuestionMark(int row, int column, int id) {
    // Ids index questionMarkColours, so extra question marks are logged and their cells left empty
    // rather than written past the array.
    if (id >= kQuestionMarks) {
        eng::log("level %d holds more than %d question marks; cell (%d, %d) stays empty", levelForColours + 1, kQuestionMarks,
                 row, column);
        return;
    }
    collectBoardColors(startColours.data());
    // Held between 1 and 6, the length of shuffle and the most colours one question mark can
    // carry.
    int count = boardTypeCount < 1 ? 1 : (boardTypeCount > 6 ? 6 : boardTypeCount);
    int shuffle[6] = {1, 1, 1, 1, 1, 1};
    fillDistinctRandomValues(shuffle, count, count + 1);
    // The shuffled values count from 1, hence the subtraction. With three colours and a shuffle of
    // 2, 3, 1 the mark gets start colours 1, 2 and 0, each once.
    for (int i = 0; i < count; ++i) questionMarkColours[id][i] = startColours[shuffle[i] - 1];
    int index = questionMarkIndex >= 0 && questionMarkIndex < 6 ? questionMarkIndex : 0;
    Bubble* bubble = Bubble::initWithType(questionMarkColours[id][index]);
    if (!bubble) return;
    bubble->setQuestionMark(true);
    bubble->setQuestionMarkId(id);
    eng::Vec2 centre = centreOf(bubble);
    addPicture(bubble, "subQuestionMark.png", centre, 0, 102);
    addPicture(bubble, "subQuestionMarkAni.png", centre, 0, 103)->setVisible(false);
    addPicture(bubble, "bubble_black.png", {30, 30}, 99, kOverlayTag)->setVisible(false);
    placeOnGrid(bubble, row, column);
    hasQuestionMarks = true;
}

void BubbleLayer::placeFairies(int levelIndex, const std::vector<GridCell>& candidates) {
    if (!fairiesEnabled || candidates.empty()) return;
    // One fairy per five rows plus one, at least six on these levels, and no more than there are
    // candidates. Twelve rows give 3, raised to 6; with four candidates it becomes 4.
    int wanted = rowCount / 5 + 1;
    if (levelIndex >= 40 && levelIndex <= 49 && wanted < 6) wanted = 6;
    int available = static_cast<int>(candidates.size());
    if (wanted > available) wanted = available;
    std::vector<bool> taken(candidates.size(), false);
    // Draws again when a candidate is already taken. The loop ends because wanted never exceeds
    // the number of candidates, and a pick is counted before the null test, so an empty cell
    // cannot keep it running.
    for (int placed = 0; placed < wanted;) {
        int pick = std::rand() % available;
        if (taken[pick]) continue;
        taken[pick] = true;
        ++placed;
        Bubble* bubble = board[candidates[pick].row][candidates[pick].column];
        if (!bubble) continue;
        bubble->setSubType(kFairyTag);
        eng::SkeletonAnimation* fairy =
            BoardNodes::skeleton("thi_hardly/elves/elves.skel", "thi_hardly/elves/elves.atlas", 1.05f);
        // Both coordinates fall between 18 and 40 inside the bubble, so the fairies do not all
        // start at the same spot.
        int x = 18 + std::rand() % 23, y = 18 + std::rand() % 23;
        if (eng::Node* node = BoardNodes::asNode(fairy)) {
            node->setPosition(static_cast<float>(x), static_cast<float>(y));
            bubble->addChild(node, 0, kFairyTag);
            BoardNodes::setAnimation(fairy, "1_idle", false);
            moveElvesAni(node);
        }
    }
}

void BubbleLayer::startTopLight() {
    // The two positions are 31.5 apart, about half the 62-unit column width used in
    // findLandingCell, so the light follows whether the rows are shifted.
    float x = rowParityFlag ? 344.5f : 376.0f;
    topLight = addPicture(this, "game_top_light.png", {x, 327}, 2, eng::Node::kInvalidTag);
    runTopLightEntry(topLight, 0, 0);
}

void BubbleLayer::addStarDefaultPos(eng::Node* node, const eng::Vec2& position, bool flag, int value) {
    (void)flag;
    (void)value;
    eng::Sprite* star = addPicture(node, "star.png", position, 0, eng::Node::kInvalidTag);
    // Between 2 and 3.95 s in steps of 0.05; a draw of 30 gives 3.5 s. It is drawn once per star,
    // so each star keeps its rhythm while different stars drift apart.
    float wait = static_cast<float>(std::rand() % 40) / 20.0f + 2.0f;
    eng::ActionInterval* twinkle = eng::Sequence::create({
        eng::CallFunc::create([this, star] { updateStarPos(star); }),
        eng::Show::create(),
        eng::ScaleTo::create(0.2f, 1.0f),
        eng::DelayTime::create(0.15f),
        eng::ScaleTo::create(0.1f, 0.0f),
        eng::DelayTime::create(wait),
    });
    if (eng::Action* forever = BoardNodes::endless(twinkle)) star->runAction(forever);
}

void BubbleLayer::updateStarPos(eng::Node* node) {
    if (!node) return;
    // Scaled to zero before the move, so the jump is not seen; the twinkle then grows the star at
    // its new place, with x from 10 to 49 and y from 10 to 59.
    node->setScale(0);
    int x = 10 + std::rand() % 40;
    int y = 10 + std::rand() % 50;
    node->setPosition(static_cast<float>(x), static_cast<float>(y));
}
