// The boosters that change what the cannon fires: delete-five clears a stretch of a row,
// the sparkling blast a cell and the six around it, the fireball burns through its path.
// Arming, the state switches, the cancel and the two resolutions; the flights are with the
// booster shots.
#include <algorithm>
#include <cmath>

#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Timeline.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardPictures.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/ShotConstants.h"
#include "game/common/AnimationFactory.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Sound.h"

namespace {

constexpr int kSparklingLayout = 12;
constexpr int kEffectOrder = 150;
constexpr float kDeleteFiveStep = 0.1f;
const eng::Vec2 kCentre(0.5f, 0.5f);

// One particle of a booster's look: file, place on its carrier, scale, drawing order.
struct MarkerParticle {
    const char* plist;
    eng::Vec2 at;
    float scale;
    int order;
};

// Places are relative to the carrier the particles are added to, not to the board.
constexpr MarkerParticle kDeleteFiveLook[] = {
    {"alone/eh_off_healthily.plist", {53.5f, 54}, 0.5f, 1},
    {"alone/eh_bac_sickleave.plist", {53.5f, 54}, 1, -1},
    {"alone/eh_pia_rubbish.plist", {45, 54}, 1.4f, -1},
};
// onBtnSparklingBlast picks the glow out by its order 1, so another entry with that order would
// also be kept running.
constexpr MarkerParticle kSparklingLook[] = {
    {"alone/eh_ouc_honolulu.plist", {52.5f, 54}, 1.1f, 1},
    {"alone/eh_bac_sickleave.plist", {53.5f, 54}, 1, -1},
    {"alone/eh_pia_rubbish.plist", {45, 54}, 1.4f, -1},
};
// onFireballBubble reads exactly three entries by index; the loop there has to follow a change of
// length.
constexpr MarkerParticle kFireballLook[] = {
    {"alone/eh_alt_imagine.plist", {53.5f, 53.5f}, 1.3f, 1},
    {"alone/eh_wom_integrity.plist", {53.5f, 53.5f}, 1, -1},
    {"alone/eh_pia_rubbish.plist", {47.5f, 56.5f}, 1, -1},
};

eng::ParticleSystem* addLookParticle(eng::Node* carrier, const MarkerParticle& p) {
    // Returns null when addParticle gives none, so callers test the result before using it.
    eng::ParticleSystem* particle = addParticle(carrier, p.plist, p.at, kCentre, p.scale);
    if (particle) particle->setLocalZOrder(p.order);
    return particle;
}

void spinForever(eng::Sprite* core) {
    if (!core) return;
    // Old actions go first, since a second arming would otherwise stack another rotation on the
    // core and spin it faster. One turn takes a second.
    core->stopAllActions();
    core->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 360)));
}

bool isChainJointSub(BubbleType sub) { return BubbleKinds::isChainJoint(sub); }
bool isChainLinkSub(BubbleType sub) { return BubbleKinds::isChainLink(sub); }

}  // namespace

// --- arming ---------------------------------------------------------------------------------

void BubbleLayer::onBtnDeleteFive() {
    // Colour mode is ended before the flag is set, so the cannon isn't in both modes at once.
    if (colourModeOn) resetColorState();
    deleteFiveArmed = true;
    // The marker is only the look. Without one the booster is still armed, and the aim line and
    // ring cores are still set up.
    if (deleteFiveMarker) {
        deleteFiveMarker->setVisible(true);
        // New children are added at every arming; switchAimedBooster clears them when the booster
        // is switched off.
        for (const MarkerParticle& p : kDeleteFiveLook) addLookParticle(deleteFiveMarker, p);
        eng::Sprite* frames = eng::Sprite::create();
        eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
        if (cache->hasSpriteFrame("delect_five_bubble_ani_5.png"))
            frames->setSpriteFrame(cache->getSpriteFrameByName("delect_five_bubble_ani_5.png"));
        frames->setPosition(53.5f, 54);
        deleteFiveMarker->addChild(frames, 1);
        // The cast filters out what RepeatForever can't take: if framesOrWait gives no interval
        // action, the sprite keeps its still picture.
        if (auto* loop = dynamic_cast<eng::ActionInterval*>(framesOrWait("delect_five_bubble_ani_", 5, 0.6f)))
            frames->runAction(eng::RepeatForever::create(loop));
    }
    armAimedBooster();
    // Starts the cores turning but doesn't show the rings. cancelToolMode stops the cores again.
    for (eng::Sprite* core : deleteFiveRingCores) spinForever(core);
}

