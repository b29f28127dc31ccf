/*
 * Runs the level-start popup, a single kept instance that is refilled for each opening. init
 * builds either a beginner or a full panel, InitActAction makes fresh timelines and clears the
 * flags, and show then fills the panel for a level or the daily challenge and plays it in. A play
 * tap or a watched video leads to the level scene, with boosters passed along through settings;
 * closing plays the last frames and leaves the node attached. A video tap only sets a pending
 * flag, and updateTime settles it later. isOpen_ is what lets play and close act.
 */
#include "game/dialogs/GamePlayLayer.h"

#include "game/common/SharedInstance.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Timeline.h"
#include "game/app/LoadingLayer.h"
#include "game/board/LevelTable.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/dialogs/HardLevels.h"
#include "game/dialogs/LevelStartHost.h"
#include "game/dialogs/LivesState.h"
#include "game/dialogs/VideoOffer.h"
#include "game/level/GameScene.h"

using dialog::child;
using dialog::placeAt;
using dialog::setEnabled;
using dialog::setShown;

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr int kLayout = 347;
constexpr int kQuestionTimeline = 348;
constexpr int kVideoPanelTimeline = 349;
constexpr int kFullPanel = 359;
constexpr int kBeginnerPanel = 361;
constexpr int kVideoPlayPanel = 367;

// Name-table entries of the dialog's widgets.
namespace entry {
constexpr int closeButton = 61;
constexpr int characterHolder = 298;
constexpr int noteBackground = 299;
constexpr int hintText = 459;
constexpr int noteText = 460;
constexpr int beginnerCounter = 463;
constexpr int beginnerCounterInner = 464;
constexpr int beginnerCounterBox = 465;
constexpr int playDecoration = 472;
constexpr int characterGroup = 474;
constexpr int beginnerFace = 477;
constexpr int sightBadge = 478;
constexpr int playHolder = 1760;
constexpr int playButton = 1761;
constexpr int playLabel = 1762;
constexpr int secondPlayButton = 1763;
constexpr int freeBoosterVideoButton = 1764;
constexpr int freeBoosterVideoLabel = 1765;
constexpr int addBubblesVideoButton = 1766;
constexpr int addBubblesVideoLabel = 1767;
constexpr int earnedStar = 1768;  // three: 1768 to 1770
constexpr int starHolder = 1771;  // three: 1771 to 1773
constexpr int levelLabel = 1774;
constexpr int levelNumber = 1775;
constexpr int dailyTitle = 1776;
constexpr int titleBackground = 1777;
constexpr int hardDecoration = 1778;  // three: 1778 to 1780
constexpr int boosterNode = 1781;     // seven, in PreLevelBooster order: 1781 to 1787
constexpr int boosterButton = 1788;
constexpr int boosterIcon = 1789;
constexpr int countHolder = 1790;
constexpr int freeBadgeLabel = 1792;
constexpr int questionMarkButton = 1793;
constexpr int questionMarkHolder = 1794;
constexpr int characterButton = 1795;
constexpr int giftPanel = 1796;
constexpr int titleGroup = 1797;
}  // namespace entry

// Idle timelines of the question-mark holder and the boosters (entries 350 to 357).
constexpr int kQuestionIdleTimeline = 350;
// Indexed by booster, and not in ascending order: booster 0 runs entry 356 and booster 3 runs 351.
constexpr std::array<int, kPreLevelBoosterCount> kBoosterIdleTimeline = {356, 357, 354, 351, 352, 355, 353};

// Centres of the four booster slots from left to right, about 138 apart. The height depends on the
// panel.
constexpr std::array<float, 4> kSlotX = {-196.54f, -58.21f, 80.2f, 218.45f};
constexpr float kSlotY = -114.51f;
constexpr float kSlotYFullPanel = -123.78f;

void fitTo(eng::Node* node, float width, float height) {
    if (node) {
        // When fitScale returns nothing the node keeps the scale it has, so a caller that refits a
        // node resets it to 1 first.
        if (std::optional<float> scale = fitScale(node->getContentSize(), width, height)) {
            node->setScale(*scale);
        }
    }
}

// A fresh timeline on the node, in place of whatever it ran before, held at frame 0.
eng::Timeline* runTimelineOn(eng::Node* node, int layoutEntry) {
    if (!node) {
        return nullptr;
    }
    // This ends every action on the node, not just an old timeline, so other actions must be
    // started after this call.
    node->stopAllActions();
    eng::Timeline* timeline = createLayoutTimeline(getUiName(layoutEntry));
    if (timeline) {
        node->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    // Null when the node or its timeline is missing. The pointer is good until the node's actions
    // are stopped, which is why InitActAction assigns all the timeline members again.
    return timeline;
}

}  // namespace

