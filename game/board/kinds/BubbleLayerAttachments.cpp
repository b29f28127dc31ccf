// What colour bubbles carry: the dice, the rock cover, the tool sign, the placeholder's ghost
// and the shots signs; and when an attachment's own animation ends, for the effects that wait
// on it.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardPictures.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/common/AnimationFactory.h"

namespace {
// The returned string goes to the dice skeleton as an animation name, so it must match the
// skeleton's data letter for letter. A colour without a case of its own gets the default face.
const char* diceFace(BubbleType colour) {
    switch (colour) {
        case 2: return "red";
        case 3: return "yellow";
        case 4: return "green";
        case 70: return "perpul";
        case 71: return "cyan";
        default: return "bule";
    }
}

// Where the shots counter takes a sign from a popped attachment.
const eng::Vec2 kShotsCounter{250, 213};

// Gives the point a tool sign is timed to fly to. The table of end times measures its distance
// from here, and a colour without a case is measured to the origin.
eng::Vec2 toolButton(BubbleType colour) {
    switch (colour) {
        case 1: return {640, 510};
        case 2: return {80, 310};
        case 3: return {650, 310};
        case 4: return {80, 510};
        default: return {0, 0};
    }
}

// One row of the attachment end times: which bubbles, and when their animation ends for an
// effect reaching them at `start`.
struct AttachmentEnd {
    // Plain function pointers accept only lambdas that capture nothing, so whatever a row needs
    // has to arrive through its parameters.
    bool (*matches)(const Bubble& bubble);
    float (*end)(const BubbleLayer& board, int row, int column, const Bubble& bubble, float start);
};

// Stays 0 when no bubble on the grid is marked as chain. The effect's start time plays no part in
// the result.
float lastChainPieceEnd(const BubbleLayer& board, int row, int column) {
    float end = 0;
    for (int i = 0; i <= board.getLastGridRow(); ++i) {
        for (int j = 0; j < BubbleLayer::kColumns; ++j) {
            const Bubble* piece = board.board[i][j];
            if (!piece || !piece->getIsChain()) continue;
            float dr = static_cast<float>(row - i), dc = static_cast<float>(column - j);
            // Distance is counted in cells: a piece 3 rows and 4 columns away is 5 cells off,
            // which gives 0.6 + 0.2 * 5 = 1.6 seconds.
            end = 0.6f + 0.2f * std::sqrt(dr * dr + dc * dc);
        }
    }
    return end;
}

// Order matters, because getAttachmentEndTime takes the first row that matches. A cloud that also
// has the bad boon subtype is timed as a bad boon.
const AttachmentEnd kAttachmentEnds[] = {
    {[](const Bubble& b) { return b.getSubType() == BubbleKinds::kBadBoon; },
     [](const BubbleLayer&, int, int, const Bubble& b, float t) {
         // The fixed steps add up to 1.5 seconds and each point of distance adds a millisecond:
         // 100 points from the counter with t at 0 ends at 1.6.
         return t + 0.6f + 0.5f + 0.4f + 0.001f * b.getPosition().distance(kShotsCounter);
     }},
    {[](const Bubble& b) { return b.getSubType() == BubbleKinds::kAddShots; },
     [](const BubbleLayer&, int, int, const Bubble& b, float t) {
         return t + 0.2f + 0.5f + 0.4f + 0.001f * b.getPosition().distance(kShotsCounter);
     }},
    {[](const Bubble& b) { return b.getType() == BubbleKinds::kCloud; },
     [](const BubbleLayer&, int, int, const Bubble&, float t) { return t + 0.7f; }},
    {[](const Bubble& b) { return b.getSubType() == BubbleKinds::kToolAttachment; },
     [](const BubbleLayer&, int, int, const Bubble& b, float t) {
         // For colour 1 at (640, 110) the button is 400 points away, so the sign arrives 0.4 +
         // 0.48 = 0.88 seconds after t.
         return t + 0.4f + 0.0012f * b.getPosition().distance(toolButton(b.getType()));
     }},
    // The chain's burst runs from where the effect broke it, whenever that was.
    {[](const Bubble& b) { return BubbleKinds::isChainLink(b.getSubType()); },
     [](const BubbleLayer& board, int row, int column, const Bubble&, float) {
         return lastChainPieceEnd(board, row, column);
     }},
};
}  // namespace

