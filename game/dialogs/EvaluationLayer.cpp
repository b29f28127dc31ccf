/*
 * Shows a rating dialog with a low answer, a five-star answer and a close button, and stores what
 * the player chose. init opens the layout, wires the buttons and leaves the layer hidden;
 * showEvaluation then makes it visible and starts its timeline. The three touch handlers share one
 * path: beginClose claims the close through closing_, the handler records its answer, and
 * playCloseAndFinish waits before finishClose hides the layer and tells the host. A widget pointer
 * stays null when the layout lacks that child.
 */
#include "game/dialogs/EvaluationLayer.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LayoutPopup.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/PopupHost.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogWidgets.h"

namespace {
constexpr const char* kClick = "dh_sax_worse";
// Message code passed to sendJavaMessage by the five-star answer alone.
constexpr int kRatedFiveStars = 30;
// Timeline frames: the opening runs from 0 to kOpenTo, the idle part from there to kIdleTo.
constexpr int kOpenTo = 70;
constexpr int kIdleTo = 125;

namespace entry {
constexpr int panel = 493;
constexpr int close = 61;
constexpr int low = 495;
constexpr int high = 496;
// Both answer buttons hold a child of this name, so it has to be looked up below each button and
// not below the panel.
constexpr int stars = 261;
constexpr int title = 499;
constexpr int text = 500;
constexpr int note = 501;
constexpr int characters = 502;
constexpr int idleAnimation = 768;
}  // namespace entry

struct Character {
    const char* file;  // ".skel" and ".atlas" share it
    bool idle;         // plays the animation named by its name-table entry, else "complete"
    const char* animation;
    float x, y, scale;
};
// A row with a null animation must keep idle true, because the name is turned into a std::string,
// which can't be built from null. Positions are relative to the node that receives the skeletons.
constexpr Character kCharacters[] = {
    {"thi_hardly/thi_suggest/panda_blue", false, "complete", -200, -35, 1},
    {"thi_hardly/thi_decide/panda_yellow", true, nullptr, -110, -35, 1},
    {"thi_hardly/thi_canon/panda_green", false, "complete", 190, -25, 0.92f},
    {"thi_hardly/thi_left/panda_red", true, nullptr, 100, -13, 1},
    {"thi_hardly/game_people", false, "rate_up", 0, -35, 0.95f},
};
}  // namespace

EvaluationLayer* EvaluationLayer::create() { return eng::makeRef<EvaluationLayer>(); }

bool EvaluationLayer::init() {
    if (!Layer::init()) return false;
    loadDialogSheets();
    eng::Timeline* timeline = nullptr;
    root_ = layout_popup::open(this, kLayoutEntry, 0, timeline);
    // Without the layout init fails before any look-up; a single missing child further down does
    // not make it fail.
    if (!root_) return false;
    rateTimeline = timeline;
    eng::Node* panel = dialog::child<eng::Node>(root_, entry::panel);
    rateCloseButton = dialog::child(panel, entry::close);
    rateLowButton = dialog::child(panel, entry::low);
    rateHighButton = dialog::child(panel, entry::high);
    onWidgetTouch(rateCloseButton, this, &EvaluationLayer::onBtnCloseEvaluationTouch);
    onWidgetTouch(rateLowButton, this, &EvaluationLayer::onBtnStar4Touch);
    onWidgetTouch(rateHighButton, this, &EvaluationLayer::onBtnStar5Touch);
    rateLowLabel = dialog::child<eng::Text>(rateLowButton, entry::stars);
    rateHighLabel = dialog::child<eng::Text>(rateHighButton, entry::stars);
    rateTitle = dialog::child<eng::Text>(panel, entry::title);
    rateText = dialog::child<eng::Text>(panel, entry::text);
    rateNote = dialog::child<eng::Text>(panel, entry::note);
    addCharacters(dialog::child<eng::Node>(panel, entry::characters));
    setVisible(false);
    return true;
}

void EvaluationLayer::addCharacters(eng::Node* place) {
    if (!place) return;
    for (const Character& c : kCharacters) {
        const std::string base = c.file;
        // Never null, even when the files are missing, so the calls below need no check.
        eng::SkeletonAnimation* skeleton = makeDialogSkeleton(base + ".skel", base + ".atlas");
        skeleton->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        skeleton->setPosition(eng::Vec2(c.x, c.y));
        skeleton->setScale(c.scale);
        playSkeletonAnimation(skeleton, 0, c.idle ? getUiName(entry::idleAnimation) : c.animation, true);
        place->addChild(skeleton, 2);
    }
}