GamePlayLayer* GamePlayLayer::getInstance() { return SharedInstance<GamePlayLayer>::get(); }

void GamePlayLayer::destroyInstance() { SharedInstance<GamePlayLayer>::destroy(); }

bool GamePlayLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    loadDialogSheets();
    root_ = createLayoutNode(getUiName(kLayout));
    // Without the layout there is nothing to look widgets up in, so init fails as a whole.
    if (!root_) {
        return false;
    }
    addChild(root_);
    // The panel is picked once, from the level id at creation; show does not revisit the choice
    // and only moves things within the panel.
    beginnerPanel_ = UserData::getInstance()->getLevelId() < kBeginnerPanelBelow;
    panel_ = child<eng::Node>(root_, beginnerPanel_ ? kBeginnerPanel : kFullPanel);
    setShown(child<eng::Node>(root_, beginnerPanel_ ? kFullPanel : kBeginnerPanel), false);
    // Has to precede the wiring, the faces and the badges, which all use the pointers it fills.
    findWidgets();
    wireHandlers();
    setUpHardSkulls();
    // The callback holds this dialog's pointer, so it must not be called after the instance is
    // destroyed.
    setGuideStep([this](PreLevelBooster booster) { return takeGuideStep(booster); });
    findBoosterRowWidgets();
    wireBoosterRowHandlers();
    addCharacterFaces();
    addVideoBadge(freeBoosterVideoButton_, 0.9f);
    addVideoBadge(addBubblesVideoButton_, 1.0f);
    setVisible(false);
    return true;
}

void GamePlayLayer::findWidgets() {
    // Every lookup starts at the chosen panel, so the same entries serve both layouts and the
    // hidden panel's widgets are left alone.
    closeButton_ = child(panel_, entry::closeButton);
    playHolder_ = child<eng::Node>(panel_, entry::playHolder);
    playButton_ = child(playHolder_, entry::playButton);
    playLabel_ = child<eng::Text>(playHolder_, entry::playLabel);
    videoPlayPanel_ = child<eng::Node>(panel_, kVideoPlayPanel);
    secondPlayButton_ = child(videoPlayPanel_, entry::secondPlayButton);
    freeBoosterVideoButton_ = child(videoPlayPanel_, entry::freeBoosterVideoButton);
    freeBoosterVideoLabel_ = child<eng::Text>(videoPlayPanel_, entry::freeBoosterVideoLabel);
    addBubblesVideoButton_ = child(videoPlayPanel_, entry::addBubblesVideoButton);
    addBubblesVideoLabel_ = child<eng::Text>(videoPlayPanel_, entry::addBubblesVideoLabel);
    // Each of these entries is the first of three in a row: star i is earnedStar + i, so the last
    // one is 1770.
    for (int i = 0; i < 3; ++i) {
        earnedStars_[std::size_t(i)] = child<eng::Node>(panel_, entry::earnedStar + i);
        starHolders_[std::size_t(i)] = child<eng::Node>(panel_, entry::starHolder + i);
        hardDecorations_[std::size_t(i)] = child<eng::Node>(panel_, entry::hardDecoration + i);
    }
    levelLabel_ = child<eng::Text>(panel_, entry::levelLabel);
    levelNumber_ = child<eng::TextAtlas>(panel_, entry::levelNumber);
    dailyTitle_ = child<eng::Node>(panel_, entry::dailyTitle);
    titleBackground_ = child<eng::Node>(panel_, entry::titleBackground);
    findBoosterWidgets();
    questionMarkHolder_ = child<eng::Node>(panel_, entry::questionMarkHolder);
    questionMarkButton_ = child(questionMarkHolder_, entry::questionMarkButton);
    characterGroup_ = child<eng::Node>(panel_, entry::characterGroup);
    eng::Node* characterHolder = child<eng::Node>(characterGroup_, entry::characterHolder);
    characterButton_ = child(characterHolder, entry::characterButton);
    characterLight_ = dialog::named<eng::Node>(characterGroup_, "light");
    beginnerFace_ = child<eng::Node>(characterGroup_, entry::beginnerFace);
    sightCount_ = dialog::named<eng::TextAtlas>(child<eng::Node>(characterGroup_, entry::sightBadge), "mub");
    setShown(child<eng::Node>(characterGroup_, entry::sightBadge), false);
    beginnerCounter_ = child<eng::Node>(panel_, entry::beginnerCounter);
    // The counter's parts are nested, so each is looked up in the one found just before it.
    beginnerCounterInner_ = child<eng::Node>(beginnerCounter_, entry::beginnerCounterInner);
    beginnerCounterBox_ = child<eng::Node>(beginnerCounterInner_, entry::beginnerCounterBox);
    beginnerNumber_ = dialog::named<eng::TextAtlas>(beginnerCounterBox_, "num");
    noteBackground_ = child<eng::Node>(panel_, entry::noteBackground);
    noteText_ = child<eng::Text>(panel_, entry::noteText);
    hintText_ = child<eng::Text>(panel_, entry::hintText);
    playDecoration_ = child<eng::Node>(panel_, entry::playDecoration);
    giftPanel_ = child<eng::Node>(panel_, entry::giftPanel);
}

