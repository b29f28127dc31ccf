// The map's ways to coins without paying: the free-coins-and-more panel, the rewarded videos
// and their watch-video panel, the no-video notice.
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/app/LoadingLayer.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/dialogs/BuyLivesLayer.h"
#include "game/dialogs/LimitAdsNotice.h"
#include "game/dialogs/MapDialogs.h"
#include "game/map/FreeCoinsPanel.h"
#include "game/map/LivesClock.h"
#include "game/map/MapGlobals.h"
#include "game/map/MapLevelLayer.h"
#include "game/map/WatchVideoPanel.h"
#include "game/promo/SmallAdNode.h"
#include "game/shop/PurchaseMailbox.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr int kFreeCoinsTimeline = 622;
constexpr int kLimitNoticeOrder = 100;
constexpr float kSmallAdRise = 210;
// Coin flights start at one of the first two points and end at one of the two counters.
const eng::Vec2 kPanelCoinsFrom(327.44f, 759.25f);
const eng::Vec2 kLivesDialogCoinsFrom(328.38f, 725.7f);
const eng::Vec2 kCoinCounter(29.45f, 1199.5f);
const eng::Vec2 kStoreCoinCounter(35.2f, 1178.04f);

}  // namespace

// --- the free-coins-and-more panel ---------------------------------------------------------

