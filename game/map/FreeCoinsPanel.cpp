/*
 * Builds the popup with four ways to get coins (a timed gift, the drop game and two video rewards)
 * and passes the player's choices on to the map. init opens the layout, looks up the widgets, and
 * then wires and labels them, in that order because the later steps use the stored pointers.
 * showGiftState turns the seconds left into the look of the gift, and that look decides whether a
 * press may take it. Once closing_ is set, the buttons no longer react while the panel animates
 * out.
 */
#include "game/map/FreeCoinsPanel.h"

#include <cstdio>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LayoutPopup.h"
#include "game/common/LocalizedText.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/TimelineSegment.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/map/MapLevelLayer.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr int kOpenTo = 28;
// The gift button's loop lies behind the opening run, which ends at frame 28.
constexpr int kGiftLoopFrom = 35;
constexpr int kGiftLoopTo = 90;
// One step of the box's filling, in seconds.
constexpr int kBoxSecondsPerStep = 120;
// The drop game's title and the second video item's note have texts of their own (the ids 476
// and 475 are the settings' "Music" and "Sound").
constexpr int kDropTitleText = 406;
constexpr int kSecondVideoText = 407;
constexpr const char* kBoxSkeleton = "thi_hardly/free_coins_box.skel";
constexpr const char* kBoxAtlas = "thi_hardly/free_coins_box.atlas";
constexpr const char* kFullParticle = "guide_particle/jackpot_light_4.plist";
// Where the flying coins of a taken gift end; their start is computed in world space.
const eng::Vec2 kCoinCounter(29.45f, 1199.5f);

namespace entry {
constexpr int content = 58;
constexpr int titleGroup = 379;
constexpr int close = 61;
constexpr int title = 63;
constexpr int coins = 694;
constexpr int items = 85;
constexpr int caption = 682;
constexpr int countdown = 253;
constexpr int glow = 701;
constexpr int count = 64;
constexpr int badge = 601;
constexpr int badgeCount = 602;
constexpr int dropText = 515;
constexpr int dropNote = 522;
constexpr int dropDeco = 699;
constexpr int dropNote2 = 700;
constexpr int progress = 685;
constexpr int progressBar = 159;
constexpr int progressExtra = 686;
constexpr int videoTitle = 695;
}  // namespace entry

// Scales a label down (or up) so that its text fits the box.
void fit(eng::Text* label, float width, float height) {
    if (!label) {
        return;
    }
    const eng::Size size = label->getContentSize();
    // A label without text may have no size, and the division below needs both sides above zero.
    if (size.width > 0 && size.height > 0) {
        // The smaller ratio keeps both sides inside the box: a 250 by 50 text in a 200 by 55 box
        // gets min(0.8, 1.1) = 0.8.
        label->setScale(std::min(width / size.width, height / size.height));
    }
}

// Fitting comes after the text is set because it measures the new text. With the default width of
// 0 the label keeps the scale of the layout; a width needs a height with it, or the scale would
// become 0.
void setText(eng::Node* root, int entryId, int textId, float width = 0, float height = 0) {
    eng::Text* label = dialog::child<eng::Text>(root, entryId);
    setLocalizedText(label, textId);
    if (width > 0) {
        fit(label, width, height);
    }
}

// Hours aren't wrapped at 24: 7199 seconds give 01:59:59 and 90000 give 25:00:00.
std::string clockText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace

FreeCoinsPanel* FreeCoinsPanel::create(MapLevelLayer* map) { return eng::makeRef<FreeCoinsPanel>(map); }

// Fails on a null map or when the layout can't be opened; the map pointer is kept for all later
// requests.
bool FreeCoinsPanel::init(MapLevelLayer* map) {
    if (!Layer::init() || !map) {
        return false;
    }
    map_ = map;
    loadDialogSheets();
    layout_ = layout_popup::open(this, kLayoutEntry, 0, timeline_);
    if (!layout_) {
        return false;
    }
    playPopupOpenSound(this);
    layout_popup::play(timeline_, 0, kOpenTo);
    findWidgets();
    setUpItems();
    setCoins(UserData::getInstance()->getGoldCount());
    setTexts();
    return true;
}

