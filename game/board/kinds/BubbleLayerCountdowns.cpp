// Countdown bubbles that count the shots down while they hang low, and the kinds that flip
// between two states once per shot: smoke covers, question marks, spikes, placeholders, masks.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/EventListener.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/common/Sound.h"
#include "game/common/Utilities.h"

namespace {
constexpr const char* kRedCountdownFrame = "bubble_125_red.png";
// Tags of the countdown's child nodes: the tint here and the marker of a counting bubble below.
// The number label instead uses the bubble's type as its tag.
constexpr int kCountdownTint = 131;
constexpr int kCountdownActive = 132;
constexpr int kQuestionMarkFlash = 103;
constexpr int kMaskSkeleton = 90;
// Rows above the lowest one in which countdowns count.
constexpr int kActiveRows = 8;
// One key for the timer that ends the toggles, so a newer timer can replace the one before it.
constexpr const char* kToggleKey = "stateToggles";

const eng::Color3B kGreyLabel(135, 124, 100);
const eng::Color3B kWhiteLabel(255, 255, 255);
const eng::Color3B kRedLabel(200, 0, 0);
const eng::Color3B kTint(110, 110, 110);

// Does nothing for a null sprite or a frame the cache lacks; the sprite then keeps its present
// picture.
void showFrame(eng::Sprite* sprite, const std::string& name) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    if (sprite && cache->hasSpriteFrame(name)) sprite->setSpriteFrame(cache->getSpriteFrameByName(name));
}

void setChildVisible(eng::Node* parent, int tag, bool visible) {
    if (eng::Node* child = parent->getChildByTag(tag)) child->setVisible(visible);
}
}  // namespace

bool BubbleLayer::isCountdownBubble(const Bubble* bubble) {
    return bubble && BubbleKinds::isCountdown(bubble->getType());
}

// The grey look first; a counting bubble shows its marker and a white number, red from 3 down.
void BubbleLayer::paintCountdown(Bubble* bubble, int value, bool counting) {
    BubbleType kind = bubble->getType();
    eng::Node* label = bubble->getChildByTag(kind);
    if (label) label->setColor(kGreyLabel);
    if (eng::Node* tint = bubble->getChildByTag(kCountdownTint)) {
        tint->setColor(kTint);
        tint->setVisible(false);
    }
    // Everything is switched off first, so a bubble that stopped counting loses its marker without
    // any record of its earlier look.
    setChildVisible(bubble, kCountdownActive, false);
    if (!counting) return;
    setChildVisible(bubble, kCountdownActive, true);
    if (label) label->setColor(kWhiteLabel);
    // A value of 4 stays white; 3 turns the label red and swaps in the red frame. The normal frame
    // is not restored here; refreshCountdownBubbles does that before it paints.
    if (value <= 3) {
        if (label) label->setColor(kRedLabel);
        showFrame(bubble, kRedCountdownFrame);
    }
}

// Takes one off each countdown that is counting and pops those that reach zero. The flag set below
// limits this to once per touch.
void BubbleLayer::updateCountdownBubbles() {
    if (!hasCountdownBubbles || countdownUpdatedThisTouch) return;
    countdownUpdatedThisTouch = true;
    countdownBurst = false;
    bool burst = false;
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* bubble = board[row][column];
            if (!isCountdownBubble(bubble)) continue;
            // A reference, so the decrement below is written straight into the board's table of
            // values.
            int& value = countdownValue[row][column];
            // Three conditions must hold: the bubble hangs low enough, it has shots left and its
            // kind was flagged by refreshCountdownBubbles. With the lowest row at 20, rows from 13
            // on count; row 12 does not.
            bool counts = row > lowestTypedRow - kActiveRows && value >= 1 &&
                          countdownGroupActive[static_cast<size_t>(bubble->getType() - 125)];
            if (!counts) {
                // A bubble out of range keeps its value and is merely painted grey, so it resumes
                // from the same number later.
                paintCountdown(bubble, value, false);
                continue;
            }
            --value;
            if (eng::Node* label = bubble->getChildByTag(bubble->getType())) {
                BoardNodes::setLabelText(label, std::to_string(value));
            }
            paintCountdown(bubble, value, true);
            // The cell is emptied at once, while the penalty waits until the loop is over, so
            // several bursts in one pass start it a single time.
            if (value == 0) {
                bubbleAction(bubble, 0, false, false);
                board[row][column] = nullptr;
                burst = true;
            }
        }
    }
    if (burst) startCountdownPenalty();
}

