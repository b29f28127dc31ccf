/*
 * Drives one reusable popup through three modes: a preview of the star box, a full star box to
 * open and collect, and a level box opened by coins, by a video or for free. Widgets and skeletons
 * are gathered once in init; show then resets what an earlier run left behind and sets up the mode
 * asked for. Touch handlers mostly start a timeline range plus a delayed callback, and that
 * callback does the lasting work, such as hiding the popup and telling the map. The runtime tick
 * joins in for two things, a finished video and the idle turns of the closed star box. Two mode
 * fields are kept: shownMode_ holds what show was asked for, while mode_ moves on once the star
 * box has been opened.
 */
#include "game/map/TreasureBoxLayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Settings.h"
#include "game/common/SharedInstance.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/map/BoxRewardTable.h"
#include "game/map/MapLevelLayer.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr const char* kSheet = "treasure_box.plist";
constexpr const char* kBlueSkel = "thi_hardly/treasure_box_blue.skel";
constexpr const char* kBlueAtlas = "thi_hardly/treasure_box_blue.atlas";
constexpr const char* kPurpleSkel = "thi_hardly/thi_yet/treasure_box_purple.skel";
constexpr const char* kPurpleAtlas = "thi_hardly/thi_yet/treasure_box_purple.atlas";
constexpr const char* kBurst = "alone/eh_blo_mirror.plist";
constexpr const char* kRocket = "alone/eh_ran_handle.plist";
constexpr const char* kSpark = "alone/eh_mad_hat.plist";
// The burst and firework places are handed to addParticle together with boxButton_, and the two
// coin places go to the map's flyGoldAni when a level box is collected.
const eng::Vec2 kBurstPlace(360, 660);
const eng::Vec2 kOpenBoxPlace(0.24f, -28.99f);
const eng::Vec2 kCoinsFrom(360, 640);
const eng::Vec2 kCoinsTo(458.72f, 1240.44f);

namespace entry {
// Ids looked up beneath a given parent, so the parent matters as much as the number: close is
// searched for in both mainPanel_ and openPanel_, and amount in each reward slot and in the level
// box's coins item.
constexpr int mainPanel = 233;
constexpr int openPanel = 234;
constexpr int rewardRow = 235;
constexpr int levelView = 236;
constexpr int amount = 195;
constexpr int icons = 238;
constexpr int badge = 239;
constexpr int coinsItem = 240;
constexpr int box = 244;
constexpr int coinButton = 36;
constexpr int freeCaption = 265;
constexpr int coinCaption = 266;
constexpr int coinPrice = 267;
constexpr int videoButton = 246;
constexpr int videoCaption = 247;
constexpr int close = 61;
constexpr int claim = 249;
constexpr int claimCaption = 250;
constexpr int timerPanel = 251;
constexpr int timerText = 253;
constexpr int title = 63;
constexpr int textGroup = 256;
constexpr int textCollect = 257;
constexpr int textBoxNote = 261;
constexpr int textPlayNote = 263;
constexpr int play = 209;
constexpr int playCaption = 254;
constexpr int boxAnchor = 268;
}  // namespace entry

// A label fitted into a box.
void fitInto(eng::Text* text, float width, float height) {
    // Measures the text as it is now, so it has to run after the string is set. When fitScale
    // gives no value the earlier scale stays.
    if (text) {
        if (std::optional<float> scale = fitScale(text->getContentSize(), width, height)) {
            text->setScale(*scale);
        }
    }
}

eng::Text* textOf(eng::Node* root, int entry) { return dialog::child<eng::Text>(root, entry); }

std::string zeroTime() { return "00:00:00"; }

}  // namespace

TreasureBoxLayer* TreasureBoxLayer::getInstance() { return SharedInstance<TreasureBoxLayer>::get(); }

void TreasureBoxLayer::destroyInstance() { SharedInstance<TreasureBoxLayer>::destroy(); }

// Gives null while the layer has no parent or a parent of another type. Callers ask again inside
// their delayed callbacks rather than keep the pointer, because the parent may have changed during
// the wait.
MapLevelLayer* TreasureBoxLayer::host() const { return dynamic_cast<MapLevelLayer*>(getParent()); }

// findWidgets must come before makeBoxes, which reads the buttons and the anchor it stores. A
// missing layout does not fail init: the layer is still created, with its widget pointers left
// null.
bool TreasureBoxLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(eng::Size(720, 1280));
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    layout_ = createLayoutNode(getUiName(kLayoutEntry));
    if (layout_) {
        addChild(layout_);
        findWidgets();
        makeBoxes();
    }
    setVisible(false);
    return true;
}

