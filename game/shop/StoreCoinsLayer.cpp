/*
 * Runs the coin store: a scrolling list of offers, an animated gold counter, and a timed
 * extra-coins panel laid over it. Touches on the buy buttons only send a message to the host and a
 * statistic; rewards are given elsewhere or through buyGiftAndRefreshStore. init looks up the
 * widgets, fills the items and lays out the list, in that order, since each step uses nodes found
 * by the one before. Item order, positions and messages come from shared tables indexed by item,
 * and each button's tag carries that index. Settings hold the offer's start and the layout
 * counters between runs.
 */
#include "game/shop/StoreCoinsLayer.h"

#include <cstdio>
#include <string>

#include "engine/core/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/PopupHost.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/TimeStamp.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/map/MapGlobals.h"
#include "game/shop/CoinCounter.h"
#include "game/shop/CoinsData.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

constexpr int kLayout = 1389;
constexpr const char* kStoreSheet = "shop_store.plist";
constexpr int kExtraCoinsLayout = 1417;
constexpr const char* kCounterKey = "store_gold_counter";
// Two limits for the same bank: from 300 coins its button is enabled, while the list layout treats
// it as full from 500. An opened bank with 400 coins can be bought but does not count as full in
// updateStoreItems.
constexpr int kPiggyMinimum = 300;
constexpr int kPiggyListMinimum = 500;
constexpr int kExtraCoinsPanelZ = 5;
constexpr std::array<int, 3> kExtraCoinsMessages = {73, 74, 75};
constexpr int kBuyText = 62;  // the extra-coins buttons

StoreCoinsLayer* instance = nullptr;
// Kept outside the layer, so destroying and remaking the instance does not restart the count;
// resetCloseCount does.
int storeCloseCount = 0;

template <typename T = eng::Node>
T* child(eng::Node* root, int entry) {
    return dynamic_cast<T*>(findLayoutChild(root, getUiName(entry)));
}

template <typename T = eng::Node>
T* named(eng::Node* root, const std::string& name) {
    return dynamic_cast<T*>(findLayoutChild(root, name));
}

void setShown(eng::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

void setNumber(eng::Text* label, int n) {
    if (label) {
        label->setString(std::to_string(n));
    }
}

int labelNumber(eng::Text* label) { return label ? std::atoi(label->getString().c_str()) : 0; }

bool piggyOpen() { return getBoolSetting("biggyBankOpen", 0); }

}  // namespace

StoreCoinsLayer* StoreCoinsLayer::getInstance() {
    if (!instance) {
        instance = eng::makeRef<StoreCoinsLayer>();
        // This reference belongs to the instance pointer and keeps the layer alive while it has no
        // parent. destroyInstance gives it back after detaching the layer.
        instance->retain();
    }
    return instance;
}

void StoreCoinsLayer::destroyInstance() {
    if (instance) {
        instance->removeFromParentAndCleanup(true);
        instance->release();
        instance = nullptr;
    }
}

void StoreCoinsLayer::resetCloseCount() { storeCloseCount = 0; }

bool StoreCoinsLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kStoreSheet);
    root_ = createLayoutNode(getUiName(kLayout));
    if (root_) {
        addChild(root_);
    }
    InitActAction();
    findWidgets();
    onWidgetTouch(closeButton_, this, &StoreCoinsLayer::onBtnClose);
    if (counterButton_) {
        counterButton_->setTouchEnabled(true);
        counterButton_->addTouchEventListener([](eng::Ref* sender, eng::Widget::TouchEventType type) {
            if (buttonTouchEnded(sender, type)) {
                playEffect("dh_sax_worse");
            }
        });
    }
    // Offered gifts are counted from 0, so after this reset buyGiftAndRefreshStore accepts gift 1
    // until the setting changes.
    setIntSetting("costGiftIndex_", 0);
    setUpItems();
    updateStoreItems();
    setVisible(false);
    initExtraCoinsOffer();
    // Run once right away so that an offer whose time ran out since the last run ends here.
    updateTime(0);
    return true;
}

void StoreCoinsLayer::findWidgets() {
    eng::Node* panel = child(root_, 1392);
    eng::Node* box = child(panel, 379);
    closeButton_ = child<eng::Widget>(box, 61);
    counter_ = child(box, 79);
    counterLabel_ = child<eng::Text>(counter_, 27);
    counterButton_ = child<eng::Widget>(counter_, 25);
    coinsText_ = child<eng::Text>(box, 1399);
    title_ = child<eng::Text>(box, 63);
    list_ = child<eng::ScrollView>(box, 85);
    if (list_) {
        list_->setScrollBarWidth(0);
    }
    // The two texts are searched for inside the list's own items, so list_ must have been found
    // first.
    popularText_ = child<eng::Text>(child(list_, 710), 1408);
    bestText_ = child<eng::Text>(child(list_, 1409), 1405);
}