void EvaluationLayer::showEvaluation() {
    setVisible(true);
    closing_ = false;
    playPopupOpenSound(this);
    if (UserData::getInstance()->getMaxLevelId() == 3) sendLevelStatisticOnce(16);
    dialog::setEnabled(rateCloseButton, true);
    sendStatistics("rate_dialog_open");
    // Stops what the high button still runs from an earlier show before a new idle segment is
    // started on it.
    stopNodeActions(rateHighButton);
    layout_popup::play(rateTimeline, 0, kOpenTo);
    playTimelineSegment(rateHighButton, rateTimeline, kOpenTo, kIdleTo, 0);
    updateLanguageTexts();
}

void EvaluationLayer::updateLanguageTexts() {
    if (rateTitle) {
        setLocalizedText(rateTitle, 260);
        const eng::Size size = rateTitle->getContentSize();
        // Scales the title to fit a box of 200 by 55, up as well as down: a 400 by 50 text gets
        // min(0.5, 1.1) = 0.5, a 100 by 50 one min(2, 1.1) = 1.1. The text must be set before it
        // is measured, and an empty size keeps the old scale instead of dividing by zero.
        if (size.width > 0 && size.height > 0) rateTitle->setScale(std::min(200 / size.width, 55 / size.height));
    }
    setLocalizedText(rateText, 297);
    setLocalizedText(rateNote, 49);
    for (eng::Text* label : {rateLowLabel, rateHighLabel}) {
        if (!label) continue;
        setLocalizedText(label, 50);
        const eng::Size size = label->getContentSize();  // under the button's row of stars
        if (size.width > 0 && size.height > 0) label->setScale(std::min(180 / size.width, 34 / size.height));
    }
}

// The first answer or close turns all three buttons off, so the message and the counters
// count once however fast the taps come.
bool EvaluationLayer::beginClose() {
    // Returns false once a close is under way, and the handlers then leave without recording
    // anything.
    if (closing_) return false;
    closing_ = true;
    for (eng::Widget* button : {rateCloseButton, rateLowButton, rateHighButton}) dialog::setEnabled(button, false);
    playEffect(kClick);
    playPopupCloseSound(this);
    return true;
}

void EvaluationLayer::playCloseAndFinish() {
    // The delay runs on the low button, out of reach of showEvaluation and hideCloseButton, which
    // stop the actions of the other two buttons; stopping this one would lose the pending
    // finishClose. The layer itself carries it when the button is missing.
    eng::Node* carrier = rateLowButton ? static_cast<eng::Node*>(rateLowButton) : this;
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                             eng::CallFunc::create([this] { finishClose(); })));
}

void EvaluationLayer::onBtnStar4Touch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // The order of the two tests matters: beginClose disables the buttons, so it may run only once
    // the touch has ended on one.
    if (!buttonTouchEnded(sender, type) || !beginClose()) return;
    eng::UserDefault::getInstance()->setBoolForKey("bEnjoy", true);
    sendStatistics("rate_1_4star_taped");
    setBoolSetting("bGoodShow", true);
    playCloseAndFinish();
}

void EvaluationLayer::onBtnStar5Touch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !beginClose()) return;
    eng::UserDefault::getInstance()->setBoolForKey("bEnjoy", true);
    sendJavaMessage(kRatedFiveStars);
    sendStatistics("rate_5star_taped");
    setBoolSetting("bGoodShow", true);
    // Counts five-star answers only: an unset value reads as 0, so the first one stores 1.
    setIntSetting("enjoyGoodTimes", getIntSetting("enjoyGoodTimes", 0) + 1);
    playCloseAndFinish();
}

// Closing without an answer leaves bEnjoy, bGoodShow and the five-star count as they were.
void EvaluationLayer::onBtnCloseEvaluationTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !beginClose()) return;
    sendStatistics("rate_close_taped");
    playCloseAndFinish();
}

void EvaluationLayer::finishClose() {
    // The layer is hidden before the host hears of it and is not removed here. A parent that is no
    // PopupHost is simply not told.
    setVisible(false);
    if (auto* host = dynamic_cast<PopupHost*>(getParent())) host->onEvaluationClosed();
}

// Only the close button goes; the two answers still work. showEvaluation enables this button again
// but does not make it visible.
void EvaluationLayer::hideCloseButton() {
    stopNodeActions(rateCloseButton);
    dialog::setShown(rateCloseButton, false);
}