// Works from the outside in, since each lookup starts from a parent stored a few lines earlier;
// moving a child above its parent would search from null.
void TreasureBoxLayer::findWidgets() {
    mainPanel_ = dialog::child<eng::Node>(layout_, entry::mainPanel);
    mainClose_ = dialog::child(mainPanel_, entry::close);
    onWidgetTouch(mainClose_, this, &TreasureBoxLayer::onBtnCloseTouch);
    playButton_ = dialog::child(mainPanel_, entry::play);
    onWidgetTouch(playButton_, this, &TreasureBoxLayer::onBtnPlayTouch);
    boxAnchor_ = dialog::child<eng::Node>(mainPanel_, entry::boxAnchor);
    openPanel_ = dialog::child<eng::Node>(layout_, entry::openPanel);
    dialog::setShown(openPanel_, false);
    rewardRow_ = dialog::child<eng::Node>(openPanel_, entry::rewardRow);
    const bool newBubble = getBoolSetting("bNewBubble", 0);
    // Node names count from 1 and the arrays from 0: s = 0 and k = 2 store "tool_3" of slot
    // "tool_1" in slotIcons_[0][2], which getSlotIcon(1, 3) gives back.
    for (int s = 0; s < 3; ++s) {
        eng::Node* slot = rewardRow_ ? rewardRow_->getChildByName("tool_" + std::to_string(s + 1)) : nullptr;
        slots_[s] = slot;
        slotAmounts_[s] = textOf(slot, entry::amount);
        slotLights_[s] = dialog::named<eng::Node>(slot, "light");
        // A negative order draws the light beneath the rest of the slot, so that it glows from
        // behind the icon.
        if (slotLights_[s]) slotLights_[s]->setLocalZOrder(-1);
        eng::Node* icons = dialog::child<eng::Node>(slot, entry::icons);
        for (int k = 0; k < 9; ++k) {
            eng::Node* icon = icons ? icons->getChildByName("tool_" + std::to_string(k + 1)) : nullptr;
            slotIcons_[s][k] = icon;
            dialog::setShown(icon, false);
            // Index 2 is kind 3, the one icon whose badge is switched here. The setting was read
            // once before the loop, so a later change of it does not reach the badge through this
            // code.
            if (k == 2) dialog::setShown(dialog::child<eng::Node>(icon, entry::badge), newBubble);
        }
    }
    levelView_ = dialog::child<eng::Node>(openPanel_, entry::levelView);
    eng::Node* coinsItem = dialog::child<eng::Node>(levelView_, entry::coinsItem);
    levelCoinsLabel_ = textOf(coinsItem, entry::amount);
    levelCoinsLight_ = dialog::named<eng::Node>(coinsItem, "light");
    if (levelCoinsLight_) levelCoinsLight_->setLocalZOrder(-1);
    boxButton_ = dialog::child(openPanel_, entry::box);
    onWidgetTouch(boxButton_, this, &TreasureBoxLayer::onBoxOpenTouch);
    coinButton_ = dialog::child(openPanel_, entry::coinButton);
    onWidgetTouch(coinButton_, this, &TreasureBoxLayer::onBtnCoinOpenTouch);
    freeCaption_ = dialog::child<eng::Node>(coinButton_, entry::freeCaption);
    coinCaption_ = dialog::child<eng::Node>(coinButton_, entry::coinCaption);
    coinPrice_ = dialog::child<eng::Node>(coinButton_, entry::coinPrice);
    // The label is filled from the constant that onBtnCoinOpenTouch charges, so the price shown
    // and the price taken stay equal.
    if (auto* price = dynamic_cast<eng::Text*>(coinPrice_)) price->setString(std::to_string(kOpenPrice));
    videoButton_ = dialog::child(openPanel_, entry::videoButton);
    onWidgetTouch(videoButton_, this, &TreasureBoxLayer::onBtnVideoOpenTouch);
    openClose_ = dialog::child(openPanel_, entry::close);
    onWidgetTouch(openClose_, this, &TreasureBoxLayer::onBtnCloseTouch);
    claimButton_ = dialog::child(openPanel_, entry::claim);
    onWidgetTouch(claimButton_, this, &TreasureBoxLayer::onBtnClaimTouch);
    claimCaption_ = textOf(claimButton_, entry::claimCaption);
    timerPanel_ = dialog::child<eng::Node>(openPanel_, entry::timerPanel);
    timerText_ = textOf(timerPanel_, entry::timerText);
    if (timerText_) timerText_->setString(zeroTime());
}

