// The map's set-up steps, in the order MapLevelLayer::init runs them.
#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/app/LoadingLayer.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalTime.h"
#include "game/common/NameTable.h"
#include "game/common/SettingLayer.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/map/LivesClock.h"
#include "game/map/MapDayCheck.h"
#include "game/map/MapGlobals.h"
#include "game/map/MapLevelLayer.h"
#include "game/map/MapLevelPath.h"
#include "game/map/MapTables.h"
#include "game/map/RewardNotice.h"
#include "game/promo/BigAdLayer.h"
#include "game/promo/NetTimeData.h"
#include "game/promo/SmallAdNode.h"
#include "game/shop/CoinsData.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

// The layout, timeline and widget numbers in this file are entries for getUiName, which turns them
// into the names used for the lookup. They are not node tags, so a changed number looks for a
// different name.
constexpr int kLayout = 586;
constexpr int kLevelButtonTimeline = 659;
constexpr int kLevelBoxTimerTimeline = 613;
constexpr int kFreeCoinsTimeline = 622;
constexpr const char* kMapSheet = "map_home.plist";
const eng::Color3B kGrey(130, 130, 130);
const eng::Color3B kWhite(255, 255, 255);
// Both places share one column. The second lies 138.68 units lower and is used while the piggy
// button is visible, so the two do not overlap.
const eng::Vec2 kFreeCoinsPlace(86.09f, 960.6f);
const eng::Vec2 kFreeCoinsBesidePiggy(86.09f, 821.92f);

// Gives null for a null root, a name that is not found or a node of another type. Lookups can
// therefore be chained: a missing group simply gives null widgets, which the helpers below accept.
template <typename T = eng::Node>
T* child(eng::Node* root, int entry) {
    return root ? dynamic_cast<T*>(findLayoutChild(root, getUiName(entry))) : nullptr;
}

// A child right below the node (a layout group and its button may share a name).
template <typename T = eng::Node>
T* directChild(eng::Node* node, int entry) {
    return node ? dynamic_cast<T*>(node->getChildByName(getUiName(entry))) : nullptr;
}

void setShown(eng::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

// Enabled state and tint change together here, so a button that takes no taps also looks grey.
// Code that enables a button by another way has to restore the white itself.
void setUsable(eng::Widget* button, bool usable) {
    if (button) {
        button->setEnabled(usable);
        button->setColor(usable ? kWhite : kGrey);
    }
}

// Moves a node of the layout under the layer, where it keeps its place on the canvas.
void lift(eng::Node* node, eng::Node* layer, int z) {
    if (!node) {
        return;
    }
    // The world position has to be read while the node still has its parent. It is then used as a
    // position in the layer, which keeps the place as long as the layer's own space matches world
    // space.
    eng::Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    // The parent may hold the last reference, so this one keeps the node alive between removal and
    // addChild. The release at the end gives it back once the layer holds its own.
    node->retain();
    node->removeFromParentAndCleanup(false);
    node->setPosition(world);
    layer->addChild(node, z);
    node->release();
}

// Loops frames from to to on the node. Null comes back when the node or the timeline is missing; a
// caller that keeps the result has to expect that.
eng::Timeline* runLoop(eng::Node* node, int file, int from, int to) {
    if (!node) {
        return nullptr;
    }
    eng::Timeline* timeline = createLayoutTimeline(getUiName(file));
    if (timeline) {
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(from, to, true);
    }
    return timeline;
}

}  // namespace

void MapLevelLayer::setUpState() {
    // Read once and cleared, so that a later map scene does not count as a start-up arrival unless
    // the flag is set again. runStartUpAd depends on the copy kept here.
    startUpArrival_ = LoadingLayer::bComputerEnterAd;
    LoadingLayer::bComputerEnterAd = false;
    arrivalBackType_ = gameBackType;
    UserData* user = UserData::getInstance();
    maxLives_ = user->getMaxLivesNum();
    lives_ = user->getLivesNum();
    coins_ = user->getGoldCount();
    gameType = 1;
    versions_ = getIntSetting("versions", 1);
    add2HRTimes_ = getIntSetting("add2HRTimes", 0);
    setBoolSetting("watch_double_seeds", false);
    starBoxShown_ = user->getBoxStarNum();
    // The flag is written together with the time stamp, so later visits keep the first start_time
    // instead of moving it forward.
    if (!getBoolSetting("b_start_time", 0)) {
        setIntSetting("start_time", getTimeStampSeconds());
        setBoolSetting("b_start_time", true);
    }
}