// --- dice ---

void BubbleLayer::showDiceAni(int row, int column, BubbleType colour) {
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    // The cast gives null both when there is no dice child and when that child is not a skeleton,
    // so one check covers both.
    auto* dice = dynamic_cast<eng::SkeletonAnimation*>(bubble->getChildByTag(BubbleKinds::kDice));
    if (!dice) return;
    // Clears the pose left by an earlier face before the next animation starts from it.
    BoardNodes::setToSetupPose(dice);
    dice->setVisible(true);
    BoardNodes::setAnimation(dice, diceFace(colour), false);
}

// Recolours a dice the shot has hit and notes its cell for rollDiceBubbles. The cell is noted even
// when the colour stays the same, so a dice already matching the landed bubble is rolled too.
void BubbleLayer::triggerDiceBubble(int row, int column) {
    diceHit = true;
    Bubble* dice = bubbleAt(row, column);
    if (!dice) return;
    BubbleType own = dice->getType();
    if (own != landedColour) {
        BubbleType next = own;
        if (diceMode == 1) {
            next = landedColour;
        } else {
            collectBoardColors(startColours.data());
            // Only the entries just collected: the rest of the list may hold colours that
            // have left the board.
            std::vector<BubbleType> candidates;
            // Reads no more than six entries and skips zeros and the dice's own colour. With own 2
            // and collected 2, 3, 4 the candidates are 3 and 4, and a random 5 picks index 5 % 2 =
            // 1, colour 4.
            for (int i = 0; i < boardTypeCount && i < 6; ++i) {
                BubbleType colour = startColours[static_cast<size_t>(i)];
                if (colour != 0 && colour != own) candidates.push_back(colour);
            }
            // With no other colour on the board the dice keeps its own.
            if (!candidates.empty()) next = candidates[static_cast<size_t>(std::rand()) % candidates.size()];
        }
        if (next != own) {
            dice->setType(next);
            showDiceAni(row, column, next);
        }
    }
    // Once the list is full, further dice still change colour but are not noted, so no write goes
    // past its end. Row is stored in x and column in y, and rollDiceBubbles reads them back that
    // way.
    if (diceCellCount < static_cast<int>(diceCells.size())) {
        diceCells[static_cast<size_t>(diceCellCount)] = eng::Vec2(static_cast<float>(row), static_cast<float>(column));
        diceCellCount += 1;
    }
}

// Pops the groups around the noted dice after 0.8 seconds, which leaves the new face time to show.
// The 1.1 seconds added to the wait are longer than that delay, so the pops come before the time
// given to the end-of-shot checks.
void BubbleLayer::rollDiceBubbles() {
    eng::Sprite* carrier = eng::Sprite::create();
    carrier->setName(kAttemptNodeName);
    addChild(carrier);
    carrier->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.8f),
        eng::CallFunc::create([this] {
            for (const eng::Vec2& cell : diceCells) {
                int row = static_cast<int>(cell.x), column = static_cast<int>(cell.y);
                // A negative coordinate marks a slot that holds no dice.
                if (row < 0 || column < 0) continue;
                Bubble* bubble = bubbleAt(row, column);
                // Two noted dice can stand in the same group, so the cell may already be empty by
                // the time its turn comes.
                if (!bubble) continue;
                // The count has to start from zero for each dice, or one group's matches would be
                // added to the next.
                sameColourCount = 0;
                findSameColorBubbles(row, column, bubble->getFlag(), bubble->getType());
                deleteMatchedBubbles(row, column, bubble->getFlag());
            }
        }),
        eng::RemoveSelf::create(),
    }));
    if (!diceHit) return;
    postShotWait += 1.1f;
    runEndOfShotChecks(postShotWait);
}

// --- rock covers ---