// Builds the skeletons that the layout cannot hold itself: the video badge, an idle and an opening
// copy of each box, and the preview box.
void TreasureBoxLayer::makeBoxes() {
    if (videoButton_) {
        eng::Node* coins = dialog::named<eng::Node>(videoButton_, "coins");
        // The layout's coins picture is hidden but still serves as a marker: the badge goes 3 to
        // the right of it and 12 below, or to (3, -12) when there is no such node.
        dialog::setShown(coins, false);
        eng::SkeletonAnimation* badge = makeDialogSkeleton("thi_hardly/ADvideo.skel", "thi_hardly/ADvideo.atlas", 0.8f);
        badge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        badge->setPosition((coins ? coins->getPosition() : eng::Vec2()) + eng::Vec2(3, -12));
        badge->setScale(1.1f);
        playSkeletonAnimation(badge, 0, "animation", true);
        videoButton_->addChild(badge);
    }
    // Children are placed relative to the button's own corner, so half its size is its middle; the
    // boxes are then lowered by 120 (star) or 90 (level).
    const eng::Vec2 centre = boxButton_ ? eng::Vec2(boxButton_->getContentSize().width / 2, boxButton_->getContentSize().height / 2)
                                        : eng::Vec2();
    auto make = [&](const char* skel, const char* atlas, eng::Vec2 at) {
        eng::SkeletonAnimation* box = makeDialogSkeleton(skel, atlas, 0.8f);
        box->setPosition(at);
        box->setVisible(false);
        if (boxButton_) boxButton_->addChild(box, 1);
        return box;
    };
    // The idle and the opening copy of a box share skeleton, atlas and position, so hiding one
    // while showing the other looks like a single box changing its movement. Change the offsets in
    // pairs.
    idleStarBox_ = make(kBlueSkel, kBlueAtlas, centre - eng::Vec2(0, 120));
    idleLevelBox_ = make(kPurpleSkel, kPurpleAtlas, centre - eng::Vec2(0, 90));
    openStarBox_ = make(kBlueSkel, kBlueAtlas, centre - eng::Vec2(0, 120));
    openLevelBox_ = make(kPurpleSkel, kPurpleAtlas, centre - eng::Vec2(0, 90));
    previewBox_ = makeDialogSkeleton(kBlueSkel, kBlueAtlas, 0.8f);
    previewBox_->setPosition(boxAnchor_ ? boxAnchor_->getPosition() : eng::Vec2());
    playSkeletonAnimation(previewBox_, 0, "standby", true);
    if (mainPanel_) mainPanel_->addChild(previewBox_, 1);
}

// Takes numbers from 1, as the reward table code does, and returns null outside 1 to 3 for the
// slot and 1 to 9 for the kind instead of reading past the arrays.
eng::Node* TreasureBoxLayer::getSlotIcon(int slot, int kind) const {
    if (slot < 1 || slot > 3 || kind < 1 || kind > 9) return nullptr;
    return slotIcons_[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(kind - 1)];
}

// Puts the popup back to rest with a fresh timeline held at frame 0. Stopping the layer's own
// actions also drops delayed callbacks still waiting from an earlier opening or closing. Actions
// run on claimButton_ or boxButton_ belong to those nodes and are not stopped here.
void TreasureBoxLayer::InitActAction() {
    if (layout_) {
        layout_->stopAllActions();
        timeline_ = createLayoutTimeline(getUiName(kLayoutEntry));
        if (timeline_) {
            layout_->runAction(timeline_);
            timeline_->gotoFrameAndPause(0);
        }
    }
    stopAllActions();
    videoPending_ = openFree_ = false;
    idleTimer_ = 0;
    idleEnabled_ = showing_ = false;
    // With videoPending_ just cleared this call cannot open anything; it merely moves the idle
    // timer on by one step.
    runtime();
}

void TreasureBoxLayer::playFrames(int from, int to) {
    if (timeline_) timeline_->gotoFrameAndPlay(from, to, false);
}

