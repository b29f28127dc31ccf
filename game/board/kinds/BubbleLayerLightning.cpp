// The lightning strike: up to eight bubbles of the lowest thirteen occupied rows are struck at
// once; struck plain bubbles fall with the drop, special bubbles react in their own way (a freed
// rescue target, a board lantern going off, attachments, chains, covers and leaves).
#include <algorithm>
#include <vector>

#include "engine/core/EventListener.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Timeline.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Sound.h"
#include "game/common/Utilities.h"

namespace {

// At most this many cells are struck; with fewer candidates, all of them are.
constexpr int kStrikes = 8;
constexpr int kStrikeRows = 13;
constexpr int kLightningLayout = 14;
constexpr int kStruckOrder = 100;

bool isOneOf(BubbleType value, std::initializer_list<BubbleType> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool isChainLinkSub(BubbleType sub) { return (sub >= 20 && sub <= 22) || (sub >= 45 && sub <= 50); }

// What the strike never takes.
bool isStrikeCandidate(const Bubble* bubble) {
    // Reads the bubble without a null check, so the caller tests for an empty cell first. Type and
    // subtype are checked apart, because a bubble of an ordinary type can still carry a subtype
    // that rules it out.
    const BubbleType type = bubble->getType();
    const BubbleType sub = bubble->getSubType();
    if (isOneOf(type, {12, 11, 14, 65, 66, 67, 68, 69}) || BubbleLayer::isBlastProofBubble(bubble)) return false;
    return !isOneOf(sub, {15, 17, 36, 39, 87, 132}) && !BubbleKinds::isChainJoint(sub);
}

struct LightningSpark {
    // Seconds from the start of the show until this burst.
    float wait;
    eng::Vec2 point;
    // Scale of the first of the two particle effects; the second gets a fixed 1.3.
    float scaleA;
    int order;
};

}  // namespace

// Unconnected bubbles are dropped before the candidates are gathered, so no strike is spent on one
// that has already left the board. The strikes must in turn come before downBubble, which takes
// the plain bubbles they have marked.
void BubbleLayer::strikeRandomBubbles() {
    setDisable();
    resetShotState();
    boardLanternTriggered = false;
    dropUnconnectedBubbles();
    std::vector<GridCell> candidates;
    // Stays -1 on an empty board. The start row is then held at 0, no candidate is found, and the
    // show still plays.
    int lowest = -1;
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (board[row][column]) lowest = row;
        }
    }
    const int last = std::min(rowCount, kRows - 1);
    // With the lowest bubble in row 20 the search starts at row 8, which makes thirteen rows. Near
    // the top the start is held at 0.
    for (int row = std::max(lowest + 1 - kStrikeRows, 0); row <= last; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (Bubble* bubble = board[row][column]; bubble && isStrikeCandidate(bubble)) {
                candidates.push_back({row, column});
            }
        }
    }
    std::vector<GridCell> struck = candidates;
    if (candidates.size() > static_cast<size_t>(kStrikes)) {
        int picks[kStrikes] = {};
        // The picks count from 1. With 30 candidates the bound passed is 31, and a pick of 30
        // reads index 29. They have to be distinct, or one cell would be struck twice and fewer
        // than eight bubbles hit.
        fillDistinctRandomValues(picks, kStrikes, static_cast<int>(candidates.size()) + 1);
        struck.clear();
        for (int pick : picks) struck.push_back(candidates[static_cast<size_t>(pick - 1)]);
    }
    float attachmentEnd = 0;
    for (const GridCell& cell : struck) strikeCell(cell, attachmentEnd);
    showLightningEffect();
    downBubble();
    dropInProgress = false;
    float wait = 1;
    // The wait is at least one second. If a gift bag was hit and specialReactionWait was 0, it
    // becomes 2.3 and replaces that second, and a later attachment end replaces both.
    if (giftBagHit) {
        specialReactionWait += 2.3f;
        if (specialReactionWait >= 1) wait = specialReactionWait;
    }
    postShotWait = std::max(wait, attachmentEnd);
    // The strike resolves like a shot: a shot already resolving hands its end to the strike's.
    if (shotsFinished == shotsFired) --shotsFinished;
    if (!boardLanternTriggered) runEndOfShotChecks(postShotWait);  // a struck lantern ends the shot itself
}