void BubbleLayer::onBtnSparklingBlast() {
    if (colourModeOn) resetColorState();
    sparklingBlastArmed = true;
    if (sparklingMarker) {
        sparklingMarker->setVisible(true);
        for (const MarkerParticle& p : kSparklingLook) {
            eng::ParticleSystem* particle = addLookParticle(sparklingMarker, p);
            // The glow stays until the marker is cleared.
            if (particle && p.order == 1) particle->setDuration(-1);
        }
    }
    armAimedBooster();
    for (eng::Sprite* core : sparklingRingCores) spinForever(core);
}

// The aimed boosters fire no bubble: the cannon bubble hides while they are armed.
void BubbleLayer::armAimedBooster() {
    if (readyBubble) readyBubble->setVisible(false);
    if (BoardSceneHost* host = sceneHost()) host->hideToolAndActivityHandler();
    // The hidden bubble still supplies the type for the aim line, so this works whether or not
    // it's visible.
    if (readyBubble) updateLine(readyBubble->getType(), true);
}

void BubbleLayer::onFireballBubble() {
    // Does nothing once the lantern button has been used or when the cannon is empty; from here on
    // readyBubble is known to exist.
    if (lanternButtonUsed || !readyBubble) return;
    if (colourModeOn) resetColorState();
    if (toolModeOn) resetToolState();
    // Read after the two resets, so that it holds the type they leave in the cannon.
    // cancelToolMode gives this type back.
    savedReadyType = readyBubble->getType();
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    // Only the picture changes, not the type. Unlike the other two aimed boosters, the fireball
    // uses the cannon bubble itself, which therefore stays visible.
    if (cache->hasSpriteFrame(fireballBubbleFrame))
        readyBubble->setSpriteFrame(cache->getSpriteFrameByName(fireballBubbleFrame));
    readyBubble->setVisible(true);
    fireballArmed = true;
    for (size_t i = 0; i < 3; ++i) {
        eng::ParticleSystem* particle = addLookParticle(readyBubble, kFireballLook[i]);
        // Kept so that cancelToolMode can take these particles off again. The bound guards the
        // array should it be shorter than the look.
        if (i < fireballParticles.size()) fireballParticles[i] = particle;
    }
    if (BoardSceneHost* host = sceneHost()) host->hideToolAndActivityHandler();
    updateLine(readyBubble->getType(), true);
}

// --- state switches and the cancel -----------------------------------------------------------

void BubbleLayer::setDeleteFiveState(bool on) { switchAimedBooster(BoardBooster::DeleteFive, on); }
void BubbleLayer::setSparklingBlastState(bool on) { switchAimedBooster(BoardBooster::SparklingBlast, on); }
void BubbleLayer::setFireballState(bool on) { switchAimedBooster(BoardBooster::Fireball, on); }

// Changes the look and the host's panels, not the armed flags: those are set where a booster is
// armed and cleared in cancelToolMode.
void BubbleLayer::switchAimedBooster(BoardBooster which, bool on) {
    BoardSceneHost* host = sceneHost();
    // With an empty cannon the aim line is given type 2.
    const BubbleType kind = readyBubble ? readyBubble->getType() : 2;
    if (on) {
        // The fireball is left out because it's shown by the cannon bubble itself.
        if (which != BoardBooster::Fireball && readyBubble) readyBubble->setVisible(false);
        if (host) host->hideToolAndActivityHandler();
        updateLine(kind, true);
        return;
    }
    if (host) {
        host->showCreamPanel();
        host->clearBoosterInUse(which);
    }
    updateLine(kind, false);
    // The fireball has no marker: its particles hang on the cannon bubble and are removed by
    // cancelToolMode.
    eng::Sprite* marker = which == BoardBooster::DeleteFive       ? deleteFiveMarker
                          : which == BoardBooster::SparklingBlast ? sparklingMarker
                                                                  : nullptr;
    if (marker) {
        marker->stopAllActions();
        marker->setVisible(false);
        // Without this, the particles of the next arming would pile up on those of the last.
        marker->removeAllChildrenWithCleanup(true);
    }
}