void StoreCoinsLayer::setUpItems() {
    for (int index = 0; index < kStoreItemCount; ++index) {
        setUpItem(index);
    }
    eng::Node* piggy = items_[kPiggyIndex].node;
    piggyBuyable_ = named(piggy, "mub_1");
    piggyLocked_ = child(piggy, 929);
    firstPurchaseText_ = child<eng::Text>(items_[kFirstPurchaseIndex].node, 1404);
    giftText_ = child<eng::Text>(items_[kGiftItem].node, 1405);
    updatePiggyBankItem();
    // updatePiggyBankItem returns early for an unopened bank, which would leave the layout's
    // default look; these lines set the same button, views and number for that case.
    if (!piggyOpen()) {  // the set-up shows the bank's state whether or not it was opened
        int bank = UserData::getInstance()->getBiggyBankGoldNum();
        eng::Widget* button = items_[kPiggyIndex].button;
        if (button) {
            button->setEnabled(bank >= kPiggyMinimum);
        }
        setShown(piggyBuyable_, bank >= kPiggyMinimum);
        setShown(piggyLocked_, bank < kPiggyMinimum);
        setNumber(items_[kPiggyIndex].label, bank);
    }
}

void StoreCoinsLayer::setUpItem(int index) {
    ItemNodes& item = items_[index];
    // Node names count from 1 while indexes count from 0: index 0 is "coins_1".
    item.node = named(list_, "coins_" + std::to_string(index + 1));
    item.button = child<eng::Widget>(item.node, 36);
    if (item.button) {
        // requestPurchase uses this tag as the index into kStoreItems, so it has to match the
        // item's place in that table.
        item.button->setTag(index);
        onWidgetTouch(item.button, this, &StoreCoinsLayer::onBtnBuyTouch);
    }
    // Items 0 to 5 have their number label under a layout entry; the later ones have it under the
    // name "num_1".
    item.label = index <= 5 ? child<eng::Text>(item.node, 27) : named<eng::Text>(item.node, "num_1");
    setNumber(item.label, kStoreItems[index].number);
}

void StoreCoinsLayer::InitActAction() {
    if (root_) {
        root_->stopAllActions();
        timeline_ = createLayoutTimeline(getUiName(kLayout));
        if (timeline_) {
            root_->runAction(timeline_);
            timeline_->gotoFrameAndPause(0);
        }
    }
    setVisible(false);
}

void StoreCoinsLayer::show() {
    playEffect("dh_alm_ending", 1);
    sendStatistics("coins_store_dialog_open");
    setVisible(true);
    if (timeline_) {
        timeline_->gotoFrameAndPlay(0, 34, false);
    }
    if (counterButton_) {
        counterButton_->stopAllActions();
        // The counter button plays its own segment, frames 35 to 95, apart from the opening frames
        // 0 to 34 of the whole layout. Its old actions are stopped first so that reopening does
        // not stack a second one.
        playTimelineSegment(counterButton_, timeline_, 35, 95, 0);
    }
    if (closeButton_) {
        // onBtnClose disables the button, so a layer that is shown again has to enable it here.
        closeButton_->setEnabled(true);
    }
    // Opening shows the current gold at once; only updateGoldNum makes the counter run towards a
    // new amount.
    counterTarget_ = UserData::getInstance()->getGoldCount();
    setNumber(counterLabel_, counterTarget_);
    updatePiggyBankItem();
    updateLanguageTexts();
}

void StoreCoinsLayer::updateLanguageTexts() {
    setLocalizedText(title_, 19);
    setLocalizedText(popularText_, 21);
    setLocalizedText(bestText_, 20);
    setLocalizedText(firstPurchaseText_, 321);
    setLocalizedText(coinsText_, 433);
    setLocalizedText(giftText_, 322);
}

void StoreCoinsLayer::updateGoldNum() {
    counterTarget_ = UserData::getInstance()->getGoldCount();
    schedule([this](float dt) { stepGoldCounter(dt); }, kCounterInterval, kCounterKey);
}

