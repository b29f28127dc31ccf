/*
 * Builds the panel from a popup layout, starts it in the coin look and lets callers change
 * captions, amounts and icons afterwards. One button serves several purposes: a tap reads the
 * limit flag, the stored chain count, the user data and the map's pending state, and takes a
 * single branch from them. Rewards and video requests are carried out by the map; the panel passes
 * the tap on. Closing plays the end of the timeline and then asks the map to remove the panel,
 * with closing_ blocking taps in between.
 */
#include "game/map/WatchVideoPanel.h"

#include <cstdio>

#include "engine/core/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LayoutPopup.h"
#include "game/common/LocalizedText.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/map/MapLevelLayer.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";
// Last timeline frame of the opening, which starts at frame 0.
constexpr int kOpenTo = 40;

namespace entry {
constexpr int free = 1825;
constexpr int watch = 209;
constexpr int close = 61;
constexpr int content = 211;
constexpr int amount = 213;
constexpr int lifeIcon = 709;
constexpr int colourIcon = 710;
constexpr int limitNote = 310;
constexpr int limitText = 712;
}  // namespace entry

namespace text {
constexpr int ok = 11;
constexpr int content = 36;
constexpr int watch = 298;
constexpr int limit = 299;
}  // namespace text

}  // namespace

WatchVideoPanel* WatchVideoPanel::create(MapLevelLayer* map) { return eng::makeRef<WatchVideoPanel>(map); }

bool WatchVideoPanel::init(MapLevelLayer* map) {
    // A panel without a map is refused, because the code below uses map_ without testing it.
    if (!Layer::init() || !map) {
        return false;
    }
    map_ = map;
    loadDialogSheets();
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("level_hud.plist");
    layout_ = layout_popup::open(this, kLayoutEntry, 0, timeline_);
    if (!layout_) {
        return false;
    }
    playPopupOpenSound(this);
    eng::Node* free = dialog::child<eng::Node>(layout_, entry::free);
    watchButton_ = dialog::child(free, entry::watch);
    closeButton_ = dialog::child(free, entry::close);
    onWidgetTouch(watchButton_, this, &WatchVideoPanel::onBtnWatchVideo);
    onWidgetTouch(closeButton_, this, &WatchVideoPanel::onBtnWatchVideoClose);
    dialog::setShown(closeButton_, true);
    caption_ = dialog::named<eng::Text>(watchButton_, "text");
    eng::Node* content = dialog::child<eng::Node>(free, entry::content);
    amount_ = dialog::child<eng::Text>(content, entry::amount);
    coinIcon_ = dialog::named<eng::Node>(content, "coins");
    lifeIcon_ = dialog::child<eng::Node>(content, entry::lifeIcon);
    colourIcon_ = dialog::child<eng::Node>(content, entry::colourIcon);
    limitNote_ = dialog::child<eng::Node>(free, entry::limitNote);
    // The other parts of the layout belong to the level's bonus panel.
    for (const char* other : {"bonus_part_2", "bonus_part_3", "bonus_extra"}) {
        dialog::setShown(dialog::named<eng::Node>(free, other), false);
    }
    dialog::setShown(content, true);
    // The coin look is the starting point; the public setters change it for another reward.
    setAmount("+%d", map_->videoCoinsDefault());
    showCoinIcon(true);
    showLifeIcon(false);
    showColourIcon(false);
    showLimitNote(false);
    layout_popup::play(timeline_, 0, kOpenTo);
    setLocalizedText(dialog::named<eng::Text>(content, "text"), text::content);
    setCaption(text::watch);
    setLocalizedText(dialog::child<eng::Text>(limitNote_, entry::limitText), text::limit);
    return true;
}

void WatchVideoPanel::showLimitState() {
    // The flag outranks all other meanings of the button, so the next tap closes the panel without
    // asking the map for a reward or a video.
    limitState_ = true;
    dialog::setEnabled(watchButton_, true);
    showLimitNote(true);
    setCaption(text::ok);
}

void WatchVideoPanel::setCaption(int textId) { setLocalizedText(caption_, textId); }

void WatchVideoPanel::setAmount(const char* format, int amount) {
    if (amount_) {
        // The format must take exactly one int. With "+%d" the longest result is 12 characters, as
        // in +-2147483648, so it fits; a longer text would be cut, not overrun the buffer.
        char label[24];
        std::snprintf(label, sizeof label, format, amount);
        amount_->setString(label);
    }
}

void WatchVideoPanel::showCoinIcon(bool shown) { dialog::setShown(coinIcon_, shown); }
void WatchVideoPanel::showColourIcon(bool shown) { dialog::setShown(colourIcon_, shown); }
void WatchVideoPanel::showLifeIcon(bool shown) { dialog::setShown(lifeIcon_, shown); }
void WatchVideoPanel::showLimitNote(bool shown) { dialog::setShown(limitNote_, shown); }

void WatchVideoPanel::setButtonsUsable(bool usable) {
    dialog::setEnabled(watchButton_, usable);
    dialog::setEnabled(closeButton_, usable);
    // Enabling also brings back a hidden close button; disabling leaves its visibility alone.
    if (usable) {
        dialog::setShown(closeButton_, true);
    }
}

// The button's meaning, by priority: leave the limit state, take a video's life, drop a
// special item, ask for the next video, end the day's chain, or collect what is shown.
void WatchVideoPanel::onBtnWatchVideo(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // Taps during the closing delay are dropped, so a panel that is playing out cannot act a
    // second time.
    if (closing_ || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    playPopupCloseSound(this);
    // Disabled before the branches so that one press is handled once. The branch that ends the
    // chain enables it again; after a video request or a collection it stays disabled until
    // setButtonsUsable or showLimitState is called.
    dialog::setEnabled(watchButton_, false);
    const int chain = getIntSetting("upToTimes", 0);
    UserData* user = UserData::getInstance();
    if (limitState_) {
        limitState_ = false;
        close();
    } else if (user->getLifeWatchVideo()) {
        // The flag is cleared before the life is given, so a later tap does not find it still set.
        user->setLifeWatchVideo(false);
        map_->grantVideoLife();
        close();
    } else if (map_->getPendingVideoItem() != -1) {
        // The value -1 means that no item is pending.
        map_->setPendingVideoItem(-1);
        close();
    } else if (chain != kColourBubbleVideo && map_->isVideoCoinsCollected()) {
        map_->requestPanelVideo();
    } else if (chain == kColourBubbleVideo) {
        // The stored count goes from 5 to 6, so the next tap no longer matches this branch. The
        // panel stays open.
        setIntSetting("upToTimes", kColourBubbleVideo + 1);
        setCaption(text::watch);
        setButtonsUsable(true);
    } else {
        // The collection waits as long as a closing takes, but the panel itself is not closed
        // here.
        runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                        eng::CallFunc::create([this] { map_->collectVideoCoins(); })));
    }
    sendJavaMessage(32);
    sendJavaMessage(23);
}

void WatchVideoPanel::onBtnWatchVideoClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (closing_ || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    playPopupCloseSound(this);
    // The map is told before closing_ is set, so isClosing() still returns false during this call.
    map_->onWatchVideoPanelClosing();
    close();
}

void WatchVideoPanel::close() {
    closing_ = true;
    layout_popup::play(timeline_, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    // The removal waits for the closing frames to play. It comes last because the panel may be
    // gone once the map has acted.
    runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                    eng::CallFunc::create([this] { map_->removeWatchVideoLayer(); })));
}
