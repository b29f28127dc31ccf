// Set-up of the panels that open over the board: the out-of-moves panel, the status banner
// and the gift box. What they do when open lives with their own topics.
#include <cstdlib>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/EventListener.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/RefPtr.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/NumberFormat.h"
#include "game/common/Settings.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"

namespace {

// Looks up the nodes of three panels under hudRoot, stores them in PropLayer's fields and connects
// their buttons to touch handlers. The out-of-moves panel is the longest path: its set-up finds
// the panel and its groups, then calls four helpers that start from those stored pointers, so the
// lookups have to come first. The status banner and the gift box depend on hudRoot alone. Layout
// timelines start through the helper here, which returns null when the node or the timeline is
// missing and otherwise leaves the timeline paused on frame 0.
eng::Timeline* runLayoutTimeline(eng::Node* node, int layoutEntry) {
    if (!node) {
        return nullptr;
    }
    eng::Timeline* timeline = createLayoutTimeline(getUiName(layoutEntry));
    if (timeline) {
        node->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    return timeline;
}

// Accepts a null timeline because runLayoutTimeline returns null when its node or layout is
// missing, so callers can chain the two without a check.
void loopFrames(eng::Timeline* timeline, int from, int to) {
    if (timeline) {
        timeline->gotoFrameAndPlay(from, to, true);
    }
}

// A missing placeholder gives a default vector, so callers can add their offsets without a null
// check of their own.
eng::Vec2 positionOf(eng::Node* node) { return node ? node->getPosition() : eng::Vec2(); }

}  // namespace

// Builds the panel in its closed state. hudRoot must be set before the call, and the order of the
// lookups matters, since each deeper one starts from a node found earlier.
void PropLayer::setUpOutOfMovesPanel() {
    outOfMovesPanel = LevelNodes::child(hudRoot, 1130);
    LevelNodes::show(outOfMovesPanel, false);
    outOfMovesTimeline = runLayoutTimeline(outOfMovesPanel, 1131);
    // The colour is fully opaque black, but the layer starts both invisible and at opacity 0, so
    // showing it takes a change to both.
    outOfMovesDim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255));
    outOfMovesDim->setVisible(false);
    outOfMovesDim->setOpacity(0);
    outOfMovesTouchBlocker = eng::EventListenerTouchOneByOne::create();
    outOfMovesTouchBlocker->setSwallowTouches(false);
    outOfMovesTouchBlocker->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    // The listener takes its priority from the place of outOfMovesDim in the scene graph, so the
    // dim layer must exist before this call.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        outOfMovesTouchBlocker.get(), outOfMovesDim);
    if (outOfMovesPanel) {
        // Order -1 draws the dim layer behind the panel's children of order 0 and above.
        outOfMovesPanel->addChild(outOfMovesDim, -1);
    }
    outOfMovesMain = LevelNodes::child(outOfMovesPanel, 1132);
    outOfMovesCatGroup = LevelNodes::child(outOfMovesPanel, 482);
    eng::Node* coins = LevelNodes::child(outOfMovesMain, 79);
    outOfMovesCoinButton = LevelNodes::child<eng::Widget>(coins, 25);
    onWidgetTouch(outOfMovesCoinButton, this, &PropLayer::onBtnStoreTouch);
    outOfMovesCoinsText = LevelNodes::child<eng::Text>(coins, 27);
    eng::Node* catBox = LevelNodes::child(outOfMovesCatGroup, 136);
    eng::Node* catPlace = LevelNodes::child(catBox, 147);
    // The placeholder from the layout marks where the skeleton goes: it is hidden, and its
    // position plus (10, 0) becomes the cat's.
    LevelNodes::show(catPlace, false);
    if (eng::Node* hint = LevelNodes::child(catBox, 1039)) {
        hint->setLocalZOrder(2);
    }
    outOfMovesCat = LevelNodes::skeleton("thi_hardly/game_cat.skel", "thi_hardly/game_cat.atlas");
    LevelNodes::setAnimation(outOfMovesCat, "fear2", true);
    outOfMovesCat->setScale(1.5f);
    outOfMovesCat->setPosition(positionOf(catPlace) + eng::Vec2(10, 0));
    if (catBox) {
        // Order 10 keeps the cat above the hint, which was raised to 2.
        catBox->addChild(outOfMovesCat, 10);
    }
    // These helpers read outOfMovesPanel, outOfMovesMain and outOfMovesCatGroup, so they must stay
    // below the lines that store them.
    takeOutOfMovesButtons();
    takeOutOfMovesBadges();
    chooseAddBubbleOffer();
    setUpCountdownRing();
}