void StoreCoinsLayer::stepGoldCounter(float) {
    // The label's text is the counter's state: each tick reads the number back from it, moves it
    // towards counterTarget_ and writes the result. A target changed midway is therefore picked up
    // from the number on show.
    CoinCounterStep step = stepCoinCounter(labelNumber(counterLabel_), counterTarget_);
    setNumber(counterLabel_, step.shown);
    if (step.settled) {
        if (counterLabel_ && step.scale > 0) {
            counterLabel_->setScale(step.scale);
        }
        unschedule(kCounterKey);
    }
}

// Every call counts as a pass, whether it comes from init, a gift grant or the first-purchase
// removal, so calling it just to refresh also moves the count on.
void StoreCoinsLayer::updateStoreItems() {
    const int passes = getIntSetting("shopInTimes", 0);
    setIntSetting("shopInTimes", passes + 1);
    // passes is the value before the increment, so the first-purchase offer stays hidden for
    // passes 0 to 4 and can appear from the sixth call on. Once bFirstPurchase is set, it is
    // hidden for good.
    const bool hideFirstPurchase = getBoolSetting("bFirstPurchase", 0) || passes < 5;
    const bool piggyFull = UserData::getInstance()->getBiggyBankGoldNum() >= kPiggyListMinimum && piggyOpen();
    const bool lowLevel = UserData::getInstance()->getMaxLevelId() < 30;
    placeItems(storeLayoutFor(hideFirstPurchase, piggyFull, lowLevel));
}

void StoreCoinsLayer::placeItems(const StoreLayout& layout) {
    for (int index = 0; index < kStoreItemCount; ++index) {
        eng::Node* node = items_[index].node;
        if (!node) {
            continue;
        }
        const StoreItem& item = kStoreItems[index];
        float y = item.baseY + layout.offset;
        // A delta of 0 means the item has no place of its own and moves by the shared offset.
        // Otherwise the delta replaces the offset; the two are not added.
        if (index == kPiggyIndex && layout.piggyDelta != 0) {
            y = item.baseY + layout.piggyDelta;
        } else if (index == kDeleteFiveGiftIndex && layout.giftDelta != 0) {
            y = item.baseY + layout.giftDelta;
        }
        node->setPositionY(y);
        node->setLocalZOrder(item.zOrder);
        node->setVisible(index < kGiftItem);
    }
    // These three must come after the loop, which has just set visibility by index alone; here the
    // layout has the last word on them.
    setShown(items_[kFirstPurchaseIndex].node, layout.showFirstPurchase);
    setShown(items_[kPiggyIndex].node, layout.showPiggy);
    setShown(items_[kDeleteFiveGiftIndex].node, layout.showGift);
    if (list_) {
        list_->setInnerContainerSize(eng::Size(720, layout.height));
        // Done after the resize, so that the list starts at the top of its new height.
        list_->jumpToTop();
    }
}

void StoreCoinsLayer::updatePiggyBankItem() {
    if (!piggyOpen()) {
        return;
    }
    const int bank = UserData::getInstance()->getBiggyBankGoldNum();
    const bool buyable = bank >= kPiggyMinimum;
    if (eng::Widget* button = items_[kPiggyIndex].button) {
        button->setEnabled(buyable);
    }
    setShown(piggyBuyable_, buyable);
    setShown(piggyLocked_, !buyable);
    setNumber(items_[kPiggyIndex].label, bank);
}

void StoreCoinsLayer::updateCoinsNode() {
    if (getBoolSetting("bFirstPurchase", 0)) {
        return;
    }
    // Set before the animation because updateStoreItems reads it at the end to leave the offer
    // out. It also makes a second call return at once, so the removal runs a single time.
    setBoolSetting("bFirstPurchase", true);
    eng::Node* node = items_[kFirstPurchaseIndex].node;
    if (!node) {
        return;
    }
    // The item shrinks and fades for half a second, then the list is laid out again. Hide comes
    // last so that the node ends hidden whatever the new layout set.
    node->runAction(eng::Sequence::create(
        eng::Spawn::create({eng::ScaleTo::create(0.5f, 0.1f), eng::FadeOut::create(0.5f)}),
        eng::CallFunc::create([this] { updateStoreItems(); }), eng::Hide::create()));
}

bool StoreCoinsLayer::buyGiftAndRefreshStore(int gift) {
    const int offered = getIntSetting("costGiftIndex_", 0);
    // gift counts from 1 and the setting from 0: with 0 stored, gift 1 is granted and gift 2 is
    // refused. False means nothing was granted or refreshed.
    if (gift != offered + 1) {
        return false;
    }
    grantOfferedGift(offered);
    return true;
}

