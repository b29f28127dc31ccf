// Play guides, tips guides, the cat guide and the first-use pointer: what teaches the game over
// the board, and how each of them holds the board and the buttons back.
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/LayerColor.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalizedText.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"

namespace {

constexpr int kGuideOrder = 21;
constexpr int kCatGuideOrder = 5;
// The two waits are 20 and 10 frames at 60 frames per second. kRemoveWait gives the short closing
// animations, 11 frames for the play guide and 8 for the cat guide, time to play before their
// nodes are removed.
constexpr float kHalfWait = 1.0f / 3;
constexpr float kRemoveWait = 1.0f / 6;
constexpr float kPlayGuideSeconds = 20;
constexpr float kTimedTipSeconds = 10;
constexpr float kCatGuideSeconds = 3;

namespace play {
// layout is the entry passed to getUiName, and buttonTimeline names the button's own timeline in
// the same way. The other numbers are used to find children inside the loaded layout.
constexpr int layout = 1257, panel = 1259, playerPlace = 147, buttonGroup = 365, buttonNode = 366;
constexpr int buttonTimeline = 1263, buttonLabel = 370, secondButton = 61, hand = 1267;
constexpr int pictures = 1268, picturesNew = 1269, pageText = 141, bigFrame = 1274, frame = 376;
}  // namespace play

namespace tips {
constexpr int layout = 1210, boxRoot = 482, catBox = 136, catPlace = 147, hand = 1220;
constexpr int arrows[4] = {484, 1217, 1218, 1219};
constexpr int level2Markers[2] = {1221, 1212};
constexpr int swapMarker = 1222, tip4Marker = 1223, colourMarker = 1224;
}  // namespace tips

namespace cat {
constexpr int layout = 1227, group = 1229, place = 1230, body = 1231, picture = 1178, pictureNew = 1179;
}  // namespace cat

// The play guide's pages: the level index that shows each, its text and style.
struct PlayPage {
    int levelIndex, textId, style;
};
// A row's position is the guide's kind and also the number in its page's node name, so row 3, for
// level index 7, shows guide_3. Rows cannot be reordered without renaming the pages.
constexpr PlayPage kPlayPages[5] = {{0, 133, 2}, {1, 134, 2}, {3, 440, 0}, {7, 137, 2}, {10, 138, 2}};

// Levels 0 and 3 teach the first shots: no dim, no time limit, only the buttons close.
bool isPatientLevel(int levelIndex) { return levelIndex == 0 || levelIndex == 3; }

// One pointing hand of a tip. The arrow number counts from 1, while the tipsArrows array counts
// from 0, so showTipsGuide subtracts one.
struct ArrowPlace {
    int arrow;  // 1 to 4
    float x, y, rotation;
};

// How one tip is laid out. A timed tip closes itself after kTimedTipSeconds; one that is not timed
// stays until a swap, a lantern press, a shot or another event closes it.
struct TipsKind {
    int kind;
    float boxY;
    bool timed;
    std::vector<ArrowPlace> arrows;
};

// The table is built on first use and never changes, so the pointers findTipsKind returns stay
// valid. Kinds without a row, such as 3 or 16, make showTipsGuide stop before it shows anything.
const std::vector<TipsKind>& tipsKinds() {
    static const std::vector<TipsKind> kinds = {
        {2, 110, false, {}},
        {5, 150, true, {{1, 357, 550, 180}}},
        {7, 110, false, {{1, 190, 490, 90}}},
        {8, 250, true, {{1, 535, 650, 180}}},
        {9, 110, false, {{1, 190, 310, 90}, {2, 190, 490, 90}}},
        {10, 250, true, {{1, 360, 650, 180}}},
        {11, 110, false, {{3, 540, 490, -90}}},
        {12, 160, true, {{1, 505, 600, 180}}},
        {13, 110, false, {{1, 190, 310, 90}, {2, 190, 490, 90}, {3, 540, 490, -90}}},
        {14, 110, false, {{3, 540, 310, -90}}},
        {15, 90, true, {}},
        {17, 130, false, {}},
    };
    return kinds;
}

const TipsKind* findTipsKind(int kind) {
    for (const TipsKind& k : tipsKinds()) {
        if (k.kind == kind) return &k;
    }
    return nullptr;
}

// The ids run in step with the kinds, from 158 for kind 2 to 171 for kind 15. Kind 17 lies outside
// that run and has its own id.
int tipTextId(int kind) { return kind == 17 ? 290 : kind + 156; }

// Attaches the layout's timeline to the node and holds it on frame 0, so the layout rests in its
// first pose until frames are played. Returns null for a missing node or timeline, which playOnce
// accepts.
eng::Timeline* runTimelineAtStart(eng::Node* node, int layoutEntry) {
    if (!node) return nullptr;
    eng::Timeline* timeline = createLayoutTimeline(getUiName(layoutEntry));
    if (timeline) {
        node->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    return timeline;
}

void playOnce(eng::Timeline* timeline, int from, int to) {
    if (timeline) timeline->gotoFrameAndPlay(from, to, false);
}

eng::SkeletonAnimation* guideHand() {
    eng::SkeletonAnimation* hand = LevelNodes::skeleton("thi_hardly/button_guide.skel", "thi_hardly/button_guide.atlas");
    LevelNodes::setAnimation(hand, "animation", true);
    hand->setTimeScale(1);
    return hand;
}

// One beat lasts a second, growing to 1.3 and back to 1. It never ends by itself, so whoever runs
// it must stop the node's actions.
eng::Action* pulseForever() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.3f), eng::ScaleTo::create(0.5f, 1.0f)));
}

