// Fairies: released from the bubbles that carry them, they fly to low cells once the board has
// settled and clear what they find.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/EventListener.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/BoardNodes.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/kinds/DelayedCall.h"
#include "game/board/kinds/ObstacleRules.h"
#include "game/common/Sound.h"

namespace {
// Flight time grows with distance, so near and far fairies move at the same speed: 400 points take
// 0.6 seconds.
constexpr float kSecondsPerPoint = 0.0015f;
constexpr int kWindowRows = 9;

// Both ranges include their ends, so 22 and 45 match while 23 and 44 do not.
bool isChainLink(BubbleType sub) { return (sub >= 20 && sub <= 22) || (sub >= 45 && sub <= 50); }
}  // namespace

// Fills the fairy slots ahead of use and leaves them hidden; showElvesMove later hands them out in
// index order. fairyTargets is indexed in step with fairySkeletons, so it must hold at least as
// many entries.
void BubbleLayer::initSkeletonElvesMove() {
    fairyCount = 0;
    fairyPending = false;
    for (size_t i = 0; i < fairySkeletons.size(); ++i) {
        fairyTargets[i] = {-1, -1};
        fairySkeletons[i] = BoardNodes::skeleton("thi_hardly/elves/elves.skel", "thi_hardly/elves/elves.atlas", 1);
        if (eng::Node* node = BoardNodes::asNode(fairySkeletons[i])) {
            node->setName(kAttemptNodeName);  // a rebuild makes its own
            addChild(node, 10);
            node->setVisible(false);
        }
    }
}

// Wanders without end: when a 0.8 second leg finishes, the callback calls this method again for
// the next one. Both coordinates fall between 18 and 40, since the remainder runs from 0 to 22.
void BubbleLayer::moveElvesAni(eng::Node* fairy) {
    if (!fairy) return;
    eng::Vec2 to(static_cast<float>(std::rand() % 23 + 18), static_cast<float>(std::rand() % 23 + 18));
    fairy->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.8f, to),
        eng::CallFunc::create([this, fairy] { moveElvesAni(fairy); }),
    }));
}

// Every slot in use since the landing: this fairy stays in its bubble, which still goes.
void BubbleLayer::showElvesMove(const eng::Vec2& position, float delay) {
    if (!fairiesEnabled || fairyCount < 0 || fairyCount >= static_cast<int>(fairySkeletons.size())) return;
    fairyPending = true;
    playEffect("fairy_activated");
    eng::SkeletonAnimation* fairy = fairySkeletons[static_cast<size_t>(fairyCount)];
    // The slot is used up before the node is checked, so a skeleton without a node still counts;
    // showElvesMovIng passes over it later.
    ++fairyCount;
    eng::Node* node = BoardNodes::asNode(fairy);
    if (!node) return;
    BoardNodes::setAnimation(fairy, "2_hit", false);
    BoardNodes::queueAnimation(fairy, "animation", true);
    fairy->setTimeScale(1);
    node->setPosition(position);
    node->setScale(0.5f);
    // The node has been hidden since it was built, so it appears when the delay ends, grows from
    // 0.5 to 2.5 and settles at 1.5 half a second later. A negative delay counts as zero.
    node->runAction(eng::Sequence::create({
        eng::DelayTime::create(std::max(0.0f, delay)),
        eng::Show::create(),
        eng::ScaleTo::create(0.3f, 2.5f),
        eng::ScaleTo::create(0.2f, 1.5f),
    }));
}

bool BubbleLayer::checkElvesDelect(const Bubble* bubble) {
    return bubble && ObstacleRules::fairyMayTarget(bubble->getType(), bubble->getSubType());
}

// Collects the cells a fairy may fly to and picks one at random. The result packs the row into x
// and the column into y; it is a grid cell, not a point on screen.
eng::Vec2 BubbleLayer::getElvesMovePos() {
    std::vector<GridCell> free;
    for (int row = getLastGridRow(); row >= 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            const Bubble* bubble = board[row][column];
            // With getMaxRow() at 20, rows below index 11 are left out, so targets come from the
            // window at the high end of the row numbers.
            if (!bubble || row < getMaxRow() - kWindowRows || !checkElvesDelect(bubble)) continue;
            eng::Vec2 cell(static_cast<float>(row), static_cast<float>(column));
            // Cells already promised to another fairy in this pass are left out. Exact comparison
            // works because small whole numbers are stored exactly as floats.
            if (std::find(fairyTargets.begin(), fairyTargets.end(), cell) == fairyTargets.end())
                free.push_back(GridCell{row, column});
        }
    }
    // The negative pair tells showElvesMovIng that there is no target, and leaving here also keeps
    // the remainder below from dividing by zero.
    if (free.empty()) return {-1, -1};
    std::rand();
    const GridCell& pick = free[static_cast<size_t>(std::rand()) % free.size()];
    return {static_cast<float>(pick.row), static_cast<float>(pick.column)};
}