void StoreCoinsLayer::grantOfferedGift(int offered) {
    updateStoreItems();
    // grantGiftPack takes the gift counted from 1, while the scene's grantPurchaseReward below
    // takes it counted from 0. The scene is told only in game types 1 and 2.
    CoinsData::grantGiftPack(offered + 1);
    if (gameType == 1 || gameType == 2) {
        if (PopupHost* scene = host()) {
            scene->grantPurchaseReward(offered);
        }
    }
}

void StoreCoinsLayer::onBtnBuyTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect("dh_sax_worse");
    if (auto* button = dynamic_cast<eng::Node*>(sender)) {
        requestPurchase(button->getTag());
    }
}

void StoreCoinsLayer::requestPurchase(int tag) {
    // Tags inside the table are store items. Others are looked up among the extra requests, and a
    // tag found in neither sends nothing.
    if (tag >= 0 && tag < kStoreItemCount) {
        sendJavaMessage(kStoreItems[tag].message);
        sendStatistics(kStoreItems[tag].statistic);
        return;
    }
    for (const StoreRequest& request : kUnusedStoreRequests) {
        if (request.tag == tag) {
            sendJavaMessage(request.message);
            sendStatistics(request.statistic);
        }
    }
}

void StoreCoinsLayer::onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect("dh_sax_worse");
    playPopupCloseSound(this);
    if (closeButton_) {
        // Keeps a second tap from sending the messages and queueing finishClose again while the
        // closing frames play.
        closeButton_->setEnabled(false);
    }
    // Game types 2, 4, 5 and 6 send message 21; type 2 follows it with 20, and the rest send
    // neither.
    if (gameType == 4 || gameType == 5 || gameType == 6) {
        sendJavaMessage(21);
    } else if (gameType == 2) {
        sendJavaMessage(21);
        sendJavaMessage(20);
    }
    if (PopupHost* scene = host()) {
        // The scene hears of the close now, while the layer is still visible; finishClose hides it
        // a quarter of a second later.
        scene->onStoreCoinsClosed();
    }
    if (counterButton_) {
        counterButton_->stopAllActions();
    }
    if (timeline_) {
        timeline_->gotoFrameAndPlay(187, 204, false);
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(0.25f), eng::CallFunc::create([this] { finishClose(); })));
}

void StoreCoinsLayer::finishClose() {
    setGlobalZOrder(0);
    setVisible(false);
    // k is the number of closes before this one, so the first close after a reset asks with 0. The
    // count goes up whether or not the offer wall is opened.
    const int k = storeCloseCount;
    if (offersOfferWallAfterClose(k) && isOfferwallReady()) {
        sendJavaMessage(10);
    }
    storeCloseCount = k + 1;
}

// Null when the layer has no parent or the parent is not a PopupHost, so callers have to test it.
PopupHost* StoreCoinsLayer::host() const { return dynamic_cast<PopupHost*>(getParent()); }

// --- the extra-coins offer ------------------------------------------------------------------

void StoreCoinsLayer::initExtraCoinsOffer() {
    extraCoinsRunning_ = getBoolSetting("bShowExtraCoins", 0);
    extraCoinsStart_ = getIntSetting("extra_coins_old_time", 0);
    // An offer still marked as running keeps its saved start, so restarting the game does not
    // lengthen it. Otherwise a new one starts now, which includes an earlier offer that updateTime
    // ended.
    if (!extraCoinsRunning_) {
        extraCoinsRunning_ = true;
        extraCoinsStart_ = getTimeStampSeconds();
        setBoolSetting("bShowExtraCoins", true);
        setIntSetting("extra_coins_old_time", extraCoinsStart_);
    }
}

void StoreCoinsLayer::updateTime(float) {
    if (!extraCoinsRunning_) {
        return;
    }
    // secondsBetweenStamps reads a start after now as long ago, which ends the offer, as a
    // clock set back before the start should.
    const int elapsed = secondsBetweenStamps(extraCoinsStart_, getTimeStampSeconds());
    const int remaining = kExtraCoinsSeconds - elapsed;
    if (extraCountdown_) {
        // Clamped so that a late tick shows "00 : 00" and not a negative time; 125 seconds left
        // reads "02 : 05".
        const int shown = remaining > 0 ? remaining : 0;
        char text[16];
        std::snprintf(text, sizeof text, "%02d : %02d", (shown / 60) % 60, shown % 60);
        extraCountdown_->setString(text);
    }
    // Checked after the text is written, so the last tick still shows zero before later calls
    // return early. An open panel stays open.
    if (remaining <= 0) {
        extraCoinsRunning_ = false;
        setBoolSetting("bShowExtraCoins", false);
    }
}

