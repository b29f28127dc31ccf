/*
 * Shows what was bought and passes the kind and pack tag on once the player confirms. The widget
 * tree is looked up a single time in init, and show then switches it to the kind at hand, so show
 * has to undo what the last purchase left behind. OK plays the closing segment and schedules
 * finishClose, which hides the popup and calls the host. That host is the parent when gameType is
 * 1 and the linked hostScene_ otherwise.
 */
#include "game/dialogs/BoostersBuyOkLayer.h"

#include "engine/core/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LayoutPopup.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/Settings.h"
#include "game/common/SharedInstance.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/dialogs/BoostersBuyHost.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/map/MapGlobals.h"

using dialog::child;
using dialog::setShown;

namespace {

constexpr const char* kClick = "dh_sax_worse";
// Sized from the price table, so kIconTexts matches the icon arrays of the class. A kind added to
// the table without an entry in kIconTexts gets 0 there.
constexpr int kKindCount = int(boosterPriceTable.size());

namespace entry {
constexpr int panel = 1351;
constexpr int okButton = 1352;
constexpr int okLabel = 1353;
constexpr int title = 1354;
constexpr int text = 1355;
constexpr int icon = 1356;  // + kind; none for 13 and 14
// One number serves the different kinds because the lookup starts at the kind's own icon, not at
// the panel.
constexpr int iconLabel = 1373;
constexpr int swapVariantOld = 1295;
constexpr int swapVariantNew = 1296;
}  // namespace entry

// The icons' labels by kind; 0 keeps the layout's text, -1 no icon.
constexpr std::array<int, kKindCount> kIconTexts = {96, 90, 92, 108, 106, 94, 98, 100, 104, 102, 110, 226, 0, -1, -1, 0, 0};

}  // namespace

BoostersBuyOkLayer* BoostersBuyOkLayer::getInstance() { return SharedInstance<BoostersBuyOkLayer>::get(); }

void BoostersBuyOkLayer::destroyInstance() { SharedInstance<BoostersBuyOkLayer>::destroy(); }

bool BoostersBuyOkLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    loadDialogSheets();
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("level_hud.plist");
    eng::Timeline* timeline = nullptr;
    root_ = layout_popup::open(this, kLayoutEntry, 0, timeline);
    if (!root_) {
        return false;
    }
    timeline_ = timeline;
    eng::Node* panel = child<eng::Node>(root_, entry::panel);
    okButton_ = child(panel, entry::okButton);
    okLabel_ = child<eng::Text>(okButton_, entry::okLabel);
    title_ = child<eng::Text>(panel, entry::title);
    text_ = child<eng::Text>(panel, entry::text);
    onWidgetTouch(okButton_, this, &BoostersBuyOkLayer::onBtnOkTouch);
    // A kind marked -1 is not looked up and keeps null in icons_, so show displays no icon for it.
    for (int k = 0; k < kKindCount; ++k) {
        if (kIconTexts[std::size_t(k)] >= 0) {
            icons_[std::size_t(k)] = child<eng::Node>(panel, entry::icon + k);
            iconLabels_[std::size_t(k)] = child<eng::Text>(icons_[std::size_t(k)], entry::iconLabel);
        }
    }
    eng::Node* swap = icons_[std::size_t(ShowBuyToolType::SuperSwap)];
    swapVariantOld_ = child<eng::Node>(swap, entry::swapVariantOld);
    swapVariantNew_ = child<eng::Node>(swap, entry::swapVariantNew);
    setVisible(false);
    return true;
}

// The link is not owned. Once cleared it has to be set again before the next close outside
// gameType 1, or no host is told.
void BoostersBuyOkLayer::onExit() {
    hostScene_ = nullptr;
    Layer::onExit();
}

// Replaces timeline_, so show and the close play on the rearmed one.
void BoostersBuyOkLayer::InitActAction() { timeline_ = layout_popup::rearm(root_, kLayoutEntry); }

void BoostersBuyOkLayer::show(ShowBuyToolType kind, int packTag) {
    updateLanguageTexts();
    packTag_ = packTag;
    closing_ = false;
    setVisible(true);
    dialog::setEnabled(okButton_, true);
    sendJavaMessage(21);
    sendJavaMessage(20);
    playPopupOpenSound(this);
    layout_popup::play(timeline_, 0, kOpenEnd);
    // Stops what the button still runs before its idle segment, frames 40 to 105, is started
    // again.
    stopNodeActions(okButton_);
    playTimelineSegment(okButton_, timeline_, kIdleFrom, kIdleEnd, 0);
    // The popup is reused, so the icon of the previous purchase would stay visible beside the new
    // one.
    for (eng::Node* icon : icons_) {
        setShown(icon, false);
    }
    kind_ = kind;
    if (eng::Node* icon = getIcon(kind)) {
        icon->setVisible(true);
    }
    // Read at each show, so a changed setting takes effect without rebuilding the popup. Both
    // variants sit under the SuperSwap icon.
    const bool newSwap = getBoolSetting("bNewBubble", 0);
    setShown(swapVariantOld_, !newSwap);
    setShown(swapVariantNew_, newSwap);
}

void BoostersBuyOkLayer::updateLanguageTexts() {
    setLocalizedText(okLabel_, 11);
    if (okLabel_) {
        // Back to full size first: fitScale may return nothing, and then a scale left by an
        // earlier language would remain.
        okLabel_->setScale(1);
        if (std::optional<float> scale = fitScale(okLabel_->getContentSize(), 140, 50)) {
            okLabel_->setScale(*scale);
        }
    }
    setLocalizedText(title_, 89);
    setLocalizedText(text_, 112);
    for (int k = 0; k < kKindCount; ++k) {
        // Stricter than the test in init: a kind with 0 has an icon but keeps its text.
        if (kIconTexts[std::size_t(k)] > 0) {
            // text ids 90 to 110, 226
            setLocalizedText(iconLabels_[std::size_t(k)], kIconTexts[std::size_t(k)]);
        }
    }
}

// closing_ stays set until finishClose, so a further press cannot schedule a second close and tell
// the host twice.
void BoostersBuyOkLayer::onBtnOkTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || closing_) {
        return;
    }
    closing_ = true;
    playEffect(kClick);
    dialog::setEnabled(okButton_, false);
    playPopupCloseSound(this);
    stopNodeActions(okButton_);
    layout_popup::play(timeline_, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                    eng::CallFunc::create([this] { finishClose(); })));
}

// The host is told last: the level removes this popup as it applies the booster.
void BoostersBuyOkLayer::finishClose() {
    setVisible(false);
    closing_ = false;
    sendJavaMessage(21);
    BoostersBuyHost* host = nullptr;
    if (gameType == 1) {
        sendJavaMessage(20);
        // Gives null when there is no parent or it is not a host; the popup then closes without
        // telling anyone.
        host = dynamic_cast<BoostersBuyHost*>(getParent());
    } else {
        host = hostScene_;
    }
    if (host) {
        host->onBoostersBuyOkClosed(kind_, packTag_);
    }
}

// The range check comes before the indexing, so an out-of-range kind yields null, as does a kind
// without an icon.
eng::Node* BoostersBuyOkLayer::getIcon(ShowBuyToolType kind) const {
    const int k = static_cast<int>(kind);
    return isBoosterKind(k) ? icons_[std::size_t(k)] : nullptr;
}