void GamePlayLayer::findBoosterWidgets() {
    // The seven booster nodes follow one another in PreLevelBooster order, so booster 3 is entry
    // 1784. Their inner widgets share the same entries, which is why those are searched in b.node
    // and not in the panel.
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        BoosterWidgets& b = boosters_[std::size_t(i)];
        b.node = child<eng::Node>(panel_, entry::boosterNode + i);
        b.button = child(b.node, entry::boosterButton);
        b.icon = child<eng::Node>(b.node, entry::boosterIcon);
        b.countHolder = child<eng::Node>(b.node, entry::countHolder);
        freeBadgeLabels_[std::size_t(i)] = child<eng::Text>(b.node, entry::freeBadgeLabel);
    }
}

void GamePlayLayer::wireHandlers() {
    onWidgetTouch(closeButton_, this, &GamePlayLayer::onBtnClose);
    // Both play buttons share one handler; showPlayOffer decides which of them is on screen.
    onWidgetTouch(playButton_, this, &GamePlayLayer::onBtnPlayTouch);
    onWidgetTouch(secondPlayButton_, this, &GamePlayLayer::onBtnPlayTouch);
    onWidgetTouch(freeBoosterVideoButton_, this, &GamePlayLayer::onBtnFreeBoosterVideoTouch);
    onWidgetTouch(addBubblesVideoButton_, this, &GamePlayLayer::onBtnAddBubblesVideoTouch);
    onWidgetTouch(characterButton_, this, &GamePlayLayer::onBtnCharacterTouch);
}

void GamePlayLayer::addCharacterFaces() {
    // The face is a child of the button, so it moves with it; onBtnCharacterTouch dims it by hand
    // while it is pressed.
    if (characterButton_) {
        playFace_ = makeDialogSkeleton("thi_hardly/game_people.skel", "thi_hardly/game_people.atlas");
        playFace_->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
        playFace_->setPosition(eng::Vec2(112, -35));
        playFace_->setScale(1.1f);
        playSkeletonAnimation(playFace_, 0, "play", true);
        characterButton_->addChild(playFace_, 1000);
    }
    // Made only for the beginner panel. On the full panel the pointer stays null, and placeByLevel
    // checks it.
    if (beginnerPanel_ && beginnerCounter_) {
        beginnerPlayFace_ = makeDialogSkeleton("thi_hardly/game_people.skel", "thi_hardly/game_people.atlas");
        beginnerPlayFace_->setScale(1.1f);
        playSkeletonAnimation(beginnerPlayFace_, 0, "play", true);
        beginnerCounter_->addChild(beginnerPlayFace_);
    }
}

void GamePlayLayer::addVideoBadge(eng::Widget* button, float scale) {
    // The layout's "video" node only marks the place: the animated badge goes 12 units below its
    // position, and the node itself is then hidden.
    eng::Node* video = dialog::named<eng::Node>(button, "video");
    if (!button || !video) {
        return;
    }
    eng::SkeletonAnimation* badge = makeDialogSkeleton("thi_hardly/ADvideo.skel", "thi_hardly/ADvideo.atlas");
    badge->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    badge->setPosition(video->getPosition() + eng::Vec2(0, -12));
    badge->setScale(scale);
    playSkeletonAnimation(badge, 0, "animation", true);
    button->addChild(badge);
    video->setVisible(false);
}

eng::Widget* GamePlayLayer::getBoosterButton(PreLevelBooster booster) const {
    return boosters_[std::size_t(booster)].button;
}

eng::Node* GamePlayLayer::getBoosterNode(PreLevelBooster booster) const {
    return boosters_[std::size_t(booster)].node;
}

// Looked up on each use, because the kept dialog may sit under different parents. The result is
// null when there is no parent or the parent is no level-start host, so each caller tests it.
LevelStartHost* GamePlayLayer::host() const { return dynamic_cast<LevelStartHost*>(getParent()); }

// --- re-arm and opening ----------------------------------------------------------------

