// The map's two boxes: the star box that the stars of new wins fill (20 open a box), and the
// level box every tenth level with its hour of countdown; both open in the treasure box popup.
#include <algorithm>
#include <cstdio>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/actions/BezierBy.h"
#include "engine/core/actions/EaseCurveAction.h"
#include "engine/render/AssetPath.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/NumberFormat.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/map/BoxRewardTable.h"
#include "game/map/MapLevelLayer.h"
#include "game/map/MapTables.h"
#include "game/map/TreasureBoxLayer.h"
#include "game/promo/SmallAdNode.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr int kBoxStars = 20;
// A level box takes an hour, and each call of checkTreasureBoxTime takes half an hour off, so two
// of them finish a fresh countdown: 3600 - 1800 - 1800 = 0.
constexpr int kCountdownSeconds = 3600;
constexpr int kVideoSeconds = 1800;
constexpr int kTreasureBoxOrder = 9;
constexpr int kProgressPanelEntry = 751;
constexpr int kProgressPanelOrder = 3;
constexpr int kProgressTitleText = 300;
// Set when a level box's hour ran out before it was opened: the box waits, free, on the
// level-box button until it is collected.
constexpr const char* kLevelBoxReadyKey = "levelBoxReady";
// Where the stars' curves end and the main landing burst appears.
const eng::Vec2 kBoxMouth(627.25f, 1108.77f);
// These tables and flyStars_ share one index, which is the star number minus one.
const eng::Vec2 kStarStarts[3] = {{320.4f, 362.79f}, {356.63f, 376.3f}, {392.87f, 362.79f}};
const eng::Vec2 kStarPops[3] = {{227.9f, 446}, {360, 517.83f}, {503, 451}};
constexpr float kStarPopScales[3] = {0.7f, 0.8f, 0.7f};
constexpr float kStarFlyScales[3] = {0.9f, 1.0f, 0.9f};
constexpr const char* kStarLandSounds[3] = {"dh_som_pull", "dh_tom_future", "dh_gen_cage"};
const eng::Vec2 kCoinsFrom(360, 640);
const eng::Vec2 kCoinsTo(458.72f, 1240.44f);

// snprintf cuts instead of overrunning. The longer pattern used here has 13 letters before the
// number, so even an 11-character int fits easily in 48.
std::string boxKey(const char* pattern, int target) {
    char key[48];
    std::snprintf(key, sizeof key, pattern, target);
    return key;
}

// The flag marks a target as the one whose box is current. It is separate from the "openBoxLevel_"
// flag, which says that a box was collected.
void setCanOpen(int target, bool on) { setBoolSetting(boxKey("bBoxCanOpen_%d", target), on); }
bool canOpen(int target) { return getBoolSetting(boxKey("bBoxCanOpen_%d", target), 0); }

std::string countdownText(int remaining) {
    // Late ticks can pass a negative rest, which is shown as 00:00:00. 3599 gives 00:59:59 and
    // 3600 gives 01:00:00.
    remaining = std::max(remaining, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", remaining / 3600, (remaining / 60) % 60, remaining % 60);
    return text;
}

// Gives null for a null root, a missing child or a child of another type, so one result can be the
// root of the next lookup, as with the panel's bar and its label.
template <typename T = eng::Node>
T* entryChild(eng::Node* root, int entry) {
    return root ? dynamic_cast<T*>(findLayoutChild(root, getUiName(entry))) : nullptr;
}

}  // namespace

// --- set-up -------------------------------------------------------------------------------------

