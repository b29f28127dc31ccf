// The cannon queue: the bubble in the cannon, the two waiting ones, where their colours come
// from, the advance after a shot and the player's swap.
#include <cstdlib>

#include "engine/core/actions/BezierBy.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardPictures.h"
#include "game/board/BoardRandom.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/board/ShotConstants.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"

using namespace ShotConstants;

namespace {
// A path of three legs takes 3 x 1/15 = 0.2 s, the time advanceQueue() gives the scaling of the
// same bubble. Change both together.
constexpr float kAdvanceLeg = 1.0f / 15;
// Three legs take 3 x 1/12 = 0.25 s, which is kSwapSeconds, so path, scaling and the release of
// queueMoving end together.
constexpr float kSwapLeg = 1.0f / 12;
constexpr float kSwapSeconds = 0.25f;

// Zero-based colour codes of the level header and the help file.
BubbleType colourFromZeroBasedCode(int code) {
    // Kinds lie one above their codes: 0 gives 1, 69 gives 70. The result 0 means "no such
    // colour", and the callers put their own fallback in its place.
    switch (code) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        case 69: return 70;
        case 70: return 71;
        default: return 0;
    }
}

// leg is the time of one stretch, not of the whole path, which lasts three times as long.
eng::FiniteTimeAction* path3(const eng::Vec2& a, const eng::Vec2& b, const eng::Vec2& c, float leg) {
    return eng::Sequence::create({eng::MoveTo::create(leg, a), eng::MoveTo::create(leg, b), eng::MoveTo::create(leg, c)});
}

// The kind changes even when the frame is not loaded; the bubble then keeps its former picture.
void showColourBubble(Bubble* bubble) {
    if (!bubble) return;
    bubble->setType(BubbleKinds::kColourBubble);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    if (frames->hasSpriteFrame(colourBubbleFrame)) bubble->setSpriteFrame(frames->getSpriteFrameByName(colourBubbleFrame));
}
}  // namespace

// Null when the layer has no parent or the parent is no BoardSceneHost, so callers test the result
// before using it.
BoardSceneHost* BubbleLayer::sceneHost() const { return dynamic_cast<BoardSceneHost*>(getParent()); }

void BubbleLayer::addDarkOverlay(Bubble* bubble) {
    // The tag makes a second call harmless: a bubble that already carries an overlay gets no
    // other. The new overlay starts hidden.
    if (!bubble || bubble->getChildByTag(kOverlayTag)) return;
    eng::Sprite* overlay = addPicture(bubble, "bubble_black.png", {30, 30}, 99, kOverlayTag);
    overlay->setVisible(false);
}

BubbleType BubbleLayer::getInitWaitShotPaoHeapType() {
    if (shotIndex - 1 < 0 || shotIndex - 1 > 489) shotIndex = 1;
    int row = playCounter - 1;
    if (row < 0 || row > 189) {
        playCounter = 1;
        row = 0;
    }
    auto randomBoardColour = [this] {
        if (boardTypeCount < 1) return BubbleType{1};
        return startColours[std::rand() % boardTypeCount];
    };
    // Column 0 of the attempt's row decides how secondCannonColour is read. When it is non-zero
    // the value is already a kind, when zero it is a zero-based code. So 2 stays 2 in the first
    // case and becomes 3 in the second. In both, -1 asks for a random start colour and an unknown
    // value ends as 1.
    if (shotColourTable[row][0] != 0) {
        BubbleType code = secondCannonColour;
        if (code == 2 || code == 3 || code == 4 || code == 70 || code == 71) return code;
        return code == -1 ? randomBoardColour() : 1;
    }
    if (secondCannonColour == -1) return randomBoardColour();
    BubbleType colour = colourFromZeroBasedCode(secondCannonColour);
    return colour != 0 ? colour : 1;
}