void GamePlayLayer::InitActAction() {
    // Must run before show: the opening frames, the close button's idle and the video panel's loop
    // all play on timelines made here.
    timeline_ = runTimelineOn(root_, kLayout);
    questionMarkTimeline_ = runTimelineOn(questionMarkButton_, kQuestionTimeline);
    videoPanelTimeline_ = runTimelineOn(videoPlayPanel_, kVideoPanelTimeline);
    questionMarkIdle_ = runTimelineOn(questionMarkHolder_, kQuestionIdleTimeline);
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        boosterIdle_[std::size_t(i)] = runTimelineOn(boosters_[std::size_t(i)].node, kBoosterIdleTimeline[std::size_t(i)]);
    }
    setVisible(false);
    // The dialog is kept between uses, so flags from its last use are dropped here; a stale
    // pending flag would claim a video report meant for something else.
    isOpen_ = characterTapped_ = isDaily_ = false;
    addBubblesVideoPending_ = freeBoosterVideoPending_ = giftVideoPending_ = false;
    guideBooster_.fill(false);
    removeFeedbackLayerGuide();
    questionMarkVideoPending_ = false;
    if (characterLight_) {
        // Stopped first so that a second rotation is not laid over the first. The light then makes
        // one full turn every 20 s.
        characterLight_->stopAllActions();
        characterLight_->setScale(0.85f);
        characterLight_->runAction(eng::RepeatForever::create(eng::RotateBy::create(20, 360)));
    }
}

void GamePlayLayer::show(bool afterReplay, bool isDaily) {
    (void)afterReplay;  // guards only the gift offer of the booster row
    // The order of the steps below matters, because later ones override earlier ones.
    // showBeginnerCounter, for one, hides the booster nodes that layOutBoosterRow has just shown,
    // and so has to follow it.
    sendStatistics("game_target_dialog_open");
    // Undoes what a play or close tap switched off last time, since the same widgets are reused.
    enableOpeningButtons();
    giftBusy_ = false;
    freePeriodLength_ = 0;
    questionMarkStart_ = getIntSetting("question_mark_old_time", 0);
    freePeriodRunning_ = false;
    isDaily_ = isDaily;
    if (playFace_) {
        playFace_->setColor(eng::Color3B(255, 255, 255));
    }
    updateFreeToolPeriod();
    setEnabled(getBoosterButton(PreLevelBooster::ExtraBubbles), true);
    updateLanguageTexts();
    UserData* user = UserData::getInstance();
    const int currentLevel = user->getLevelId();
    // The two levels differ only for the daily challenge. shownLevel feeds the number, the hard
    // marks and the booster record, while currentLevel, the player's own progress, chooses the
    // layout and the offers.
    const int shownLevel = isDaily_ ? user->getDailyLevelId() : currentLevel;
    setVisible(true);
    sendJavaMessage(20);
    playOpening();
    showLevelAndStars(currentLevel, shownLevel);
    // Cleared on every opening, so that boosters chosen in a dialog that was closed without
    // playing do not carry over to the next start.
    clearPreLevelChoices();
    row_ = computeBoosterRow(LevelTable::current().record(shownLevel));
    layOutBoosterRow(currentLevel);
    showQuestionMarkOnOpen();
    showTitle(currentLevel, shownLevel);
    // The daily challenge shows no earned stars.
    showStars(isDaily_ ? 0 : user->getLevelStarCount(currentLevel));
    showCountLabels();
    setShown(hintText_, false);
    updateFreeBoosterMarks();
    showCharacter(currentLevel);
    placeByLevel(currentLevel);
    showBeginnerCounter(currentLevel);
    showPlayOffer(currentLevel);
    placePlayHolder(currentLevel);
    showDailyTitle();
    // The guides wait for kFirstUseDelay instead of starting together with the opening.
    runAction(eng::Sequence::create(eng::DelayTime::create(kFirstUseDelay),
                                    eng::CallFunc::create([this] { showFirstUseGuides(); })));
}

void GamePlayLayer::enableOpeningButtons() {
    for (eng::Widget* button :
         {playButton_, addBubblesVideoButton_, secondPlayButton_, freeBoosterVideoButton_, closeButton_}) {
        setEnabled(button, true);
    }
}

void GamePlayLayer::playOpening() {
    // From here on the play and close taps are accepted; startClose and the ways into a level
    // clear the flag again.
    isOpen_ = true;
    characterTapped_ = false;
    playPopupOpenSound(this);
    if (timeline_) {
        timeline_->gotoFrameAndPlay(0, kOpenEnd, false);
    }
    // The last opening's idle is stopped before a new one starts on the same button. It uses the
    // frames after the opening, from kOpenEnd to kIdleEnd.
    stopNodeActions(closeButton_);
    playTimelineSegment(closeButton_, timeline_, kOpenEnd, kIdleEnd, 0);
}

void GamePlayLayer::showLevelAndStars(int currentLevel, int shownLevel) {
    (void)currentLevel;
    // Only sends a statistic, for level indexes 3 and 0. The number is drawn by showTitle and the
    // stars by showStars.
    if (shownLevel == 3) {
        sendLevelStatisticOnce(17);
    } else if (shownLevel == 0) {
        sendLevelStatisticOnce(3);
    }
}