// Index 0 is the gift, 1 the drop game, 2 and 3 the videos. Ids such as count and videoTitle are
// used under more than one item, so each lookup has to start from its own item and not from the
// layout.
void FreeCoinsPanel::findWidgets() {
    eng::Node* content = dialog::child<eng::Node>(layout_, entry::content);
    eng::Node* titleGroup = dialog::child<eng::Node>(content, entry::titleGroup);
    closeButton_ = dialog::child(titleGroup, entry::close);
    coinLabel_ = dialog::child<eng::Text>(titleGroup, entry::coins);
    eng::Node* itemGroup = dialog::child<eng::Node>(content, entry::items);
    for (int i = 0; i < 4; ++i) {
        items_[i] = dialog::named<eng::Node>(itemGroup, "item_" + std::to_string(i + 1));
        itemButtons_[i] = dialog::named(items_[i], "btn");
        captions_[i] = dialog::child<eng::Text>(itemButtons_[i], entry::caption);
    }
    giftCountdown_ = dialog::child<eng::Text>(itemButtons_[0], entry::countdown);
    boxGlow_ = dialog::child<eng::Node>(items_[0], entry::glow);
    boxCount_ = dialog::child<eng::Text>(items_[0], entry::count);
    dropBadge_ = dialog::child<eng::Node>(items_[1], entry::badge);
    dropCount_ = dialog::child<eng::Text>(dropBadge_, entry::badgeCount);
    eng::Node* progress = dialog::child<eng::Node>(items_[2], entry::progress);
    progressBar_ = dialog::child<eng::LoadingBar>(progress, entry::progressBar);
    progressExtra_ = dialog::child<eng::Node>(progress, entry::progressExtra);
}

// Connects the buttons, adds the skeleton animations and shows the stored progress. The gift's box
// stays hidden until showGiftState is told the time left.
void FreeCoinsPanel::setUpItems() {
    onWidgetTouch(closeButton_, this, &FreeCoinsPanel::onBtnCloseFreeCoinsAndMore);
    for (int i = 0; i < 4; ++i) {
        onWidgetTouch(itemButtons_[i], this, &FreeCoinsPanel::onBtnFreeCoinsAndMoreItem);
        if (itemButtons_[i]) {
            // The tag is the item's index, and the press handler picks its action by it.
            itemButtons_[i]->setTag(i);
        }
    }
    playTimelineSegment(itemButtons_[0], timeline_, kGiftLoopFrom, kGiftLoopTo, 0);
    if (itemButtons_[0]) {
        giftRedDot_ = makeDialogSkeleton("thi_hardly/thi_illinois/red_dot2.skel", "thi_hardly/thi_illinois/red_dot2.atlas");
        giftRedDot_->setPosition(eng::Vec2(310, 105));
        giftRedDot_->setScale(0.65f);
        playSkeletonAnimation(giftRedDot_, 0, "animation", true);
        // As a child of the button the dot moves and scales with it; showGiftState shows it only
        // while the gift is ready.
        itemButtons_[0]->addChild(giftRedDot_);
    }
    // In both video items the layout's picture serves as a place marker: it is hidden, and the
    // animation takes its position, 15 units lower.
    for (int i : {2, 3}) {
        eng::Node* mark = dialog::named<eng::Node>(items_[i], "ui_1");
        if (!mark || !items_[i]) {
            continue;
        }
        mark->setVisible(false);
        eng::SkeletonAnimation* video = makeDialogSkeleton("thi_hardly/ADvideo.skel", "thi_hardly/ADvideo.atlas");
        video->setPosition(mark->getPosition() + eng::Vec2(0, -15));
        video->setScale(1.1f);
        playSkeletonAnimation(video, 0, "animation", true);
        items_[i]->addChild(video);
    }
    // A player without a stored count starts with 2 drops.
    setDropCount(getIntSetting("dropFreeCount", 2));
    setVideoProgress(getIntSetting("upToTimes", 0));
    dialog::setShown(progressExtra_, false);
    dialog::setShown(dialog::child<eng::Node>(items_[1], entry::dropDeco), false);
    dialog::setShown(dialog::child<eng::Node>(items_[1], entry::dropNote2), false);
    if (eng::Node* mark = dialog::named<eng::Node>(items_[0], "ui_1")) {
        // Two skeletons from the same files lie on one spot, one for the filling box and one for
        // the full box, so that showBox can switch between them by visibility.
        boxFilling_ = makeDialogSkeleton(kBoxSkeleton, kBoxAtlas);
        boxFull_ = makeDialogSkeleton(kBoxSkeleton, kBoxAtlas);
        for (eng::SkeletonAnimation* box : {boxFilling_, boxFull_}) {
            box->setPosition(mark->getPosition());
            box->setVisible(false);
            items_[0]->addChild(box);
        }
    }
    if (boxGlow_) {
        // Lifts the glow above the boxes that were just added to the same item.
        boxGlow_->setLocalZOrder(10);
    }
}