// The layer is reused, so the first half undoes whatever an earlier showing left: visibility,
// scales, enabled states, captions and amounts. The second half then turns on what the mode needs.
// New state that a handler changes should get its reset here too.
void TreasureBoxLayer::show(int mode, eng::Vec2) {
    // Both start equal. Opening the star box later changes mode_ alone, so shownMode_ still tells
    // which box this showing was for.
    mode_ = shownMode_ = mode;
    updateLanguageTexts();
    sendJavaMessage(21);
    sendJavaMessage(20);
    dialog::setEnabled(mainClose_, true);
    setVisible(true);
    playPopupOpenSound(this);
    playFrames(0, 40);
    showing_ = true;
    boxOpened_ = false;

    dialog::setShown(mainPanel_, false);
    dialog::setShown(openPanel_, false);
    for (eng::SkeletonAnimation* box : {previewBox_, idleStarBox_, idleLevelBox_, openStarBox_, openLevelBox_}) {
        dialog::setShown(box, false);
    }
    // Collecting shrinks the opening boxes to 0.1 and hides them, so without this a second showing
    // would play its opening with a tiny box.
    for (eng::SkeletonAnimation* box : {openStarBox_, openLevelBox_}) {
        if (box) box->setScale(0.8f);
    }
    for (eng::Node* node : {timerPanel_, static_cast<eng::Node*>(coinButton_), static_cast<eng::Node*>(videoButton_),
                            static_cast<eng::Node*>(claimButton_)}) {
        dialog::setShown(node, false);
    }
    // An earlier collect leaves this button shrunk and disabled, perhaps with a sequence still
    // running. The actions go first, or they would overwrite the scale set next.
    if (claimButton_) {
        claimButton_->stopAllActions();
        claimButton_->setScale(1);
        claimButton_->setEnabled(true);
    }
    dialog::setShown(openClose_, true);
    showCoinFree(false);
    for (eng::Text* amount : slotAmounts_) {
        if (amount) amount->setString("");  // the closed box tells nothing yet
    }
    // The old rotation is stopped before a new one starts; otherwise each showing would add
    // another and the light would spin faster. One turn takes six seconds.
    for (eng::Node* light : {slotLights_[0], slotLights_[1], levelCoinsLight_}) {
        if (!light) continue;
        light->setVisible(true);
        light->stopAllActions();
        light->runAction(eng::RepeatForever::create(eng::RotateBy::create(6, 360)));
    }
    // Here the button first serves to open the box, so it gets caption 392 in place of the 329
    // that updateLanguageTexts set above; onBoxOpenTouch puts 329 back. It was hidden a moment ago
    // and the sequence brings it in after 1.2 seconds.
    if (mode == static_cast<int>(TreasureBoxMode::StarBoxOpen) && claimButton_) {
        claimButton_->setScale(0.1f);
        setLocalizedText(claimCaption_, 392);
        fitInto(claimCaption_, 180, 50);
        claimButton_->runAction(eng::Sequence::create(eng::DelayTime::create(1.2f), eng::Show::create(),
                                                      eng::ScaleTo::create(0.3f, 1)));
    }
    videoPending_ = false;
    // Until the coin button has been used once, the opening costs nothing whatever the countdown
    // says, so the free caption is shown from the start.
    if (!getBoolSetting("bFirstLevelOpen", 0)) {
        showCoinFree(true);
    }
    if (mode == static_cast<int>(TreasureBoxMode::LevelBox)) {
        dialog::setShown(rewardRow_, false);
        dialog::setShown(levelView_, true);
        // Set as soon as the level box appears, not when the video button is tapped, so runtime
        // watches for a finished video during the whole showing.
        videoPending_ = true;
        if (boxButton_) boxButton_->setPosition(kOpenBoxPlace);
        for (eng::Node* node : {timerPanel_, static_cast<eng::Node*>(coinButton_), static_cast<eng::Node*>(videoButton_),
                                openPanel_}) {
            dialog::setShown(node, true);
        }
        playEffect("dh_dum_linker", 1);
        dialog::setShown(idleLevelBox_, true);
        // The entrance plays once and the looping idle is queued behind it by the last argument;
        // without that the idle would replace the entrance at once.
        playSkeletonAnimation(idleLevelBox_, 0, "whereabouts", false);
        playSkeletonAnimation(idleLevelBox_, 0, "idle", true, true);
        dialog::setEnabled(boxButton_, false);
        runAction(eng::Sequence::create(eng::DelayTime::create(0.8f),
                                        eng::CallFunc::create([this] { dialog::setEnabled(boxButton_, true); })));
    } else if (mode == static_cast<int>(TreasureBoxMode::StarBoxOpen)) {
        dialog::setShown(rewardRow_, true);
        dialog::setShown(levelView_, false);
        dialog::setShown(openClose_, false);
        if (boxButton_) boxButton_->setPosition(kOpenBoxPlace);
        // The row is only read here; the box is paid for (stars and count) when it is collected.
        rowIndex_ = UserData::getInstance()->getBoxOpenTimes();
        dialog::setShown(openPanel_, true);
        dialog::setEnabled(boxButton_, false);
        // The box comes in after 0.5 seconds and takes taps 0.8 seconds later, at 1.3 in all, so
        // that its entrance is not cut short. The idle timer starts from zero here because runtime
        // has been adding to it while the box was still hidden.
        runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] {
                                            playEffect("dh_dum_linker", 1);
                                            dialog::setShown(idleStarBox_, true);
                                            playSkeletonAnimation(idleStarBox_, 0, "whereabouts", false);
                                            playSkeletonAnimation(idleStarBox_, 0, "idle3", true, true);
                                            idleTimer_ = 0;
                                            idleEnabled_ = true;
                                        }),
                                        eng::DelayTime::create(0.8f),
                                        eng::CallFunc::create([this] { dialog::setEnabled(boxButton_, true); })));
    } else {
        // Values other than the two modes above also end here, as a preview.
        dialog::setShown(mainPanel_, true);
        dialog::setShown(previewBox_, true);
    }
}