void BubbleLayer::cancelToolMode() {
    // Reads the flags that are cleared further down, so it has to stay above that. The cannon
    // bubble then pops back in from a tenth of its size within 0.3 s, but not once the level is
    // won.
    if ((isBoosterArmed() || boosterShot) && !levelWon && readyBubble) {
        readyBubble->setScale(0.1f);
        readyBubble->setPosition(ShotConstants::kCannon);
        readyBubble->setVisible(true);
        readyBubble->runAction(eng::ScaleTo::create(0.3f, 1));
    }
    // Only the fireball changed the cannon bubble itself, so only then are its type and children
    // put back.
    if (fireballArmed && readyBubble) {
        setReadyBubbleType(savedReadyType);
        for (eng::RefPtr<eng::ParticleSystem>& particle : fireballParticles) {
            if (particle) particle->removeFromParent();
            // The array holds references, so a slot is emptied as well as its particle taken off
            // the bubble; otherwise it would keep a removed particle alive.
            particle.reset();
        }
        readyBubble->removeAllChildrenWithCleanup(true);
        // The cannon bubble keeps its dark overlay, which every board bubble carries.
        addDarkOverlay(readyBubble);
    }
    // Cleared after the two blocks above have used them.
    boosterShot = deleteFiveArmed = sparklingBlastArmed = fireballArmed = false;
    // Rings and cores are parallel arrays: index i in both belongs to one mark, and the loop takes
    // its bound from the rings.
    for (size_t i = 0; i < sparklingRings.size(); ++i) {
        if (sparklingRings[i]) sparklingRings[i]->setVisible(false);
        if (sparklingRingCores[i]) sparklingRingCores[i]->stopAllActions();
    }
    for (size_t i = 0; i < deleteFiveRings.size(); ++i) {
        if (deleteFiveRings[i]) deleteFiveRings[i]->setVisible(false);
        if (deleteFiveRingCores[i]) deleteFiveRingCores[i]->stopAllActions();
    }
}

// --- the sparkling blast's markers and burst -------------------------------------------------

void BubbleLayer::showLandingMarks(int row, int column, bool parity) {
    // The column of the second neighbour in the rows above and below. For cell (4, 5) with parity
    // set, these rows give columns 5 and 4; without it, 5 and 6.
    const int side = parity ? column - 1 : column + 1;
    const GridCell cells[7] = {{row, column},     {row - 1, column}, {row - 1, side},  {row + 1, column},
                               {row + 1, side},   {row, column - 1}, {row, column + 1}};
    // The index ties a ring to its place around the centre, with 0 the centre itself, so a cell
    // off the board is skipped without moving the others up.
    for (int i = 0; i < 7; ++i) {
        if (BoardGeometry::isInside(cells[i].row, cells[i].column))
            setLandingMark(cells[i].row, cells[i].column, parity, i);
    }
}

void BubbleLayer::setLandingMark(int row, int column, bool parity, int index) {
    (void)parity;
    if (index < 0 || index >= static_cast<int>(sparklingRings.size()) || !BoardGeometry::isInside(row, column)) return;
    eng::Sprite* ring = sparklingRings[static_cast<size_t>(index)];
    if (!ring) return;
    ring->setPosition(getPointByRowCol(row, column));
    ring->setVisible(true);
    // The ring marks the cell even when it's empty; its core shows only where a bubble stands to
    // be hit.
    if (eng::Sprite* core = sparklingRingCores[static_cast<size_t>(index)]) core->setVisible(board[row][column] != nullptr);
}

eng::Node* BubbleLayer::getSparklingAni() {
    // Built on first use and then kept. If building fails nothing is stored, so the next call
    // tries again.
    if (sparklingLayout) return sparklingLayout;
    sparklingLayout = BoardNodes::heldLayout(this, kSparklingLayout, sparklingTimeline);
    if (!sparklingLayout) return nullptr;
    // A starting place; runSparklingBlast moves the layout to the blasted cell before playing it.
    sparklingLayout->setPosition(360, 640);
    sparklingLayout->setScale(1.8f);
    return sparklingLayout;
}

// --- resolutions -----------------------------------------------------------------------------

// Whether a delete-five or sparkling blast leaves the bubble where it is.
bool BubbleLayer::resistsAimedBooster(const Bubble* bubble, bool placeholdersToo) {
    // The bubble must not be null: both callers test the cell first.
    const BubbleType sub = bubble->getSubType();
    if (bubble->getType() == BubbleKinds::kSpikeRock || isBlastProofBubble(bubble)) return true;
    if (isChainJointSub(sub) || sub == 87) return true;
    // Delete-five passes true and leaves a faint placeholder standing, the sparkling blast passes
    // false and doesn't spare it.
    return placeholdersToo && sub == BubbleKinds::kFaintPlaceholder;
}