void GamePlayLayer::clearPreLevelChoices() {
    for (const char* key : {"bUseSight", "bUseSwap", "bUseBadBoon", "bUseDeath", "bUseDarkPowers", "bUseLightning",
                            "bUsePlayAddBubble", "bAdd3Bubble", "bAdd2Bubble"}) {
        setBoolSetting(key, false);
    }
    // payFreeBoosterVideo sets this to -1 just before it leaves for the level, so the mark lasts
    // until the next opening.
    setIntSetting("bPlayWatchGetGift", 0);
    boosterSelected_.fill(false);
}

void GamePlayLayer::layOutBoosterRow(int currentLevel) {
    // Everything is hidden and disabled first, so a booster missing from the new row does not
    // linger from the last one.
    for (BoosterWidgets& b : boosters_) {
        setShown(b.node, false);
        setEnabled(b.button, false);
        setShown(b.countHolder, false);
    }
    if (sightCount_) {
        sightCount_->setString(std::to_string(UserData::getInstance()->getSuperSightCount()));
    }
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        const BoosterWidgets& b = boosters_[std::size_t(i)];
        // Enabled and placed are separate: a booster can hold a slot below without being enabled,
        // and is then shown without a count and cannot be pressed.
        if (row_.enabled[std::size_t(i)]) {
            setEnabled(b.button, true);
            setShown(b.countHolder, true);
            if (auto* count = dialog::named<eng::TextAtlas>(b.countHolder, "num")) {
                count->setString(std::to_string(preLevelBoosterStock(static_cast<PreLevelBooster>(i))));
            }
        }
    }
    const float y = currentLevel >= kBeginnerPanelBelow ? kSlotYFullPanel : kSlotY;
    // row_.slots names the booster for each slot from the left. kSlotX has four places, so
    // kSlotCount must not exceed that. A booster named twice would end up in its last slot.
    for (int slot = 0; slot < BoosterRow::kSlotCount; ++slot) {
        eng::Node* node = boosters_[std::size_t(row_.slots[std::size_t(slot)])].node;
        placeAt(node, kSlotX[std::size_t(slot)], y);
        setShown(node, true);
    }
}

void GamePlayLayer::showTitle(int currentLevel, int shownLevel) {
    if (levelNumber_) {
        // Levels are 0-based inside and 1-based on screen.
        levelNumber_->setString(std::to_string(shownLevel + 1));
    }
    setShown(titleBackground_, false);
    for (eng::Node* decoration : hardDecorations_) {
        setShown(decoration, false);
    }
    if (eng::Node* title = child<eng::Node>(panel_, entry::titleGroup)) {
        // Follows the player's progress, not the level shown, in line with the other layout steps.
        title->setPositionY(currentLevel <= 11 ? 485 : 508);
    }
    // The positions go by the digits of the shown number: index 8 shows 9, indexes 9 to 98 show 10
    // to 99, and index 99 shows 100 and moves the label to -30.
    const float labelX = shownLevel < 9 ? -6 : shownLevel <= 98 ? -20 : -30;
    const float numberX = shownLevel < 9 ? 108 : shownLevel <= 98 ? 100 : 97;
    if (levelLabel_) {
        levelLabel_->setPositionX(labelX);
    }
    if (levelNumber_) {
        levelNumber_->setPositionX(numberX);
    }
    // The daily challenge is never marked hard, even when its level is in the list. A hard level
    // swaps the plain title background for the decorations and skulls.
    const bool hard = !isDaily_ && isHardLevel(shownLevel);
    for (eng::Node* decoration : hardDecorations_) {
        setShown(decoration, hard);
    }
    showHardSkulls(hard);
    setShown(titleBackground_, !hard);
}

void GamePlayLayer::showStars(int stars) {
    for (int i = 0; i < 3; ++i) {
        // Two stars light the first two holders. A count outside 1 to 3 lights none, so 4 is not
        // treated as 3.
        setShown(earnedStars_[std::size_t(i)], stars >= 1 && stars <= 3 && i < stars);
    }
}

void GamePlayLayer::showCharacter(int currentLevel) {
    // Both faces are hidden before one is shown, because the last opening may have used the other.
    setShown(playFace_, false);
    setShown(beginnerFace_, false);
    const bool beginner = currentLevel < kBeginnerPanelBelow;
    // Beginners cannot tap the character, and so cannot spend a sight booster when closing.
    setEnabled(characterButton_, !beginner);
    setShown(beginner ? beginnerFace_ : playFace_, true);
}

