#include "game/shop/PiggyBankLayer.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/PopupHost.h"
#include "game/common/Settings.h"
#include "game/common/SharedInstance.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/map/MapGlobals.h"

namespace {
constexpr int kPiggyPurchase = 64;
constexpr int kLevelScene = 2;
constexpr const char* kOpenedKey = "biggyBankOpen";

namespace entry {
constexpr int panel = 233;
constexpr int closeButton = 61;
constexpr int title = 63;
constexpr int holder = 815;
constexpr int buyView = 798;
constexpr int firstView = 799;
constexpr int buyButton = 209;
constexpr int price = 257;
constexpr int priceMark = 516;
constexpr int locked = 804;
constexpr int lockedNote = 805;
constexpr int coinsGroup = 809;
constexpr int coins = 286;
constexpr int full = 811;
constexpr int firstText = 813;
constexpr int message = 263;
}  // namespace entry

namespace text {
constexpr int title = 274;
constexpr int full = 275;
constexpr int filling = 276;
constexpr int inLevel = 277;
constexpr int first = 278;
constexpr int brimming = 360;
constexpr int buy = 250;
}  // namespace text

template <typename T = eng::Node>
T* child(eng::Node* root, int entry) {
    return root ? dynamic_cast<T*>(findLayoutChild(root, getUiName(entry))) : nullptr;
}

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A button's label in its language, no larger than the button leaves room for.
void setButtonText(eng::Text* label, int id) {
    if (!label) return;
    setLocalizedText(label, id);
    const eng::Size size = label->getContentSize();
    if (size.width > 0 && size.height > 0) label->setScale(std::min(150 / size.width, 50 / size.height));
}
}  // namespace

PiggyBankLayer* PiggyBankLayer::getInstance() { return SharedInstance<PiggyBankLayer>::get(); }

void PiggyBankLayer::destroyInstance() { SharedInstance<PiggyBankLayer>::destroy(); }

bool PiggyBankLayer::init() {
    if (!Layer::init()) return false;
    loadDialogSheets();
    root_ = createLayoutNode(getUiName(kLayoutEntry));
    if (!root_) return false;
    addChild(root_);
    eng::Node* panel = child(root_, entry::panel);
    closeButton_ = child<eng::Widget>(panel, entry::closeButton);
    title_ = child<eng::Text>(panel, entry::title);
    buyView_ = child(panel, entry::buyView);
    firstView_ = child(panel, entry::firstView);
    setShown(buyView_, false);
    setShown(firstView_, false);
    buyButton_ = child<eng::Widget>(buyView_, entry::buyButton);
    priceText_ = child<eng::Text>(buyButton_, entry::price);
    priceMark_ = child(buyButton_, entry::priceMark);
    lockedText_ = child<eng::Text>(buyButton_, entry::locked);
    lockedNote_ = child<eng::Text>(buyButton_, entry::lockedNote);
    coinsLabel_ = child<eng::Text>(child(buyView_, entry::coinsGroup), entry::coins);
    fullText_ = child<eng::Text>(buyView_, entry::full);
    buyMessage_ = child<eng::Text>(buyView_, entry::message);
    firstBuyButton_ = child<eng::Widget>(firstView_, entry::buyButton);
    if (firstBuyButton_) firstBuyButton_->setEnabled(false);  // the first showing never sells
    firstText_ = child<eng::Text>(firstView_, entry::firstText);
    firstMessage_ = child<eng::Text>(firstView_, entry::message);
    if (lockedNote_) lockedNote_->setString(std::to_string(kBuyableFrom));
    onWidgetTouch(buyButton_, this, &PiggyBankLayer::onBtnBuyPiggyBank);
    onWidgetTouch(firstBuyButton_, this, &PiggyBankLayer::onBtnBuyPiggyBank);
    onWidgetTouch(closeButton_, this, &PiggyBankLayer::onBtnClose);
    if (eng::Node* holder = child(panel, entry::holder)) {
        eng::SkeletonAnimation* piggy = makeDialogSkeleton("thi_hardly/thi_middleware/piggybank_full.skel",
                                                           "thi_hardly/thi_middleware/piggybank_full.atlas");
        piggy->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        piggy->setScale(0.95f);
        playSkeletonAnimation(piggy, 0, "animation", true);
        holder->addChild(piggy);
    }
    setVisible(false);
    return true;
}

