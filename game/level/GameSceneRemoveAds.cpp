// The remove-ads offer: a price and a buy button that hands the purchase to the host; the
// purchase itself arrives later through the purchase mailbox.
#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LayoutPopup.h"
#include "game/common/LocalizedText.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/dialogs/DialogSheets.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"

namespace {
// Shows the remove-ads dialog, passes a buy tap to the host and takes the dialog down after its
// closing animation. showRemoveAdsLayer builds it and wires both buttons to their touch handlers.
// Buying leaves the dialog open; closing plays the outro first and resets the members in a delayed
// callback. Until then removeAdsDialog blocks a second copy and removeAdsOpen stays true.
constexpr const char* kClick = "dh_sax_worse";
constexpr int kLayout = 191;
constexpr int kDialogOrder = 21;
constexpr int kOpenTo = 28;
constexpr int kIdleFrom = 35;
constexpr int kIdleTo = 95;
constexpr int kRemoveAdsPurchase = 78;
constexpr float kCloseShowsAfter = 1.5f;

namespace entry {
// Node ids for LevelNodes::child. The panel is looked up under the dialog, the price under the buy
// button and the others under the panel.
constexpr int panel = 58;
constexpr int buyButton = 36;
constexpr int price = 195;
constexpr int closeButton = 61;
constexpr int title = 63;
constexpr int text = 141;
constexpr int note = 145;
}  // namespace entry
}  // namespace

void GameScene::showRemoveAdsLayer() {
    if (removeAdsDialog) {
        return;
    }
    loadDialogSheets();
    removeAdsDialog = layout_popup::open(this, kLayout, kDialogOrder, removeAdsTimeline);
    // When the layout cannot be opened removeAdsOpen stays false, and a later request tries again.
    if (!removeAdsDialog) {
        return;
    }
    playPopupOpenSound(this);
    removeAdsOpen = true;
    eng::Node* panel = LevelNodes::child(removeAdsDialog, entry::panel);
    eng::Widget* buy = LevelNodes::child<eng::Widget>(panel, entry::buyButton);
    onWidgetTouch(buy, this, &GameScene::onBtnBuyRemoveAdsTouch);
    if (eng::Text* price = LevelNodes::child<eng::Text>(buy, entry::price)) {
        // Display only: a stored value of 7 or more shows the higher price, a missing one counts
        // as 0 and shows the lower. The buy message is the same either way.
        price->setString(getIntSetting("versions", 0) >= 7 ? "$ 1.99" : "$ 0.99");
    }
    removeAdsCloseButton = LevelNodes::child<eng::Widget>(panel, entry::closeButton);
    onWidgetTouch(removeAdsCloseButton, this, &GameScene::onBtnCloseRemoveAdsTouch);
    if (removeAdsCloseButton) {
        // The button starts hidden at a tenth of its size, appears after 1.5 s and grows for 0.3
        // s, so it is at full size after about 1.8 s.
        removeAdsCloseButton->setScale(0.1f);
        removeAdsCloseButton->runAction(eng::Sequence::create(eng::Hide::create(), eng::DelayTime::create(kCloseShowsAfter),
                                                              eng::Show::create(), eng::ScaleTo::create(0.3f, 1.0f)));
    }
    layout_popup::play(removeAdsTimeline, 0, kOpenTo);
    playTimelineSegment(removeAdsCloseButton, removeAdsTimeline, kIdleFrom, kIdleTo, 0);
    setLocalizedText(LevelNodes::child<eng::Text>(panel, entry::title), 243);
    setLocalizedText(LevelNodes::child<eng::Text>(panel, entry::text), 244);
    setLocalizedText(LevelNodes::child<eng::Text>(panel, entry::note), 245);
}

void GameScene::onBtnBuyRemoveAdsTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    sendJavaMessage(kRemoveAdsPurchase);
    sendStatistics("buy_removes_ads_taped");
}

// The close acts once: it is off from the first tap, so no second removal is queued.
void GameScene::onBtnCloseRemoveAdsTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !removeAdsCloseButton || !removeAdsCloseButton->isEnabled()) {
        return;
    }
    removeAdsCloseButton->setEnabled(false);
    playEffect(kClick);
    playPopupCloseSound(this);
    layout_popup::play(removeAdsTimeline, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    // A tap can land while the button is still growing, so its own actions are ended before the
    // outro.
    stopNodeActions(removeAdsCloseButton);
    // Run on the scene rather than on the button, whose actions were just stopped, or on the
    // dialog, which the callback removes.
    runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds), eng::CallFunc::create([this] {
                                        removeAdsOpen = false;
                                        // The button lives inside the dialog, so its pointer is
                                        // dropped before the dialog goes.
                                        removeAdsCloseButton = nullptr;
                                        layout_popup::remove(removeAdsDialog, removeAdsTimeline);
                                    })));
}

bool GameScene::isRemoveAdsOpen() const { return removeAdsOpen; }