void BubbleLayer::getInitWaitShotPaoHeapType2(int which) {
    // Called for its range checks on playCounter and shotIndex, which index the table below; the
    // returned kind is not used.
    getInitWaitShotPaoHeapType();
    if (which != 1 || playCounter < 1 || playCounter > kAttempts) return;
    int32_t& entry = shotColourTable[playCounter - 1][shotIndex];
    // An empty entry is filled once and then kept, so a later read of the same row and index gives
    // the same colour. The fallback colour 1 keeps the modulo from dividing by zero.
    if (entry == 0) {
        if (boardTypeCount < 1) {
            boardTypeCount = 1;
            startColours[0] = 1;
        }
        entry = startColours[std::rand() % boardTypeCount];
    }
    shotIndex += 1;
}

void BubbleLayer::initWaitBubbles() {
    // Brings shotIndex and playCounter into range before the loop. When secondCannonColour is -1
    // and there are start colours, the call also takes a number from std::rand(), so dropping it
    // would shift the colours drawn later.
    getInitWaitShotPaoHeapType();
    for (int which = 0; which < 2; ++which) {
        BubbleType kind = getInitWaitShotPaoHeapType();
        // The first waiting bubble keeps the kind from secondCannonColour. The second takes its
        // kind from the shot table and moves shotIndex on, so randomPaoPao() continues with the
        // following entry.
        if (which == 1 && playCounter >= 1 && playCounter <= kAttempts) {
            int32_t& entry = shotColourTable[playCounter - 1][shotIndex];
            if (entry == 0) {
                if (boardTypeCount < 1) {
                    boardTypeCount = 1;
                    startColours[0] = 1;
                }
                entry = startColours[std::rand() % boardTypeCount];
            }
            kind = entry;
            shotIndex += 1;
        }
        Bubble* bubble = Bubble::initWithType(kind);
        bubble->setPosition(which == 0 ? kFirstWaiting : kSecondWaiting);
        bubble->setScale(kFirstWaitingScale);
        if (which == 1) bubble->setScale(kSecondWaitingScale);
        // Both bubbles start hidden; showQueueBubbles() or refreshQueueVisibility() brings them
        // into view later.
        bubble->setVisible(false);
        addChild(bubble, 2);
        addDarkOverlay(bubble);
        waitBubbles[which] = bubble;
        waitBubbleTypes[which] = kind;
    }
}

void BubbleLayer::initWheelPaoPao() {
    BubbleType kind = 0;
    // The range test on playCounter comes first because it guards the table access behind it.
    bool recorded = playCounter - 1 >= 0 && playCounter - 1 < kAttempts && shotColourTable[playCounter - 1][0] != 0;
    auto randomBoardColour = [this] {
        if (boardTypeCount < 1) return BubbleType{1};
        return startColours[std::rand() % boardTypeCount];
    };
    // As with the waiting bubble, a marked row means firstCannonColour is a kind already,
    // otherwise a zero-based code: 3 then becomes 4. A value that yields no usable colour is
    // replaced by a random start colour.
    if (recorded) {
        kind = BubbleKinds::isPlainColour(firstCannonColour) ? firstCannonColour : randomBoardColour();
    } else {
        kind = colourFromZeroBasedCode(firstCannonColour);
        if (kind == 0) kind = randomBoardColour();
    }
    // restartInScene() sets one of these two flags before it rebuilds, so a restart makes no
    // second set of aim dots.
    if (!rebuildForReplay && !rebuildForNextLevel) createAimDots(kind);
    readyBubble = Bubble::initWithType(kind);
    readyBubble->setVisible(false);
    readyBubble->setPosition(kCannon);
    addChild(readyBubble, 2);
    addDarkOverlay(readyBubble);
}