// One penalty a shot, however many burst: the drop pass and the lanterns' charges at 1 s,
// touch back at 2 s only while the level plays and no shot is still resolving; otherwise the
// end of that shot or the result gives touch back.
void BubbleLayer::startCountdownPenalty() {
    countdownBurst = true;
    // An invisible sprite that exists to carry the timed sequence; being hidden does not stop its
    // actions, and it removes itself at the end.
    eng::Sprite* timer = eng::Sprite::create();
    showFrame(timer, "bubble_empty.png");
    timer->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    timer->setVisible(false);
    timer->setName(kAttemptNodeName);
    addChild(timer, 10);
    timer->runAction(eng::Sequence::create({
        eng::DelayTime::create(1.0f),
        eng::CallFunc::create([this] {
            dropInProgress = false;
            dropPassRequested = true;
            if (BoardSceneHost* host = sceneHost()) {
                host->hideLanternLight();
                host->clearLanternCharges();
            }
        }),
        eng::DelayTime::create(1.0f),
        eng::CallFunc::create([this] {
            // Evaluated when the second delay ends, not when the penalty starts, so a win or loss
            // in those two seconds keeps touch off.
            bool playing = levelResult == LevelResult::Playing && !levelWon;
            if (playing && shotsFinished == shotsFired && touchListener) touchListener->setEnabled(true);
        }),
        eng::RemoveSelf::create(),
    }));
}

void BubbleLayer::refreshCountdownBubbles() {
    if (!hasCountdownBubbles) return;
    int lowest = getMaxRow();
    // Cleared and rebuilt from the board, so a kind whose last counting bubble has gone does not
    // stay active.
    countdownGroupActive.fill(false);
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* bubble = board[row][column];
            if (!isCountdownBubble(bubble)) continue;
            // Puts the normal frame back before painting, as paintCountdown can only switch to the
            // red one.
            showFrame(bubble, Bubble::getFrameNameByType(bubble->getType()));
            int value = countdownValue[row][column];
            bool counting = row > lowest - kActiveRows && value > 0;
            paintCountdown(bubble, value, counting);
            // One counting bubble is enough to activate its whole kind; the index is the type
            // minus 125, so type 127 uses entry 2.
            if (counting) countdownGroupActive[static_cast<size_t>(bubble->getType() - 125)] = true;
        }
    }
}

// --- the per-shot toggles -----------------------------------------------------------------

void BubbleLayer::stepQuestionMarkIndex() {
    // Wraps at the number of colours: with boardTypeCount 4 it runs 0, 1, 2, 3 and back to 0. A
    // count of 0 or 1 keeps it at 0.
    questionMarkIndex = questionMarkIndex + 1 < boardTypeCount ? questionMarkIndex + 1 : 0;
}

// Flips the two-state kinds present on the board, once per touch, and then holds the next shot
// until the longest flip is over.
void BubbleLayer::updateBubbleState() {
    if (!(hasSmokeBubbles || hasQuestionMarks || hasSpikeBubbles || hasPlaceholderBubbles || hasMaskBubbles)) return;
    if (stateUpdatedThisTouch) return;
    stateUpdatedThisTouch = true;
    // Advanced once ahead of the loop, so the question marks in one pass all read the same
    // position of their own colour lists.
    stepQuestionMarkIndex();
    // Passed by reference through the loop: the first mask that opens plays the sound and the
    // others stay silent.
    bool maskSound = false;
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (hasSmokeBubbles) toggleSmokeCoverAt(row, column);
            if (hasQuestionMarks) toggleQuestionMarkAt(row, column);
            if (hasSpikeBubbles) toggleSpikeAt(row, column);
            if (hasPlaceholderBubbles) togglePlaceholderAt(row, column);
            if (hasMaskBubbles) toggleMaskAt(row, column, maskSound);
        }
    }
    // Each line can only raise the wait, so the longest kind present decides. Smoke and spikes
    // together give 0.6 s, unless a longer wait was already set.
    if (hasSmokeBubbles) stateToggleWait = std::max(stateToggleWait, 0.4f);
    if (hasSpikeBubbles) stateToggleWait = std::max(stateToggleWait, 0.6f);
    if (hasQuestionMarks || hasMaskBubbles) stateToggleWait = std::max(stateToggleWait, 0.8f);
    holdShotForToggles();
}

// The next shot waits until the longest toggle of this one has played out.
void BubbleLayer::holdShotForToggles() {
    stateTogglesRunning = true;
    // Without this, a timer left from an earlier call could clear the flag before the new wait is
    // over.
    unschedule(kToggleKey);
    scheduleOnce([this](float) { stateTogglesRunning = false; }, stateToggleWait, kToggleKey);
}