// Hiding alone would leave endless actions running on an invisible node, so both are done
// together. A null node is accepted, which lets callers pass layout parts that were not found.
void hideAndStop(eng::Node* node) {
    if (node) {
        node->setVisible(false);
        node->stopAllActions();
    }
}

}  // namespace

// Turns a level index into a row of kPlayPages: index 3 gives kind 2, index 10 gives kind 4, and a
// level without a guide gives -1.
int PropLayer::playGuideKindFor(int levelIndex) {
    for (int kind = 0; kind < 5; ++kind) {
        if (kPlayPages[kind].levelIndex == levelIndex) return kind;
    }
    return -1;
}

// The tip shown with the level's intro, or -1 for none. It shares no level with the table in
// showLevelTipsGuide. Index 11 gets kind 17, the colour bubble tip, on the same level where
// chooseUnlockFree makes that bubble free.
int PropLayer::introTipsKindFor(int levelIndex) {
    switch (levelIndex) {
        case 2: case 5: case 8: return levelIndex;
        case 11: return 17;
        case 15: return 12;
        default: return -1;
    }
}

// --- the play guide ----------------------------------------------------------------------------

void PropLayer::showLevelPlayGuide(eng::Node* unused) {
    (void)unused;
    const int kind = playGuideKindFor(levelIndex);
    if (kind >= 0) showPlayGuide(kind);
}