void MapLevelLayer::runDayAndFirstEntry() {
    runMapDayCheck(getYear(), getDayOfYear());
    // Tested before the type is overwritten with 1 below. On a first entry the current level
    // becomes the stored id plus one, so a stored 7 gives 8. runStartUpAd and runArrival read
    // firstEntry_, so this step has to come before them.
    if (gameSceneType == 0) {
        setCurrentLevel(UserData::getInstance()->getLevelId() + 1);
        firstEntry_ = true;
    }
    gameSceneType = 1;
    levelEntryAllowed_ = true;
}

bool MapLevelLayer::loadLayout() {
    // The sheet's frames go into the cache before the layout is created, so that its sprites can
    // find them by name.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kMapSheet);
    layout_ = createLayoutNode(getUiName(kLayout));
    if (!layout_) {
        eng::log("map: no layout; the map shows nothing");
        return false;
    }
    addChild(layout_);
    timeline_ = runLoop(layout_, kLayout, 0, 90);
    return true;
}

// Needs the layout_ made by loadLayout. Parents are looked up before their children, since later
// lines search from the pointers stored by earlier ones. A widget that is missing stays null, and
// its users test for that.
void MapLevelLayer::findWidgets() {
    Widgets& w = widgets_;
    w.panel = child(layout_, 588);
    w.bottomBar = child(layout_, 589);
    // From here on the bar hangs under the layer and no longer under layout_. That is why its
    // buttons, dividers and highlight are searched from w.bottomBar; a search from layout_ would
    // miss them.
    lift(w.bottomBar, this, kBottomBarOrder);
    w.guideShade = child(w.bottomBar, 590);
    setShown(w.guideShade, false);
    eng::Node* livesGroup = child(w.panel, 591);
    w.livesPlus = child<eng::Widget>(livesGroup, 593);
    w.unlimitedIcon = child(livesGroup, 594);
    w.livesCount = child<eng::Text>(livesGroup, 595);
    w.lifeTimer = child<eng::Text>(livesGroup, 596);
    w.livesFull = child(livesGroup, 597);
    eng::Node* coinGroup = child(w.panel, 79);
    w.coinPlus = child<eng::Widget>(coinGroup, 25);
    w.coinLabel = child<eng::Text>(coinGroup, 27);
    w.settingButton = child<eng::Widget>(w.bottomBar, 600);
    w.settingRedDot = child(w.settingButton, 601);
    w.buildButton = child<eng::Widget>(w.bottomBar, 603);
    w.buildProgress = child<eng::Text>(w.buildButton, 605);
    w.buildBar = child<eng::LoadingBar>(w.buildButton, 159);
    w.piggyButton = child<eng::Widget>(w.panel, 607);
    w.levelBoxTimer = child(w.panel, 612);
    w.levelBoxButton = child<eng::Widget>(w.panel, 617);
    w.levelBoxLabel = child<eng::Text>(w.levelBoxButton, 457);
    w.freeCoins = child(w.panel, 621);
    w.freeCoinsButton = directChild<eng::Widget>(w.freeCoins, 621);
    w.freeCoinsCountdown = child<eng::Text>(w.freeCoins, 253);
    w.overlay = child(layout_, 545);
    w.clothesButton = child<eng::Widget>(w.bottomBar, 636);
    w.ratingHint = child<eng::Widget>(w.panel, 639);
    w.fourthButton = child<eng::Widget>(w.bottomBar, 643);
    w.starBoxButton = child<eng::Widget>(w.panel, 650);
    w.starBoxLabel = child<eng::Text>(w.starBoxButton, 652);
    w.starBoxBar = child<eng::LoadingBar>(w.starBoxButton, 159);
    w.starBoxArrow = child(w.starBoxButton, 654);
    w.starBoxFull = child(w.starBoxButton, 655);
    w.levelGroup = child(w.panel, 366);
    w.levelButton = directChild<eng::Widget>(w.levelGroup, 366);
    w.levelLabel = child<eng::Text>(w.levelButton, 457);
    w.mapButton = child<eng::Widget>(w.bottomBar, 662);
    w.highlight = child(w.bottomBar, 664);
    // Entries 666, 667 and 668 fill slots 0, 1 and 2. updateBottomBarState moves the dividers by
    // the same index, so the order matters.
    for (int i = 0; i < 3; ++i) {
        w.dividers[i] = child(w.bottomBar, 666 + i);
    }
    path_ = std::make_unique<MapLevelPath>(findLayoutChild(w.panel, "level_path"));
}