void MapLevelLayer::setUpBoxButtons() {
    // Connects the buttons and restores what an earlier visit left behind. It looks up the star
    // sprites, so it has to run before flyLevelStarsToBox.
    onWidgetTouch(widgets_.starBoxButton, this, &MapLevelLayer::onBtnStarBoxTouch);
    onWidgetTouch(widgets_.levelBoxButton, this, &MapLevelLayer::onBtnLevelBoxTouch);
    onWidgetTouch(dynamic_cast<eng::Widget*>(widgets_.levelBoxTimer), this, &MapLevelLayer::onBtnLevelBoxTimerTouch);
    if (eng::Node* holder = widgets_.starBoxButton ? widgets_.starBoxButton->getChildByName("box") : nullptr) {
        eng::SkeletonAnimation* box = makeDialogSkeleton("thi_hardly/treasure_box_blue.skel", "thi_hardly/treasure_box_blue.atlas");
        box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        box->setTimeScale(0.9f);
        box->setScale(0.3f);
        box->setPosition(eng::Vec2(20, 6));
        playSkeletonAnimation(box, 0, "standby", true);
        holder->addChild(box);
    }
    for (int i = 0; i < 3; ++i) {
        // A sprite missing from the layout leaves a null entry, which the flight code checks for.
        flyStars_[i] = dynamic_cast<eng::Sprite*>(getChildByName(getUiName(673 + i)));
    }
    // The flag is stored, so a box whose hour ran out in an earlier session is offered again as
    // soon as the map is set up.
    if (getBoolSetting(kLevelBoxReadyKey, 0)) {
        showLevelBoxReady();
    }
}

float MapLevelLayer::getStarBoxPercent() const { return widgets_.starBoxBar ? widgets_.starBoxBar->getPercent() : 0; }

// --- star box -----------------------------------------------------------------------------------

void MapLevelLayer::showStarBoxCount(int shown) {
    // Both displays stop at a full box: 13 stars give 65 percent and "13/20", 23 give 100 percent
    // and "20/20". The surplus remains in starBoxShown_ and in storage.
    if (widgets_.starBoxBar) {
        widgets_.starBoxBar->setPercent(std::min(shown * 100.0f / kBoxStars, 100.0f));
    }
    if (widgets_.starBoxLabel) {
        widgets_.starBoxLabel->setString(std::to_string(std::min(shown, kBoxStars)) + "/" + std::to_string(kBoxStars));
    }
}

// Marks the box as ready to open with a bobbing arrow and a pulsing button. Reached when a star
// flight ends at 20 or more, and again after a collect that leaves enough stars for another box.
void MapLevelLayer::enterStarBoxFullState() {
    showStarBoxCount(starBoxShown_);
    dialog::setShown(widgets_.starBoxArrow, true);
    dialog::setShown(widgets_.starBoxFull, true);
    if (eng::Node* arrow = widgets_.starBoxArrow) {
        // Stopping the old loop first keeps two endless loops from running on the same node when
        // the state is entered twice.
        arrow->stopAllActions();
        arrow->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Vec2(0, 50)), eng::MoveBy::create(0.5f, eng::Vec2(0, -50)))));
    }
    if (eng::Widget* box = widgets_.starBoxButton) {
        box->stopAllActions();
        box->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.05f), eng::ScaleTo::create(0.4f, 1.0f))));
    }
}

// Sends the stars of the level below the highest one into the star box. The new total is stored
// before anything moves, while starBoxShown_ catches up by one with each landing. From 18 with
// three stars, storage holds 21 at once and the label goes to 19 and then stays at 20.
void MapLevelLayer::flyLevelStarsToBox() {
    for (int i = 0; i < 3; ++i) {
        if (flyStars_[i]) flyStars_[i]->setPosition(kStarStarts[i]);
    }
    UserData* user = UserData::getInstance();
    // Clamped because there are three star sprites and the switch below has cases up to 3.
    levelStarsToFly_ = std::clamp(user->getLevelStarCount(user->getMaxLevelId() - 1), 0, 3);
    // Blocks the map's buttons until endStarFlight lowers it, so every path below has to lead
    // there.
    animationBusy_ = true;
    user->setBoxStarNum(starBoxShown_ + levelStarsToFly_);
    collectBuildExperience();
    // Copied before the switch raises starFlyDelay_, so the increase does not shift the stars of
    // this flight.
    const float d = starFlyDelay_;
    switch (levelStarsToFly_) {
        case 1:
            flyStarToBox(1, d + 0.2f, 0);
            break;
        case 2:
            flyStarToBox(1, d + 0.4f, 0);
            flyStarToBox(2, d + 0.6f, 0.15f);
            starFlyDelay_ += 0.2f;
            break;
        case 3:
            flyStarToBox(1, d + 0.6f, 0);
            flyStarToBox(2, d + 0.8f, 0.15f);
            flyStarToBox(3, d + 1.0f, 0.3f);
            starFlyDelay_ += 0.4f;
            break;
        default: {
            eng::Node* carrier = flyStars_[0] ? static_cast<eng::Node*>(flyStars_[0]) : this;
            if (flyStars_[0]) {
                flyStars_[0]->setScale(0.1f);
                flyStars_[0]->setVisible(false);
            }
            // With no stars to fly the flight still has to be ended, otherwise the map would stay
            // blocked and no arrival popup would be chosen.
            carrier->runAction(eng::CallFunc::create([this] { endStarFlight(); }));
            break;
        }
    }
}