void PropLayer::showPlayGuide(int kind) {
    // A root that still exists means a guide is up or playing its closing frames, so a new one is
    // refused until removePlayGuide has cleared the pointer.
    if (playGuideRoot || kind < 0 || kind >= 5) return;
    playEffect("dh_unm_ai", 1);
    playGuideRoot = createLayoutNode(getUiName(play::layout));
    if (!playGuideRoot) return;
    addChild(playGuideRoot, kGuideOrder);
    playGuideTimeline = runTimelineAtStart(playGuideRoot, play::layout);
    playGuideDim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0));
    playGuideDim->setVisible(false);
    playGuideRoot->addChild(playGuideDim, -1);

    eng::Node* panel = LevelNodes::child(playGuideRoot, play::panel);
    // The layout holds only a placeholder for the figure. It is hidden, and the skeleton is added
    // to the same panel at its position, shifted 20 to the right.
    if (eng::Node* place = LevelNodes::child(panel, play::playerPlace)) {
        place->setVisible(false);
        eng::SkeletonAnimation* player =
            LevelNodes::skeleton("thi_hardly/game_people.skel", "thi_hardly/game_people.atlas");
        LevelNodes::setAnimation(player, "normal_ani", true);
        player->setPosition(place->getPosition() + eng::Vec2(20, 0));
        player->setScale(0.9f);
        // The negative x scale mirrors the figure. It has to follow setScale, which sets both axes
        // and would undo the mirroring.
        player->setScaleX(-0.9f);
        panel->addChild(player);
    }
    eng::Node* group = LevelNodes::child(panel, play::buttonGroup);
    eng::Node* buttonNode = LevelNodes::child(group, play::buttonNode);
    if (eng::Timeline* pulse = runTimelineAtStart(buttonNode, play::buttonTimeline)) {
        pulse->gotoFrameAndPlay(0, 63, true);
    }
    // The button has the same number as the node that holds it, so the lookup starts from the
    // holder and finds the one inside.
    playGuideButton = LevelNodes::child<eng::Widget>(buttonNode, play::buttonNode);
    onWidgetTouch(playGuideButton, this, &PropLayer::onBtnPlayGuideCloseTouch);
    if (auto* label = LevelNodes::child<eng::Text>(playGuideButton, play::buttonLabel)) {
        setLocalizedText(label, 13, 0);
        const eng::Size size = label->getContentSize();
        // The smaller ratio makes the text fit a 200 by 55 box without distortion: a label of 400
        // by 50 gives min(0.5, 1.1) = 0.5. Short text is enlarged in the same way. The size test
        // avoids dividing by zero for an empty label.
        if (size.width > 0 && size.height > 0) label->setScale(std::min(200 / size.width, 55 / size.height));
    }
    auto* second = LevelNodes::child<eng::Widget>(panel, play::secondButton);
    onWidgetTouch(second, this, &PropLayer::onBtnPlayGuideCloseTouch);

    playGuideHand = LevelNodes::child(playGuideRoot, play::hand);
    if (playGuideHand) {
        playGuideHand->setVisible(false);
        eng::SkeletonAnimation* hand = guideHand();
        hand->setPosition(15, 19.5f);
        playGuideHand->addChild(hand);
    }
    // The pages are looked up inside the picture group that matches newBubble, the only one of the
    // two left visible. Searching the other group would show a page under a hidden parent.
    eng::Node* pictures = LevelNodes::child(panel, newBubble ? play::picturesNew : play::pictures);
    LevelNodes::show(LevelNodes::child(panel, play::pictures), !newBubble);
    LevelNodes::show(LevelNodes::child(panel, play::picturesNew), newBubble);
    for (int i = 0; i < 5; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "guide_%d", i);
        eng::Node* page = LevelNodes::childNamed(pictures, name);
        playGuidePages[static_cast<size_t>(i)] = page;
        playGuidePageTexts[static_cast<size_t>(i)] = LevelNodes::child<eng::Text>(page, play::pageText);
        LevelNodes::show(page, false);
    }
    sendJavaMessage(21);
    sendJavaMessage(20);

    // The dim layer is more than a shade: its actions carry the time limit and the delayed
    // removal, and its user number marks that closing has begun. It is therefore made visible even
    // on the patient levels, where its opacity stays 0.
    playGuideDim->setOpacity(0);
    playGuideDim->setVisible(true);
    if (!isPatientLevel(levelIndex)) {
        PropLayer* self = this;
        // The guide closes itself 20.2 seconds after opening: the fade takes 0.2 seconds and the
        // wait follows it.
        playGuideDim->runAction(eng::Sequence::create({eng::FadeTo::create(0.2f, 100),
                                                       eng::DelayTime::create(kPlayGuideSeconds),
                                                       eng::CallFunc::create([self] { self->closePlayGuide(); })}));
    }
    if (levelIndex == 3) sendLevelStatisticOnce(18);
    if (levelIndex == 1) sendLevelStatisticOnce(8);
    if (levelIndex == 0) sendLevelStatisticOnce(4);

    playOnce(playGuideTimeline, 0, 35);
    if (levelIndex == 3) playTimelineSegment(playGuideButton, playGuideTimeline, 40, 227, 0);
    if (levelIndex == 0) playTimelineSegment(playGuideButton, playGuideTimeline, 35, 200, 0);

    const PlayPage& page = kPlayPages[kind];
    // text ids 133, 134, 137, 138, 440
    setLocalizedText(playGuidePageTexts[static_cast<size_t>(kind)], page.textId, page.style);
    // Raised only once the guide is fully built, because closePlayGuide does nothing before that.
    playGuideShowing = true;
    LevelNodes::show(playGuidePages[static_cast<size_t>(kind)], true);
    const bool patient = isPatientLevel(levelIndex);
    LevelNodes::show(LevelNodes::child(panel, play::bigFrame), patient);
    LevelNodes::show(LevelNodes::child(panel, play::frame), !patient);
    // The patient levels use the bigger frame, so both buttons that close the guide move to fit
    // whichever frame is shown.
    if (group) group->setPosition(patient ? eng::Vec2(117.12f, -540) : eng::Vec2(-12.51f, -285));
    if (second) second->setPosition(patient ? eng::Vec2(281, 334) : eng::Vec2(274, 221));
}

void PropLayer::onBtnPlayGuideCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) return;
    playEffect("dh_sax_worse");
    // Remembers whether a guide was up before the close is asked for, so a touch without one plays
    // the sound but reports no statistic.
    const bool wasShowing = playGuideShowing;
    closePlayGuide();
    if (!wasShowing) return;
    if (levelIndex == 0) sendLevelStatisticOnce(5);
    if (levelIndex == 1) sendLevelStatisticOnce(9);
    if (levelIndex == 3) sendLevelStatisticOnce(19);
}

