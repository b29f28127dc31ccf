/*
 * Loads the notice's layout, plays its opening and binds its texts and OK button, then waits for
 * one tap. The tap starts the closing animation and a delayed call side by side; the delayed call
 * is what marks the notice closed and tells the host. The open flag therefore stays set through
 * the whole fade and drops just before the host's callback runs.
 */
#include "game/dialogs/LimitAdsNotice.h"

#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/LayoutPopup.h"
#include "game/common/LocalizedText.h"
#include "game/common/Sound.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogWidgets.h"

namespace {
constexpr const char* kClick = "dh_sax_worse";
constexpr int kOpenTo = 35;

namespace entry {
constexpr int panel = 58;
constexpr int title = 63;
constexpr int okButton = 121;
constexpr int okLabel = 124;
constexpr int message = 141;
}  // namespace entry

namespace text {
constexpr int title = 342;
constexpr int ok = 11;
constexpr int message = 343;
constexpr int dailyLimit = 299;
}  // namespace text
}  // namespace

LimitAdsNotice* LimitAdsNotice::create(std::function<void()> onClosed, int kind) {
    return eng::makeRef<LimitAdsNotice>(std::move(onClosed), kind);
}

bool LimitAdsNotice::init(std::function<void()> onClosed, int kind) {
    if (!Node::init()) {
        return false;
    }
    loadDialogSheets();
    layout_ = layout_popup::open(this, kLayoutEntry, 0, timeline_);
    if (!layout_) {
        return false;
    }
    onClosed_ = std::move(onClosed);
    open_ = true;
    playPopupOpenSound(this);
    layout_popup::play(timeline_, 0, kOpenTo);
    eng::Node* panel = dialog::child<eng::Node>(layout_, entry::panel);
    okButton_ = dialog::child(panel, entry::okButton);
    onWidgetTouch(okButton_, this, &LimitAdsNotice::onBtnLimitAdsOk);
    title_ = dialog::child<eng::Text>(panel, entry::title);
    okLabel_ = dialog::child<eng::Text>(okButton_, entry::okLabel);
    message_ = dialog::child<eng::Text>(panel, entry::message);
    setLocalizedText(title_, text::title, 1);
    setLocalizedText(okLabel_, text::ok);
    // Only kDailyLimit picks the daily text; 0, or an unexpected kind such as 7, falls back to the
    // general message.
    setLocalizedText(message_, kind == kDailyLimit ? text::dailyLimit : text::message);
    return true;
}

void LimitAdsNotice::onBtnLimitAdsOk(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    playPopupCloseSound(this);
    if (!open_) {
        return;
    }
    // One close only: a second tap while it fades finds the button off.
    dialog::setEnabled(okButton_, false);
    layout_popup::play(timeline_, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    // The flag is cleared before the callback, so a host that asks isOpen() from inside it gets
    // false. The callback comes last, so this lambda does not touch the notice after the host may
    // have removed it.
    runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds), eng::CallFunc::create([this] {
                                        open_ = false;
                                        if (onClosed_) {
                                            onClosed_();
                                        }
                                    })));
}