void GamePlayLayer::placeByLevel(int currentLevel) {
    struct Places {
        float starY[3];
        float noteY, noteTextY, closeX, closeY, innerY;
    };
    // The defaults are for level ids from 12 on, and the two checks narrow them in turn. Id 8
    // passes both, so the tighter one has to come last; swapped, the set for 11 would overwrite
    // it.
    Places p{{285.02f, 336.3f, 285.02f}, 2.87f, 24.08f, 311, 454.62f, 0};
    if (currentLevel <= 11) {
        p = {{264.4f, 315.68f, 264.4f}, 4.13f, 20.02f, 310.67f, 433.03f, 0};
    }
    if (currentLevel <= 9) {
        p = {{254.4f, 305.68f, 254.4f}, -25.87f, -9.98f, 312, 439, -25};
    }
    constexpr float starX[3] = {-129.39f, 9.96f, 149.31f};
    for (int i = 0; i < 3; ++i) {
        placeAt(starHolders_[std::size_t(i)], starX[i], p.starY[i]);
    }
    placeAt(noteBackground_, 9.67f, p.noteY);
    placeAt(noteText_, 10.21f, p.noteTextY);
    placeAt(closeButton_, p.closeX, p.closeY);
    placeAt(beginnerCounterInner_, 0, p.innerY);
    // Ids 10 and 11 keep the face but hide the counter's box; up to 9 the box shows and the face
    // sits lower.
    if (beginnerPlayFace_ && currentLevel <= 11) {
        beginnerPlayFace_->setScale(1.1f);
        placeAt(beginnerPlayFace_, currentLevel <= 9 ? -10 : 5, currentLevel <= 9 ? -180 : -160);
        setShown(beginnerCounterBox_, currentLevel <= 9);
    }
}

void GamePlayLayer::showBeginnerCounter(int currentLevel) {
    // Put back first, since an earlier opening at a beginner level may have hidden the button or
    // shown the counter.
    setShown(questionMarkButton_, true);
    setShown(beginnerCounter_, false);
    if (currentLevel > kLastBeginnerLevel) {
        return;
    }
    setShown(hintText_, false);
    // Undoes layOutBoosterRow, which places the slots whatever the level.
    for (BoosterWidgets& b : boosters_) {
        setShown(b.node, false);
    }
    setShown(questionMarkButton_, false);
    setShown(beginnerCounter_, true);
    if (beginnerNumber_) {
        // Counts down to level id 10: id 0 shows 10 and id 7 shows 3.
        beginnerNumber_->setString(std::to_string(10 - currentLevel));
    }
}

void GamePlayLayer::showPlayOffer(int currentLevel) {
    // Both offers are hidden and just one comes back: the video panel, with its own play button,
    // or the plain play holder.
    setShown(videoPlayPanel_, false);
    setShown(giftPanel_, false);
    setShown(playHolder_, false);
    setShown(characterGroup_, true);
    setShown(noteBackground_, true);
    setShown(noteText_, true);
    // Sets the skulls for the plain layout; the video branch places them again for its panel.
    placeHardSkulls(false);
    // Availability is read once here. The video handlers ask again at the tap, because an offer
    // may have gone by then.
    if (currentLevel >= kVideoOfferFrom && VideoOffer::isAvailable()) {
        placeHardSkulls(true);
        setShown(videoPlayPanel_, true);
        if (videoPanelTimeline_) {
            videoPanelTimeline_->gotoFrameAndPlay(0, 63, true);
        }
        // The setting picks which of the two videos is offered; they are never shown together.
        const bool addBubbles = getBoolSetting("bNewBtnPlay", 0);
        setShown(freeBoosterVideoButton_, !addBubbles);
        setShown(addBubblesVideoButton_, addBubbles);
    } else {
        setShown(playHolder_, true);
    }
}

void GamePlayLayer::placePlayHolder(int currentLevel) {
    // Three bands: ids up to 9 put the holder at 48 with a flatter title, 10 and 11 at -45, and
    // from 12 on at -48 with the decoration shown.
    float holderY = -48;
    float titleScaleY = 1;
    setShown(playDecoration_, true);
    if (currentLevel <= 11) {
        setShown(playDecoration_, false);
        holderY = 48;
        titleScaleY = 0.9f;
        if (currentLevel >= 10) {
            holderY = -45;
            titleScaleY = 1;
        }
    }
    if (playHolder_) {
        playHolder_->setPositionY(holderY);
    }
    if (titleBackground_) {
        titleBackground_->setScaleY(titleScaleY);
    }
}

void GamePlayLayer::showDailyTitle() {
    // Runs after showTitle, which fills the number for the daily level too; here the label and
    // number give way to the daily title.
    setShown(levelLabel_, !isDaily_);
    setShown(levelNumber_, !isDaily_);
    setShown(dailyTitle_, isDaily_);
}