// The guide stays up for its close animation; a second close meanwhile (a touch, the timer
// and the back key may all ask) does nothing, so the host hears of the closing once.
void PropLayer::closePlayGuide() {
    // The number on the dim layer marks a close in progress. playGuideShowing cannot do this,
    // because it stays true until removePlayGuide runs at the end of the animation.
    if (!playGuideShowing || !playGuideDim || playGuideDim->getUserInt() == 1) return;
    playGuideDim->setUserInt(1);
    sendJavaMessage(21);
    playPopupCloseSound(this);
    playOnce(playGuideTimeline, 263, 274);
    stopNodeActions(playGuideButton);
    hideAndStop(playGuideHand);
    PropLayer* self = this;
    // This cancels the 20 second limit and any close that HideFirePanel has scheduled. It must
    // come before the new sequence is started, or it would cancel the removal too.
    playGuideDim->stopAllActions();
    playGuideDim->runAction(eng::Sequence::create({eng::DelayTime::create(kRemoveWait), eng::Hide::create(),
                                                   eng::CallFunc::create([self] { self->removePlayGuide(); })}));
}

// The root owns the timeline, buttons and pages, so every pointer into it is cleared together with
// it. The null root is also what allows the next guide to open.
void PropLayer::removePlayGuide() {
    playGuideShowing = false;
    if (playGuideRoot) playGuideRoot->removeFromParent();
    playGuideRoot = nullptr;
    playGuideTimeline = nullptr;
    playGuideDim = nullptr;
    playGuideButton = nullptr;
    playGuideHand = nullptr;
    playGuidePages.fill(nullptr);
    playGuidePageTexts.fill(nullptr);
}

// --- the tips guide ----------------------------------------------------------------------------

void PropLayer::buildTipsGuide() {
    // Unlike the play guide, this layout is built once and kept. Closing a tip only plays its
    // closing frames and hides parts, and the next kind reuses the same nodes.
    if (tipsGuideRoot) return;
    tipsGuideRoot = createLayoutNode(getUiName(tips::layout));
    if (!tipsGuideRoot) return;
    addChild(tipsGuideRoot, kGuideOrder);
    tipsGuideTimeline = runTimelineAtStart(tipsGuideRoot, tips::layout);
    LevelNodes::show(LevelNodes::child(tipsGuideRoot, tips::level2Markers[1]), false);
    tipsBoxRoot = LevelNodes::child(tipsGuideRoot, tips::boxRoot);
    if (tipsBoxRoot) tipsBoxRoot->setPositionY(0);
    tipsCatBox = LevelNodes::child(tipsBoxRoot, tips::catBox);
    if (eng::Node* place = LevelNodes::child(tipsCatBox, tips::catPlace)) {
        place->setVisible(false);
        eng::SkeletonAnimation* cat = LevelNodes::skeleton("thi_hardly/game_cat.skel", "thi_hardly/game_cat.atlas");
        LevelNodes::setAnimation(cat, "guide", true);
        cat->setScale(1.8f);
        cat->setPosition(place->getPosition() + eng::Vec2(10, 5));
        tipsCatBox->addChild(cat);
    }
    // Each arrow node is an empty holder that gets its own animated hand, so moving or turning the
    // holder moves the hand. A holder missing from the layout leaves a null entry, which the users
    // of the array check for.
    for (size_t i = 0; i < tipsArrows.size(); ++i) {
        eng::Node* arrow = LevelNodes::child(tipsGuideRoot, tips::arrows[i]);
        tipsArrows[i] = arrow;
        if (!arrow) continue;
        arrow->setVisible(false);
        eng::SkeletonAnimation* hand = guideHand();
        hand->setPosition(15, 19.5f);
        arrow->addChild(hand);
    }
    tipsHand = LevelNodes::child(tipsGuideRoot, tips::hand);
    for (size_t i = 0; i < 2; ++i) tipsLevel2Markers[i] = LevelNodes::child(tipsGuideRoot, tips::level2Markers[i]);
    tipsSwapMarker = LevelNodes::child(tipsGuideRoot, tips::swapMarker);
    tipsTip4Marker = LevelNodes::child(tipsGuideRoot, tips::tip4Marker);
    tipsColourMarker = LevelNodes::child(tipsGuideRoot, tips::colourMarker);
    for (eng::Node* n : {tipsHand, tipsLevel2Markers[0], tipsLevel2Markers[1], tipsSwapMarker, tipsTip4Marker,
                         tipsColourMarker}) {
        LevelNodes::show(n, false);
    }
    // The number in the node's name is the tip's kind, so showTipsGuide can index the array by
    // kind directly. Kinds without a text node stay null.
    for (size_t i = 0; i < tipsTexts.size(); ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "tx_tips_%d", static_cast<int>(i));
        eng::Text* text = LevelNodes::childNamed<eng::Text>(tipsCatBox, name);
        tipsTexts[i] = text;
        if (text) {
            // Lifts the text above the cat, which was added to the same box at the default order.
            text->setLocalZOrder(2);
            text->setVisible(false);
        }
    }
}

