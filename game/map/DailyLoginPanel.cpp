/*
 * Shows the seven login days over the map and turns a press on collect into a tick, a celebration,
 * the grant and a timed removal through the map. The state it turns on is nextDailyCount_: -1
 * means that no day is due, and a number from 1 up is the due day. init copies it from UserData,
 * showDayStates derives the zero-based dailySelected_ from it, and showDailySuccess sets it to -1
 * once the day is booked. init has to succeed first, since the other steps work on the nodes and
 * the map pointer it stores.
 */
#include "game/map/DailyLoginPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/LayoutPopup.h"
#include "game/common/LocalizedText.h"
#include "game/common/NumberFormat.h"
#include "game/common/ParticleFactory.h"
#include "game/common/ServerSeconds.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/map/DailyRewards.h"
#include "game/map/MapLevelLayer.h"
#include "game/promo/NetTimeData.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr int kOpenTo = 40;
// isClosing compares the timeline's frame with this; the opening run ends at kOpenTo, far below
// it.
constexpr int kClosingFrame = 181;
constexpr int kDayCaptionText = 405;

namespace entry {
constexpr int daysView = 766;
constexpr int successView = 767;
constexpr int idle = 768;
constexpr int cover = 769;
constexpr int caption = 770;
constexpr int tick = 771;
// The rays have four consecutive ids from here, 773 to 776, and are looked up as firstRay + i.
constexpr int firstRay = 773;
constexpr int collect = 778;
constexpr int collectCaption = 779;
constexpr int title = 780;
constexpr int note = 781;
constexpr int close = 61;
constexpr int newBubble = 239;
}  // namespace entry

// rotation is the starting angle, scale the size grown to, and turn the angle added while the ray
// is on view. The second ray starts at -74 and turns by -209, so it ends at -283.
struct Ray {
    float rotation, scale, turn;
};
constexpr Ray kRays[4] = {{0, 6.4f, 350}, {-74, 5.2f, -209}, {-25, 5.2f, -370}, {-41, 5.2f, -384}};
const eng::Vec2 kBurstPlace(-35.64f, 219.38f);

}  // namespace

DailyLoginPanel* DailyLoginPanel::create(MapLevelLayer* map) { return eng::makeRef<DailyLoginPanel>(map); }

// Fails on a null map or when the layout can't be opened. The order matters: the counts are read
// before showDayStates and updateCountdown use them, and the loop fills days_ before showDayStates
// walks it.
bool DailyLoginPanel::init(MapLevelLayer* map) {
    if (!Layer::init() || !map) {
        return false;
    }
    map_ = map;
    loadDialogSheets();
    playEffect("daily_login_reward", 1);
    UserData* user = UserData::getInstance();
    nextDailyCount_ = user->getNextDailyCount();
    dailyCount_ = user->getDailyCount();
    layout_ = layout_popup::open(this, kLayoutEntry, 0, timeline_);
    if (!layout_) {
        return false;
    }
    layout_popup::play(timeline_, 0, kOpenTo);
    daysView_ = dialog::child<eng::Node>(layout_, entry::daysView);
    successView_ = dialog::child<eng::Node>(layout_, entry::successView);
    dialog::setShown(successView_, false);
    eng::Node* pictures = dialog::named<eng::Node>(successView_, "day");
    // Node names count from 1 and the array from 0, so days_[0] holds day_1. The celebration
    // pictures are all hidden here; showDailySuccess later shows the one that was earned.
    for (int i = 0; i < 7; ++i) {
        days_[i] = dialog::named<eng::Node>(daysView_, "day_" + std::to_string(i + 1));
        dialog::setShown(dialog::named<eng::Node>(pictures, "img_tool_" + std::to_string(i + 1)), false);
        showDayCaption(dialog::child<eng::Text>(days_[i], entry::caption), i + 1);
    }
    eng::Node* seventh = dialog::named<eng::Node>(pictures, "img_tool_7");
    // The seventh picture holds two alternatives, and the setting shows exactly one of them.
    const bool newBubble = getBoolSetting("bNewBubble", 0);
    dialog::setShown(dialog::named<eng::Node>(seventh, "tool"), !newBubble);
    dialog::setShown(dialog::child<eng::Node>(seventh, entry::newBubble), newBubble);
    eng::Widget* close = dialog::child(daysView_, entry::close);
    onWidgetTouch(close, this, &DailyLoginPanel::onBtnDailyClose);
    dialog::setShown(close, false);
    collectButton_ = dialog::child(layout_, entry::collect);
    onWidgetTouch(collectButton_, this, &DailyLoginPanel::onBtnDailyCollect);
    setLocalizedText(dialog::child<eng::Text>(layout_, entry::title), 272);
    setLocalizedText(dialog::child<eng::Text>(layout_, entry::note), 273);
    setLocalizedText(dialog::child<eng::Text>(collectButton_, entry::collectCaption), 329);
    showDayStates();
    countdown_ = dialog::named<eng::Text>(daysView_, "txt_daily_countdown");
    updateCountdown();
    return true;
}