Bubble* BubbleLayer::randomPaoPao() {
    BoardRandom::reseedFromTimeOfDay();
    // collectBoardColors() writes just the places it needs, so old colours must be wiped first. It
    // leaves at least one colour in the list, which keeps the modulo below from dividing by zero.
    startColours.fill(0);
    collectBoardColors(startColours.data());
    BubbleType c = startColours[std::rand() % boardTypeCount];
    if (shotIndex - 1 < 0 || shotIndex - 1 > 489) shotIndex = 1;
    int row = playCounter - 1;
    if (row < 0 || row > 189) {
        playCounter = 1;
        row = 0;
    }
    int32_t& entry = shotColourTable[row][shotIndex];
    // The table has priority: the random colour is used, and stored, only where the entry is still
    // 0.
    if (entry == 0) entry = c;
    c = entry;
    shotIndex += 1;
    // With one colour left, the new bubble and the one in the cannon both take it, whatever the
    // table says; the table entry itself stays. An empty board counts as this case too, because
    // the collector then reports the single colour 2.
    if (boardTypeCount == 1) {
        c = startColours[0];
        setReadyBubbleType(c);
    }
    return Bubble::initWithType(c);
}

// The kind with its picture.
static void giveKind(Bubble* bubble, BubbleType kind) {
    // The kind is set in any case, the picture only when the kind has a frame name and that frame
    // is loaded.
    bubble->setType(kind);
    std::string name = Bubble::getFrameNameByType(kind);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    if (!name.empty() && frames->hasSpriteFrame(name)) bubble->setSpriteFrame(frames->getSpriteFrameByName(name));
}

void BubbleLayer::setReadyBubbleType(BubbleType kind) {
    if (readyBubble) giveKind(readyBubble, kind);
}

// Starts the move after a shot: the first waiting bubble becomes readyBubble at once, while
// waitBubbles[0] still points to it until finishQueueAdvance() shifts the slots. With no waiting
// bubble the shot is still counted, but nothing moves.
void BubbleLayer::advanceQueue() {
    remainingBubbleCount -= 1;
    readyBubble = waitBubbles[0];
    if (!readyBubble) return;
    if (colourBubbleEveryShot) showColourBubble(readyBubble);
    // Blocks canSwap() during the flight. The call-back clears it before finishing the advance.
    queueMoving = true;
    readyBubble->runAction(eng::Spawn::create({
        eng::Sequence::create({path3({425.23f, 254.79f}, {414.01f, 305.75f}, kCannon, kAdvanceLeg),
                               eng::CallFunc::create([this] {
                                   queueMoving = false;
                                   finishQueueAdvance();
                               })}),
        eng::ScaleTo::create(0.2f, 1.0f),
    }));
    // The second waiting bubble is animated only with the super swap on. Its path takes 3 x 0.06 =
    // 0.18 s, so it has arrived before the 0.2 s path of the cannon bubble ends and the slots
    // shift.
    if (superSwapOn && waitBubbles[1]) {
        waitBubbles[1]->runAction(eng::Spawn::create({
            path3({318.75f, 212.77f}, {359.64f, 199}, kFirstWaiting, 0.06f),
            eng::ScaleTo::create(0.2f, kFirstWaitingScale),
        }));
    }
    updateLine(readyBubble->getType(), true);
}

void BubbleLayer::finishQueueAdvance() {
    if (readyBubble) updateLine(readyBubble->getType(), false);
    // Slot 0 must take over slot 1 before slot 1 gets the new bubble, or the waiting one would be
    // lost from the queue.
    waitBubbles[0] = waitBubbles[1];
    if (listener) listener->onRemainingBubblesChanged(remainingBubbleCount, levelWon);
    // The tests use equality, so the panel and the hint come as the count passes that number and
    // not after each later shot.
    if (remainingBubbleCount == 5) notifyShowMovesPanel();
    int hintAt = getIntSetting("versions", 1) < 4 ? 10 : 5;
    if (remainingBubbleCount == hintAt) {
        if (BoardSceneHost* host = sceneHost()) host->showAddShotsHint();
    }
    // May also recolour readyBubble when a single colour is left, so it has to run after the
    // cannon bubble has been set.
    waitBubbles[1] = randomPaoPao();
    addChild(waitBubbles[1], 2);
    addDarkOverlay(waitBubbles[1]);
    // Sets exact place and scale. Without the super swap this is what moves the bubble from the
    // second place to the first, as no action did so.
    placeWaitingBubble(waitBubbles[0], 0);
    placeWaitingBubble(waitBubbles[1], 1);
    refreshQueueVisibility();
    for (int i = 0; i < 2; ++i) waitBubbleTypes[i] = waitBubbles[i] ? waitBubbles[i]->getType() : 0;
    // Comes after waitBubbleTypes is filled, so the array keeps the bubble's own colour under the
    // colour-bubble look.
    if (colourBubbleEveryShot) showColourBubble(waitBubbles[0]);
}