void MapLevelLayer::setUpLivesAndCoins() {
    // The notice is built into the overlay while that still sits in the layout. runArrival lifts
    // the overlay later, and its children move along with it.
    rewardNotice_ = std::make_unique<RewardNotice>();
    rewardNotice_->build(widgets_.overlay, this);
    onWidgetTouch(widgets_.livesPlus, this, &MapLevelLayer::onBtnLivesPlusTouch);
    setShown(widgets_.unlimitedIcon, false);
    onWidgetTouch(widgets_.coinPlus, this, &MapLevelLayer::onBtnCoinsPlusTouch);
    if (widgets_.coinLabel) {
        widgets_.coinLabel->setString(std::to_string(coins_));
    }
    onWidgetTouch(widgets_.settingButton, this, &MapLevelLayer::onBtnSettingTouch);
    setShown(widgets_.settingRedDot, false);
}

// These objects are shared instances that may still hang under an earlier parent. Each is detached
// before it is added here, because a node can have one parent at a time.
void MapLevelLayer::attachSingletons() {
    coinsData_ = CoinsData::getInstance();
    coinsData_->attachTo(this);
    SettingLayer* settings = SettingLayer::getInstance();
    settings->removeFromParentAndCleanup(false);
    addChild(settings, kSettingLayerOrder);
    settings->InitActAction();
    SmallAdNode* small = SmallAdNode::getInstance();
    SmallAdNode::showPlace = -1;
    small->removeFromParentAndCleanup(false);
    // The node waits hidden below the origin until something shows it. Visibility, position and
    // scale are set again because the same instance may return in whatever state its last use left
    // it.
    small->setVisible(false);
    small->setPosition(eng::Vec2(0, -480));
    small->setScale(1);
    addChild(small, 1000);
}

void MapLevelLayer::setUpBuildButton() {
    // The same condition is stored as buildTabUnlocked_ in setUpBottomButtons. Change both
    // together, or the button's look here and its state after a tab switch will disagree.
    setUsable(widgets_.buildButton, UserData::getInstance()->getMaxLevelId() != 0);
    updateBuildProgress();
}

void MapLevelLayer::setUpPiggyButton() {
    eng::Widget* button = widgets_.piggyButton;
    onWidgetTouch(button, this, &MapLevelLayer::onBtnPiggyBank);
    setShown(button, false);
    setShown(child(button, 610), false);
    const int maxLevel = UserData::getInstance()->getMaxLevelId();
    // With versions_ at 1 the button appears from max level 6. Other values need max level 13 and
    // the biggyBankOpen setting. placeFreeCoinsNode reads the resulting visibility, so it has to
    // run after this.
    if (versions_ != 1) {
        setShown(button, maxLevel > 12 && getBoolSetting("biggyBankOpen", 0));
    } else {
        setShown(button, maxLevel > 5);
    }
}