// Both close buttons share one handler, so a touch on either takes the same path.
void PropLayer::takeOutOfMovesButtons() {
    offlineCloseButton = LevelNodes::child<eng::Widget>(outOfMovesPanel, 1141);
    closeButton = LevelNodes::child<eng::Widget>(outOfMovesPanel, 1142);
    onWidgetTouch(offlineCloseButton, this, &PropLayer::onBtnOutOfMovesCloseTouch);
    onWidgetTouch(closeButton, this, &PropLayer::onBtnOutOfMovesCloseTouch);
    wheelGroup = LevelNodes::child(outOfMovesPanel, 1143);
    wheelButton = LevelNodes::child<eng::Widget>(wheelGroup, 1144);
    onWidgetTouch(wheelButton, this, &PropLayer::onBtnTurntableTouch);
    freeSpinBadge = LevelNodes::child(outOfMovesPanel, 1146);
    freeSpinTime = LevelNodes::child<eng::Text>(freeSpinBadge, 1147);
    playOnGroup = LevelNodes::child(outOfMovesPanel, 1149);
    playOnLoop = LevelNodes::child(playOnGroup, 1150);
    playOnLoopTimeline = runLayoutTimeline(playOnLoop, 1151);
    loopFrames(playOnLoopTimeline, 0, 70);
    // The button has the same entry number, 1150, as the loop node that holds it, so the parent
    // passed in is what tells the two lookups apart.
    playOnButton = LevelNodes::child<eng::Widget>(playOnLoop, 1150);
    if (playOnButton) {
        // This button and the video button share onBtnPlayOnTouch; tags 1 and 2 give the two
        // senders different values.
        playOnButton->setTag(1);
    }
    onWidgetTouch(playOnButton, this, &PropLayer::onBtnPlayOnTouch);
}

void PropLayer::takeOutOfMovesBadges() {
    eng::Node* tierGroup = LevelNodes::child(outOfMovesMain, 1157);
    LevelNodes::show(tierGroup, false);
    if (newBubble) {
        LevelNodes::show(LevelNodes::child(outOfMovesMain, 1156), false);
    }
    LevelNodes::show(tierGroup, true);
    // Badges use consecutive entry numbers, so index 2 is entry 1161. A further badge needs a
    // larger kTierBadges and the next number in the layout.
    for (int i = 0; i < kTierBadges; ++i) {
        tierBadges[static_cast<size_t>(i)] = LevelNodes::child(tierGroup, 1159 + i);
    }
    // The first badge reads "+10" when versions is 3 and "+5" when it is 4 or more.
    setLabelText(LevelNodes::child<eng::Text>(tierBadges[0], 1018), formatInt("+%d", versions < 4 ? 10 : 5));
    LevelNodes::show(LevelNodes::childNamed(outOfMovesMain, "mask"), false);
    videoPlayOnGroup = LevelNodes::child(outOfMovesPanel, 1173);
    videoPlayOnTimeline = runLayoutTimeline(videoPlayOnGroup, 1174);
    loopFrames(videoPlayOnTimeline, 0, 70);
    videoPlayOnButton = LevelNodes::child<eng::Widget>(videoPlayOnGroup, 1173);
    if (videoPlayOnButton) {
        videoPlayOnButton->setTag(2);
    }
    onWidgetTouch(videoPlayOnButton, this, &PropLayer::onBtnPlayOnTouch);
    eng::Node* videoPlace = LevelNodes::child(videoPlayOnButton, 404);
    LevelNodes::show(videoPlace, false);
    videoPlayOnSkeleton = LevelNodes::skeleton("thi_hardly/ADvideo.skel", "thi_hardly/ADvideo.atlas");
    videoPlayOnSkeleton->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The skeleton is added to the button under which the placeholder was looked up, so the
    // placeholder's position is used directly, shifted by (-3, -13).
    videoPlayOnSkeleton->setPosition(positionOf(videoPlace) + eng::Vec2(-3, -13));
    if (videoPlayOnButton) {
        videoPlayOnButton->addChild(videoPlayOnSkeleton);
    }
    LevelNodes::setAnimation(videoPlayOnSkeleton, "animation", true);
    videoPlayOnSkeleton->setScale(1.1f);
    // newBubble decides between two nodes of the video button: 1178 shows without it, 1179 with
    // it.
    LevelNodes::show(LevelNodes::child(videoPlayOnButton, 1178), !newBubble);
    LevelNodes::show(LevelNodes::child(videoPlayOnButton, 1179), newBubble);
}