void BubbleLayer::deleteFiveBubbles(int row, int column, bool parity) {
    (void)parity;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
    // The arguments only have to lie on the board. The row that is cleared comes from
    // deleteFiveTarget, which must be set before this call.
    const int r0 = deleteFiveTarget.row, c0 = deleteFiveTarget.column;
    if (!BoardGeometry::isInside(r0, c0)) return;
    const eng::Vec2 p = getPointByRowCol(r0, c0);
    playEffect("dh_com_hard_copy", 1);
    // Starts the wait afresh, so nothing left from an earlier shot delays this one's end.
    postShotWait = 0;
    showDeleteFiveBurst(p);
    // Both are filled in by the visits and read after them: the longest delay of any cell, and
    // whether a lantern was among them.
    float latest = 0;
    bool lanternReached = false;
    auto visit = [&](int c) {
        Bubble* bubble = board[r0][c];
        if (!bubble || resistsAimedBooster(bubble, true)) return;
        // The clearing spreads from the middle: the centre goes at once, and a cell three columns
        // away after 0.3 s.
        const float t = kDeleteFiveStep * static_cast<float>(std::abs(c0 - c));
        runBoardEachAni(r0, c, t + 0.6f, false, eng::Vec2(0, 0), true);
        latest = std::max(latest, t);
        // The call stands left of the || on purpose. The other way round, the first lantern would
        // short-circuit it and the remaining cells would not be cleared.
        lanternReached = deleteFiveCell(r0, c, bubble, t, latest) || lanternReached;
    };
    // Covers up to seven cells, three either side, with the centre in the first loop only. With c0
    // = 1 the loops take columns 1, 0 and then 2, 3, 4.
    for (int c = c0; c >= std::max(c0 - 3, 0); --c) visit(c);
    for (int c = c0 + 1; c <= std::min(c0 + 3, kColumns - 1); ++c) visit(c);
    // Comes after the visits because deleteFiveCell sets giftBagHit and raises
    // specialReactionWait. A bag two cells away raises that to at least 0.2 s, so the shot waits
    // at least 2.7 s.
    if (giftBagHit) {
        specialReactionWait += 2.5f;
        postShotWait = std::max(postShotWait, specialReactionWait);
    }
    // Leaves 0.3 s after the last cell: for plain bubbles out to three columns, 0.3 + 0.3 = 0.6 s.
    postShotWait = std::max(postShotWait, latest + 0.3f);
    // A lantern reached ends the shot from its own effect.
    if (!lanternReached && !teamShotRunning) runEndOfShotChecks(postShotWait);
}

void BubbleLayer::showDeleteFiveBurst(const eng::Vec2& p) {
    eng::Sprite* flash = eng::Sprite::create();
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    if (cache->hasSpriteFrame("non_mouse.png")) flash->setSpriteFrame(cache->getSpriteFrameByName("non_mouse.png"));
    flash->setName(kAttemptNodeName);
    flash->setPosition(p);
    flash->setOpacity(255);
    flash->setScale(0.3f);
    flash->setVisible(false);
    addChild(flash, kEffectOrder);
    // Grows for 0.3 s, fades for 1 s, then removes itself, so nobody has to keep the pointer.
    flash->runAction(eng::Sequence::create({eng::Show::create(), eng::ScaleTo::create(0.3f, 1.3f),
                                            eng::FadeOut::create(1), eng::Hide::create(), eng::RemoveSelf::create()}));
    for (const auto& [plist, scale] : {std::pair<const char*, float>{"alone/eh_gre_program.plist", 1.2f},
                                       {"alone/eh_pri_frustrated.plist", 1.2f},
                                       {"alone/eh_dri_bit.plist", 1}}) {
        if (eng::ParticleSystem* particle = addParticle(this, plist, p, kCentre, scale))
            particle->setLocalZOrder(kEffectOrder);
    }
}