// Makes a new particle system on each call but reads each file once. A landing asks for four
// systems from two files, so three stars need twelve systems and at most two reads.
eng::ParticleSystem* MapLevelLayer::getStarBoxParticleData(const std::string& file) {
    auto found = starBoxParticleData_.find(file);
    if (found == starBoxParticleData_.end()) {
        ParticleData data;
        const std::string path = eng::resolveAssetPath(file);
        // A file that cannot be resolved is cached too, with empty values, so it is not looked for
        // again.
        if (!path.empty()) {
            data.values = eng::FileUtils::getInstance()->getValueMapFromFile(path);
            data.directory = eng::assetDirectoryOf(path);
        }
        found = starBoxParticleData_.emplace(file, std::move(data)).first;
    }
    return eng::ParticleSystem::createWithDictionary(found->second.values, found->second.directory);
}

// Plays the whole way of star n, counted from 1. The star whose number equals levelStarsToFly_
// also ends the flight, so the calls must be made with the highest number last in time.
void MapLevelLayer::flyStarToBox(int n, float delay, float extraDelay) {
    if (n < 1 || n > 3 || !flyStars_[n - 1]) {
        // If the last star has no sprite, a plain delay on the map ends the flight in its place;
        // without it animationBusy_ would stay set.
        if (n == levelStarsToFly_) runAction(eng::Sequence::create(eng::DelayTime::create(delay + 1.5f),
                                                                   eng::CallFunc::create([this] { endStarFlight(); })));
        return;
    }
    eng::Sprite* star = flyStars_[n - 1];
    const int i = n - 1;
    const eng::Vec2 p = star->getPosition();
    // The flight time grows with the distance from the resting position, at 0.8 seconds per 1000
    // units. The middle star is about 781 units from the box and takes about 0.62 seconds.
    const float t = 0.0008f * p.distance(kBoxMouth);
    star->stopAllActions();
    star->setVisible(false);
    star->setScale(0.1f);
    eng::BezierConfig curve{p + eng::Vec2(0, -300), eng::Vec2(kBoxMouth.x, kBoxMouth.y - 100), kBoxMouth};
    // Runs when the star arrives, long after this method has returned, so the star number is
    // captured by value.
    auto land = [this, n] {
        auto addBurst = [this](eng::ParticleSystem* ps, eng::Vec2 at) {
            // A finished burst removes itself, so landings do not leave nodes behind on the map.
            ps->setAutoRemoveOnFinish(true);
            ps->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            ps->setPosition(at);
            addChild(ps, 100);
        };
        addBurst(eng::ParticleSystem::create("eh_par_refuse.plist"), kBoxMouth);
        addBurst(getStarBoxParticleData("alone/eh_int_functor.plist"), eng::Vec2(557.92f, 1161.3f));
        addBurst(getStarBoxParticleData("alone/eh_int_functor.plist"), eng::Vec2(557.92f, 1047.32f));
        addBurst(getStarBoxParticleData("alone/eh_eat_package.plist"), eng::Vec2(427.27f, 1103));
        addBurst(getStarBoxParticleData("alone/eh_eat_package.plist"), eng::Vec2(694.27f, 1103));
        // The shown count moves with each landing; the stored total already includes this star.
        starBoxShown_ += 1;
        if (widgets_.starBoxButton) {
            widgets_.starBoxButton->runAction(
                eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.95f), eng::ScaleTo::create(0.1f, 1.0f)));
        }
        playEffect(kStarLandSounds[n - 1], 1);
        showStarBoxCount(starBoxShown_);
        // The last landing leaves half a second for its burst before the map is released.
        if (n == levelStarsToFly_) {
            runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { endStarFlight(); })));
        }
    };
    // Wait, pop up, hold, dip, then fly. For three stars and a starFlyDelay_ of 0, the curves
    // start after 1.4, 1.75 and 2.1 seconds, so the stars land one after another.
    star->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Show::create(), eng::CallFunc::create([] { playEffect("dh_by_unwinding", 1); }),
        eng::Spawn::create(eng::MoveTo::create(0.2f, kStarPops[i]), eng::ScaleTo::create(0.2f, kStarPopScales[i])),
        eng::DelayTime::create(0.4f + extraDelay), eng::MoveBy::create(0.2f, eng::Vec2(-10, -10)),
        eng::Spawn::create(eng::EaseSineIn::create(eng::BezierTo::create(t, curve)), eng::RotateBy::create(t, 360),
                           eng::Sequence::create(eng::ScaleTo::create(std::max(t - 0.2f, 0.0f), kStarFlyScales[i]),
                                                 eng::ScaleTo::create(0.2f, 0.5f))),
        eng::Hide::create(), eng::CallFunc::create(land)));
}

