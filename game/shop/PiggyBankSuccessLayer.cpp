/*
 * Shows the result of a piggy-bank purchase as two alternate views of one layout: first the view
 * with the collect button, then the view with the coin amount. show picks the view, and the
 * collect touch calls show again with the amount it stored, then starts the timed close. Nothing
 * here credits coins; the touch only has the host scene refresh its gold display. InitActAction
 * has to run after init, because the opening and closing animations need the timeline it creates;
 * without one the views still switch, but no frames are played.
 */
#include "game/shop/PiggyBankSuccessLayer.h"

#include <string>

#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/PopupHost.h"
#include "game/common/NumberFormat.h"
#include "game/common/SharedInstance.h"
#include "game/common/Sound.h"
#include "game/dialogs/DialogSheets.h"

namespace {
constexpr float kCloseAfterCollect = 3;

namespace entry {
constexpr int collectView = 787;
constexpr int collectedView = 788;
constexpr int collectButton = 790;
constexpr int title = 63;
constexpr int note = 792;
constexpr int amount = 27;
}  // namespace entry

// A null root gives null, so lookups can be chained: when a view is missing, the widgets searched
// for under it come out null too.
template <typename T = eng::Node>
T* child(eng::Node* root, int entry) {
    return root ? dynamic_cast<T*>(findLayoutChild(root, getUiName(entry))) : nullptr;
}

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

PiggyBankSuccessLayer* PiggyBankSuccessLayer::getInstance() { return SharedInstance<PiggyBankSuccessLayer>::get(); }

void PiggyBankSuccessLayer::destroyInstance() { SharedInstance<PiggyBankSuccessLayer>::destroy(); }

bool PiggyBankSuccessLayer::init() {
    if (!Layer::init()) return false;
    loadDialogSheets();
    root_ = createLayoutNode(getUiName(kLayoutEntry));
    if (!root_) return false;
    addChild(root_);
    collectView_ = child(root_, entry::collectView);
    collectedView_ = child(root_, entry::collectedView);
    setShown(collectView_, false);
    setShown(collectedView_, false);
    collectButton_ = child<eng::Widget>(collectView_, entry::collectButton);
    collectTitle_ = child<eng::Text>(collectView_, entry::title);
    collectNote_ = child<eng::Text>(collectView_, entry::note);
    // The same entry is looked up in both views, so the root passed in decides which note is
    // found.
    collectedNote_ = child<eng::Text>(collectedView_, entry::note);
    amountLabel_ = child<eng::Text>(collectedView_, entry::amount);
    onWidgetTouch(collectButton_, this, &PiggyBankSuccessLayer::onBtnCollect);
    setVisible(false);
    return true;
}

void PiggyBankSuccessLayer::InitActAction() {
    // Stopping the actions on both nodes drops the old timeline and any close or hide still
    // waiting on the layer. root_ is used unchecked, so init must have succeeded first.
    root_->stopAllActions();
    stopAllActions();
    timeline_ = createLayoutTimeline(getUiName(kLayoutEntry));
    if (timeline_) {
        root_->runAction(timeline_);
        timeline_->gotoFrameAndPause(0);
    }
}

void PiggyBankSuccessLayer::show(int mode, int paid) {
    sendStatistics("piggy_bank_dialog_open");
    setLocalizedText(collectTitle_, 459);
    setLocalizedText(collectNote_, 460);
    setLocalizedText(collectedNote_, 459);
    setVisible(true);
    if (timeline_) timeline_->gotoFrameAndPlay(0, 28, false);
    setShown(collectView_, false);
    setShown(collectedView_, false);
    // Only the collect view takes a new amount and unlocks the button. The later call with mode 2
    // must leave collecting_ set, or another touch during the 3 s wait could queue a second close.
    if (mode == kCollectView) {
        paid_ = paid;
        collecting_ = false;
        if (collectButton_) collectButton_->setEnabled(true);
    }
    if (amountLabel_) {
        // The text is loaded anew on each show because the next line replaces its placeholder with
        // a number, leaving nothing to replace the next time.
        setLocalizedText(amountLabel_, 461);
        amountLabel_->setString(replaceNumberPlaceholder(amountLabel_->getString(), paid_));
    }
    setShown(mode == kCollectView ? collectView_ : collectedView_, true);
}

// The coins came with the purchase and the bank was emptied then; collecting shows them,
// refreshes the scene's counters and closes.
void PiggyBankSuccessLayer::onBtnCollect(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || collecting_) return;
    collecting_ = true;
    if (collectButton_) collectButton_->setEnabled(false);
    show(2, paid_);
    if (auto* host = dynamic_cast<PopupHost*>(getParent())) host->updateGoldNum();
    runAction(eng::Sequence::create(eng::DelayTime::create(kCloseAfterCollect),
                                    eng::CallFunc::create([this] { closeLayerAni(); })));
}

void PiggyBankSuccessLayer::closeLayerAni() {
    playPopupCloseSound(this);
    if (timeline_) timeline_->gotoFrameAndPlay(182, 204, false);
    // The hide waits a third of a second so that the closing frames can be seen; isOpen stays true
    // until then.
    runAction(eng::Sequence::create(eng::DelayTime::create(1.0f / 3), eng::Hide::create()));
}