// The layout is built before the kind is checked, so an unknown kind may create the nodes but
// shows none of them. A known kind places the box, arrows, hand and markers, then shows its text,
// either for a limited time or until another method closes it.
void PropLayer::showTipsGuide(int kind) {
    const TipsKind* settings = findTipsKind(kind);
    buildTipsGuide();
    if (!settings || !tipsGuideRoot) return;
    playEffect("dh_unm_ai", 1);
    sendJavaMessage(21);
    if (levelIndex == 2) sendLevelStatisticOnce(12);
    playOnce(tipsGuideTimeline, 0, 42);
    if (levelIndex == 2) {
        playTimelineSegment(tipsCatBox, tipsGuideTimeline, 45, 235, 0);
        PropLayer* self = this;
        // The swap demonstration waits 1.75 seconds, well past the opening frames, which take 0.7
        // seconds at 60 frames per second.
        tipsBoxRoot->runAction(eng::Sequence::create(eng::DelayTime::create(1.75f),
                                                     eng::CallFunc::create([self] { self->startSwapDemo(); })));
    }
    tipsGuideShowing = true;
    tipsKindShown = kind;
    if (tipsBoxRoot) tipsBoxRoot->setPositionY(settings->boxY);
    // Only the arrows this kind lists are touched. Arrows from an earlier tip would stay visible,
    // so a caller that moves from one tip to the next hides them first, as endLanternTutorialTips
    // does.
    for (const ArrowPlace& place : settings->arrows) {
        if (eng::Node* arrow = tipsArrows[static_cast<size_t>(place.arrow - 1)]) {
            arrow->setPosition(place.x, place.y);
            arrow->setRotation(place.rotation);
            arrow->setVisible(true);
            arrow->stopAllActions();
        }
    }
    auto pointHand = [this](float x, float y, float rotation) {
        if (!tipsHand) return;
        tipsHand->setVisible(true);
        tipsHand->setRotation(rotation);
        tipsHand->setPosition(x, y);
        // The old pulse is stopped before the scale is reset, so a second call neither stacks two
        // pulses nor starts from a half-grown hand.
        tipsHand->stopAllActions();
        tipsHand->setScale(1);
        tipsHand->runAction(pulseForever());
    };
    if (kind == 2) {
        LevelNodes::show(tipsSwapMarker, true);
        // While this is set closeTipsGuide refuses to close, so the tip stays until OnSwapBubble
        // reports the player's swap.
        swapStepActive = true;
        if (levelIndex == 2) {
            for (eng::Node* marker : tipsLevel2Markers) LevelNodes::show(marker, true);
        } else {
            pointHand(553, 168, 0);
        }
    } else if (kind == 17) {
        // The bar places its buttons by what the level offers: the ring goes where the colour
        // bubble stands now.
        eng::Widget* colourButton = boosters[kColourBubble].button;
        if (tipsColourMarker && colourButton && tipsColourMarker->getParent()) {
            const eng::Size size = colourButton->getContentSize();
            // The button and the marker have different parents, so the button's centre goes
            // through world space. For a button of 100 by 80 the point converted is (50, 40) in
            // its own space.
            const eng::Vec2 middle = colourButton->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
            tipsColourMarker->setPosition(tipsColourMarker->getParent()->convertToNodeSpace(middle));
        }
        LevelNodes::show(tipsColourMarker, true);
        // This outlasts the speech box: it stays on until answerColourGuide or resetGuideSteps
        // clears it, and isTips17Showing and isTipsStepPending report it meanwhile.
        colourGuideOn = true;
        pointHand(173, 135, -150);
    }
    const size_t index = static_cast<size_t>(kind);
    eng::Text* text = index < tipsTexts.size() ? tipsTexts[index] : nullptr;
    // text ids 158, 161, 163 to 171, 290
    setLocalizedText(text, tipTextId(kind), 2);
    // Since the nodes are reused, the text of an earlier tip may still be visible. All are hidden
    // before the current one is shown.
    for (eng::Text* t : tipsTexts) LevelNodes::show(t, false);
    if (!text) return;
    if (!settings->timed) {
        text->setVisible(true);
        return;
    }
    PropLayer* self = this;
    text->stopAllActions();
    text->runAction(eng::Sequence::create({eng::Show::create(), eng::DelayTime::create(kTimedTipSeconds),
                                           eng::CallFunc::create([self] {
                                               // The close must come first. hideTipsArrows lowers
                                               // tipsGuideShowing, and closeTipsGuide does nothing
                                               // once that is false.
                                               self->closeTipsGuide();
                                               self->hideTipsArrows();
                                           })}));
}