// Swaps the price for the free caption; the general coin caption stays in both cases.
void TreasureBoxLayer::showCoinFree(bool free) {
    dialog::setShown(freeCaption_, free);
    dialog::setShown(coinCaption_, true);
    dialog::setShown(coinPrice_, !free);
}

// Expects to be called once per frame. A watched video counts only if the pending reward is this
// popup's own number, so one watched for something else is left for its owner. videoPending_ stays
// set after a match, which leaves it to consumeVideoWatched to keep the next tick from matching
// again.
void TreasureBoxLayer::runtime() {
    if (videoPending_ && isVideoWatched() && getPendingVideoReward() == kVideoReward) {
        sendStatistics("video_watched_treasure_box");
        consumeVideoWatched();
        MapLevelLayer* map = host();
        if (map && map->checkTreasureBoxTime()) {
            map->updateLevelBoxState();
            for (eng::Node* node : {static_cast<eng::Node*>(coinButton_), static_cast<eng::Node*>(videoButton_), timerPanel_,
                                    static_cast<eng::Node*>(openClose_)}) {
                dialog::setShown(node, false);
            }
            // The 1.3 seconds equal the 0.5 and 0.8 waited in openLevelBoxPaid, so the claim
            // button arrives at the same moment whether the box was opened by video or by coins.
            popClaimIn(1.3f);
            runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { openLevelViewAni(); })));
        }
    }
    // A fixed step, not measured time: passing 4 takes about 250 ticks, some four seconds at 60
    // frames a second. The timer also runs while idle turns are off, hence the resets to zero
    // where they are turned on.
    idleTimer_ += 0.016f;
    if (idleTimer_ > 4 && idleEnabled_) {
        idleTimer_ = 0;
        playSkeletonAnimation(idleStarBox_, 0, "idle2", false);
        playSkeletonAnimation(idleStarBox_, 0, "idle3", true, true);
    }
}

// Relies on the button being hidden already: it sets the small scale at once but shows the button
// only after the delay.
void TreasureBoxLayer::popClaimIn(float delay) {
    if (!claimButton_) return;
    claimButton_->stopAllActions();
    claimButton_->setScale(0.1f);
    claimButton_->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(), eng::ScaleTo::create(0.3f, 1)));
}

// A false leaves the caption alone instead of bringing the price back, because the very first
// opening is free even while the countdown runs. The price returns with the next show.
void TreasureBoxLayer::updateBoxTimeText(const std::string& text, bool free) {
    if (timerText_) timerText_->setString(text);
    openFree_ = free;
    if (free) {
        showCoinFree(true);
    }
}

// Runs at the start of each show, so a language changed in between is picked up. It resets the
// claim caption to 329, so a mode that wants another text must set it afterwards.
void TreasureBoxLayer::updateLanguageTexts() {
    setLocalizedText(textOf(mainPanel_, entry::title), 324);
    eng::Node* group = dialog::child<eng::Node>(mainPanel_, entry::textGroup);
    eng::Text* collect = textOf(group, entry::textCollect);
    setLocalizedText(collect, 25);
    fitInto(collect, 180, 45);
    setLocalizedText(textOf(group, entry::textBoxNote), 325);
    setLocalizedText(textOf(group, entry::textPlayNote), 326);
    eng::Text* play = textOf(playButton_, entry::playCaption);
    setLocalizedText(play, 327);
    fitInto(play, 280, 53);
    auto* free = dynamic_cast<eng::Text*>(freeCaption_);
    setLocalizedText(free, 61);
    fitInto(free, 90, 40);
    setLocalizedText(dynamic_cast<eng::Text*>(coinCaption_), 328);
    setLocalizedText(claimCaption_, 329);
    setLocalizedText(textOf(videoButton_, entry::videoCaption), 330);
}