void PiggyBankLayer::InitActAction() {
    root_->stopAllActions();
    timeline_ = createLayoutTimeline(getUiName(kLayoutEntry));
    if (timeline_) {
        root_->runAction(timeline_);
        timeline_->gotoFrameAndPause(0);
    }
}

void PiggyBankLayer::updateLanguageTexts() {
    setLocalizedText(title_, text::title);
    setLocalizedText(buyMessage_, text::filling);
    setLocalizedText(fullText_, text::full);
    setLocalizedText(firstText_, text::first);
    setLocalizedText(firstMessage_, text::filling);
    setButtonText(priceText_, text::buy);
    setButtonText(lockedText_, text::buy);
    setButtonText(child<eng::Text>(firstBuyButton_, entry::price), text::buy);
    setButtonText(child<eng::Text>(firstBuyButton_, entry::locked), text::buy);
}

void PiggyBankLayer::setBuyable(bool buyable) {
    if (buyButton_) buyButton_->setEnabled(buyable);
    setShown(priceText_, buyable);
    setShown(priceMark_, buyable);
    setShown(lockedText_, !buyable);
    setShown(lockedNote_, !buyable);
}

void PiggyBankLayer::show(int unused) {
    (void)unused;
    sendStatistics("piggy_bank_dialog_open");
    updateLanguageTexts();
    if (closeButton_) closeButton_->setEnabled(true);
    setVisible(true);
    playPopupOpenSound(this);
    if (timeline_) timeline_->gotoFrameAndPlay(0, 40, false);
    setShown(buyView_, false);
    setShown(firstView_, false);

    const int bank = UserData::getInstance()->getBiggyBankGoldNum();
    if (coinsLabel_) coinsLabel_->setString(std::to_string(bank));
    setBuyable(true);
    setShown(fullText_, false);
    setShown(title_, true);
    if (bank < kBuyableFrom) {
        setLocalizedText(buyMessage_, text::filling);
        setBuyable(false);
    } else if (bank >= kFull) {
        setLocalizedText(buyMessage_, text::brimming);
        setShown(fullText_, true);
        setShown(title_, false);
    } else if (gameSceneType == kLevelScene) {
        setLocalizedText(buyMessage_, text::inLevel);
    }
    if (getBoolSetting(kOpenedKey, 0)) {
        setShown(buyView_, true);
    } else {
        setBoolSetting(kOpenedKey, true);
        setShown(firstView_, true);
    }
    if (buyButton_ && buyButton_->isEnabled() && buyView_ && buyView_->isVisible()) {
        stopNodeActions(closeButton_);
        playTimelineSegment(closeButton_, timeline_, 40, 100, 0);
    }
}

void PiggyBankLayer::onBtnBuyPiggyBank(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) return;
    if (UserData::getInstance()->getBiggyBankGoldNum() < kBuyableFrom) return;  // nothing to sell yet
    sendJavaMessage(kPiggyPurchase);
    sendStatistics("coins_store_buy_biggy_bank_taped");
}

void PiggyBankLayer::onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !closeButton_ || !closeButton_->isEnabled()) return;
    closeButton_->setEnabled(false);
    playPopupCloseSound(this);
    stopNodeActions(closeButton_);
    if (timeline_) timeline_->gotoFrameAndPlay(182, 204, false);
    runAction(eng::Sequence::create(eng::DelayTime::create(1.0f / 3), eng::CallFunc::create([this] { finishClose(); })));
}

void PiggyBankLayer::finishClose() {
    setVisible(false);
    if (auto* host = dynamic_cast<PopupHost*>(getParent())) host->onPiggyBankClosed();
}

void PiggyBankLayer::resetPiggyBankState() {
    setBuyable(false);
    if (coinsLabel_) coinsLabel_->setString("0");
}
