/*
 * Fills one popup with the contents of a delivered pack and sees it through OK to its removal.
 * open builds it hidden of rows, and showProduct chooses the rows and plays the opening, also for
 * a popup already on screen. OK informs the host, may schedule the store's extra-coins offer on
 * the parent node, and starts close. close schedules removeNow under a tag, so that a new delivery
 * can cancel the removal; closing_ marks the time in between.
 */
#include "game/shop/CoinsBonusPopup.h"

#include <string>

#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/LayoutPopup.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/NumberFormat.h"
#include "game/common/PopupHost.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/shop/PackReward.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {

// Marks the pending removal, so showProduct and close can stop it without touching other actions.
constexpr int kRemovalTag = 0x216;
// Timeline frames that count as open and waiting; the default openTo of 40 lies inside them.
constexpr int kWaitingFrom = 28;
constexpr int kWaitingTo = 181;
constexpr int kPlanetLives = 5;
constexpr int kPlanetBoosters = 2;
constexpr int kDeleteFiveCoins = 500;

namespace entry {
constexpr int content = 218;
constexpr int ok = 121;
constexpr int okText = 124;
constexpr int title = 221;
constexpr int items = 222;
constexpr int coinRow = 224;
constexpr int secondRow = 226;
constexpr int gift = 227;
constexpr int picture = 228;
constexpr int newPicture = 229;
}  // namespace entry

// Gives null for a null root, a missing node or a node of another type, so lookups can be chained
// without checks between them.
template <typename T = eng::Node>
T* child(eng::Node* root, int entry) {
    return root ? dynamic_cast<T*>(findLayoutChild(root, getUiName(entry))) : nullptr;
}

