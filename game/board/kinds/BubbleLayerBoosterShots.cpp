// The flights of the board boosters: delete-five and the sparkling blast send a particle
// straight to their target cell, the fireball flies like a bubble and burns through what it
// touches until nothing is left in front of it.
#include <algorithm>

#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/ShotConstants.h"
#include "game/common/ParticleFactory.h"

using namespace ShotConstants;

namespace {
constexpr char kFlightKey[] = "updateShotBubble";
constexpr float kFireballTick = 0.018f;
constexpr float kParticleSecondsPerPoint = 0.0006f;
// Rows below the lowest one that the fireball looks through before it stops.
constexpr int kFireballReach = 13;
}  // namespace

void BubbleLayer::launchDeleteFiveShot() {
    launchTargetShot(BoardBooster::DeleteFive, deleteFiveMarker, "alone/eh_off_healthily.plist", deleteFiveTarget);
}

void BubbleLayer::launchSparklingBlastShot() {
    launchTargetShot(BoardBooster::SparklingBlast, sparklingMarker, "alone/eh_wor_palette.plist", sparklingBlastTarget);
}

// A particle flies from the cannon to the target; its arrival is the landing.
void BubbleLayer::launchTargetShot(BoardBooster which, eng::Sprite* marker, const char* plist, const GridCell& target) {
    boosterShot = true;
    if (BoardSceneHost* host = sceneHost()) host->boardBoosterFired(which);
    if (marker) {
        marker->stopAllActions();
        marker->setVisible(false);
        marker->removeAllChildrenWithCleanup(true);
    }
    if (readyBubble) updateLine(readyBubble->getType(), false);
    const eng::Vec2 end = getPointByRowCol(target.row, target.column);
    const float seconds = kCannon.distance(end) * kParticleSecondsPerPoint;
    if (eng::ParticleSystem* particle = addParticle(this, plist, kCannon, eng::Vec2(0.5f, 0.5f), 1.4f)) {
        particle->setLocalZOrder(150);
        particle->runAction(eng::Sequence::create({eng::MoveTo::create(seconds, end), eng::DelayTime::create(0.1f),
                                                   eng::Hide::create()}));
    }
    // The particle may play out and remove itself before it arrives: the landing rides on a
    // carrier of its own.
    eng::Node* carrier = eng::Node::create();
    carrier->setName(kAttemptNodeName);
    carrier->setPosition(kCannon);
    addChild(carrier);
    carrier->runAction(eng::Sequence::create({
        eng::MoveTo::create(seconds, end),
        eng::CallFunc::create([this] {
            shotFlying = false;
            readyAction();
        }),
        eng::DelayTime::create(0.1f),
        eng::CallFunc::create([this] { allowShot(); }),
        eng::RemoveSelf::create(),
    }));
}

void BubbleLayer::launchFireballShot() {
    boosterShot = true;
    dropInProgress = false;
    fireballWait = 0;
    fireballHit = fireballDone = fireballStop = fireballHitFlag = false;
    fireballLastCell = GridCell{0, 0};
    if (BoardSceneHost* host = sceneHost()) host->boardBoosterFired(BoardBooster::Fireball);
    updateLine(readyBubble->getType(), false);
    readyBubble->runAction(eng::ScaleTo::create(0.2f, 1.0f, 1.4f));
    runAction(eng::Sequence::create({
        eng::DelayTime::create(0.1f),
        eng::CallFunc::create([this] { schedule([this](float dt) { updateShotBubble(dt); }, kFireballTick, kFlightKey); }),
        eng::DelayTime::create(0.1f),
        eng::CallFunc::create([this] { allowShot(); }),
    }));
}

// One fireball tick: every bubble it touches burns; it ends at the stop line, or when
// nothing is left in front of it, or at once on a board it has emptied.
bool BubbleLayer::checkFireballCollide(Bubble* bubble) {
    const float top = boardTop + kTopContact;
    const bool topReached = bubble->getPositionY() >= top;
    const int lowest = getMaxRow();
    if (lowest < 0) {
        // The board is empty: the shot ends here, or it would fly on with touch off.
        if (!fireballDone) endFireball(0, false);
        return topReached;
    }
    postShotWait = 0;
    const float stopLine = lowest - kFireballReach >= 0 ? getPointByRowCol(lowest - kFireballReach, 0).y : top;
    bool somethingAhead = false, bagOpened = false;
    for (int row = lowest; row >= 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* hit = board[row][column];
            if (!hit || hit->getFireball() || hit->getSubType() == BubbleKinds::kFaintPlaceholder) continue;
            if ((hit->getPosition() - bubble->getPosition()).lengthSquared() >= kContactSquared) continue;
            burnFireballCell(row, column, hit, bagOpened);
            if (fireballWait <= postShotWait) fireballWait = postShotWait + 0.05f;
            fireballHit = true;
            if (!somethingAhead) {
                somethingAhead = hasBubbleAheadOfFireball(row, column, lowest);
                if (!somethingAhead) fireballStop = true;
            }
        }
    }
    // Once everything left is burning nothing can stop the fireball, so it ends with them.
    const bool allBurning = fireballHit && !anyUnburntBubble();
    if ((bubble->getPositionY() >= stopLine || fireballStop || allBurning) && !fireballDone) endFireball(lowest, bagOpened);
    return topReached;
}