void BubbleLayer::placeWaitingBubble(Bubble* bubble, int which) {
    if (!bubble) return;
    bubble->setPosition(which == 0 ? kFirstWaiting : kSecondWaiting);
    bubble->setScale(which == 0 ? kFirstWaitingScale : kSecondWaitingScale);
}

void BubbleLayer::refreshQueueVisibility() {
    Bubble* first = waitBubbles[0];
    Bubble* second = waitBubbles[1];
    int shots = remainingBubbleCount;
    // Without the super swap the second bubble never shows, and the first goes when the last shot
    // is in the cannon. With it, 3 shots show both waiting bubbles and 2 shots just the first.
    if (!superSwapOn) {
        if (second) second->setVisible(false);
        if (first) first->setVisible(shots > 1);
    } else {
        if (first) first->setVisible(shots > 0);
        if (second) second->setVisible(shots > 2);
    }
}

bool BubbleLayer::canSwap() const {
    // The HUD and the scene call the swap directly, so it guards itself: a swap while a shot
    // flies or the queue moves would fire or place the wrong bubble.
    if (remainingBubbleCount <= 1 || isBoosterArmed()) return false;
    // queueMoving covers both the advance after a shot and an earlier swap, so a quick second tap
    // is refused until the bubbles have arrived.
    if (shotFlying || leftShotFlying || rightShotFlying || queueMoving) return false;
    return readyBubble && waitBubbles[0] && !levelWon;
}

void BubbleLayer::onSwapBubble() {
    if (!canSwap()) return;
    playEffect("dh_hap_nondependent");
    // Three bubbles turn only if there are shots for all of them. With 2 left, even the super swap
    // exchanges just the cannon bubble and the first waiting one.
    if (superSwapOn && remainingBubbleCount >= 3 && waitBubbles[1]) {
        swapThree();
    } else {
        swapTwo();
    }
    // The moving bubbles must reach their places before the next shot leaves from the cannon.
    queueMoving = true;
    // Read after the swap and captured by value: the delayed call-back works with the state of
    // this moment.
    bool lantern = isLanternLoaded();
    // Runs on the layer itself, so stopPendingSequences() can cancel it; that method then clears
    // queueMoving in its place.
    runAction(eng::Sequence::create({eng::DelayTime::create(kSwapSeconds), eng::CallFunc::create([this, lantern] {
                                         queueMoving = false;
                                         if (lantern) addLanternToolAni();
                                     })}));
    if (BoardSceneHost* host = sceneHost()) host->setPeopleState(9);
    // With a lantern loaded, the ready bubble's type is the lantern, so the line takes the
    // set-aside colour instead.
    updateLine(lantern ? savedReadyType : readyBubble->getType(), false);
}

// With a lantern loaded the lantern stays in the cannon: the bubble that leaves takes the
// colour set aside, the one that arrives becomes the lantern and gets the marks.
void BubbleLayer::swapLantern(Bubble* leaving, Bubble* arriving, BubbleType leavingColour) {
    // Has to be read first, because giveKind() below overwrites the kind of the leaving bubble.
    BubbleType lantern = leaving->getType();
    carryLanternMarksTo(arriving);
    giveKind(leaving, leavingColour);
    giveKind(arriving, lantern);
    savedReadyBubble = arriving;
}