// Reached by a tap on the box and also from onBtnClaimTouch. It reveals the row that show picked
// and plays the opening; nothing is granted yet, as that waits for the claim tap that follows.
void TreasureBoxLayer::onBoxOpenTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // Only a star box opens by a tap: the level box's row is not a star box's, and granting
    // one here would hand out a star-box reward.
    if (!buttonTouchEnded(sender, type) || shownMode_ != static_cast<int>(TreasureBoxMode::StarBoxOpen)) {
        return;
    }
    playEffect("dh_fac_guess", 1);
    dialog::setShown(openPanel_, true);
    idleEnabled_ = false;
    // Icons from an earlier opening may still be on, so all 27 are hidden before one per slot is
    // shown.
    for (auto& icons : slotIcons_) {
        for (eng::Node* icon : icons) dialog::setShown(icon, false);
    }
    const BoxRewardRow& row = boxRewardRow(rowIndex_);
    // If slot 2 of the row held kind 5 with amount 3, icon getSlotIcon(2, 5) would appear with
    // "+3" beneath the same slot number, stored at index 1.
    for (int s = 1; s <= 3; ++s) {
        dialog::setShown(getSlotIcon(s, boxRewardType(row, s)), true);
        if (eng::Text* amount = slotAmounts_[static_cast<std::size_t>(s - 1)]) {
            amount->setString("+" + std::to_string(boxRewardAmount(row, s)));
        }
    }
    playFrames(28, 209);
    // From here on LevelBox means "opened, ready to collect": the next claim tap skips the opening
    // branch, and boxOpened_ is what then tells this star box from a real level box.
    mode_ = static_cast<int>(TreasureBoxMode::LevelBox);
    dialog::setShown(idleStarBox_, false);
    dialog::setShown(openStarBox_, true);
    playSkeletonAnimation(openStarBox_, 0, "oppen1", false);
    playSkeletonAnimation(openStarBox_, 0, "oppen2", false, true);
    playSkeletonAnimation(openStarBox_, 0, "oppen2", false, true);
    playSkeletonAnimation(openStarBox_, 0, "box", true, true);
    boxOpened_ = true;
    // One burst per slot, each followed by fireworks 0.8 to 0.9 seconds later: 0.2 then 1.1, 1.2
    // then 2.0, 2.15 then 3.0. The first is silent because the same effect was already played at
    // the top of this method. Move the two sets of delays together.
    burstAt(kBurst, kBurstPlace, 0.2f, false);
    burstAt(kBurst, kBurstPlace, 1.2f, true);
    burstAt(kBurst, kBurstPlace, 2.15f, true);
    // Each row is a slot's middle followed by its left and right spark, about 82 or 83 away: 360
    // goes with 277.03 and 442.04.
    const float xs[3][3] = {{162.32f, 79.02f, 244.03f}, {360, 277.03f, 442.04f}, {551.3f, 468.04f, 633.06f}};
    const float delays[3] = {1.1f, 2.0f, 3.0f};
    for (int i = 0; i < 3; ++i) fireworksOver(xs[i][0], xs[i][1], xs[i][2], delays[i]);
    if (claimButton_) {
        claimButton_->stopAllActions();
        // The caption changes while the button is hidden. Its return is complete at 0.4 + 2.5 +
        // 0.1 + 0.1 = 3.1 seconds, just after the last fireworks start, and only then is it
        // enabled for collecting.
        claimButton_->runAction(eng::Sequence::create(
            eng::ScaleTo::create(0.4f, 0), eng::Hide::create(), eng::DelayTime::create(2.5f), eng::CallFunc::create([this] {
                setLocalizedText(claimCaption_, 329);
                fitInto(claimCaption_, 180, 50);
            }),
            eng::Show::create(), eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1),
            eng::CallFunc::create([this] { dialog::setEnabled(claimButton_, true); })));
    }
}