// Releases the map and decides what comes next. With a full box the arrival popup is held back,
// and grantBoxOpenReward asks for it once the box has been collected.
void MapLevelLayer::endStarFlight() {
    animationBusy_ = false;
    if (starBoxShown_ < kBoxStars) {
        checkOpenLayer();
    } else {
        enterStarBoxFullState();
    }
}

// Opens the shared popup in one of its modes. treasureBoxLayer_ is set while it is open, so
// further calls do nothing until closeTreasureBoxLayer clears it.
void MapLevelLayer::openTreasureBox(int mode) {
    if (treasureBoxLayer_) {
        return;
    }
    treasureBoxLayer_ = TreasureBoxLayer::getInstance();
    // The instance is shared and may still hang under an earlier parent, so it is detached before
    // it is added here.
    treasureBoxLayer_->removeFromParentAndCleanup(false);
    treasureBoxLayer_->InitActAction();
    addChild(treasureBoxLayer_, kTreasureBoxOrder);
    treasureBoxLayer_->show(mode, eng::Vec2(0, 0));
    // A box that has waited past its hour has no running countdown to write the text, so the ended
    // time is put in directly.
    if (mode == static_cast<int>(TreasureBoxMode::LevelBox) && getBoolSetting(kLevelBoxReadyKey, 0)) {
        treasureBoxLayer_->updateBoxTimeText(countdownText(0), true);
    }
    treasureBoxLayer_->runtime();
}

void MapLevelLayer::onBtnStarBoxTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || animationBusy_ || (treasureBoxLayer_ && treasureBoxLayer_->isShowing())) {
        return;
    }
    playEffect(kClick);
    if (widgets_.starBoxButton) {
        widgets_.starBoxButton->stopAllActions();
        // The pulse may be stopped halfway, so the size is set back to normal.
        widgets_.starBoxButton->setScale(1);
    }
    // The stored total decides, not the shown count. Below 20 the popup is just a preview and
    // nothing is taken.
    const int total = UserData::getInstance()->getBoxStarNum();
    if (total < kBoxStars) {
        openTreasureBox(static_cast<int>(TreasureBoxMode::Preview));
        showSmallAdNode();
        return;
    }
    // The button shows what will be left; the stars are taken when the box is collected, so
    // a box opened and never collected (the game killed meanwhile) is still there next time.
    showStarBoxCount(total - kBoxStars);
    dialog::setShown(widgets_.starBoxArrow, false);
    dialog::setShown(widgets_.starBoxFull, false);
    if (widgets_.starBoxArrow) widgets_.starBoxArrow->stopAllActions();
    openTreasureBox(static_cast<int>(TreasureBoxMode::StarBoxOpen));
}