// Labels are fitted to a fixed box where one is given, since the length of a text changes with the
// language. The fit has to follow setLocalizedText, or it would measure the old text.
void FreeCoinsPanel::setTexts() {
    eng::Node* content = dialog::child<eng::Node>(layout_, entry::content);
    setText(content, entry::title, 366);
    setLocalizedText(captions_[0], 25);
    fit(captions_[0], 200, 55);
    setLocalizedText(captions_[1], 368);
    setLocalizedText(captions_[2], 24);
    fit(captions_[2], 200, 55);
    setLocalizedText(captions_[3], 441);
    fit(captions_[3], 200, 55);
    setText(items_[1], entry::dropNote, 364, 200, 43);
    setText(items_[1], entry::dropText, kDropTitleText);
    setText(items_[2], entry::videoTitle, 473, 250, 42);
    setText(items_[2], entry::count, 474, 200, 32);
    setText(items_[3], entry::videoTitle, 23, 250, 42);
    setText(items_[3], entry::count, kSecondVideoText);
    setText(items_[1], entry::dropNote2, 400, 300, 32);
}

void FreeCoinsPanel::setCoins(int coins) {
    if (coinLabel_) {
        coinLabel_->setString(std::to_string(coins));
    }
}

// The badge shows from one drop up; at 0 it is hidden, though its number is still written.
void FreeCoinsPanel::setDropCount(int drops) {
    dialog::setShown(dropBadge_, drops >= 1);
    if (dropCount_) {
        dropCount_->setString(std::to_string(drops));
    }
}

void FreeCoinsPanel::setVideoProgress(int videos) {
    if (progressBar_) {
        // Each video is worth 20 percent: 3 videos give 60, and 5 fill the bar.
        progressBar_->setPercent(static_cast<float>(videos * 20));
    }
}

void FreeCoinsPanel::hideProgressExtra() { dialog::setShown(progressExtra_, false); }

// The caption's visibility is the state itself, set by showGiftState, so hiding the caption for
// another reason would also block the gift. Without a caption the gift is never ready.
bool FreeCoinsPanel::isGiftReady() const { return captions_[0] && captions_[0]->isVisible(); }

// Ready: caption and red dot, the box full and sparkling. Waiting: the countdown, the button
// off, the box filling by one every two minutes.
void FreeCoinsPanel::showGiftState(int left) {
    const bool ready = left <= 0;
    if (giftCountdown_) {
        giftCountdown_->setString(clockText(ready ? 0 : left));
    }
    dialog::setShown(giftCountdown_, !ready);
    dialog::setShown(captions_[0], ready);
    dialog::setShown(giftRedDot_, ready);
    dialog::setEnabled(itemButtons_[0], ready);
    // Integer division makes the steps. At 7199 seconds left the level is 9 - 59 = -50, at 1079 it
    // is 9 - 8 = 1 and at 119 it is 9, so the box looks empty until the last 18 minutes.
    fillLevel_ = ready ? kFullBox : 9 - left / kBoxSecondsPerStep;
    // Repeated calls with an unchanged level stop here; otherwise each would restart the animation
    // and, for a full box, add another particle effect.
    if (fillLevel_ == fillLevelShown_) {
        return;
    }
    fillLevelShown_ = fillLevel_;
    showBox(ready);
    if (boxCount_) {
        // Levels below 1 are printed as 0, as they are negative for most of the wait.
        boxCount_->setString(std::to_string(fillLevel_ < 1 ? 0 : fillLevel_));
    }
}