void MapLevelLayer::onBtnFreeCoinsAndMore(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (animationBusy_ || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    sendStatistics("free_coins_3ways_taped");
    showFreeCoinsAndMoreLayer();
}

void MapLevelLayer::showFreeCoinsAndMoreLayer() {
    // A second call while the panel exists changes nothing, so neither the panel nor its small
    // promotion button is set up twice.
    if (freeCoinsPanel_) {
        return;
    }
    videoCoins_ = 0;
    freeCoinsPanel_ = FreeCoinsPanel::create(this);
    if (!freeCoinsPanel_) {
        return;
    }
    freeCoinsPanelOpen_ = true;
    addChild(freeCoinsPanel_, FreeCoinsPanel::kOrder);
    // The refill follows the tick's rule, so a drop due across New Year comes here too.
    tickFreeDrops();
    // Read after the refill above, so a drop added just now is in the count.
    freeCoinsPanel_->setDropCount(dropFreeCount_);
    freeCoinsPanel_->showGiftState(freeGiftSecondsLeft());
    showSmallAdNode();
}

// Closing comes in two steps. This one drops the panel's video requests and its open flag while
// freeCoinsPanel_ still points at the panel; removeFreeCoinsAndMoreLayer() then detaches it and
// clears the pointer, which lets the panel be created again.
void MapLevelLayer::onFreeCoinsPanelClosing() {
    freeCoinsVideoRequested_ = false;
    freeCoinsSecondMode_ = false;
    freeCoinsSecondVideoRequested_ = false;
    freeCoinsPanelOpen_ = false;
}

void MapLevelLayer::removeFreeCoinsAndMoreLayer() {
    if (!freeCoinsPanel_) {
        return;
    }
    videoCoins_ = 0;
    hideSmallAdNode();
    freeCoinsPanel_->removeFromParentAndCleanup(true);
    freeCoinsPanel_ = nullptr;
    freeCoinsPanelOpen_ = false;
}

int MapLevelLayer::freeGiftSecondsLeft() const {
    // The same sum as in tickFreeCoinsOffer(); both results go to showGiftState(), so the two must
    // change together. Zero or less means the wait is over.
    return kFreeCoinsSeconds - secondsBetweenStamps(freeCoinsAndMoreTime_, getTimeStampSeconds());
}

void MapLevelLayer::refreshFreeCoinsPanel(int left) {
    // The pointer alone is not enough: while the panel is closing it is still set, but the flag is
    // already down.
    if (freeCoinsPanel_ && freeCoinsPanelOpen_) {
        freeCoinsPanel_->showGiftState(left);
        freeCoinsPanel_->setDropCount(dropFreeCount_);
    }
}

// The gift was taken: its two hours start again, and the map button's offer plays again.
void MapLevelLayer::restartFreeGift(int stamp) {
    // The three fields go together: the new stamp restarts the wait, and the two flags let
    // tickFreeCoinsOffer() stop the animation once more when that wait ends.
    freeCoinsAndMoreTime_ = stamp;
    offerAnimating_ = true;
    offerAnimationStopped_ = false;
    if (widgets_.freeCoins) {
        if (eng::Timeline* timeline = createLayoutTimeline(getUiName(kFreeCoinsTimeline))) {
            // Stopped only once the new timeline exists, so a failed load leaves the button's
            // present animation running.
            widgets_.freeCoins->stopAllActions();
            widgets_.freeCoins->runAction(timeline);
            timeline->gotoFrameAndPlay(0, 559, true);
        }
    }
}

void MapLevelLayer::leaveForDropGame() {
    gameBackType = 0;
    stopSchedule();
    eng::Director::getInstance()->replaceScene(LoadingLayer::createWithTargetScene(kTargetJackpot, 0));
}

bool MapLevelLayer::canPlayVideo() const { return isVideoReady() && canShowAds(0); }

void MapLevelLayer::requestFreeCoinsVideo(bool second) {
    // The second item raises two flags. The request is used up by takeWatchedVideo(), while the
    // mode stays until a panel closes, so that requestPanelVideo() can ask for the same kind
    // again. Flags are raised before the message is sent, so the purpose is known whenever the
    // watched video is reported.
    if (second) {
        freeCoinsSecondMode_ = true;
        freeCoinsSecondVideoRequested_ = true;
    } else {
        freeCoinsVideoRequested_ = true;
    }
    sendStatistics("watch_video_watch_taped");
    sendJavaMessage(8);
    setPendingVideoReward(kFreeCoinsVideoReward);
}

void MapLevelLayer::requestPanelVideo() {
    if (!canPlayVideo()) {
        return;
    }
    // The panel button serves three purposes. With the free-coins panel open the mode picks the
    // first or second item; otherwise the video counts as the watch-video panel's own.
    if (freeCoinsPanelOpen_) {
        (freeCoinsSecondMode_ ? freeCoinsSecondVideoRequested_ : freeCoinsVideoRequested_) = true;
    } else {
        watchPanelVideoRequested_ = true;
    }
    sendStatistics("watch_video_watch_taped");
    sendJavaMessage(8);
    setPendingVideoReward(kWatchPanelVideoReward);
}

// --- the no-video notice ---------------------------------------------------------------------

void MapLevelLayer::showLimitAdsLayer(int kind) {
    if (limitNotice_) {
        return;
    }
    // The notice closes through the layer, which also clears limitNotice_; if the pointer stayed
    // set, no later notice could open.
    limitNotice_ = LimitAdsNotice::create([this] { closeLimitAdsLayer(); }, kind);
    if (limitNotice_) {
        addChild(limitNotice_, kLimitNoticeOrder);
    }
}

void MapLevelLayer::closeLimitAdsLayer() {
    if (limitNotice_) {
        limitNotice_->removeFromParentAndCleanup(true);
        limitNotice_ = nullptr;
    }
}

// --- the watch-video panel -------------------------------------------------------------------

void MapLevelLayer::showWatchVideoLayer() {
    if (watchVideoPanel_) {
        return;
    }
    // Creation may fail and leave the field null, so the callers below test the field after
    // showWatchVideoLayer().
    watchVideoPanel_ = WatchVideoPanel::create(this);
    if (watchVideoPanel_) {
        addChild(watchVideoPanel_, WatchVideoPanel::kOrder);
    }
}

void MapLevelLayer::showWatchVideoLimitLayer() {
    // Does nothing when the panel is already up, so the limit state is also applied to a panel
    // opened earlier for something else.
    showWatchVideoLayer();
    if (watchVideoPanel_) {
        watchVideoPanel_->showLimitState();
    }
}

void MapLevelLayer::removeWatchVideoLayer() {
    if (watchVideoPanel_) {
        watchVideoPanel_->removeFromParentAndCleanup(true);
        watchVideoPanel_ = nullptr;
    }
}

// Drops every video request, those of the free-coins panel included. A video reported after this
// is still consumed by takeWatchedVideo(), but finds no purpose and grants nothing.
void MapLevelLayer::onWatchVideoPanelClosing() {
    videoCoinsCollected_ = false;
    freeCoinsSecondMode_ = false;
    freeCoinsSecondVideoRequested_ = false;
    freeCoinsVideoRequested_ = false;
    watchPanelVideoRequested_ = false;
}

// Coins 4 to 10 seven times in ten, 10 to 20 twice, 10 to 30 once.
int MapLevelLayer::drawVideoCoins() const {
    // The first draw picks the band, the second the amount: 74 falls in the middle band, and a
    // second draw of 25 gives 10 + 25 % 11 = 13 coins.
    const int r = std::rand() % 100;
    if (r < 70) {
        return 4 + std::rand() % 7;
    }
    if (r < 90) {
        return 10 + std::rand() % 11;
    }
    return 10 + std::rand() % 21;
}

void MapLevelLayer::flyVideoCoins(int coins, eng::Vec2 from) {
    // The coins fly to the counter in view: a visible store has its own at a slightly different
    // place.
    const bool storeShown = storeCoinsLayer_ && storeCoinsLayer_->isVisible();
    flyGoldAni(from, storeShown ? kStoreCoinCounter : kCoinCounter, coins);
}

void MapLevelLayer::collectVideoCoins() {
    videoCoinsCollected_ = true;
    if (!watchVideoPanel_) {
        return;
    }
    // Zero means no amount was drawn for this panel, so the default is flown. A drawn 13 flies as
    // 13, the number the panel showed.
    const int amount = videoCoins_ != 0 ? videoCoins_ : videoCoinsDefault();
    watchVideoPanel_->setCaption(298);
    flyVideoCoins(amount, kPanelCoinsFrom);
}

void MapLevelLayer::grantVideoLife() {
    // A single life adds nothing while lives are unlimited, so the saved count is left alone.
    if (isUnlimitedPeriodType(livesType_)) {
        return;
    }
    UserData* user = UserData::getInstance();
    maxLives_ = user->getMaxLivesNum();
    // Counts from the saved number and not from lives_. With a maximum of 5, a saved 4 becomes 5
    // and shows as full, and a saved 5 is cut back from 6 to 5.
    lives_ = user->getLivesNum() + 1;
    if (lives_ >= maxLives_) {
        lives_ = maxLives_;
        widgets_.unlimitedIcon ? widgets_.unlimitedIcon->setVisible(false) : void();
        showLivesFull();
        // Holds only until the next tickLives(), which overwrites it with its own result.
        BenefitTimeSec = 1800;
    }
    user->setLivesNum(lives_);
    if (widgets_.livesCount) {
        widgets_.livesCount->setString(std::to_string(lives_));
    }
}

// The panel a video reward shows on; one opened for it waits for the collect tap.
WatchVideoPanel* MapLevelLayer::openRewardPanel() {
    // Must be read before the next call, which sets the pointer. A fresh panel gets its close
    // button hidden, and the reward methods take that as their signal: hidden means the reward
    // waits for the tap, visible means the coins fly at once.
    const bool fresh = !watchVideoPanel_;
    showWatchVideoLayer();
    if (watchVideoPanel_) {
        if (fresh) {
            if (eng::Widget* close = watchVideoPanel_->getCloseButton()) {
                close->setVisible(false);
            }
            watchVideoPanel_->setCaption(11);
        }
        watchVideoPanel_->showColourIcon(false);
    }
    return watchVideoPanel_;
}

// A video of the progress chain: coins, or the colour bubble for the day's fifth.
void MapLevelLayer::onWatchVideoReward() {
    // Counted and saved before the panel is opened, so the video moves the chain on even if no
    // panel can be created.
    const int chain = getIntSetting("upToTimes", 0) + 1;
    setIntSetting("upToTimes", chain);
    if (freeCoinsPanel_) {
        freeCoinsPanel_->setVideoProgress(chain);
    }
    WatchVideoPanel* panel = openRewardPanel();
    if (!panel) {
        return;
    }
    panel->showCoinIcon(true);
    // Read before the bubble branch hides the button, so it still tells whether the panel was
    // already showing.
    const bool closeShown = panel->getCloseButton() && panel->getCloseButton()->isVisible();
    // An exact match: a higher count goes to the coins branch again.
    if (chain == WatchVideoPanel::kColourBubbleVideo) {
        if (closeShown) {
            panel->setCaption(11);
        }
        panel->showColourIcon(true);
        panel->getCloseButton() ? panel->getCloseButton()->setVisible(false) : void();
        panel->getWatchButton() ? panel->getWatchButton()->setEnabled(true) : void();
        panel->showCoinIcon(false);
        // The bubble is added to the save right here, without waiting for a tap.
        UserData::getInstance()->setColorBubble(UserData::getInstance()->getColorBubble() + 1);
        panel->setAmount("+%d", 1);
    } else {
        // Kept in the field so that collectVideoCoins() later flies the same amount the panel
        // shows.
        videoCoins_ = drawVideoCoins();
        panel->setAmount("+%d", videoCoins_);
        if (closeShown) {
            panel->setCaption(298);
            const bool livesShown = MapDialogs::of(this)->getLives() && MapDialogs::of(this)->getLives()->isOpen();
            flyGoldAni(livesShown ? kLivesDialogCoinsFrom : kPanelCoinsFrom, kCoinCounter, videoCoins_);
        }
    }
    if (freeCoinsPanel_) {
        freeCoinsPanel_->hideProgressExtra();
    }
}

// A video of the panel's second item: coins, or a special item when one was asked for.
void MapLevelLayer::onWatchVideoReward2() {
    WatchVideoPanel* panel = openRewardPanel();
    if (!panel) {
        return;
    }
    // -1 means no item was asked for. With an item only the panel is drawn here; pendingVideoItem_
    // keeps its value and no coins are drawn.
    if (pendingVideoItem_ != -1) {
        panel->showCoinIcon(false);
        panel->setAmount("X%d", 1);
        return;
    }
    panel->showCoinIcon(true);
    videoCoins_ = drawVideoCoins();
    panel->setAmount("+%d", videoCoins_);
    if (panel->getCloseButton() && panel->getCloseButton()->isVisible()) {
        panel->setCaption(298);
        flyGoldAni(kPanelCoinsFrom, kCoinCounter, videoCoins_);
    }
    if (freeCoinsPanel_) {
        freeCoinsPanel_->hideProgressExtra();
    }
}

// The watch-video panel's own video: the standard amount, flown at once when the panel was
// already showing a reward.
void MapLevelLayer::takeWatchPanelVideo() {
    if (!watchVideoPanel_) {
        showWatchVideoLayer();
        if (watchVideoPanel_ && watchVideoPanel_->getCloseButton()) {
            watchVideoPanel_->getCloseButton()->setVisible(false);
        }
    }
    WatchVideoPanel* panel = watchVideoPanel_;
    if (!panel) {
        return;
    }
    panel->getWatchButton() ? panel->getWatchButton()->setEnabled(true) : void();
    panel->showLimitNote(false);
    panel->showLifeIcon(false);
    // Version 9 gives 6 and version 8 gives 8. The amount is not stored in videoCoins_, so with
    // that at 0 the collect tap flies videoCoinsDefault().
    const int amount = versions_ > 8 ? 6 : 8;
    panel->setAmount("+%d", amount);
    panel->setCaption(11);
    if (panel->getCloseButton() && panel->getCloseButton()->isVisible()) {
        flyVideoCoins(amount, kLivesDialogCoinsFrom);
        panel->setCaption(298);
    }
}

// A watched video that no open level-start dialog takes: the map's own video purposes. A video
// that nothing on the map asked for grants nothing.
void MapLevelLayer::takeWatchedVideo() {
    if (!isVideoWatched()) {
        return;
    }
    // Consumed before any purpose is looked at, so one video pays once at most. The checks below
    // run in a fixed order and the first raised request wins; its flag is lowered before the
    // reward is shown.
    consumeVideoWatched();
    if (freeCoinsVideoRequested_) {
        freeCoinsVideoRequested_ = false;
        setIntSetting("watchFreeCoinsVideoTime", getIntSetting("watchFreeCoinsVideoTime", 0) + 1);
        onWatchVideoReward();
        return;
    }
    if (freeCoinsSecondVideoRequested_) {
        freeCoinsSecondVideoRequested_ = false;
        // An item request goes before the coins and leaves the second counter alone; only coin
        // videos add to it.
        if (pendingVideoItem_ != -1) {
            onWatchVideoReward2();
        } else if (freeCoinsSecondMode_) {
            setIntSetting("watchFreeCoinsVideoTime_2", getIntSetting("watchFreeCoinsVideoTime_2", 0) + 1);
            onWatchVideoReward2();
        }
        return;
    }
    if (watchPanelVideoRequested_) {
        watchPanelVideoRequested_ = false;
        takeWatchPanelVideo();
    }
}

// --- the small promotion button --------------------------------------------------------------

void MapLevelLayer::showSmallAdNode() {
    if (!SmallAdNode::isNewGameReady() || !canShowAds(7)) {
        return;
    }
    SmallAdNode* small = SmallAdNode::getInstance();
    // The button is one shared instance, and 2 marks it as shown by this panel, so
    // hideSmallAdNode() leaves it alone when another place has shown it.
    SmallAdNode::showPlace = 2;
    small->show();
    small->setLocalZOrder(1000);
    small->setPosition(eng::Vec2(0, -480));
    // Ends a slide-out that may still be running, whose closing Hide would take the button away
    // again. From -480 the button then rises 210 to -270.
    small->stopAllActions();
    small->runAction(eng::MoveBy::create(0.2f, eng::Vec2(0, kSmallAdRise)));
}

void MapLevelLayer::hideSmallAdNode() {
    SmallAdNode* small = SmallAdNode::getInstance();
    if (!small->isVisible() || SmallAdNode::showPlace != 2) {
        return;
    }
    // Given up before the slide-out starts: the button stays visible for another 0.1 seconds, and
    // a second call in that time must not start the move again.
    SmallAdNode::showPlace = -1;
    small->stopAllActions();
    small->runAction(eng::Sequence::create(eng::MoveBy::create(0.1f, eng::Vec2(0, -kSmallAdRise)), eng::Hide::create()));
}