// Pays out a collected star box: takes the 20 stars, moves on to the next reward row, grants the
// row's rewards and then restarts the arrival choice that the full box had held back.
void MapLevelLayer::grantBoxOpenReward() {
    if (widgets_.starBoxButton) {
        widgets_.starBoxButton->stopAllActions();
        widgets_.starBoxButton->setScale(1);
    }
    const int index = TreasureBoxLayer::getInstance()->getRowIndex();
    const BoxRewardRow& row = boxRewardRow(index);
    UserData* user = UserData::getInstance();
    {
        // The box's price and its rewards are stored together.
        eng::UserDefault::Transaction oneCommit;
        // Never goes below zero, even if fewer than 20 stars are stored by now.
        user->setBoxStarNum(std::max(user->getBoxStarNum() - kBoxStars, 0));
        user->setBoxOpenTimes(index + 1);
        grantReward(boxRewardType(row, 2), boxRewardAmount(row, 2));
        // The row's first and third amounts are both coins here and fly as one sum; the second
        // entry goes through grantReward by its type.
        flyGoldAni(kCoinsFrom, kCoinsTo, boxRewardAmount(row, 1) + boxRewardAmount(row, 3));
    }
    // The shown count is taken from storage again after the debit. With 43 stars 23 remain, so the
    // full state starts again at once.
    starBoxShown_ = user->getBoxStarNum();
    showStarBoxCount(starBoxShown_);
    if (starBoxShown_ >= kBoxStars) {
        enterStarBoxFullState();
    }
    // The wait gives the coins time to fly before another popup can open.
    runAction(eng::Sequence::create(eng::DelayTime::create(2.5f), eng::CallFunc::create([this] { checkOpenLayer(); })));
}

// Takes the popup off the map. If it no longer hangs under this map, just the pointer is dropped
// and the popup itself is left alone.
void MapLevelLayer::closeTreasureBoxLayer(int) {
    if (!treasureBoxLayer_ || treasureBoxLayer_->getParent() != this) {
        treasureBoxLayer_ = nullptr;
        return;
    }
    SmallAdNode* small = SmallAdNode::getInstance();
    if (small->isVisible() && SmallAdNode::showPlace == 2) {
        // Reset before the slide starts, so a second close does not push the ad down again.
        SmallAdNode::showPlace = -1;
        small->stopAllActions();
        small->runAction(eng::Sequence::create(eng::MoveBy::create(0.1f, eng::Vec2(0, -210)), eng::Hide::create()));
    }
    // The member is cleared before the popup is removed, so code that runs during the removal
    // already finds no open popup.
    TreasureBoxLayer* popup = treasureBoxLayer_;
    treasureBoxLayer_ = nullptr;
    popup->removeFromParentAndCleanup(true);
}

// --- level box ----------------------------------------------------------------------------------

void MapLevelLayer::updateLevelBoxTarget() {
    // Finds the next level-box target from the highest level. The loop has no early exit, so the
    // last target reached wins and the index points one past it: with targets 10, 20 and 30 and
    // level 20, the index becomes 2, the entry for 30. If none is reached, the stored index stays.
    int index = getIntSetting("openBoxLevelIndex", 0);
    const int maxLevel = UserData::getInstance()->getMaxLevelId();
    for (int i = 0; i < kUsedLevelBoxTargets; ++i) {
        if (maxLevel >= levelBoxTargets[static_cast<std::size_t>(i)]) {
            index = i + 1;
        }
    }
    // From level 840 on, fixed indexes replace the result of the loop.
    if (maxLevel == 840) {
        index = 83;
    } else if (maxLevel > 840) {
        index = kUsedLevelBoxTargets;
    }
    // The flag and the index are written together, because the button's handler compares the
    // flagged target with the one the index gives.
    setCanOpen(levelBoxTarget(index), true);
    setIntSetting("openBoxLevelIndex", index);
}

// Starts the hour for a newly reached level box and opens the popup. A box still waiting to be
// collected goes first and leaves the stored index and flags untouched.
void MapLevelLayer::startLevelBox() {
    if (getBoolSetting(kLevelBoxReadyKey, 0)) {
        // An ended box still waits: it comes first, and the newly reached target stays due
        // (its countdown starts at the next arrival after the collect).
        openTreasureBox(static_cast<int>(TreasureBoxMode::LevelBox));
        return;
    }
    // Clears all flags, so afterwards the target flagged by updateLevelBoxTarget is the only one
    // set among the used ones.
    for (int i = 0; i < kUsedLevelBoxTargets; ++i) {
        setCanOpen(levelBoxTargets[static_cast<std::size_t>(i)], false);
    }
    updateLevelBoxTarget();
    // The label reads the stored index, so it is refreshed after the target has changed.
    updateLevelBoxLabel();
    // These two values are the whole countdown: the open flag lets tickLevelBoxCountdown work, and
    // the stamp is the start it measures from. Both live in UserData, not in this layer.
    UserData::getInstance()->setBOpenBox(true);
    UserData::getInstance()->setOpenBoxTime(getTimeStampSeconds());
    setBoolSetting(kLevelBoxReadyKey, false);
    openTreasureBox(static_cast<int>(TreasureBoxMode::LevelBox));
}