void BubbleLayer::updateQuestionMarks() {
    toggleSmokeCovers();
    stepQuestionMarkIndex();
    // In the loop the toggle call stands left of the "or", so it runs for every cell; with any
    // first, the toggles would stop after the first success.
    bool any = false;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) any = toggleQuestionMarkAt(row, column) || any;
    if (any) stateToggleWait = std::max(stateToggleWait, 0.8f);
}

void BubbleLayer::toggleSpikesAndPlaceholders() {
    for (auto& row : placeholderState) row.fill(0);
    bool spikes = false;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // As with the question marks, the call must come before the flag, or only the first
            // spike would flip.
            spikes = toggleSpikeAt(row, column) || spikes;
            togglePlaceholderAt(row, column);
        }
    }
    if (spikes) stateToggleWait = std::max(stateToggleWait, 0.6f);
}

void BubbleLayer::toggleMasks() {
    bool sound = false, any = false;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) any = toggleMaskAt(row, column, sound) || any;
    if (any) stateToggleWait = std::max(stateToggleWait, 0.8f);
}

// Returns true when the cell's mark changes colour, at once or through its flash; callers use it
// to decide whether a wait is needed.
bool BubbleLayer::toggleQuestionMarkAt(int row, int column) {
    Bubble* bubble = board[row][column];
    if (!bubble || !bubble->getQuestionMark() || !bubble->getIsPass()) return false;
    int id = bubble->getQuestionMarkId();
    // Checked before the table is read, as both numbers are used as indexes; a list holds six
    // colours.
    if (id < 0 || id >= kQuestionMarks || questionMarkIndex < 0 || questionMarkIndex >= 6) return false;
    BubbleType colour = questionMarkColours[static_cast<size_t>(id)][static_cast<size_t>(questionMarkIndex)];
    eng::Node* flash = bubble->getChildByTag(kQuestionMarkFlash);
    // A mark without a flash node has no animation to hide the change, so it takes its colour
    // immediately.
    if (!flash) {
        applyQuestionMarkColour(row, column, colour);
        return true;
    }
    // The colour changes 0.26 s in, just after the flash has swelled and settled. The call-back
    // names the cell, so an emptied cell is noticed. The fade back in before hiding leaves the
    // flash opaque for its next use.
    flash->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.1f),
        eng::Show::create(),
        eng::ScaleTo::create(0.08f, 1.2f),
        eng::ScaleTo::create(0.08f, 1.0f),
        eng::CallFunc::create([this, row, column, colour] { applyQuestionMarkColour(row, column, colour); }),
        eng::DelayTime::create(0.08f),
        eng::Spawn::create({eng::ScaleTo::create(0.12f, 1.1f), eng::FadeOut::create(0.12f)}),
        eng::Spawn::create({eng::ScaleTo::create(0.08f, 1.0f), eng::FadeIn::create(0.08f)}),
        eng::Hide::create(),
    }));
    return true;
}

bool BubbleLayer::toggleSpikeAt(int row, int column) {
    Bubble* bubble = board[row][column];
    if (!bubble || !BubbleKinds::isSpikes(bubble->getType())) return false;
    // The swap falls at 0.3 s, when the bubble is at its largest; until then it still has its old
    // type. The whole sequence takes 0.4 s.
    bubble->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.1f),
        eng::Show::create(),
        eng::ScaleTo::create(0.1f, 0.8f),
        eng::ScaleTo::create(0.1f, 1.3f),
        eng::CallFunc::create([this, bubble] { swapSpikeType(bubble); }),
        eng::ScaleTo::create(0.1f, 1.0f),
    }));
    return true;
}

bool BubbleLayer::togglePlaceholderAt(int row, int column) {
    // Cleared before the checks, so a cell that is empty or holds no placeholder ends with 0
    // instead of an old state.
    placeholderState[row][column] = 0;
    Bubble* bubble = board[row][column];
    if (!bubble) return false;
    BubbleType sub = bubble->getSubType();
    if (sub != BubbleKinds::kPlaceholder && sub != BubbleKinds::kFaintPlaceholder) return false;
    bool toFaint = sub == BubbleKinds::kPlaceholder;
    BubbleType next = toFaint ? BubbleKinds::kFaintPlaceholder : BubbleKinds::kPlaceholder;
    // The state changes at once and the 0.15 s fade is only its look, so code running in between
    // already sees the new subtype.
    bubble->setSubType(next);
    placeholderState[row][column] = next;
    bubble->runAction(eng::FadeTo::create(0.15f, toFaint ? 140 : 255));
    return true;
}