void BubbleLayer::burnFireballCell(int row, int column, Bubble* hit, bool& bagOpened) {
    fireballLastCell = GridCell{row, column};
    hit->setFireball(true);
    fireballHitFlag = hit->getFlag();
    const BubbleType sub = hit->getSubType(), type = hit->getType();
    auto removeSoon = [this, hit] { bubbleAction(hit, 0.05f, false, false); };
    if (sub == BubbleKinds::kRescueTarget && rescuePandas[row][column]) {
        if (runSaveTargetAni(row, column, 0, rescuePandas[row][column]->getPosition())) poppedTargetCount += 1;
        // The bubble that held it burns too, or it would stay drawn off the grid.
        removeSoon();
        return;
    }
    if (BubbleKinds::isChainLink(sub)) {
        findChainLine(row, column, hit->getFlag(), sub);
        breakMarkedChains(row, column, false, 0);
        runBoardEachAni(row, column, 0.65f, false, eng::Vec2(0, 0), false);
        removeSoon();
        return;
    }
    if (sub == BubbleKinds::kBadBoon) {
        popAttachedBubble(row, column, 0, false);
        return;
    }
    if (sub == BubbleKinds::kAddShots) {
        addShotsSign = addShotsPending = true;
        if (eng::Node* sign = hit->getChildByTag(BubbleKinds::kAddShots)) sign->setVisible(false);
        runBoardEachAni(row, column, 0.05f, false, eng::Vec2(0, 0), false);
        removeSoon();
        return;
    }
    if (sub == BubbleKinds::kToolAttachment) {
        addToolType(row, column, 0);
        return;
    }
    if (sub == BubbleKinds::kRockCover) {
        removeRockCover(row, column, 0);
        removeSoon();
        return;
    }
    popHappened = true;
    if (openNeighbourGiftBags(row, column, row, column) && !bagOpened) {
        bagOpened = true;
        giftBagHit = true;
    }
    runBoardEachAni(row, column, 0.45f, false, eng::Vec2(0, 0), false);
    if (BubbleKinds::isGiftBag(type)) return;
    if (type == BubbleKinds::kStone || type == BubbleKinds::kSpikeRock || BubbleKinds::isChainJoint(sub)) {
        bubbleAction(hit, 0.05f, false, true);  // these go only when forced, with their burst
        return;
    }
    if (sub == BubbleKinds::kLeafCover || sub == 891) hit->setFireball(false);
    if (!clearLeafAt(row, column, 0.05f)) removeSoon();
}

// Whether a bubble not yet burning lies ahead of a hit, on the hit's side of the board.
bool BubbleLayer::hasBubbleAheadOfFireball(int row, int column, int lowest) const {
    const int firstColumn = column < 6 ? 0 : column, lastColumn = column < 6 ? column : kColumns - 1;
    const int fromRow = lowest < kFireballReach ? row : row - 2;
    const int toRow = lowest < kFireballReach ? 0 : lowest - kFireballReach;
    for (int r = fromRow; r >= std::max(toRow, 0); --r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const Bubble* b = board[r][c];
            if (b && !b->getFireball()) return true;
        }
    }
    return false;
}

bool BubbleLayer::anyUnburntBubble() const {
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (const Bubble* bubble : board[row]) {
            if (bubble && !bubble->getFireball()) return true;
        }
    }
    return false;
}

// The fireball's end: what burned leaves the grid, a fresh cannon bubble of the colour set
// aside waits hidden, and the end of the shot follows its longest effect.
void BubbleLayer::endFireball(int lowest, bool bagOpened) {
    fireballDone = true;
    shotFlying = false;
    unschedule(kFlightKey);
    const GridCell last = fireballLastCell;
    moveTheLevel(last.row, last.column, fireballHitFlag, 50);
    for (int row = 0; row <= std::min(lowest, kRows - 1); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* burnt = board[row][column];
            if (!burnt || !burnt->getFireball()) continue;
            // An opened gift bag stays on the board: it turns into what it held.
            if (BubbleKinds::isGiftBag(burnt->getType())) {
                burnt->setFireball(false);
                continue;
            }
            board[row][column] = nullptr;
        }
    }
    for (eng::RefPtr<eng::ParticleSystem>& particle : fireballParticles) {
        if (particle) particle->removeFromParent();
        particle.reset();
    }
    if (readyBubble) {
        readyBubble->stopAllActions();
        readyBubble->removeFromParentAndCleanup(true);
    }
    makeSetAsideReadyBubble();
    if (bagOpened) fireballWait += 2.3f;
    endOfShotScheduled = false;
    runEndOfShotChecks(fireballWait + 0.6f);
}