// Shows one of the two boxes, and the glow only with the full one. It relies on fillLevel_ being
// set already.
void FreeCoinsPanel::showBox(bool full) {
    dialog::setShown(boxFilling_, !full);
    dialog::setShown(boxFull_, full);
    dialog::setShown(boxGlow_, full);
    if (full) {
        playSkeletonAnimation(boxFull_, 0, "panel_open", false);
        // Queued behind the opening, which plays once; the full box then loops.
        playSkeletonAnimation(boxFull_, 0, "full", true, true);
        if (boxGlow_ && items_[0]) {
            addParticle(items_[0], kFullParticle, boxGlow_->getPosition(), eng::Vec2(0.5f, 0.5f), 1.0f);
        }
    } else {
        // Level 0 and below use the empty animation, 1 to 9 the filling one.
        playSkeletonAnimation(boxFilling_, 0, fillLevel_ <= 0 ? "empty" : "collect2", true);
    }
}

// Handles all four items by tag. A press during closing is dropped before anything else, so no
// action starts on a panel about to be removed.
void FreeCoinsPanel::onBtnFreeCoinsAndMoreItem(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (closing_ || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    auto* node = dynamic_cast<eng::Node*>(sender);
    // A sender that is no node counts as the gift, which still has to pass isGiftReady.
    const int tag = node ? node->getTag() : 0;
    switch (tag) {
        case 0:
            if (isGiftReady()) {
                takeGift();
            }
            break;
        case 1:
            map_->leaveForDropGame();
            break;
        case 2:
        case 3:
            requestVideo(tag);
            break;
        default:
            break;
    }
}

// Stamped a second back, so the countdown starts at 01:59:59 on the next tick.
void FreeCoinsPanel::takeGift() {
    const int stamp = getTimeStampSeconds() - 1;
    // The same stamp goes into the setting and to the map, so a countdown resumed from the setting
    // agrees with the running one.
    setIntSetting("free_coins_and_more_time", stamp);
    map_->restartFreeGift(stamp);
    // Switched by hand instead of through showBox, because the touch animation has to play once
    // before the empty loop.
    dialog::setShown(boxFull_, false);
    dialog::setShown(boxGlow_, false);
    dialog::setShown(boxFilling_, true);
    playSkeletonAnimation(boxFilling_, 0, "touch", false);
    playSkeletonAnimation(boxFilling_, 0, "empty", true, true);
    fillLevel_ = 0;
    fillLevelShown_ = 0;
    eng::Node* mark = dialog::named<eng::Node>(items_[0], "ui_1");
    // The coins start slightly off the box's marker, converted to world space because the flight
    // crosses from the panel to the counter; without a marker they start from a fixed point.
    const eng::Vec2 from = mark ? mark->convertToWorldSpace(eng::Vec2(0, 0)) + eng::Vec2(10, 10) : eng::Vec2(360, 900);
    map_->flyGoldAni(from, kCoinCounter, kGiftCoins);
    map_->runTime(0);
}

// Each video item has its own count of watched videos. The count is only read here, so asking for
// a video doesn't use one up.
void FreeCoinsPanel::requestVideo(int tag) {
    const char* key = tag == 2 ? "watchFreeCoinsVideoTime" : "watchFreeCoinsVideoTime_2";
    const int watched = getIntSetting(key, 0);
    if (watched < kVideosPerDay && map_->canPlayVideo()) {
        // The flag is true for the second video item, tag 3.
        map_->requestFreeCoinsVideo(tag == 3);
        return;
    }
    // 1 stands for a used-up daily limit, 0 for videos left but none playable now. The limit wins
    // when both hold.
    map_->showLimitAdsLayer(watched >= kVideosPerDay ? 1 : 0);
}

// Sets closing_ first, so further presses can't start a second closing, then tells the map,
// animates out and has the map remove the panel after kCloseSeconds.
void FreeCoinsPanel::onBtnCloseFreeCoinsAndMore(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (closing_ || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    playPopupCloseSound(this);
    closing_ = true;
    map_->onFreeCoinsPanelClosing();
    if (itemButtons_[0]) {
        // Ends the gift button's loop, which would otherwise compete with the closing run for the
        // same timeline.
        itemButtons_[0]->stopAllActions();
    }
    layout_popup::play(timeline_, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                    eng::CallFunc::create([this] { map_->removeFreeCoinsAndMoreLayer(); })));
}