// Deals with one struck cell, the first matching branch deciding. attachmentEnd is shared by all
// strikes of the round and only ever grows.
void BubbleLayer::strikeCell(const GridCell& cell, float& attachmentEnd) {
    const int row = cell.row, column = cell.column;
    Bubble* bubble = board[row][column];
    if (!bubble) return;
    bubble->setLocalZOrder(kStruckOrder);
    const BubbleType type = bubble->getType(), sub = bubble->getSubType();
    // The rescue animation needs the node, so a target without one falls through to the later
    // branches. Here the bubble is removed in the same branch.
    if (sub == BubbleKinds::kRescueTarget && rescuePandas[row][column]) {
        runSaveTargetAni(row, column, 0, rescuePandas[row][column]->getPosition());
        bubbleAction(bubble, 0, false, false);
        board[row][column] = nullptr;
    } else if (BubbleKinds::isBoardLantern(type)) {
        // Tells strikeRandomBubbles not to run the end-of-shot checks itself.
        boardLanternTriggered = true;
        scheduleCellReaction(row, column, 0);
        lanternEffectCount += 1;
    } else if (isOneOf(sub, {16, 64, 63}) || isChainLinkSub(sub)) {
        if (isChainLinkSub(sub)) findChainLine(row, column, bubble->getFlag(), sub);
        attachmentEnd = std::max(attachmentEnd, getAttachmentEndTime(row, column, 0));
        scheduleCellReaction(row, column, 0);
    } else if (isOneOf(type, {13, 85, 86, 73, 74, 77, 78})) {
        // Reacts at once, so it asks for no extra time; this only keeps the shared wait from being
        // negative.
        specialReactionWait = std::max(specialReactionWait, 0.0f);
        scheduleCellReaction(row, column, 0);
    } else if (sub == BubbleKinds::kRockCover) {
        removeRockCover(row, column, 0);
    } else if (type == BubbleKinds::kLeafBubble) {
        // The same timings as clearLeafAt with a delay of 0: the bubble goes at 0.2 and the covers
        // around it start from 0.5.
        runBoardEachAni(row, column, 0.5f, false, eng::Vec2(0, 0), false);
        spreadLeafRemoval(row, column, row, column, true, 0.2f, 0.5f);
    } else if (sub == BubbleKinds::kLeafCover || sub == 891) {
        runBoardEachAni(row, column, 0.5f, false, eng::Vec2(0, 0), false);
        removeLeafCover(row, column, 0.2f);
    } else {
        // A plain bubble is only marked. It keeps its slot until the downBubble call that follows
        // the strikes lets it fall.
        bubble->setIsPass(false);
    }
}

void BubbleLayer::showLightningEffect() {
    playEffect("dh_wil_dare", 1);
    if (eng::Node* layout = getLightningAni()) {
        layout->setVisible(true);
        if (lightningTimeline) lightningTimeline->gotoFrameAndPlay(0, 120, false);
    }
    setDisable();
    // Each entry is one burst with its own start. The last begins at 19/12, about 1.58 seconds,
    // which is before touch may come back at 2.
    static const LightningSpark kSparks[] = {
        {1.0f / 3, {630.78f, 323.37f}, 1.8f, 0},   {0.45f, {272.83f, 359.92f}, 1.8f, 0},
        {11.0f / 15, {515.58f, 505.09f}, 1.8f, 0}, {17.0f / 15, {748.39f, 378.7f}, 1.8f, 0},
        {13.0f / 15, {135.46f, 433.02f}, 1.8f, 0}, {1.2f, {450.23f, 326.63f}, 1.8f, 0},
        {23.0f / 15, {533.38f, 525}, 1.8f, 0},     {19.0f / 12, {337.24f, 382.01f}, 2.0f, 1001},
    };
    eng::Sprite* first = eng::Sprite::create();
    addChild(first);
    first->runAction(eng::Sequence::create({eng::Hide::create(), eng::CallFunc::create([this] {
                                                // This ninth burst comes first, with no delay. The
                                                // same carrier then counts the two seconds to the
                                                // end of the show.
                                                showLightningParticles(eng::Vec2(186.31f, 517.34f), 1.8f, 1.3f);
                                            }),
                                            eng::DelayTime::create(2),
                                            eng::CallFunc::create([this] { restoreTouchAfterLightning(); }),
                                            eng::RemoveSelf::create()}));
    for (const LightningSpark& spark : kSparks) {
        eng::Sprite* carrier = eng::Sprite::create();
        addChild(carrier, spark.order);
        // The callback takes its own copy of the entry, so it does not hang on the loop variable.
        const LightningSpark s = spark;
        carrier->runAction(eng::Sequence::create(
            {eng::Hide::create(), eng::DelayTime::create(s.wait),
             eng::CallFunc::create([this, s] { showLightningParticles(s.point, s.scaleA, 1.3f); }),
             eng::RemoveSelf::create()}));
    }
}

// Touch comes back only while the level plays and no shot is still resolving: gift bags and
// struck lanterns run longer than the show, and their end of shot gives touch back itself.
void BubbleLayer::restoreTouchAfterLightning() {
    if (tips4Toggle) {
        if (BoardSceneHost* host = sceneHost()) host->advanceTips4Guide();
    }
    const bool playing = levelResult == LevelResult::Playing && !levelWon;
    // strikeRandomBubbles leaves the two counts unequal, so they match here only if the strike's
    // end has been counted within the two seconds of the show.
    if (playing && shotsFinished == shotsFired && touchListener) touchListener->setEnabled(true);
}

eng::Node* BubbleLayer::getLightningAni() {
    // Built at the first strike and reused afterwards. If building fails, null is returned and the
    // next strike tries again; the show then runs with its particles alone.
    if (lightningLayout) return lightningLayout;
    lightningLayout = BoardNodes::heldLayout(this, kLightningLayout, lightningTimeline);
    if (!lightningLayout) return nullptr;
    lightningLayout->setPosition(0, 150);
    lightningLayout->setScale(1);
    lightningLayout->setVisible(false);
    return lightningLayout;
}

void BubbleLayer::showLightningParticles(const eng::Vec2& point, float scaleA, float scaleB) {
    // The same 150 upwards as the layout in getLightningAni. Both must change together, or the
    // bursts no longer sit on the drawn lightning.
    const eng::Vec2 at(point.x, point.y + 150);
    for (const auto& [plist, scale] : {std::pair<const char*, float>{"alone/eh_lar_smelly.plist", scaleA},
                                       std::pair<const char*, float>{"alone/eh_hie_determinants.plist", scaleB}}) {
        if (eng::ParticleSystem* particle = addParticle(this, plist, at, eng::Vec2(0.5f, 0.5f), scale)) {
            particle->setLocalZOrder(1011);
        }
    }
}