void MapLevelLayer::setUpLevelBoxes() {
    runLoop(widgets_.levelBoxTimer, kLevelBoxTimerTimeline, 0, 60);
    setShown(widgets_.levelBoxTimer, false);
    // A missing setting reads as true, so the marking runs on the first visit and is skipped once
    // the flag has been cleared.
    if (getBoolSetting("bFirstOpenLevelBox", 1)) {
        setBoolSetting("bFirstOpenLevelBox", false);
        markPassedLevelBoxes();
    }
    setShown(widgets_.levelBoxButton, true);
    updateLevelBoxLabel();
}

// Marks boxes whose target level was already reached as opened. k is counted here but used below
// as the length of a prefix, so levelBoxTargets has to be in ascending order: with three targets
// at or below maxLevel, entries 0 to 2 are marked.
void MapLevelLayer::markPassedLevelBoxes() {
    const int maxLevel = UserData::getInstance()->getMaxLevelId();
    int k = 0;
    for (int i = 0; i < kUsedLevelBoxTargets; ++i) {
        k += levelBoxTargets[i] <= maxLevel ? 1 : 0;
    }
    // When no target has been reached, the stored index is kept; without one it is 0 and nothing
    // is marked.
    if (k == 0) {
        k = getIntSetting("openBoxLevelIndex", 0);
    }
    // The count is overruled at the top end: exactly 840 gives 83, and 841 or more gives
    // kUsedLevelBoxTargets.
    if (maxLevel == 840) {
        k = 83;
    } else if (maxLevel > 840) {
        k = kUsedLevelBoxTargets;
    }
    // k may come from the settings or from the fixed values above, so the second bound keeps the
    // index inside the table.
    for (int i = 0; i < k && i < kLevelBoxTargetCount; ++i) {
        setBoolSetting("openBoxLevel_" + std::to_string(levelBoxTargets[i]), true);
    }
    setIntSetting("openBoxLevelIndex", k);
    setIntSetting("openBoxLevelStartIndex", k);
}

void MapLevelLayer::setUpPromotionsAndDaily() {
    BigAdLayer* bigAd = BigAdLayer::getInstance();
    bigAd->removeFromParentAndCleanup(false);
    // One above the small ad node's 1000, so the big popup covers it when both are visible.
    addChild(bigAd, 1001);
    bigAd->setVisible(false);
    levelDialogPending_ = false;
    nextDailyCount_ = UserData::getInstance()->getNextDailyCount();
    // Three conditions have to hold: the network time is ready, max level is at least 6, and the
    // next daily count is not -1. runArrival opens the daily login for this only on a first entry.
    dailyDue_ = NetTimeData::netDataIsReady() && UserData::getInstance()->getMaxLevelId() >= 6 && nextDailyCount_ != -1;
}

void MapLevelLayer::setUpLivesBar() {
    livesType_ = getIntSetting("lives_type", 0);
    setBoolSetting("bWatchGetGift", false);
    // The ordinary refresh goes first, so that during an unlimited period the three lines below
    // have the last word on the icon, the count and the full mark.
    refreshLivesBar();
    if (isUnlimitedPeriodType(livesType_)) {
        setShown(widgets_.unlimitedIcon, true);
        setShown(widgets_.livesCount, false);
        setShown(widgets_.livesFull, false);
    }
}

// Uses firstEntry_ and startUpArrival_, so setUpState and runDayAndFirstEntry have to run first.
// bigAdShownAtStart_ turns true only for the game's own popup. After host message 35 it stays
// false, and runArrival goes on as usual.
void MapLevelLayer::runStartUpAd() {
    bigAdShownAtStart_ = false;
    if (!firstEntry_ || getIntSetting("enter_times", 0) < 3 || !startUpArrival_) {
        return;
    }
    if (getJavaValue(2) != 0) {
        return;
    }
    if (getJavaValue(0) == 1) {
        sendJavaMessage(35);
    } else if (BigAdLayer::getInstance()->moresGameActualReady()) {
        bigAdShownAtStart_ = true;
        BigAdLayer::getInstance()->show(2);
    }
}