void GamePlayLayer::updateLanguageTexts() {
    setLocalizedText(noteText_, 232, 0, 0);
    setLocalizedText(hintText_, 88, 0, 0);
    setLocalizedText(playLabel_, 13, 0, 0);
    setLocalizedText(freeBoosterVideoLabel_, 472, 0, 0);
    setLocalizedText(addBubblesVideoLabel_, 478, 0, 0);
    for (eng::Text* badge : freeBadgeLabels_) {
        setLocalizedText(badge, 61, 0, 0);
    }
    setLocalizedText(levelLabel_, 8, 0, 0);
    if (!levelLabel_) {
        return;
    }
    // Back to 1 before fitting: a text that needs no scaling would otherwise keep the one left by
    // a longer text. The fit has to follow setLocalizedText, as it measures the new text.
    levelLabel_->setScale(1);
    fitTo(levelLabel_, 200, 55);
    for (eng::Text* badge : freeBadgeLabels_) {
        if (badge) {
            // The free badges copy the level label's scale and are not measured themselves.
            badge->setScale(levelLabel_->getScale());
        }
    }
}

void GamePlayLayer::disablePlayButtons() {
    // The next show turns these back on: enableOpeningButtons for the plain buttons, and
    // layOutBoosterRow for the boosters its row allows.
    setEnabled(closeButton_, false);
    setEnabled(playButton_, false);
    for (PreLevelBooster b : {PreLevelBooster::Sight, PreLevelBooster::Swap, PreLevelBooster::BadBoon,
                              PreLevelBooster::Death, PreLevelBooster::DarkPowers, PreLevelBooster::ExtraBubbles}) {
        setEnabled(getBoosterButton(b), false);
    }
    setEnabled(secondPlayButton_, false);
    setEnabled(freeBoosterVideoButton_, false);
}

// --- play and videos ---------------------------------------------------------------------

bool GamePlayLayer::hasLifeToPlay() {
    // Only checks; no life is taken here. With unlimited lives the count is ignored, so zero still
    // passes. Without a host the answer is the same, just with no offer to buy.
    if (!hasUnlimitedLives() && UserData::getInstance()->getLivesNum() <= 0) {
        if (LevelStartHost* map = host()) {
            map->showBuyLivesLayer();
        }
        return false;
    }
    return true;
}

void GamePlayLayer::onBtnPlayTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // isOpen_ turns away taps during the closing frames, when the buttons are still on screen.
    if (!buttonTouchEnded(sender, type) || giftBusy_ || !isOpen_) {
        return;
    }
    playEffect(kClick);
    sendJavaMessage(21);
    // The daily challenge is not a numbered level, so it sends no level message; level id 0 sends
    // 20001.
    if (!isDaily_) {
        sendJavaMessage(20001 + UserData::getInstance()->getLevelId());
    }
    // Comes before any button is disabled, so the player can buy lives and press play again.
    if (!hasLifeToPlay()) {
        return;
    }
    setEnabled(playButton_, false);
    setEnabled(secondPlayButton_, false);
    setEnabled(freeBoosterVideoButton_, false);
    prepareSceneSwitch();
    stopNodeActions(closeButton_);
    sendStatistics("game_target_play_taped");
    leaveForLevel();
}

void GamePlayLayer::leaveForLevel() {
    // Cleared first so that a further play or close tap does nothing while the scene is being
    // replaced.
    isOpen_ = false;
    if (LevelStartHost* map = host()) {
        map->stopSchedule();
    }
    eng::Director::getInstance()->replaceScene(LoadingLayer::createWithTargetScene(kTargetLevel, 0));
}

void GamePlayLayer::onBtnFreeBoosterVideoTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    if (VideoOffer::isAvailable()) {
        // The tap only records the wish; payFreeBoosterVideo runs from updateTime once the video
        // is reported watched.
        freeBoosterVideoPending_ = true;
        sendStatistics("free_booster_video_watch_taped");
        VideoOffer::request(22);
    } else if (LevelStartHost* map = host()) {
        map->showLimitAdsLayer(0);
    }
}

void GamePlayLayer::onBtnAddBubblesVideoTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || giftBusy_) {
        return;
    }
    playEffect(kClick);
    sendJavaMessage(21);
    sendJavaMessage(20001 + UserData::getInstance()->getLevelId());
    // Lives are checked before the request, because this video leads straight into the level and
    // would be watched for nothing without one.
    if (!hasLifeToPlay()) {
        return;
    }
    if (VideoOffer::isAvailable()) {
        addBubblesVideoPending_ = true;
        sendStatistics("watch_video_add_2_bubble_taped");
        VideoOffer::request(20);
    } else if (LevelStartHost* map = host()) {
        map->showLimitAdsLayer(0);
    }
}