// The time to the next day, on the server clock; hidden while a day is due.
void DailyLoginPanel::updateCountdown() {
    if (!countdown_) {
        return;
    }
    UserData* user = UserData::getInstance();
    // Stays 0 while the network time isn't ready or no day has been stamped yet, which keeps the
    // label hidden below.
    int left = 0;
    if (NetTimeData::netDataIsReady() && user->getDailyTime() != 0) {
        const int waited = serverSecondsBetween(user->getDailyTime(), NetTimeData::getNetSecondsOfYear(),
                                                NetTimeData::getNetYear());
        // Clamped, because the wait may have run out long ago and a negative rest would print
        // minus signs.
        left = std::max(0, user->getDailyWaitTime() - waited);
    }
    countdown_->setVisible(left > 0 && nextDailyCount_ == -1);
    char text[16];
    // 3725 seconds give 01:02:05: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
    countdown_->setString(text);
}

// Resets every day to covered, without glow or tick, then opens some of them up. With day 3 due
// and dailyCount_ 2, index 2 is selected and uncovered, indexes 0 and 1 are uncovered too, and the
// rest stay covered. With nothing due and dailyCount_ 3, indexes 0 to 2 get ticks and index 3
// glows under its cover. With nothing due and a count of 0, all seven stay covered.
void DailyLoginPanel::showDayStates() {
    for (int j = 0; j < 7; ++j) {
        eng::Node* idle = dialog::child<eng::Node>(days_[j], entry::idle);
        eng::Node* glow = dialog::named<eng::Node>(idle, "light");
        eng::Node* cover = dialog::child<eng::Node>(idle, entry::cover);
        eng::Node* tick = dialog::child<eng::Node>(days_[j], entry::tick);
        dialog::setShown(glow, false);
        dialog::setShown(tick, false);
        dialog::setShown(cover, true);
        if (nextDailyCount_ != -1) {
            if (j == nextDailyCount_ - 1) {
                // Remembered for the collect button, which grants this index.
                dailySelected_ = j;
                dialog::setShown(cover, false);
                if (glow) {
                    glow->runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), eng::Show::create()));
                }
            } else if (j < dailyCount_) {
                dialog::setShown(cover, false);
            }
        } else if (dailyCount_ != 0) {
            dialog::setShown(glow, j == dailyCount_);
            if (j < dailyCount_) {
                dialog::setShown(tick, true);
                dialog::setShown(cover, false);
            }
        }
    }
}

// "Day %d" with the day's number; the second text table the caption's id named has no such
// entry, so the caption has a text of the main table.
void DailyLoginPanel::showDayCaption(eng::Text* caption, int day) {
    if (!caption) {
        return;
    }
    setLocalizedText(caption, kDayCaptionText);  // fitted to its box with "%d" in place of the number
    caption->setString(replaceNumberPlaceholder(caption->getString(), day));
}

// Without a timeline the panel counts as not closing, so collecting still works.
bool DailyLoginPanel::isClosing() const { return timeline_ && timeline_->getCurrentFrame() > kClosingFrame; }