bool BubbleLayer::toggleMaskAt(int row, int column, bool& soundPlayed) {
    Bubble* bubble = board[row][column];
    if (!bubble || !BubbleKinds::isMask(bubble->getSubType())) return false;
    if (auto* mask = dynamic_cast<eng::SkeletonAnimation*>(bubble->getChildByTag(kMaskSkeleton))) {
        // The animation is picked from the old subtype, which stays in place until the delayed
        // swap at 0.4 s.
        BoardNodes::setAnimation(mask, bubble->getSubType() == 88 ? "oppen1" : "oppen2", false);
    }
    bubble->runAction(eng::Sequence::create({
        eng::Show::create(),
        eng::DelayTime::create(0.4f),
        eng::CallFunc::create([this, bubble] { swapMaskSubType(bubble); }),
    }));
    if (!soundPlayed) {
        playEffect("head_open");
        soundPlayed = true;
    }
    return true;
}

void BubbleLayer::swapSpikeType(eng::Node* node) {
    auto* bubble = dynamic_cast<Bubble*>(node);
    // The type is tested again because this runs some time after the toggle began, and the bubble
    // may have become something else.
    if (!bubble || !BubbleKinds::isSpikes(bubble->getType())) return;
    BubbleType next = bubble->getType() == 85 ? 86 : 85;
    bubble->setType(next);
    showFrame(bubble, Bubble::getFrameNameByType(next));
}

void BubbleLayer::swapMaskSubType(eng::Node* node) {
    auto* bubble = dynamic_cast<Bubble*>(node);
    if (!bubble) return;
    bubble->setSubType(bubble->getSubType() == 87 ? 88 : 87);
}

void BubbleLayer::applyQuestionMarkColour(int row, int column, BubbleType colour) {
    Bubble* bubble = bubbleAt(row, column);
    // The flash's call-back arrives with a delay, by which time the cell may be empty.
    if (!bubble) return;
    bubble->setType(colour);
    showFrame(bubble, Bubble::getFrameNameByType(colour));
}

// Builds the colour list of one question mark, which toggleQuestionMarkAt then steps through with
// questionMarkIndex.
void BubbleLayer::fillQuestionMarkColours(int id) {
    if (id < 0 || id >= kQuestionMarks) return;
    // Keeps the count within the six places of the arrays, and at least 1 even when the board has
    // no colours.
    int count = std::clamp(boardTypeCount, 1, 6);
    int values[6] = {1, 1, 1, 1, 1, 1};
    fillDistinctRandomValues(values, count, count + 1);
    for (int i = 0; i < count; ++i) {
        // The drawn values count from 1 and are turned into indexes: a 3 picks startColours[2].
        // The clamp keeps the index between 0 and 5 whatever was drawn.
        int index = std::clamp(values[i], 1, 6) - 1;
        questionMarkColours[static_cast<size_t>(id)][static_cast<size_t>(i)] = startColours[static_cast<size_t>(index)];
    }
}

void BubbleLayer::showSpikesBreak(eng::Node* bubble) {
    if (!bubble) return;
    playEffect("dh_cak_chopstick_shatter");
    if (eng::Node* burst = BoardNodes::asNode(BoardNodes::particle(getSpikesPlist()))) {
        burst->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
        burst->setPosition(bubble->getPosition());
        // The burst goes on the layer and not on the bubble, because the bubble is hidden next and
        // would hide its children with it.
        addChild(burst, 100);
    }
    bubble->setVisible(false);
}

void BubbleLayer::showIceAni(eng::Node* node) {
    auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(node);
    if (!skeleton) return;
    constexpr int kIdleTag = 106;
    BoardNodes::setToSetupPose(skeleton);
    // Ends the loop started by an earlier call, so repeated calls do not stack several on one
    // skeleton.
    skeleton->stopActionByTag(kIdleTag);
    eng::Action* idle = BoardNodes::endless(eng::Sequence::create({
        eng::CallFunc::create([skeleton] { BoardNodes::setAnimation(skeleton, "idle", false); }),
        eng::DelayTime::create(8.0f),
    }));
    if (!idle) return;
    // The tag is what lets the next call find this loop and stop it.
    idle->setTag(kIdleTag);
    skeleton->runAction(idle);
}

void BubbleLayer::trackFarthestCell(int row, int column, int otherRow, int otherColumn) {
    float dr = static_cast<float>(row - otherRow), dc = static_cast<float>(column - otherColumn);
    // Only ever raises the stored distance: a cell 3 rows and 4 columns away gives 5, and a nearer
    // one afterwards leaves it at 5.
    farthestEffectDistance = std::max(farthestEffectDistance, std::sqrt(dr * dr + dc * dc));
}