// Keeps the popup and the timer on the map at the same text. The popup gets false here, and true
// once the box is ready.
void MapLevelLayer::showLevelBoxCountdownText(int remaining) {
    const std::string text = countdownText(remaining);
    if (treasureBoxLayer_) {
        treasureBoxLayer_->updateBoxTimeText(text, false);
    }
    if (eng::Text* label = entryChild<eng::Text>(widgets_.levelBoxTimer, 253)) {
        label->setString(text);
    }
}

// The timer and the button take turns: while one is shown the other is hidden.
void MapLevelLayer::showLevelBoxReady() {
    dialog::setShown(widgets_.levelBoxTimer, false);
    dialog::setShown(widgets_.levelBoxButton, true);
    if (treasureBoxLayer_) {
        treasureBoxLayer_->updateBoxTimeText(countdownText(0), true);
    }
}

// Advances the countdown to the given time in seconds. Does nothing without a running box, or once
// the end has been handled.
void MapLevelLayer::tickLevelBoxCountdown(int now) {
    UserData* user = UserData::getInstance();
    if (!user->getBOpenBox() || levelBoxCountdownDone_) {
        return;
    }
    // A box started at 1000 has 1000 + 3600 - 4000 = 600 seconds left at 4000, shown as 00:10:00.
    // Time spent away from the map counts as well.
    const int remaining = user->getOpenBoxTime() + kCountdownSeconds - now;
    // The swap from button to timer happens on the first tick that finds the timer hidden.
    if (widgets_.levelBoxTimer && !widgets_.levelBoxTimer->isVisible()) {
        widgets_.levelBoxTimer->setVisible(true);
        dialog::setShown(widgets_.levelBoxButton, false);
    }
    showLevelBoxCountdownText(remaining);
    if (remaining > 0) {
        return;
    }
    // The hour is over: the box stays on the button, free, until it is collected.
    eng::UserDefault::Transaction oneCommit;
    // The ready flag goes up and the running flag goes down in one commit. Stored separately, a
    // stop between the two could leave the box in both states.
    setBoolSetting(kLevelBoxReadyKey, true);
    user->setBOpenBox(false);
    levelBoxCountdownDone_ = true;
    showLevelBoxReady();
    updateLevelBoxTarget();
    updateLevelBoxLabel();
}

// Shortens the wait by half an hour by moving the stored start back, so the normal tick continues
// from the new value. With 3000 seconds left the first call leaves 1200 and returns false; the
// second ends the wait and returns true.
bool MapLevelLayer::checkTreasureBoxTime() {
    UserData* user = UserData::getInstance();
    user->setOpenBoxTime(user->getOpenBoxTime() - kVideoSeconds);
    const int remaining = user->getOpenBoxTime() + kCountdownSeconds - getTimeStampSeconds();
    showLevelBoxCountdownText(remaining);
    if (remaining > 0) {
        return false;
    }
    showLevelBoxReady();
    // Keeps the tick from handling the same end again. The move to the next target is left to
    // updateLevelBoxState.
    levelBoxCountdownDone_ = true;
    return true;
}