// Starts two timers at the press. The tick takes 0.2 + 0.8 = 1 second before the grant, the same
// as kSuccessAfter, and the removal comes at 3.33 seconds, which leaves about 2.33 seconds for the
// celebration. Nothing is granted in this method itself.
void DailyLoginPanel::onBtnDailyCollect(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    if (isClosing() || collected_) {
        return;
    }
    // Latched before any delayed step, so a second press can't queue a second grant and removal.
    collected_ = true;
    dialog::setEnabled(collectButton_, false);
    playPopupCloseSound(this);
    const int index = dailySelected_;
    if (eng::Node* tick = dialog::child<eng::Node>(days_[index], entry::tick)) {
        tick->setScale(0.1f);
        tick->runAction(eng::Sequence::create(
            eng::Show::create(), eng::ScaleTo::create(0.2f, 1.0f), eng::DelayTime::create(0.8f),
            eng::CallFunc::create([this, index] {
                // The success view has to be on before showDailySuccess animates the nodes inside
                // it.
                dialog::setShown(successView_, true);
                dialog::setShown(daysView_, false);
                showDailySuccess(index);
            })));
    } else {
        // The grant doesn't depend on the tick's node: without it, the reward follows after the
        // same second.
        runAction(eng::Sequence::create(eng::DelayTime::create(kSuccessAfter),
                                        eng::CallFunc::create([this, index] { showDailySuccess(index); })));
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(kCloseAfter),
                                    eng::CallFunc::create([this] { map_->closeDailyLoginLayer(); })));
}

// Nothing is granted or booked when no day was due.
void DailyLoginPanel::showDailySuccess(int index) {
    // The range check also protects the dailyTable lookups below.
    if (nextDailyCount_ == -1 || index < 0 || index >= kDailyDays) {
        return;
    }
    map_->grantDailyReward(dailyTable[static_cast<std::size_t>(index)].type);
    UserData* user = UserData::getInstance();
    // Stamp and wait time are renewed together, since updateCountdown subtracts the time since the
    // stamp from the wait.
    user->setDailyTime(NetTimeData::getNetSecondsOfYear());
    user->resetDailyWaitTime();
    // After day 3 the count is 3; after day 7 it wraps to 0 and the cycle starts over.
    user->setDailyCount(nextDailyCount_ > 6 ? 0 : nextDailyCount_);
    // From here a repeated call returns at the top, so one day can't be granted twice.
    nextDailyCount_ = -1;
    eng::Node* pictures = dialog::named<eng::Node>(successView_, "day");
    // The picture grows from 0.1 past its final size and settles back: day 1 goes to 2.3 and then
    // to 1.6, in 0.1 seconds each. The bursts start in the same moment as it appears.
    const DailyRow& row = dailyTable[static_cast<std::size_t>(index)];
    if (eng::Node* picture = dialog::named<eng::Node>(pictures, "img_tool_" + std::to_string(index + 1))) {
        picture->setVisible(false);
        picture->setScale(0.1f);
        picture->runAction(eng::Sequence::create(
            eng::Show::create(), eng::CallFunc::create([pictures] {
                addParticle(pictures, "res/plane/thea_window.plist", kBurstPlace, eng::Vec2(0.5f, 0.5f), 1.0f);
                addParticle(pictures, "res/plane/thea_nobody.plist", kBurstPlace, eng::Vec2(0.5f, 0.5f), 1.0f);
                addParticle(pictures, "res/plane/thea_blank.plist", kBurstPlace, eng::Vec2(0.5f, 0.5f), 1.2f);
                addParticle(pictures, "res/plane/thea_multi_thread.plist", kBurstPlace, eng::Vec2(0.5f, 0.5f), 1.5f);
            }),
            eng::ScaleTo::create(0.1f, row.popScale1), eng::ScaleTo::create(0.1f, row.popScale2)));
    }
    // Each ray jumps to its size almost at once and turns for 3.67 seconds, longer than the 2.33
    // seconds left before the removal, so it is still moving when the panel goes.
    for (int i = 0; i < 4; ++i) {
        if (eng::Node* ray = dialog::child<eng::Node>(pictures, entry::firstRay + i)) {
            ray->setScale(1.0f);
            ray->setRotation(kRays[i].rotation);
            ray->runAction(eng::Spawn::create(eng::ScaleTo::create(0.01f, kRays[i].scale),
                                              eng::RotateBy::create(3.6666667f, kRays[i].turn)));
        }
    }
}

// Leaves without granting or booking anything. The removal waits for kCloseSeconds so that the
// closing animation can be seen.
void DailyLoginPanel::onBtnDailyClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    layout_popup::play(timeline_, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                    eng::CallFunc::create([this] { map_->closeDailyLoginLayer(); })));
}