void BubbleLayer::removeRockCover(int row, int column, float delay) {
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    // The subtype is cleared at once while the picture waits for the delay, so a second pass by
    // removeNeighbourRocks no longer sees a rock here.
    bubble->setSubType(0);
    if (eng::Node* rock = bubble->getChildByTag(BubbleKinds::kRockCover)) {
        rock->stopAllActions();
        rock->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::Hide::create()}));
    }
    eng::Sprite* light = addPicture(bubble, "rock_light.png", {30, 30}, 2, eng::Node::kInvalidTag);
    light->setVisible(false);
    light->setScale(0.2f);
    // The point is worked out now and captured by value, so the delayed burst does not have to
    // look the bubble up again.
    eng::Vec2 centre = getPointByRowCol(row, column);
    light->runAction(eng::Sequence::create({
        eng::DelayTime::create(delay),
        eng::CallFunc::create([this, centre] {
            getRockPlists();
            for (const eng::ValueMap& rock : particleData.rock) {
                if (eng::Node* burst = BoardNodes::asNode(BoardNodes::particle(rock))) {
                    burst->setPosition(centre);
                    addChild(burst, 2);
                }
            }
        }),
        eng::Show::create(),
        eng::Spawn::create({eng::ScaleTo::create(0.3f, 3.5f), eng::FadeIn::create(0.3f)}),
        eng::FadeOut::create(0.1f),
        eng::Hide::create(),
        eng::RemoveSelf::create(),
    }));
}

// Uncovers the rocks touching a cell. Only the first n entries of the array are filled, since a
// cell at the edge has fewer than six neighbours.
void BubbleLayer::removeNeighbourRocks(int row, int column, bool parity) {
    GridCell around[6];
    int n = BoardGeometry::neighbours(row, column, !parity, around);
    for (int i = 0; i < n; ++i) {
        const Bubble* bubble = board[around[i].row][around[i].column];
        if (!bubble || bubble->getSubType() != BubbleKinds::kRockCover) continue;
        rockCoverHit = true;
        // The wait is set, not added to, so three rocks hit together still cost 0.5 seconds. That
        // covers the light's 0.3 growing and 0.1 fading.
        postShotWait = 0.5f;
        removeRockCover(around[i].row, around[i].column, 0);
    }
}

// --- tool bubbles ---

void BubbleLayer::addToolType(int row, int column, float delay) {
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    // The listener is told before the cell is emptied, with the type and position the bubble still
    // has on the board.
    notifyToolStateAt(bubble->getType(), bubble->getPosition(), delay);
    bubble->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::Hide::create()}));
    // During a fireball the bubble stays in the grid marked as burning, and endFireball empties
    // the cell with the others.
    if (!fireballArmed) board[row][column] = nullptr;
}

void BubbleLayer::notifyToolStateAt(BubbleType tool, const eng::Vec2& from, float delay) {
    if (listener) listener->onToolStateAt(tool, from, delay);
}

// --- placeholders ---

void BubbleLayer::restorePlaceholder(int row, int column) {
    // Only the cell the shot took from a ghost placeholder gets one back.
    if (!placeholderReplaced || row != landingCell.row || column != landingCell.column) return;
    Bubble* old = bubbleAt(row, column);
    if (!old || old->getSubType() == BubbleKinds::kFaintPlaceholder || placeholderType == 0) return;
    // The ghost is created before the old bubble is touched, so a failure here leaves the cell as
    // it was.
    Bubble* ghost = Bubble::initWithType(placeholderType);
    if (!ghost) return;
    // Read before the old bubble leaves its parent, which may be the last thing keeping it alive.
    bool flag = old->getFlag();
    // Hiding matters for the ready bubble, which is not removed below and would otherwise stay
    // drawn over the ghost.
    old->setVisible(false);
    old->removeAllChildrenWithCleanup(true);
    // The shot itself is still the cannon's until the queue moves on; that step lets it go.
    if (old != readyBubble) old->removeFromParentAndCleanup(true);
    board[row][column] = nullptr;
    ghost->setFlag(flag);
    ghost->setRowCol(eng::Vec2(static_cast<float>(row), static_cast<float>(column)));
    ghost->setPosition(getPointByRowCol(row, column));
    addChild(ghost, 1);
    // The cell must be filled before makePlaceholderGhost runs, because that method finds its
    // bubble through the grid. The overlay must be there as well, since it is looked up by tag.
    board[row][column] = ghost;
    addPicture(ghost, "bubble_black_2.png", {36, 38}, 99, kOverlayTag)->setVisible(false);
    makePlaceholderGhost(row, column);
}