void MapLevelLayer::placeFreeCoinsNode() {
    eng::Node* node = widgets_.freeCoins;
    if (!node) {
        return;
    }
    // Holds the node still at frame 80. If the offer's time is still running, setUpFreeCoins later
    // stops this action and plays the whole loop instead.
    if (eng::Timeline* timeline = createLayoutTimeline(getUiName(kFreeCoinsTimeline))) {
        node->runAction(timeline);
        timeline->gotoFrameAndPause(80);
    }
    bool besidePiggy = widgets_.piggyButton && widgets_.piggyButton->isVisible();
    node->setPosition(besidePiggy ? kFreeCoinsBesidePiggy : kFreeCoinsPlace);
}

void MapLevelLayer::runArrival() {
    // With the start-up popup open, neither the star flight nor checkOpenLayer starts here, and a
    // set bCreateBoxStar stays stored. Otherwise the flag is used up, and it takes the place of
    // checkOpenLayer for this arrival.
    if (!bigAdShownAtStart_) {
        if (getBoolSetting("bCreateBoxStar", 0)) {
            setBoolSetting("bCreateBoxStar", false);
            starFlyPending_ = true;
        } else {
            checkOpenLayer();
        }
    }
    if (firstEntry_ && dailyDue_) {
        showDailyLoginLayer();
    }
    // Order 100 puts the overlay above the piggy-bank popups at 10 and 12, but still below the ad
    // nodes at 1000 and 1001.
    lift(widgets_.overlay, this, 100);
}

void MapLevelLayer::setUpBottomButtons() {
    const int maxLevel = UserData::getInstance()->getMaxLevelId();
    // enableTabButtons reads these three flags after a tab switch, so they have to hold the unlock
    // state and not merely the button's current state. The fourth button opens at max level 5.
    buildTabUnlocked_ = maxLevel != 0;
    clothesTabUnlocked_ = getBoolSetting("bShowFarm", 0);
    fourthButtonEnabled_ = maxLevel > 4;
    onWidgetTouch(widgets_.buildButton, this, &MapLevelLayer::onBtnBuildTouch);
    onWidgetTouch(widgets_.mapButton, this, &MapLevelLayer::onBtnMapTouch);
    onWidgetTouch(widgets_.clothesButton, this, &MapLevelLayer::onBtnClothesTouch);
    onWidgetTouch(widgets_.fourthButton, this, &MapLevelLayer::onBtnFourthTouch);
    setUsable(widgets_.clothesButton, clothesTabUnlocked_);
    setUpRatingHint(maxLevel);
    setUsable(widgets_.fourthButton, fourthButtonEnabled_);
    // Row 1 is the map tab, the panel on screen when the scene starts.
    updateBottomBarState(1);
}

void MapLevelLayer::setUpRatingHint(int maxLevel) {
    eng::Widget* hint = widgets_.ratingHint;
    setShown(hint, false);
    onWidgetTouch(hint, this, &MapLevelLayer::onBtnRatingHintTouch);
    // Shown from max level 5 while enjoyGoodTimes is 499 or less. The ray then makes a full turn
    // in four seconds, without end.
    if (hint && maxLevel > 4 && getIntSetting("enjoyGoodTimes", 0) <= 499) {
        hint->setVisible(true);
        if (eng::Node* ray = child(hint, 640)) {
            ray->runAction(eng::RepeatForever::create(eng::RotateBy::create(4, 360)));
        }
    }
}

void MapLevelLayer::playMapMusic() {
    // Music that is already playing goes on instead of starting over on return to the map.
    if (getBoolSetting("music", 0) && !eng::AudioEngine::getInstance().isMusicPlaying()) {
        playBackgroundMusic();
    }
}