// Closes the books on a collected level box: the countdown ends, the box is marked as opened and
// the label moves to the next target.
void MapLevelLayer::updateLevelBoxState() {
    dialog::setShown(widgets_.levelBoxTimer, false);
    dialog::setShown(widgets_.levelBoxButton, true);
    eng::UserDefault::Transaction oneCommit;
    UserData::getInstance()->setBOpenBox(false);
    // Read before the flag is cleared in the next line, since the choice at the end depends on it.
    const bool waited = getBoolSetting(kLevelBoxReadyKey, 0);
    setBoolSetting(kLevelBoxReadyKey, false);
    // The index already points at the next target, so the collected box is the entry before it:
    // index 3 marks entry 2 as opened and flags entry 3. The minimum of 1 keeps i - 1 from going
    // negative.
    const int i = std::max(getIntSetting("openBoxLevelIndex", 0), 1);
    setBoolSetting(boxKey("openBoxLevel_%d", levelBoxTarget(i - 1)), true);
    setCanOpen(levelBoxTarget(i), true);
    // A box that waited past its hour leaves the target as it stands: one reached meanwhile is
    // still due.
    if (!waited) {
        updateLevelBoxTarget();
    }
    updateLevelBoxLabel();
}

// Decides between the treasure popup and the progress panel. A waiting box always comes first,
// then the countdown state and the target flags decide.
void MapLevelLayer::onBtnLevelBoxTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || animationBusy_) {
        return;
    }
    playEffect(kClick);
    if (getBoolSetting(kLevelBoxReadyKey, 0)) {
        openTreasureBox(static_cast<int>(TreasureBoxMode::LevelBox));
        return;
    }
    levelBoxTarget_ = levelBoxTarget(getIntSetting("openBoxLevelIndex", 0));
    // p becomes the list position of the current target and q that of the last flagged one. Both
    // stay 0 when nothing matches.
    int p = 0;
    int q = 0;
    for (int i = 0; i < kUsedLevelBoxTargets; ++i) {
        const int target = levelBoxTargets[static_cast<std::size_t>(i)];
        if (target == levelBoxTarget_) p = i;
        if (canOpen(target)) q = i;
    }
    // Equals levelBoxTarget_ when the target was found in the list. Otherwise p is still 0, this
    // is the first target, and the comparisons below fail.
    const int o = levelBoxTarget(p);
    bool progress = false;
    if (UserData::getInstance()->getBOpenBox()) {
        // While a countdown runs, an unflagged target at or past the last flagged one shows
        // progress, and a flagged one opens the popup. Without a countdown the flag itself does
        // not matter, just the order of p and q.
        if (o == levelBoxTarget_ && p >= q && !canOpen(levelBoxTarget_)) {
            progress = true;
        } else if (canOpen(o)) {
            openTreasureBox(static_cast<int>(TreasureBoxMode::LevelBox));
        }
    } else {
        progress = p >= q && o == levelBoxTarget_;
    }
    if (!progress) {
        return;
    }
    showLevelBoxProgressPanel();
    if (!levelBoxPanel_) {
        return;
    }
    if (eng::Text* title = entryChild<eng::Text>(levelBoxPanel_, 762)) {
        // The text is loaded fresh each time, so the placeholder is there to be replaced even if
        // the panel was already open.
        setLocalizedText(title, kProgressTitleText);
        title->setString(replaceNumberPlaceholder(title->getString(), levelBoxTarget_));
    }
    // Capped at the target so the bar cannot overfill. Level 27 of 30 shows "27 / 30" and 90
    // percent.
    const int reached = std::min(UserData::getInstance()->getMaxLevelId(), levelBoxTarget_);
    eng::Node* bar = entryChild(levelBoxPanel_, 758);
    if (eng::Text* label = entryChild<eng::Text>(bar, 760)) {
        label->setString(std::to_string(reached) + " / " + std::to_string(levelBoxTarget_));
    }
    if (auto* fill = entryChild<eng::LoadingBar>(bar, 159)) {
        // The cast keeps the fraction; dividing two ints would give 0 until the target is reached.
        // A target of 0 is kept away from the division.
        fill->setPercent(levelBoxTarget_ > 0 ? static_cast<float>(reached) / levelBoxTarget_ * 100 : 0);
    }
}

void MapLevelLayer::onBtnLevelBoxTimerTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || animationBusy_) {
        return;
    }
    playEffect(kClick);
    openTreasureBox(static_cast<int>(TreasureBoxMode::LevelBox));
}