// Half of the players (chosen once) see the other add-bubbles offer.
void PropLayer::chooseAddBubbleOffer() {
    // Below version 6 nothing is drawn and the flag stays unset, so a later set-up with versions
    // at 6 or more can still make the draw.
    if (versions >= 6 && !getBoolSetting("bFirstUseAddBubbleType", 0)) {
        setBoolSetting("bFirstUseAddBubbleType", true);
        // Scales the draw to 0 or 1. With a RAND_MAX of 2147483647, a draw of 1073741823 gives 0
        // and 1073741824 gives 1.
        int k = static_cast<int>(2.0 * std::rand() / 2147483648.0);
        setIntSetting("useAddBubbleType", k);
        // The statistics names count from 1 while the stored value counts from 0, so k = 0 is
        // reported as useAddBubbleType_1.
        sendStatistics(k == 0 ? "useAddBubbleType_1" : "useAddBubbleType_2");
    }
    LevelNodes::show(outOfMovesMain, true);
    if (outOfMovesCatGroup) {
        outOfMovesCatGroup->setPositionY(0);
    }
}

// Leaves the ring hidden and its bar empty. countdownBar is null when the timer cannot be created,
// so code that uses it later has to allow for that.
void PropLayer::setUpCountdownRing() {
    countdownRing = LevelNodes::child(outOfMovesPanel, 1180);
    LevelNodes::show(countdownRing, false);
    eng::Node* place = LevelNodes::child(countdownRing, 1181);
    LevelNodes::show(place, false);
    countdownBar = eng::ProgressTimer::create(LevelNodes::spriteFromFile("praise/that/part_germans.png"));
    if (!countdownBar) {
        return;
    }
    countdownBar->setType(eng::ProgressTimer::Type::RADIAL);
    countdownBar->setPercentage(0);
    countdownBar->setPosition(positionOf(place) + eng::Vec2(0, 1));
    if (countdownRing) {
        countdownRing->addChild(countdownBar, 1);
    }
}

// The groups are looked up under statusPanel, so that lookup comes before them, while the touch
// panel and the button come straight from the banner. No touch handler is attached here.
void PropLayer::setUpStatusBanner() {
    statusBanner = LevelNodes::child(hudRoot, 1182);
    statusTimeline = runLayoutTimeline(statusBanner, 1183);
    statusTouchPanel = LevelNodes::child<eng::Widget>(statusBanner, 105);
    statusPanel = LevelNodes::childNamed<eng::Widget>(LevelNodes::child(statusBanner, 58), "panel");
    if (statusPanel) {
        statusPanel->setContentSize(eng::Size(720, 312));
    }
    readyGoCatGroup = LevelNodes::child(statusPanel, 1186);
    readyGoGroup = LevelNodes::child(statusPanel, 1187);
    readyGoText = LevelNodes::child<eng::Text>(readyGoGroup, 1188);
    statusTitleGroup = LevelNodes::child(statusPanel, 379);
    statusTitle = LevelNodes::child<eng::Text>(statusTitleGroup, 63);
    if (statusTitle) {
        statusTitle->setLocalZOrder(2);
    }
    statusExtra = LevelNodes::child(statusPanel, 1191);
    LevelNodes::show(statusExtra, false);
    statusButton = LevelNodes::child<eng::Widget>(statusBanner, 1192);
}

// Moves the icons out of the box and into PropLayer itself, so that an icon can be shown while the
// box is hidden.
void PropLayer::setUpGiftBox() {
    giftBox = LevelNodes::child<eng::Widget>(hudRoot, 1193);
    LevelNodes::show(giftBox, false);
    onWidgetTouch(giftBox, this, &PropLayer::onBtnOpenGiftTouch);
    for (int i = 0; i < kGiftIcons; ++i) {
        // Icons sit on every second entry number: i = 0 gives 1194, i = 1 gives 1196. The RefPtr
        // holds the icon while it has no parent, between the removal and addChild; without it the
        // node could be freed there.
        eng::RefPtr<eng::Node> icon = LevelNodes::child(giftBox, 1194 + 2 * i);
        giftIcons[static_cast<size_t>(i)] = icon.get();
        if (!icon) {
            // A missing icon leaves null in its slot, so readers of giftIcons must check each
            // entry.
            continue;
        }
        icon->removeFromParentAndCleanup(false);
        addChild(icon.get(), 10);
        icon->setVisible(false);
        // The position counts in PropLayer's space, because the icon's parent has just changed.
        icon->setPosition(360, 640);
        if (eng::Node* glow = LevelNodes::child(icon.get(), 1195)) {
            glow->setLocalZOrder(-1);
        }
    }
}