// The wait runs as an action on boxButton_, so stopping that node's actions would cancel bursts
// still to come. The file name and place are captured by value because the callback runs long
// after this call has returned. Order 100 keeps the particles above the boxes, which sit at 1.
void TreasureBoxLayer::burstAt(const std::string& file, eng::Vec2 at, float delay, bool sound) {
    if (!boxButton_) return;
    boxButton_->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([this, file, at, sound] {
                                                    if (sound) playEffect("dh_fac_guess", 1);
                                                    if (auto* p = addParticle(boxButton_, file, at, eng::Vec2(0.5f, 0.5f), 1.3f)) {
                                                        p->setLocalZOrder(100);
                                                    }
                                                })));
}

// Two rockets one above the other in the slot's column, with a spark on either side at a height
// between them, all at the same moment.
void TreasureBoxLayer::fireworksOver(float x, float xl, float xr, float delay) {
    burstAt(kRocket, eng::Vec2(x, 1036), delay, false);
    burstAt(kRocket, eng::Vec2(x, 826), delay, false);
    burstAt(kSpark, eng::Vec2(xl, 945), delay, false);
    burstAt(kSpark, eng::Vec2(xr, 945), delay, false);
}

// One button with three outcomes: it opens a star box still closed, collects one already opened,
// or collects the level box. The order of the tests matters, since mode_ is LevelBox in both
// collecting cases and boxOpened_ has to separate them.
void TreasureBoxLayer::onBtnClaimTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    playPopupCloseSound(this);
    if (mode_ == static_cast<int>(TreasureBoxMode::StarBoxOpen)) {
        // Disabled against a second tap during the opening; the sequence started by onBoxOpenTouch
        // enables it again at its end.
        dialog::setEnabled(claimButton_, false);
        onBoxOpenTouch(nullptr, eng::Widget::TouchEventType::ENDED);
        return;
    }
    dialog::setEnabled(claimButton_, false);
    if (claimButton_) {
        claimButton_->stopAllActions();
        claimButton_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 0.1f), eng::Hide::create()));
    }
    auto shrink = [](eng::Node* box, float wait) {
        if (box) {
            box->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::ScaleTo::create(0.2f, 1.1f),
                                                 eng::ScaleTo::create(0.2f, 0.1f), eng::Hide::create()));
        }
    };
    if (boxOpened_) {
        playFrames(225, 300);
        // The shrink ends at 0.667 + 0.4 = 1.067 seconds, before the popup is hidden at 1.25. For
        // the level box below it ends at 0.733, ahead of 0.867. Lengthen one and the other must
        // follow.
        shrink(openStarBox_, 0.667f);
        runAction(eng::Sequence::create(eng::DelayTime::create(1.25f), eng::CallFunc::create([this] {
                                            hidePopup();
                                            // The map is kept in a local, so the grant after
                                            // closeTreasureBoxLayer does not depend on host()
                                            // still finding a parent.
                                            if (MapLevelLayer* map = host()) {
                                                map->closeTreasureBoxLayer();
                                                map->grantBoxOpenReward();
                                            }
                                        })));
        return;
    }
    playFrames(248, 300);
    shrink(openLevelBox_, 0.333f);
    // Stops runtime from starting another opening while this one is being collected.
    videoPending_ = false;
    runAction(eng::Sequence::create(eng::DelayTime::create(0.867f), eng::CallFunc::create([this] {
                                        MapLevelLayer* map = host();
                                        if (map) map->flyGoldAni(kCoinsFrom, kCoinsTo, levelBoxCoins_);
                                        hidePopup();
                                        if (map) map->closeTreasureBoxLayer();
                                    })));
}

// Tries the ways to open in order: the first opening ever, which is free and marks itself used; a
// countdown that is over; then payment. With 29 coins the store opens and nothing is charged; with
// exactly 30 the box opens and leaves 0.
void TreasureBoxLayer::onBtnCoinOpenTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    MapLevelLayer* map = host();
    if (!getBoolSetting("bFirstLevelOpen", 0)) {
        setBoolSetting("bFirstLevelOpen", true);
    } else if (!openFree_) {
        if (UserData::getInstance()->getGoldCount() < kOpenPrice) {
            if (map) map->showStoreCoinsLayer();
            return;
        }
        if (!map) return;  // nobody to charge through: nothing opens and nothing is taken
        map->addGoldNum(-kOpenPrice);
    }
    openLevelBoxPaid();
}

// Shared end of the free and the paid coin openings. The coin and video buttons vanish at once, so
// nothing can be paid again during the half second before the animation. The claim button follows
// at 1.3 seconds.
void TreasureBoxLayer::openLevelBoxPaid() {
    if (MapLevelLayer* map = host()) map->updateLevelBoxState();
    for (eng::Node* node : {static_cast<eng::Node*>(coinButton_), static_cast<eng::Node*>(videoButton_), timerPanel_,
                            static_cast<eng::Node*>(openClose_)}) {
        dialog::setShown(node, false);
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { openLevelViewAni(); }),
                                    eng::DelayTime::create(0.8f),
                                    eng::CallFunc::create([this] { dialog::setShown(claimButton_, true); })));
}