void StoreCoinsLayer::showExtraCoinsLayer() {
    // extraPanel_ stays set until the closing animation is over, so a new panel can't be opened on
    // top of one that is leaving.
    if (!extraCoinsRunning_ || extraPanel_) {
        return;
    }
    playPopupOpenSound(this);
    buildExtraCoinsPanel();
    if (extraTimeline_) {
        extraTimeline_->gotoFrameAndPlay(0, 40, false);
    }
    if (extraThirdButton_) {
        playTimelineSegment(extraThirdButton_, extraTimeline_, 40, 100, 0);
    }
    // Fills the countdown label that was just built, instead of leaving the layout's text there
    // until the next tick.
    updateTime(0);
}

void StoreCoinsLayer::buildExtraCoinsPanel() {
    extraPanel_ = createLayoutNode(getUiName(kExtraCoinsLayout));
    if (!extraPanel_) {
        return;
    }
    addChild(extraPanel_, kExtraCoinsPanelZ);
    extraTimeline_ = createLayoutTimeline(getUiName(kExtraCoinsLayout));
    if (extraTimeline_) {
        extraPanel_->runAction(extraTimeline_);
        extraTimeline_->gotoFrameAndPause(0);
    }
    eng::Node* root = child(extraPanel_, 58);
    for (int i = 1; i <= 3; ++i) {
        eng::Node* bubble = named(root, "bubble_" + std::to_string(i));
        auto* button = child<eng::Widget>(bubble, 36);
        if (button) {
            // Tags run from 1 to 3 here and the tables from 0: bubble 3 shows
            // kExtraCoinsAmounts[2], 3700 coins, and sends the third message.
            button->setTag(i);
            onWidgetTouch(button, this, &StoreCoinsLayer::onBtnBuyExtraCoins);
        }
        setNumber(child<eng::Text>(bubble, 213), kExtraCoinsAmounts[i - 1]);
        setLocalizedText(named<eng::Text>(button, "price"), kBuyText);
        if (i == 3) {
            // Kept because it plays a looping segment of its own that has to be stopped before the
            // panel closes.
            extraThirdButton_ = button;
        }
    }
    onWidgetTouch(child<eng::Widget>(root, 61), this, &StoreCoinsLayer::onBtnExtraCoinsClose);
    extraCountdown_ = child<eng::Text>(root, 253);
    setLocalizedText(child<eng::Text>(root, 63), 467);
}

void StoreCoinsLayer::onBtnBuyExtraCoins(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect("dh_sax_worse");
    auto* button = dynamic_cast<eng::Node*>(sender);
    // A sender that is not a node gives tag 0, which the range test rejects. Tag 2 sends message
    // 74 and the statistic ending in "_2".
    const int tag = button ? button->getTag() : 0;
    if (tag >= 1 && tag <= 3) {
        sendJavaMessage(kExtraCoinsMessages[tag - 1]);
        sendStatistics("coins_store_buy_extra_coins_" + std::to_string(tag));
    }
}

void StoreCoinsLayer::onBtnExtraCoinsClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect("dh_sax_worse");
    const int frame = extraTimeline_ ? extraTimeline_->getCurrentFrame() : 0;
    // Refuses touches before frame 28 of the opening and during the closing frames from 182, so
    // the panel can't be closed twice. A missing timeline reads as frame 0 and is refused too,
    // which is why closeExtraCoinsPanel can use extraTimeline_ without a test.
    if (frame < 28 || frame > 181) {
        return;
    }
    closeExtraCoinsPanel();
}

void StoreCoinsLayer::closeExtraCoinsPanel() {
    playPopupCloseSound(this);
    if (extraThirdButton_) {
        extraThirdButton_->stopAllActions();
    }
    extraTimeline_->gotoFrameAndPlay(182, 204, false);
    eng::Node* panel = extraPanel_;
    panel->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f / 3), eng::CallFunc::create([this, panel] {
        panel->removeFromParentAndCleanup(true);
        // The timeline, button and countdown belong to the removed panel, so their pointers are
        // dropped with it; updateTime then skips the label, and showExtraCoinsLayer can build a
        // new panel. The comparison keeps the pointers of another panel untouched.
        if (extraPanel_ == panel) {
            extraPanel_ = nullptr;
            extraTimeline_ = nullptr;
            extraThirdButton_ = nullptr;
            extraCountdown_ = nullptr;
        }
    })));
}