// Builds the progress panel once. If it is already open it is left as it is, and the caller just
// refreshes its texts.
void MapLevelLayer::showLevelBoxProgressPanel() {
    if (levelBoxPanel_) {
        return;
    }
    levelBoxPanel_ = createLayoutNode(getUiName(kProgressPanelEntry));
    if (!levelBoxPanel_) {
        return;
    }
    addChild(levelBoxPanel_, kProgressPanelOrder);
    levelBoxPanel_->setVisible(true);
    levelBoxPanelTimeline_ = createLayoutTimeline(getUiName(kProgressPanelEntry));
    if (levelBoxPanelTimeline_) {
        levelBoxPanel_->runAction(levelBoxPanelTimeline_);
        // Frames 0 to 40 bring the panel in. After 40/60 of a second, the time those frames take
        // at 60 per second, the callback switches to the endless loop from 40 to 95.
        levelBoxPanelTimeline_->gotoFrameAndPlay(0, 40, false);
        eng::Timeline* timeline = levelBoxPanelTimeline_;
        levelBoxPanel_->runAction(eng::Sequence::create(eng::DelayTime::create(40.0f / 60),
                                                        eng::CallFunc::create([timeline] { timeline->gotoFrameAndPlay(40, 95, true); })));
    }
    eng::Widget* play = entryChild<eng::Widget>(levelBoxPanel_, 754);
    onWidgetTouch(play, this, &MapLevelLayer::onBtnLevelBoxPlayTouch);
    setLocalizedText(entryChild<eng::Text>(play, 763), 266);
    onWidgetTouch(entryChild<eng::Widget>(levelBoxPanel_, 61), this, &MapLevelLayer::onBtnLevelBoxCloseTouch);
    if (eng::Node* holder = entryChild(levelBoxPanel_, 756)) {
        eng::SkeletonAnimation* box =
            makeDialogSkeleton("thi_hardly/thi_yet/treasure_box_purple.skel", "thi_hardly/thi_yet/treasure_box_purple.atlas");
        box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        box->setScale(0.7f);
        playSkeletonAnimation(box, 0, "standby", true);
        holder->addChild(box);
    }
    if (eng::Node* light = entryChild(levelBoxPanel_, 757)) {
        light->runAction(eng::RepeatForever::create(eng::RotateBy::create(5, 360)));
    }
    setLocalizedText(entryChild<eng::Text>(levelBoxPanel_, 761), 267);
    showSmallAdNode();
}

// The timeline belongs to the panel, so both pointers are cleared together. A second call returns
// at the top and does not hide the ad again.
void MapLevelLayer::closeLevelBoxProgressPanel() {
    if (!levelBoxPanel_) {
        return;
    }
    levelBoxPanel_->removeFromParentAndCleanup(true);
    levelBoxPanel_ = nullptr;
    levelBoxPanelTimeline_ = nullptr;
    hideSmallAdNode();
}

void MapLevelLayer::onBtnLevelBoxPlayTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    UserData* user = UserData::getInstance();
    // The panel is about reaching the next target, so play goes to the highest level, whatever
    // level was selected on the path.
    user->setLevelId(user->getMaxLevelId());
    sendJavaMessage(21);
    const int livesType = getIntSetting("lives_type", 0);
    // Types 2 to 5 enter without a life; any other type needs at least one. Type 0 with no lives
    // leads to the buy-lives popup.
    if ((livesType >= 2 && livesType <= 5) || user->getLivesNum() > 0) {
        enterLevel();
    } else {
        showBuyLivesLayer();
    }
}

void MapLevelLayer::onBtnLevelBoxCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!levelBoxPanel_ || !buttonTouchEnded(sender, type)) {
        return;
    }
    // Frames from 182 on are the closing animation, so a second tap while it plays is ignored.
    if (levelBoxPanelTimeline_ && levelBoxPanelTimeline_->getCurrentFrame() > 181) {
        return;
    }
    if (levelBoxPanelTimeline_) {
        levelBoxPanelTimeline_->gotoFrameAndPlay(182, 204, false);
    }
    if (eng::Node* play = entryChild(levelBoxPanel_, 754)) play->stopAllActions();
    // The delayed removal needs a node to run on: the panel's text if it is there, otherwise the
    // panel itself. After a third of a second the panel is removed.
    eng::Node* carrier = entryChild(levelBoxPanel_, 761);
    (carrier ? carrier : levelBoxPanel_)
        ->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f / 3),
                                          eng::CallFunc::create([this] { closeLevelBoxProgressPanel(); })));
}