// One cell of the delete-five row; true when it is a board lantern, which ends the shot.
bool BubbleLayer::deleteFiveCell(int r, int c, Bubble* bubble, float t, float& latest) {
    // Read once up front, before any branch below takes the bubble off the board.
    const BubbleType type = bubble->getType(), sub = bubble->getSubType();
    // Stands before the lantern return, so a target is freed whichever branch then handles its
    // bubble.
    if (sub == BubbleKinds::kRescueTarget && rescuePandas[r][c]) {
        runSaveTargetAni(r, c, t, rescuePandas[r][c]->getPosition());
    }
    // Returns early, so a lantern reacts at t without the extra 0.2 s and doesn't lengthen latest.
    if (BubbleKinds::isBoardLantern(type)) {
        scheduleCellReaction(r, c, t);
        lanternEffectCount += 1;
        return true;
    }
    // Tested before the special kinds, so the attachment decides: a death bubble with a bad boon
    // takes the attachment branch.
    const bool attachment = sub == BubbleKinds::kBadBoon || sub == BubbleKinds::kAddShots ||
                            type == BubbleKinds::kCloud || sub == BubbleKinds::kToolAttachment || isChainLinkSub(sub);
    const bool special = type == BubbleKinds::kDeath || type == BubbleKinds::kDarkPowers ||
                         type == BubbleKinds::kDiamond || BubbleKinds::isSpikes(type) || BubbleKinds::isSmoke(type) ||
                         BubbleKinds::isGiftBag(type);
    if (attachment) {
        // An attachment can run longer than its cell's delay. Its end time goes into latest, which
        // is how the caller learns to wait for it.
        latest = std::max(latest, getAttachmentEndTime(r, c, t + 0.2f));
        scheduleCellReaction(r, c, t + 0.2f);
    } else if (special) {
        if (BubbleKinds::isGiftBag(type)) giftBagHit = true;
        // These kinds report through specialReactionWait instead of latest; deleteFiveBubbles uses
        // that value when a gift bag was hit.
        specialReactionWait = std::max(specialReactionWait, t);
        scheduleCellReaction(r, c, t + 0.2f);
    } else if (type == 108) {
        // Hidden and taken off the board at once, with no delay and no animation.
        bubble->setVisible(false);
        board[r][c] = nullptr;
    } else if (sub == BubbleKinds::kRockCover) {
        removeRockCover(r, c, t);
    } else if (type == BubbleKinds::kStone) {
        // A stone stays.
    } else if (!clearLeafAt(r, c, t)) {
        bubbleAction(bubble, t, false, false);
        // The cell is emptied now although the animation starts only after t, so later board
        // checks already see it empty. bubbleAction has to get the bubble first.
        board[r][c] = nullptr;
    }
    return false;
}

void BubbleLayer::runSparklingBlast(int row, int column, bool parity) {
    if (!BoardGeometry::isInside(row, column)) return;
    playEffect("dh_cak_chopstick", 1);
    // Cleared before any cell is blasted and read at the end, so a lantern set off by an earlier
    // shot can't hold back this shot's end.
    boardLanternTriggered = false;
    const eng::Vec2 p = getPointByRowCol(row, column);
    if (eng::ParticleSystem* glow = addParticle(this, "alone/eh_bac_sickleave.plist", p + eng::Vec2(3, -10), kCentre, 1.3f)) {
        glow->setLocalZOrder(kEffectOrder);
        glow->setDuration(0.5f);
    }
    if (eng::ParticleSystem* burst = addParticle(this, "alone/eh_man_thanksgiving.plist", p, kCentre, 1))
        burst->setLocalZOrder(kEffectOrder);
    if (eng::Node* layout = getSparklingAni()) {
        layout->setPosition(p);
        if (sparklingTimeline) sparklingTimeline->gotoFrameAndPlay(0, 53, false);
    }
    for (int c = 0; c < kColumns; ++c) {
        if (board[row][c]) {
            // The flag of the row's first bubble replaces the argument, which is used only when
            // the row is empty. A wrong parity would pick the wrong cells above and below.
            parity = board[row][c]->getFlag();
            break;
        }
    }
    // Slot 0 is the blasted cell and the neighbours are written behind it; six of them fill the
    // array exactly.
    GridCell cells[7] = {{row, column}};
    const int n = 1 + BoardGeometry::reactionNeighbours(row, column, parity, cells + 1);
    for (int i = 0; i < n; ++i) {
        const Bubble* bubble = board[cells[i].row][cells[i].column];
        // Empty cells are passed over, and resisting bubbles get neither the board animation nor
        // the blast.
        if (!bubble || resistsAimedBooster(bubble, false)) continue;
        runBoardEachAni(cells[i].row, cells[i].column, 0.4f, false, eng::Vec2(0, 0), true);
        runMicroBlastAni(cells[i].row, cells[i].column, 0.2f);
    }
    // Added to the wait already there, whereas delete-five starts from 0.
    postShotWait += 1.34f;
    // Read after the cells have been blasted. The later of the two waits counts, so the bag's 2.3
    // s isn't added on top of the 1.34 s.
    if (giftBagHit) {
        specialReactionWait += 2.3f;
        postShotWait = std::max(postShotWait, specialReactionWait);
    }
    // With a lantern set off or a team shot running, the end-of-shot checks aren't started from
    // here.
    if (!boardLanternTriggered && !teamShotRunning) runEndOfShotChecks(postShotWait);
}