void PropLayer::startSwapDemo() {
    if (!tipsGuideRoot || !tipsBoxRoot) return;
    // Clears any demonstration already running on the box, so two loops never swap against each
    // other.
    tipsBoxRoot->stopAllActions();
    PropLayer* self = this;
    // The demonstration swaps as a player's tap would, without counting as the player's swap,
    // and only while the cannon waits for a shot: never into a shot or what follows it.
    auto swap = [self] {
        auto* scene = dynamic_cast<GameScene*>(self->getParent());
        BubbleLayer* board = scene ? scene->bubbleLayer : nullptr;
        const auto still = [](const eng::Node* bubble) { return bubble && bubble->getNumberOfRunningActions() == 0; };
        if (board && board->canShoot && !board->shotFlying && !board->queueMoving && !board->stateTogglesRunning &&
            still(board->readyBubble) && still(board->waitBubbles[0])) {
            board->onSwapBubble();
        }
    };
    // Each round swaps twice, about a second apart, then pauses for 2.2 seconds. The second swap
    // restores the bubbles' order unless one of the two was skipped because the board was busy.
    tipsBoxRoot->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::CallFunc::create(swap), eng::DelayTime::create(61.0f / 60),
                               eng::CallFunc::create(swap), eng::DelayTime::create(2.2f)})));
}

// Level index 2's close also ends its swap demonstration and the cat box's loop.
void PropLayer::playTipsCloseFrames() {
    if (levelIndex == 2) {
        if (tipsBoxRoot) tipsBoxRoot->stopAllActions();
        stopNodeActions(tipsCatBox);
        playOnce(tipsGuideTimeline, 205, 300);
    } else {
        playOnce(tipsGuideTimeline, 242, 300);
    }
}

// Plays the closing frames but leaves tipsGuideShowing true; hideTipsArrows lowers it. Callers
// therefore use the two as a pair, in this order, and some wait between them so that the frames
// can play.
void PropLayer::closeTipsGuide() {
    if (!tipsGuideRoot || !tipsGuideShowing || swapStepActive) return;
    playTipsCloseFrames();
}

void PropLayer::hideTipsArrows() {
    if (!tipsGuideRoot || !tipsGuideShowing) return;
    tipsGuideShowing = false;
    for (eng::Node* arrow : tipsArrows) hideAndStop(arrow);
}

// The swap is what this tip waits for, so the step ends here. It plays the closing frames
// directly, which on level index 2 also stops the demonstration.
void PropLayer::OnSwapBubble() {
    if (levelIndex == 2 && !dailyChallenge) sendLevelStatisticOnce(13);
    if (!tipsGuideRoot || !swapStepActive) return;
    LevelNodes::show(tipsSwapMarker, false);
    swapStepActive = false;
    playTipsCloseFrames();
}

// Shows a level's tip once, based on a setting named after the level: index 16 reads
// bShowTipsGuide_16, which counts as on when nothing is stored, and shows kind 13. The setting is
// turned off before the tip opens. markLanternTutorials reads the same settings while the level is
// set up, so it has to run earlier.
void PropLayer::showLevelTipsGuide() {
    struct LevelTip {
        int levelIndex, kind;
    };
    static constexpr LevelTip kLevelTips[] = {{7, 7}, {9, 9}, {14, 11}, {16, 13}, {17, 14}, {60, 15}};
    for (const LevelTip& tip : kLevelTips) {
        if (tip.levelIndex != levelIndex) continue;
        const std::string key = "bShowTipsGuide_" + std::to_string(levelIndex);
        if (!getBoolSetting(key, 1)) return;
        setBoolSetting(key, false);
        if (levelIndex == 14) lanterns[kBlue].lanternTutorialCharged = true;
        showTipsGuide(tip.kind);
        return;
    }
}

// Each call moves the tip one step on. The first only prepares the hand and marker, hidden; the
// second shows them and makes the step active; the third and later ones hide them. tip4Prepared
// and tip4Shown remember the step, and nothing happens before the tips layout is built.
void PropLayer::advanceTips4Guide() {
    if (!tipsGuideRoot) return;
    if (!tip4Prepared) {
        LevelNodes::show(tipsHand, false);
        if (tipsHand) tipsHand->setPositionX(610);
        LevelNodes::show(tipsTip4Marker, false);
        // Taking the absolute value first means the marker ends up mirrored whatever sign its
        // scale had.
        if (tipsTip4Marker) tipsTip4Marker->setScaleX(-std::fabs(tipsTip4Marker->getScaleX()));
        tip4Prepared = true;
        tip4Active = false;
    } else if (!tip4Shown) {
        tip4Shown = true;
        LevelNodes::show(tipsHand, true);
        LevelNodes::show(tipsTip4Marker, true);
        tip4Active = true;
    } else {
        LevelNodes::show(tipsHand, false);
        LevelNodes::show(tipsTip4Marker, false);
        tip4Active = false;
    }
}