// Sends out the fairies gathered since the landing, then schedules one end-of-shot pass for all of
// them. The pending flag is cleared past the guard, so a second call does not launch them again,
// while a call made when the level is no longer playing leaves it set.
void BubbleLayer::showElvesMovIng() {
    if (!fairyPending || levelResult != LevelResult::Playing) return;
    fairyPending = false;
    float longest = 0;
    bool flew = false;
    for (int i = 0; i < fairyCount && i < static_cast<int>(fairySkeletons.size()); ++i) {
        eng::Vec2 target = getElvesMovePos();
        // Stored before the next turn of the loop, because getElvesMovePos reads this list to keep
        // two fairies off the same cell.
        fairyTargets[static_cast<size_t>(i)] = target;
        int row = static_cast<int>(target.x), column = static_cast<int>(target.y);
        Bubble* bubble = target.x < 0 ? nullptr : bubbleAt(row, column);
        eng::SkeletonAnimation* fairy = fairySkeletons[static_cast<size_t>(i)];
        eng::Node* node = BoardNodes::asNode(fairy);
        if (!bubble || !node) continue;
        eng::Vec2 to = bubble->getPosition();
        float t = node->getPosition().distance(to) * kSecondsPerPoint;
        // The slowest flight sets the time of the shared pass below.
        longest = std::max(longest, t);
        flew = true;
        BoardNodes::setAnimation(fairy, "animation", true);
        // The callback carries the row and column rather than the bubble, so the cell is looked up
        // afresh on arrival and may be empty by then.
        node->runAction(eng::Sequence::create({
            eng::Show::create(),
            eng::MoveTo::create(t, to),
            eng::CallFunc::create([this, node, row, column] { showElvesMovIngEnd(node, row, column); }),
        }));
        // The trail is a separate node with the same time and end point as the fairy, which keeps
        // the two together. It sits at order 9, just behind the fairies at 10.
        if (eng::ParticleSystem* trail = BoardNodes::particle(BoardNodes::readDictionary("guide_particle/Elves.plist"))) {
            trail->setDuration(t);
            trail->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
            trail->setPosition(node->getPosition());
            if (eng::Node* trailNode = BoardNodes::asNode(trail)) {
                addChild(trailNode, 9);
                trailNode->runAction(eng::Sequence::create({eng::Show::create(), eng::MoveTo::create(t, to)}));
            }
        }
    }
    // The reservations last for this one pass; left in place, they would shut those cells out of
    // the next one.
    for (eng::Vec2& target : fairyTargets) target = {-1, -1};
    // With no flight there is nothing to wait for, so touch stays as it was and no extra pass is
    // scheduled.
    if (!flew) return;
    if (touchListener) touchListener->setEnabled(false);
    // The extra 0.3 seconds lets the last arrival finish before the board is checked: a longest
    // flight of 0.6 seconds starts the pass after 0.9.
    runOnBoardAfter(this, longest + 0.3f, [this] { runFairyEndOfShot(); });
}

// What a landing clears, without letting a shot go; the shot counts as resolving again until
// this pass ends, so it is finished once, not twice.
void BubbleLayer::runFairyEndOfShot() {
    if (touchListener) touchListener->setEnabled(false);
    // Kept across resetShotState, so that whatever the reset does to canShoot, this pass does not
    // change whether the player may shoot.
    bool shootable = canShoot;
    resetShotState();
    canShoot = shootable;
    // Steps back when all fired shots are finished: 5 of 5 becomes 4 of 5, while 4 of 5 stays as
    // it is.
    if (shotsFinished > 0 && shotsFinished == shotsFired) --shotsFinished;
    runEndOfShotChecks(0.3f);
}

// Ends a flight: the fairy plays its last animation and hides, then the bubble found in the cell
// is cleared in the way its kind needs. The sound and animation play even if the cell has emptied.
// Subtype tests for chain links and 16 come before the type tests, so an attachment of that sort
// decides the outcome whatever bubble carries it.
void BubbleLayer::showElvesMovIngEnd(eng::Node* node, int row, int column) {
    playEffect("fairy_explosion");
    if (auto* fairy = dynamic_cast<eng::SkeletonAnimation*>(node)) BoardNodes::setAnimation(fairy, "4_last", false);
    if (node) node->runAction(eng::Sequence::create({eng::DelayTime::create(0.3f), eng::Hide::create()}));
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    BubbleType type = bubble->getType(), sub = bubble->getSubType();
    // The count rises only if runSaveTargetAni returns true. This is not a case of its own: the
    // bubble still goes through the branches below.
    if (sub == BubbleKinds::kRescueTarget && runSaveTargetAni(row, column, 0.3f, bubble->getPosition()))
        ++poppedTargetCount;
    // The cell is emptied last, so both calls before it run while the board still holds the
    // bubble.
    auto removeBubble = [this, bubble, row, column](float scoreDelay) {
        runBoardEachAni(row, column, scoreDelay, false, getZeroOffset(), false);
        bubbleAction(bubble, 0.3f, false, false);
        board[row][column] = nullptr;
    };
    if (isChainLink(sub)) {
        breakChainAt(row, column, bubble->getFlag(), sub, 0.3f);
        runBoardEachAni(row, column, 0.9f, false, getZeroOffset(), false);
        // breakChainAt works on the same cell and may have changed it, so the bubble is removed
        // here only if it is still in place. An armed fireball also leaves it alone.
        if (!fireballArmed && board[row][column] == bubble) {
            bubbleAction(bubble, 0.3f, false, false);
            board[row][column] = nullptr;
        }
    } else if (sub == 16) {
        addShotsSign = addShotsPending = true;
        if (eng::Node* sign = bubble->getChildByTag(16)) sign->setVisible(false);
        removeBubble(0.3f);
    } else if (type == 13) {
        bubble->setVisible(false);
        if (eng::Node* burst = BoardNodes::asNode(BoardNodes::particle(getJewelPlist()))) {
            burst->setPosition(bubble->getPosition());
            addChild(burst, 100);
        }
        board[row][column] = nullptr;
    } else if (BubbleKinds::isSpikes(type)) {
        bubbleAction(bubble, 0.3f, false, false);
        board[row][column] = nullptr;
    } else if (BubbleKinds::isSmoke(type)) {
        bubble->setIsSmoke(true);
        clearSmokeBubbles(row, column, bubble->getFlag());
    } else if (type == BubbleKinds::kCloud) {
        runCloudBubbleAni(row, column, 0.3f);
    } else if (sub == 124) {
        removeRockCover(row, column, 0.3f);
    } else {
        removeBubble(0.7f);
    }
}