void BubbleLayer::swapTwo() {
    Bubble* cannon = readyBubble;
    Bubble* waiting = waitBubbles[0];
    bool lantern = isLanternLoaded();
    // Running actions are stopped and the bubbles put on their exact places, so the flights don't
    // start from halfway or compete with older moves.
    cannon->stopAllActions();
    waiting->stopAllActions();
    cannon->setPosition(kCannon);
    cannon->setRotation(0);
    eng::FiniteTimeAction* flight = eng::BezierTo::create(kSwapSeconds, {{295, 265}, {315, 229}, kFirstWaiting});
    if (lantern) cannon->runAction(flight);
    else cannon->runAction(eng::Spawn::create({flight, eng::ScaleTo::create(kSwapSeconds, kFirstWaitingScale)}));
    waiting->setPosition(kFirstWaiting);
    waiting->setRotation(0);
    waiting->runAction(eng::Spawn::create({
        path3({425.23f, 254.79f}, {414.01f, 305.75f}, kCannon, kSwapLeg),
        eng::ScaleTo::create(kSwapSeconds, 1.0f),
    }));
    // Example: the lantern hides colour 2 and a 4 is waiting. savedReadyType becomes 4, the
    // leaving bubble turns into a plain 2, and the arriving one becomes the lantern.
    if (lantern) {
        BubbleType setAside = savedReadyType;
        savedReadyType = waitBubbleTypes[0];
        waitBubbleTypes[0] = setAside;
        swapLantern(cannon, waiting, setAside);
    }
    // The slots change hands right away, though the bubbles are still flying. The actions belong
    // to the bubbles, not to the slots, so this does not disturb them.
    readyBubble = waiting;
    waitBubbles[0] = cannon;
    waitBubbleTypes[0] = cannon->getType();
    if (colourBubbleEveryShot) {
        showColourBubble(readyBubble);
        showColourBubble(waitBubbles[0]);
        showColorBubbleEffect();
    }
}

// Turns the queue by one place: first to cannon, second to first, cannon to second. All three
// bubbles must exist; canSwap() and the test in onSwapBubble() see to that.
void BubbleLayer::swapThree() {
    Bubble* cannon = readyBubble;
    Bubble* first = waitBubbles[0];
    Bubble* second = waitBubbles[1];
    for (Bubble* b : {cannon, first, second}) b->stopAllActions();
    cannon->runAction(eng::Spawn::create({
        path3({318.58f, 318.86f}, {295, 284}, kSecondWaiting, kSwapLeg),
        eng::ScaleTo::create(kSwapSeconds, kSecondWaitingScale),
    }));
    second->setPosition(kSecondWaiting);
    second->runAction(eng::Spawn::create({
        path3({318.75f, 212.77f}, {359.64f, 199}, kFirstWaiting, kSwapLeg),
        eng::ScaleTo::create(kSwapSeconds, kFirstWaitingScale),
    }));
    first->setPosition(kFirstWaiting);
    first->setRotation(0);
    first->runAction(eng::Spawn::create({
        path3({425.23f, 254.79f}, {414.01f, 305.75f}, kCannon, kSwapLeg),
        eng::ScaleTo::create(kSwapSeconds, 1.0f),
    }));
    // Example: colour 1 is set aside, 3 and 4 are waiting. Afterwards 3 is set aside, the waiting
    // types are 4 and 1, and the lantern sits in the cannon.
    if (isLanternLoaded()) {
        BubbleType setAside = savedReadyType;
        savedReadyType = waitBubbleTypes[0];
        waitBubbleTypes[0] = waitBubbleTypes[1];
        waitBubbleTypes[1] = setAside;
        swapLantern(cannon, first, setAside);
    }
    readyBubble = first;
    waitBubbles[0] = second;
    waitBubbles[1] = cannon;
    waitBubbleTypes[0] = second->getType();
    waitBubbleTypes[1] = cannon->getType();
}

void BubbleLayer::onBtnSuperSwap() {
    superSwapOn = true;
    // With 1 or 2 shots left the visibility stays as it is.
    if (remainingBubbleCount >= 3) {
        for (Bubble* bubble : waitBubbles) {
            if (bubble) bubble->setVisible(true);
        }
    } else if (remainingBubbleCount == 0 && waitBubbles[0]) {
        waitBubbles[0]->setVisible(false);
    }
}