void BubbleLayer::makePlaceholderGhost(int row, int column) {
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    bubble->setIsSame(false);
    // checkFireballCollide skips this subtype, so a fireball passes over a ghost without burning
    // it.
    bubble->setSubType(BubbleKinds::kFaintPlaceholder);
    bubble->setType(placeholderType);
    bubble->setOpacity(140);
    // Type 3 gives bubble_131_3.png. If the cache has no such frame the bubble keeps its present
    // picture.
    std::string frame = "bubble_131_" + std::to_string(placeholderType) + ".png";
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    if (cache->hasSpriteFrame(frame)) bubble->setSpriteFrame(cache->getSpriteFrameByName(frame));
    if (eng::Node* overlay = bubble->getChildByTag(kOverlayTag)) overlay->setPosition(36, 38);
}

// Plays the flash on a temporary bubble that is never put in the grid, so the cell's own content
// is left alone.
void BubbleLayer::popPlaceholderBubble(int row, int column) {
    Bubble* flash = Bubble::initWithType(0);
    if (!flash) return;
    flash->setName(kAttemptNodeName);
    flash->setPosition(getPointByRowCol(row, column));
    addChild(flash, 110);
    showPopParticle(flash, false);
    flash->runAction(eng::Sequence::create({
        framesOrWait("SuperBubble_SunBurst", 12, 0.02f),
        eng::Hide::create(),
        eng::DelayTime::create(0.1f),
        eng::RemoveSelf::create(),
    }));
}

// --- shots signs ---

void BubbleLayer::popAttachedBubble(int row, int column, float delay, bool addsShots) {
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    addShotsSign = addShotsPending = addsShots;
    if (addsShots) {
        if (eng::Node* sign = bubble->getChildByTag(BubbleKinds::kAddShots)) sign->setVisible(false);
        runBoardEachAni(row, column, delay, false, eng::Vec2::ZERO, false);
        // This branch itself neither hides the bubble nor empties the cell. burnFireballCell
        // handles the same subtype on its own and removes the bubble there.
        return;
    }
    if (eng::Node* sign = bubble->getChildByTag(BubbleKinds::kBadBoon)) sign->setVisible(false);
    eng::Sprite* big = addPicture(this, "BadboonBubble.png", getPointByRowCol(row, column), 10, eng::Node::kInvalidTag);
    big->setName(kAttemptNodeName);
    big->setVisible(false);
    // With a delay of 0 the big picture waits until 0.2, grows until 0.5, shrinks until 0.7 and
    // then hides, at the same moment as the bubble below. The board animation is given 0.6, inside
    // the shrinking.
    big->runAction(eng::Sequence::create({
        eng::Show::create(),
        eng::DelayTime::create(delay + 0.2f),
        eng::ScaleTo::create(0.3f, 10),
        eng::ScaleTo::create(0.2f, 3),
        eng::Hide::create(),
        eng::RemoveSelf::create(),
    }));
    runBoardEachAni(row, column, delay + 0.6f, false, eng::Vec2::ZERO, false);
    bubble->runAction(eng::Sequence::create({eng::DelayTime::create(delay + 0.7f), eng::Hide::create()}));
    if (!fireballArmed) board[row][column] = nullptr;
}

// Returns 0 for an empty cell and for a bubble no row matches. Ask before the attachment is
// removed: once addToolType empties a cell or removeRockCover clears a subtype, the bubble can no
// longer be matched by it.
float BubbleLayer::getAttachmentEndTime(int row, int column, float start) const {
    const Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return 0;
    for (const AttachmentEnd& rule : kAttachmentEnds) {
        if (rule.matches(*bubble)) return rule.end(*this, row, column, *bubble, start);
    }
    return 0;
}