template <typename T = eng::Node>
T* named(eng::Node* root, const std::string& name) {
    return root ? dynamic_cast<T*>(findLayoutChild(root, name)) : nullptr;
}

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setText(eng::Text* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

// Gift packs arrive as numbers from 0, which showRows also uses directly as the index into their
// coin and booster tables.
CoinsBonusRows coinsBonusRowsFor(int product) {
    if (product >= 0 && product < kGiftPackCount) return CoinsBonusRows::GiftPack;
    if (product == kItemPlanetGift) return CoinsBonusRows::PlanetGift;
    if (product == kItemDeleteFiveGift) return CoinsBonusRows::DeleteFiveGift;
    return CoinsBonusRows::Plain;
}

CoinsBonusPopup* CoinsBonusPopup::open(eng::Node* scene, PopupHost* host, const CoinsBonusStyle& style) {
    // The host is refused here when null because the OK and removal steps call it unchecked.
    if (!scene || !host) return nullptr;
    CoinsBonusPopup* popup = eng::makeRef<CoinsBonusPopup>(host, style);
    if (popup) scene->addChild(popup, style.zOrder);
    return popup;
}

bool CoinsBonusPopup::init(PopupHost* host, const CoinsBonusStyle& style) {
    if (!Layer::init()) return false;
    host_ = host;
    style_ = style;
    root_ = layout_popup::open(this, kLayoutEntry, 0, timeline_);
    if (!root_) return false;
    playPopupOpenSound(this);
    findNodes();
    onWidgetTouch(okButton_, this, &CoinsBonusPopup::onBtnOkTouch);
    setShown(items_, false);
    setShown(giftNode_, false);
    // The items node holds two versions of the picture, and exactly one is switched on.
    const bool newArt = getBoolSetting("bNewBubble", 0);
    setShown(child(items_, entry::picture), !newArt);
    setShown(child(items_, entry::newPicture), newArt);
    setLocalizedText(okText_, 11);
    // Multiplies the scale the label has once its text is set, so it must run only once per popup.
    if (okText_) okText_->setScale(okText_->getScale() * style_.okTextScale);
    setLocalizedText(title_, 212, 1);
    return true;
}

// Parents are looked up before their children. A node the layout lacks stays null, which setShown
// and setText accept.
void CoinsBonusPopup::findNodes() {
    eng::Node* content = child(root_, entry::content);
    okButton_ = child<eng::Widget>(content, entry::ok);
    okText_ = child<eng::Text>(okButton_, entry::okText);
    title_ = child<eng::Text>(content, entry::title);
    items_ = child(content, entry::items);
    coinRow_ = child(items_, entry::coinRow);
    secondRow_ = child(items_, entry::secondRow);
    giftNode_ = child(content, entry::gift);
    packPicture_ = named(content, "bonus_base_art");
    // The labels are num_0 to num_6: the first takes the coins or lives, the other six the
    // boosters.
    for (int i = 0; i < kAmountLabels; ++i) {
        amounts_[size_t(i)] = named<eng::Text>(items_, formatInt("num_%d", i));
    }
    giftAmount_ = named<eng::Text>(giftNode_, "num_6");
}

void CoinsBonusPopup::showProduct(int product) {
    // Cancelling the removal and clearing closing_ is what rescues a popup caught while closing;
    // OK, disabled by the earlier tap, is enabled again below.
    stopActionByTag(kRemovalTag);
    closing_ = false;
    showRows(product);
    if (okButton_) okButton_->setEnabled(true);
    layout_popup::play(timeline_, 0, style_.openTo);
}

// Every showing starts from no rows, so the popup shows the last pack delivered.
void CoinsBonusPopup::showRows(int product) {
    rows_ = coinsBonusRowsFor(product);
    const std::optional<PackReward> pack = packRewardFor(product);
    // A product without a pack reward counts as granted; the flag is handed to the host on OK.
    coinsGranted_ = pack ? pack->coinsGranted : true;
    for (eng::Node* node : {items_, coinRow_, secondRow_, giftNode_, packPicture_}) setShown(node, false);
    switch (rows_) {
        case CoinsBonusRows::GiftPack: {
            setShown(items_, true);
            setShown(coinRow_, true);
            const size_t g = size_t(product);
            for (int i = 0; i < kAmountLabels; ++i) {
                setText(amounts_[size_t(i)], formatInt(style_.amountForm, i == 0 ? kGiftPackCoins[g] : kGiftPackBoosters[g]));
            }
            break;
        }
        case CoinsBonusRows::PlanetGift:
            setShown(items_, true);
            setShown(secondRow_, true);
            for (int i = 0; i < kAmountLabels; ++i) {
                setText(amounts_[size_t(i)], formatInt("x%d", i == 0 ? kPlanetLives : kPlanetBoosters));
            }
            break;
        case CoinsBonusRows::DeleteFiveGift:
            setShown(giftNode_, true);
            setText(giftAmount_, std::to_string(kDeleteFiveCoins));
            break;
        case CoinsBonusRows::Plain:
            setShown(packPicture_, true);
            break;
    }
}

// With the default style, the planet gift and the plain packs lead to no offer.
bool CoinsBonusPopup::offersExtraCoins() const {
    return style_.offerAfterEveryPack || rows_ == CoinsBonusRows::GiftPack || rows_ == CoinsBonusRows::DeleteFiveGift;
}

void CoinsBonusPopup::onBtnOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // The closing_ check keeps a second tap from informing the host twice.
    if (!buttonTouchEnded(sender, type) || closing_) return;
    playEffect("dh_sax_worse", 0);
    playPopupCloseSound(this);
    host_->onCoinsBonusOk(coinsGranted_);
    if (okButton_) okButton_->setEnabled(false);
    // The delay runs on the parent because the popup may be removed before it ends, which would
    // drop its own actions. The lambda holds the host instead of this for the same reason, and
    // asks for the store only when it fires, since the store may have closed by then.
    if (offersExtraCoins() && getParent()) {
        PopupHost* host = host_;
        getParent()->runAction(eng::Sequence::create(eng::DelayTime::create(style_.offerDelay), eng::CallFunc::create([host] {
                                                         if (StoreCoinsLayer* store = host->getStoreCoinsLayer()) {
                                                             store->showExtraCoinsLayer();
                                                         }
                                                     })));
    }
    close();
}

void CoinsBonusPopup::close() {
    closing_ = true;
    layout_popup::play(timeline_, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    // A repeated close replaces the earlier timer, so removeNow is scheduled once.
    stopActionByTag(kRemovalTag);
    eng::Action* removal = eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                                 eng::CallFunc::create([this] { removeNow(); }));
    removal->setTag(kRemovalTag);
    runAction(removal);
}

void CoinsBonusPopup::removeNow() {
    retain();  // the host's callback may drop the last other reference
    // The host hears of it before the popup leaves the scene, so it can drop its pointer while the
    // object is still alive.
    host_->onCoinsBonusClosed(this);
    removeFromParentAndCleanup(true);
    release();
}

// False while closing, even though the closing frames are still playing, and false without a
// timeline.
bool CoinsBonusPopup::isWaitingForOk() const {
    if (closing_ || !timeline_) return false;
    const int frame = timeline_->getCurrentFrame();
    return frame >= kWaitingFrom && frame <= kWaitingTo;
}