// Closes whatever guide is up, with a wait of a third of a second so that a tip's closing frames
// can play before its arrows go. The play guides of the patient levels are left open, since those
// teach the shot itself.
void PropLayer::HideFirePanel() {
    PropLayer* self = this;
    if (tipsGuideShowing) {
        closeTipsGuide();
        runAction(eng::Sequence::create(eng::DelayTime::create(kHalfWait),
                                        eng::CallFunc::create([self] { self->hideTipsArrows(); })));
    }
    if (playGuideShowing && !isPatientLevel(levelIndex) && playGuideDim) {
        // This runs beside the time limit already on the dim layer. Whichever fires first closes
        // the guide, and closePlayGuide then stops the other.
        playGuideDim->runAction(eng::Sequence::create(eng::DelayTime::create(kHalfWait),
                                                      eng::CallFunc::create([self] { self->closePlayGuide(); })));
    }
}

// --- the cat guide -----------------------------------------------------------------------------

void PropLayer::showCatGuideLayer() {
    // A root that still exists means the cat is showing or on its way out, so a second request is
    // ignored.
    if (catGuideRoot) return;
    catGuideRoot = createLayoutNode(getUiName(cat::layout));
    if (!catGuideRoot) return;
    playPopupOpenSound(this);
    addChild(catGuideRoot, kCatGuideOrder);
    catGuideTimeline = runTimelineAtStart(catGuideRoot, cat::layout);
    eng::Node* group = LevelNodes::child(catGuideRoot, cat::group);
    if (eng::Node* place = LevelNodes::child(group, cat::place)) {
        place->setVisible(false);
        catGuideSkeleton = LevelNodes::skeleton("thi_hardly/game_cat.skel", "thi_hardly/game_cat.atlas", 1.8f);
        catGuideSkeleton->setPosition(place->getPosition() + eng::Vec2(-10, 0));
        catGuideSkeleton->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        LevelNodes::setAnimation(catGuideSkeleton, "guide", true);
        group->addChild(catGuideSkeleton, 1000);
    }
    catGuideBody = LevelNodes::child(group, cat::body);
    LevelNodes::show(LevelNodes::child(group, cat::picture), !newBubble);
    LevelNodes::show(LevelNodes::child(group, cat::pictureNew), newBubble);
    playOnce(catGuideTimeline, 0, 38);
    playTimelineSegment(catGuideBody, catGuideTimeline, 40, 174, 0);
    PropLayer* self = this;
    // The cat guide needs no touch: after three seconds it starts its own closing.
    catGuideRoot->runAction(eng::Sequence::create(eng::DelayTime::create(kCatGuideSeconds),
                                                  eng::CallFunc::create([self] { self->hideCatGuideLayer(); })));
}

void PropLayer::hideCatGuideLayer() {
    if (!catGuideRoot) return;
    stopNodeActions(catGuideBody);
    playOnce(catGuideTimeline, 215, 223);
    playPopupCloseSound(this);
    PropLayer* self = this;
    // The root stays for a sixth of a second while the closing frames play. The members are
    // cleared before the nodes are removed, so the root is first copied to a local pointer that
    // can still reach it.
    catGuideRoot->runAction(eng::Sequence::create(eng::DelayTime::create(kRemoveWait), eng::CallFunc::create([self] {
                                                      eng::Node* root = self->catGuideRoot;
                                                      self->catGuideRoot = nullptr;
                                                      self->catGuideTimeline = nullptr;
                                                      self->catGuideBody = nullptr;
                                                      self->catGuideSkeleton = nullptr;
                                                      root->removeAllChildren();
                                                      root->removeFromParent();
                                                  })));
}

// --- the first-use pointer ---------------------------------------------------------------------

void PropLayer::showRegisterGuide() {
    // Points at the booster this level unlocks for free. The colour bubble is not among them,
    // because tip 17 introduces it. If nothing is unlocked or the button is missing,
    // firstUsePointer stays null and checkShowSearchingGuide answers false.
    if (firstUsePointer) return;
    int booster = -1;
    if (unlockFree[kUnlockFireball]) {
        booster = kFireball;
    } else if (unlockFree[kUnlockSparkling]) {
        booster = kSparklingBlast;
    } else if (unlockFree[kUnlockParrot]) {
        booster = kParrot;
    } else if (unlockFree[kUnlockDeleteFive]) {
        booster = kDeleteFive;
    }
    eng::Widget* button = booster >= 0 ? boosters[static_cast<size_t>(booster)].button : nullptr;
    if (!button) return;
    firstUsePointer = guideHand();
    firstUsePointer->setPosition(45, 155);
    LevelNodes::show(firstUseMarker, true);
    button->addChild(firstUsePointer);
    // Raises the button among its siblings, so that neighbours at the default order do not cover
    // the hand hanging from it.
    button->setLocalZOrder(1);
}