void BubbleLayer::changeCannonColors() {
    if (levelWon || isBoosterArmed()) return;
    startColours.fill(0);
    // Also refreshes boardColourSeen, which the loop below relies on.
    collectBoardColors(startColours.data());
    for (Bubble* bubble : {waitBubbles[0], waitBubbles[1], readyBubble}) {
        // A colour bubble or a loaded lantern is the player's booster, not a colour to refresh.
        if (!bubble || (bubble->getType() >= BubbleKinds::kColourBubble && bubble->getType() <= 109)) continue;
        bool onBoard = false;
        // A bubble keeps its colour as long as that colour is still on the board. If the board
        // holds just 1 and 2, a queued 3 is replaced and a queued 2 stays.
        for (int i = 0; i < 6; ++i) onBoard = onBoard || (bubble->getType() == BubbleKinds::kPlainColours[i] && boardColourSeen[i]);
        if (onBoard) continue;
        BubbleType colour = startColours[std::rand() % boardTypeCount];
        if (colour == 0) continue;
        bubble->setType(colour);
        changeBubble(bubble, colour);
    }
    // Copied again because the loop may have changed the kinds of the waiting bubbles.
    for (int i = 0; i < 2; ++i) waitBubbleTypes[i] = waitBubbles[i] ? waitBubbles[i]->getType() : 0;
    if (colourBubbleEveryShot) {
        showColourBubble(readyBubble);
        showColorBubbleEffect();
    }
    if (readyBubble) updateLine(readyBubble->getType(), false);
}

void BubbleLayer::showQueueBubbles() {
    for (Bubble* bubble : waitBubbles) {
        if (bubble) bubble->setVisible(true);
    }
    if (!superSwapOn && waitBubbles[1]) waitBubbles[1]->setVisible(false);
    if (readyBubble) updateLine(readyBubble->getType(), true);
}

// Hides the bubbles without dropping the pointers: resumeAfterContinue() shows them again, and
// spendBonusShot() still uses the cannon bubble.
void BubbleLayer::hideShooterBubbles() {
    for (Bubble* bubble : {waitBubbles[0], waitBubbles[1], readyBubble}) {
        if (bubble) bubble->setVisible(false);
    }
}

// Sends the cannon bubble to its grid cell. Cell and flag are set before the move; readyAction()
// follows when the move is over. The delay and the bubble passed in have no effect.
void BubbleLayer::runReady(int row, int column, bool flag, float delay, Bubble* bubble) {
    (void)delay;
    (void)bubble;
    if (!readyBubble) return;
    readyBubble->setRowCol(eng::Vec2(static_cast<float>(row), static_cast<float>(column)));
    readyBubble->setFlag(flag);
    readyBubble->runAction(eng::Sequence::create({eng::MoveTo::create(kSnapSeconds, getPointByRowCol(row, column)),
                                                  eng::CallFunc::create([this] { readyAction(); })}));
}

// Lists the plain colours on the board in the order they are first met, each once: 3, 1, 3 gives
// {3, 1} and a count of 2. The caller supplies six places and clears them, as places past the
// count are not written.
void BubbleLayer::collectBoardColors(BubbleType list[6]) {
    boardTypeCount = 0;
    boardColourSeen.fill(false);
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Bubble* bubble = board[row][column];
            if (!bubble) continue;
            for (int i = 0; i < 6; ++i) {
                if (bubble->getType() == BubbleKinds::kPlainColours[i] && !boardColourSeen[i]) {
                    boardColourSeen[i] = true;
                    list[boardTypeCount++] = bubble->getType();
                }
            }
        }
    }
    // Guarantees a count of at least 1 for callers that use it as a modulus. boardColourSeen stays
    // all false in this case.
    if (boardTypeCount == 0) {
        list[0] = 2;
        boardTypeCount = 1;
    }
}