void MapLevelLayer::setUpFreeCoins() {
    setShown(widgets_.freeCoins, false);
    giveDropFreeCountOldTime_ = getIntSetting("giveDropFreeCountOldTime", 0);
    dropRefillArmed_ = getBoolSetting("bGiveDropFreeCountOldTime", 0);
    dropFreeCount_ = getIntSetting("dropFreeCount", 2);
    // Starts the refill wait when no free drops are left and no stamp exists. A stored stamp is
    // kept, so returning to the map does not restart the wait. Without network time nothing is
    // stamped, and a later set-up can try again.
    if (dropFreeCount_ < 1 && giveDropFreeCountOldTime_ == 0 && NetTimeData::netDataIsReady()) {
        giveDropFreeCountOldTime_ = NetTimeData::getNetSecondsOfYear();
        setIntSetting("giveDropFreeCountOldTime", giveDropFreeCountOldTime_);
        dropRefillArmed_ = true;
        setBoolSetting("bGiveDropFreeCountOldTime", true);
    }
    // The refill stamp above is handled even when the offer itself stays hidden.
    if (!canShowAds(0) || UserData::getInstance()->getMaxLevelId() <= 5) {
        return;
    }
    freeCoinsAndMoreTime_ = getIntSetting("free_coins_and_more_time", 0);
    setShown(widgets_.freeCoins, true);
    onWidgetTouch(widgets_.freeCoinsButton, this, &MapLevelLayer::onBtnFreeCoinsAndMore);
    freeCoinsButtonActive_ = true;
    // The loop plays while part of kFreeCoinsSeconds is left since the stored stamp. Once the
    // difference is zero or less, the node stays at the frame where placeFreeCoinsNode paused it.
    if (kFreeCoinsSeconds - secondsBetweenStamps(freeCoinsAndMoreTime_, getTimeStampSeconds()) > 0) {
        if (eng::Timeline* timeline = createLayoutTimeline(getUiName(kFreeCoinsTimeline))) {
            widgets_.freeCoins->stopAllActions();
            widgets_.freeCoins->runAction(timeline);
            timeline->gotoFrameAndPlay(0, 559, true);
        }
        offerAnimating_ = true;
        offerAnimationStopped_ = false;
    }
}

void MapLevelLayer::setUpStarBox() {
    setShown(child(layout_, 105), false);
    eng::Widget* box = widgets_.starBoxButton;
    if (!box) {
        return;
    }
    // Bar and label stop at 20 stars. With 7 stars the bar shows 35 percent and the label 7/20;
    // with 26 it is 100 percent and 20/20, with the arrow and full mark visible.
    const int shown = std::min(starBoxShown_, 20);
    if (widgets_.starBoxBar) {
        widgets_.starBoxBar->setPercent(std::min(starBoxShown_ * 100.0f / 20, 100.0f));
    }
    setShown(widgets_.starBoxArrow, starBoxShown_ >= 20);
    setShown(widgets_.starBoxFull, starBoxShown_ >= 20);
    if (starBoxShown_ >= 20) {
        if (eng::Node* arrow = widgets_.starBoxArrow) {
            // The two moves cancel out, so the arrow is back at its start after each second and
            // does not drift.
            arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::MoveBy::create(0.5f, eng::Vec2(0, 50)), eng::MoveBy::create(0.5f, eng::Vec2(0, -50)))));
        }
        box->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.05f), eng::ScaleTo::create(0.4f, 1.0f))));
    }
    if (widgets_.starBoxLabel) {
        char text[24];
        std::snprintf(text, sizeof text, "%d/%d", shown, 20);
        widgets_.starBoxLabel->setString(text);
    }
}

void MapLevelLayer::setUpLevelButton() {
    runLoop(widgets_.levelGroup, kLevelButtonTimeline, 0, 240);
    onWidgetTouch(widgets_.levelButton, this, &MapLevelLayer::onBtnLevelTouch);
    // Once lifted, the stars no longer move with their layout parent. They wait hidden at order 3;
    // a missing one is skipped by both helpers.
    for (int entry : {673, 674, 675}) {
        eng::Node* star = child(layout_, entry);
        lift(star, this, 3);
        setShown(star, false);
    }
}

void MapLevelLayer::registerBackKey() {
    keyListener_ = eng::EventListenerKeyboard::create();
    keyListener_->onKeyReleased = [this](eng::KeyCode key, eng::Event* event) { onKeyReleased(key, event); };
    // Ties the listener to this layer. The callback captures this, so it must not outlive the
    // layer.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_.get(), this);
}