void PropLayer::removeFirstUsePointer() {
    if (firstUsePointer) {
        firstUsePointer->setVisible(false);
        firstUsePointer->removeFromParent();
        firstUsePointer = nullptr;
    }
    LevelNodes::show(firstUseMarker, false);
}

void PropLayer::answerColourGuide() {
    if (!tipsGuideRoot) return;
    // The marker's visibility tells whether the colour tip was really showing, so it must be read
    // before the marker is hidden below. Without the tip, the call leaves colourTipDone unchanged.
    if (tipsColourMarker && tipsColourMarker->isVisible()) colourTipDone = true;
    LevelNodes::show(tipsHand, false);
    LevelNodes::show(tipsColourMarker, false);
    colourGuideOn = false;
}

// --- the lantern tutorials' tips ---------------------------------------------------------------

void PropLayer::hideLanternGuideArrow(int lantern) {
    if (!tipsGuideRoot) return;
    // Arrows are matched to lanterns as the tips for indexes 9 and 16 place them: red has the
    // first, green the second, and blue at index 16 the third. Yellow always uses the third. Green
    // at index 7 and blue at index 14 match nothing here; their arrow goes when
    // endLanternTutorialTips closes the tip.
    const bool lanternLevel = levelIndex == 9 || levelIndex == 16;
    int arrow = 0;
    if (lantern == kRed && lanternLevel) arrow = 1;
    if (lantern == kGreen && lanternLevel) arrow = 2;
    if (lantern == kYellow || (lantern == kBlue && levelIndex == 16)) arrow = 3;
    if (arrow > 0) hideAndStop(tipsArrows[static_cast<size_t>(arrow - 1)]);
}

bool PropLayer::anyLanternTutorialCharged() const {
    for (const Lantern& l : lanterns) {
        if (l.lanternTutorialCharged) return true;
    }
    return false;
}

// The last tutorial charge was spent: the tip closes, and level index 9 goes on to the lantern
// shot's tip (after its red or green press; blue too, as the tutorials are written).
void PropLayer::endLanternTutorialTips(int lantern) {
    if (anyLanternTutorialCharged()) return;
    closeTipsGuide();
    hideTipsArrows();
    if (levelIndex == 9 && lantern != kYellow) showTipsGuide(10);
}

// --- what the others ask -----------------------------------------------------------------------

void PropLayer::resetGuideSteps() {
    swapStepActive = tip4Active = colourGuideOn = false;
    firstUsePointer = nullptr;
    LevelNodes::show(firstUseMarker, false);
}

bool PropLayer::checkShowSearchingGuide() const { return firstUsePointer != nullptr; }
// The first-use pointer never holds the board back.
bool PropLayer::checkToolFirstGuide() const { return false; }
bool PropLayer::isToolIntroPanelVisible() const { return toolIntroPanel && toolIntroPanel->isVisible(); }
bool PropLayer::isPlayGuideOpen() const { return playGuideShowing; }
// Leaves out the colour step, which isTipsStepPending includes; otherwise the two answer alike.
bool PropLayer::isTipsGuideAtTouchStep() const { return swapStepActive || tip4Active; }
bool PropLayer::isTipsStepPending() const { return swapStepActive || tip4Active || colourGuideOn; }
// The colour tip holds the store and the red lantern until the colour bubble is used, also
// once its speech box has closed.
bool PropLayer::isTips17Showing() const { return colourGuideOn; }
bool PropLayer::tip4StepActive() const { return tip4Active; }
bool PropLayer::colourGuideActive() const { return colourGuideOn; }
bool PropLayer::colourTipAnswered() const { return colourTipDone; }

// Returns true when the back key was used up by the guide. That includes a press during the
// closing animation, when closePlayGuide itself does nothing.
bool PropLayer::closePlayGuideForBack() {
    if (!playGuideShowing) return false;
    closePlayGuide();
    return true;
}

bool PropLayer::closeTipsGuideForBack() {
    if (!tipsGuideRoot || !tipsGuideShowing) return false;
    // While the swap step is active the tip stays open, yet the method still returns true, so the
    // back key is used up without closing anything.
    if (tipsHand && !swapStepActive) {
        closeTipsGuide();
        hideTipsArrows();
    }
    return true;
}

void PropLayer::closeGuidesForSettings() { HideFirePanel(); }