// A watched video pays only what this dialog asked for; a report for anything else is left
// for the screen that asked for it. Then the question mark's countdown runs on.
void GamePlayLayer::updateTime(float dt) {
    (void)dt;
    // Checked together with isWatched, because consuming a report that nobody here asked for would
    // take it from another screen.
    const bool asked = addBubblesVideoPending_ || freeBoosterVideoPending_ || giftVideoPending_ || questionMarkVideoPending_;
    if (VideoOffer::isWatched() && asked) {
        // Consumed before paying, so the next frame does not find the same report and pay again.
        VideoOffer::consumeWatched();
        if (addBubblesVideoPending_) {
            addBubblesVideoPending_ = false;
            payAddBubblesVideo();
            // The payment has already replaced the scene, so the question mark's frame is skipped;
            // the same holds for the free booster below.
            return;
        }
        if (freeBoosterVideoPending_) {
            freeBoosterVideoPending_ = false;
            payFreeBoosterVideo();
            return;
        }
        if (giftVideoPending_) {
            giftVideoPending_ = false;
        } else {
            payQuestionMarkVideo();
        }
    }
    runQuestionMarkFrame();
}

void GamePlayLayer::payAddBubblesVideo() {
    // Both settings are written before createScene is called below, so the new scene can read them
    // while it is being built.
    setBoolSetting("bUsePlayAddBubble", true);
    setBoolSetting("bAdd2Bubble", true);
    setEnabled(secondPlayButton_, false);
    stopNodeActions(closeButton_);
    setEnabled(addBubblesVideoButton_, false);
    isOpen_ = false;
    // Fades straight into the game scene over half a second, whereas leaveForLevel goes through
    // the loading layer.
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.5f, GameScene::createScene()));
}

void GamePlayLayer::payFreeBoosterVideo() {
    setIntSetting("bPlayWatchGetGift", -1);
    setEnabled(secondPlayButton_, false);
    setEnabled(freeBoosterVideoButton_, false);
    if (videoPanelTimeline_) {
        videoPanelTimeline_->gotoFrameAndPause(0);
    }
    stopNodeActions(closeButton_);
    // Counts the free boosters paid, not the times they were offered or tapped.
    setIntSetting("play_show_free_booster_times", getIntSetting("play_show_free_booster_times", 0) + 1);
    leaveForLevel();
}

// --- character and closing ---------------------------------------------------------------

void GamePlayLayer::onBtnCharacterTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    (void)sender;
    // Pressing dims the face and either way of ending the touch restores it, so a cancelled touch
    // does not leave it grey.
    if (playFace_ && type != eng::Widget::TouchEventType::MOVED) {
        playFace_->setColor(type == eng::Widget::TouchEventType::BEGAN ? eng::Color3B(213, 213, 213)
                                                                        : eng::Color3B(255, 255, 255));
    }
    if (type != eng::Widget::TouchEventType::ENDED || characterTapped_) {
        return;
    }
    playEffect("dh_add_fine", 1);
    // One tap per opening. The booster is not spent here; onBtnClose does that if one is in stock.
    // showCharacter enables the button again.
    setEnabled(characterButton_, false);
    characterTapped_ = true;
}

void GamePlayLayer::onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || giftBusy_ || !isOpen_) {
        return;
    }
    playEffect(kClick);
    setEnabled(closeButton_, false);
    // Clears isOpen_, so a second tap fails the check above. It leaves characterTapped_ alone,
    // which is still needed just below.
    startClose();
    // The character tap spends one sight booster, and only one that is in stock.
    UserData* user = UserData::getInstance();
    if (characterTapped_ && user->getSuperSightCount() > 0) {
        user->setSuperSightCount(user->getSuperSightCount() - 1);
    }
    sendJavaMessage(21);
}

void GamePlayLayer::closeLayerAni() {
    // Closing from code goes the same way as the button, but with no click sound or message and
    // without spending a sight booster.
    if (!isOpen_) {
        return;
    }
    startClose();
}

void GamePlayLayer::startClose() {
    // A guide still up would stay on the kept dialog, pointing at a booster it no longer arms.
    removeFeedbackLayerGuide();
    stopNodeActions(closeButton_);
    playPopupCloseSound(this);
    if (timeline_) {
        timeline_->gotoFrameAndPlay(kCloseStart, kCloseEnd, false);
    }
    // With these pending flags down, updateTime no longer claims a report that arrives after the
    // dialog has closed.
    isOpen_ = freeBoosterVideoPending_ = giftVideoPending_ = questionMarkVideoPending_ = false;
    runAction(eng::Sequence::create(eng::DelayTime::create(kCloseDelay),
                                    eng::CallFunc::create([this] { finishClose(); })));
}

// The close timeline's last frames leave the dialog out of view; it stays attached.
void GamePlayLayer::finishClose() {
    // The host is looked up again after the delay, as the dialog may have lost its parent while
    // the closing frames played.
    if (LevelStartHost* map = host()) {
        map->hideSmallAdNode();
    }
}