// Asks for the video and records which reward it is for, but opens nothing. The opening happens in
// runtime once the video counts as watched with that same reward number.
void TreasureBoxLayer::onBtnVideoOpenTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    if (isVideoReady() && canShowAds(7)) {
        sendJavaMessage(8);
        setPendingVideoReward(kVideoReward);
        sendStatistics("watch_video_treasure_box_taped");
    } else if (MapLevelLayer* map = host()) {
        map->showLimitAdsLayer(0);
    }
}

// Played after payment or a video, with the claim button timed by the caller. The coins are not
// given here, just shown; the map receives them when they are claimed.
void TreasureBoxLayer::openLevelViewAni() {
    playEffect("dh_fac_guess", 1);
    for (eng::SkeletonAnimation* box : {idleStarBox_, idleLevelBox_, openStarBox_, openLevelBox_}) {
        dialog::setShown(box, false);
    }
    if (mode_ == static_cast<int>(TreasureBoxMode::LevelBox)) {
        playFrames(28, 90);
        dialog::setShown(openLevelBox_, true);
        playSkeletonAnimation(openLevelBox_, 0, "oppen1", false);
        playSkeletonAnimation(openLevelBox_, 0, "box", true, true);
        // No sound with this burst, as the effect at the top of the method already covers it.
        burstAt(kBurst, kBurstPlace, 0.2f, false);
        burstAt(kRocket, eng::Vec2(360, 1036), 1.0f, false);
        burstAt(kRocket, eng::Vec2(360, 826), 1.0f, false);
        burstAt(kSpark, eng::Vec2(277.03f, 945), 1.0f, false);
        burstAt(kSpark, eng::Vec2(445.04f, 945), 1.0f, false);
    } else {
        dialog::setShown(openStarBox_, true);
        playSkeletonAnimation(openStarBox_, 0, "oppen2", false);
    }
    // The label and the later flyGoldAni call both read this field, so the number shown is the
    // number handed over.
    levelBoxCoins_ = kLevelBoxCoins;
    if (levelCoinsLabel_) levelCoinsLabel_->setString("+" + std::to_string(levelBoxCoins_));
}

void TreasureBoxLayer::onBtnCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    closeAni();
}

// The level box leaves almost at once, at 1/30 of a second with the last frames, while the other
// modes play frames 278 to 300 over a third of a second. Clearing videoPending_ keeps a video that
// finishes meanwhile from opening a box on its way out.
void TreasureBoxLayer::closeAni() {
    playEffect(kClick);
    dialog::setEnabled(mainClose_, false);
    playPopupCloseSound(this);
    const bool levelBox = mode_ == static_cast<int>(TreasureBoxMode::LevelBox);
    playFrames(levelBox ? 299 : 278, 300);
    sendJavaMessage(21);
    if (mainClose_) mainClose_->stopAllActions();
    videoPending_ = false;
    runAction(eng::Sequence::create(eng::DelayTime::create(levelBox ? 1.0f / 30 : 1.0f / 3), eng::CallFunc::create([this] {
                                        hidePopup();
                                        if (MapLevelLayer* map = host()) map->closeTreasureBoxLayer();
                                    })));
}

// Acts in the preview alone; in another mode the tap gives a click and no more.
void TreasureBoxLayer::onBtnPlayTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    if (mode_ != static_cast<int>(TreasureBoxMode::Preview)) {
        return;
    }
    playPopupCloseSound(this);
    playFrames(278, 300);
    sendJavaMessage(21);
    runAction(eng::Sequence::create(eng::DelayTime::create(1.0f / 3), eng::CallFunc::create([this] {
                                        hidePopup();
                                        // The level popup is requested before this layer is
                                        // closed, and both calls use the one pointer fetched here.
                                        if (MapLevelLayer* map = host()) {
                                            map->showMaxLevelGamePlayLayer();
                                            map->closeTreasureBoxLayer();
                                        }
                                    })));
}

// Changes visibility and the flag, nothing else: the layer stays attached and its actions keep
// running. Telling the map to close is left to the callers, which do so right after.
void TreasureBoxLayer::hidePopup() {
    showing_ = false;
    setVisible(false);
}
