/*
 * Runs the won-level screen: stars, counters that climb to their targets, an optional x2 bonus
 * paid by a video, and the ways out. InitActAction clears what the last win left and makes fresh
 * timelines; show then stores the results, picks a panel and starts the stars. A sequence on the
 * Next button starts the count-ups, which step on a keyed schedule until each label reaches its
 * target. runTime turns a watched video into the bonus panel, whose collect button credits the
 * user and restarts the counting. Both ways of leaving pass through beginLeaving, which lets one
 * press through.
 */
#include "game/dialogs/GamePassLayer.h"

#include "game/common/SharedInstance.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Sprite3D.h"
#include "engine/core/Director.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Timeline.h"
#include "game/app/LoadingLayer.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/Localization.h"
#include "game/common/LocalizedText.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/dialogs/CountUp.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/dialogs/LevelEndHost.h"
#include "game/dialogs/VideoOffer.h"
#include "game/map/MapGlobals.h"

using dialog::child;
using dialog::named;
using dialog::setEnabled;
using dialog::setShown;

namespace {

constexpr const char* kClick = "dh_sax_worse";
// The opening count-up and the one after the bonus share this key, so one unschedule ends
// whichever is running.
constexpr const char* kCountUpKey = "pass_count_up";
constexpr int kLayout = 269;
// root_ runs the timeline of kLayout, while the plain and the x2 panel each run their own, so each
// can be played separately.
constexpr int kPlainTimeline = 270;
constexpr int kX2Timeline = 271;
constexpr int kBonusLayout = 207;

namespace entry {
constexpr int closeButton = 61;
constexpr int mainPanel = 1800;
constexpr int starGroup = 1801;  // three: 1801 to 1803
constexpr int innerStar = 1804;  // three: 1804 to 1806
constexpr int starParticles = 1807;
constexpr int characters = 1808;
constexpr int scoreTitle = 1809;
constexpr int scoreValue = 1810;
constexpr int seedsValue = 1811;
constexpr int feathersTitle = 1812;
constexpr int feathersValue = 1813;
constexpr int furtherLabel = 1814;
constexpr int piggyGroup = 1815;
constexpr int bankCoins = 1816;
constexpr int plainPanel = 1817;
constexpr int nextButton = 1818;
constexpr int nextLabel = 1819;
constexpr int x2Panel = 1820;
constexpr int x2Button = 1821;
constexpr int x2Label = 1822;
constexpr int x2NextButton = 1823;
constexpr int x2NextLabel = 1824;
constexpr int bonusFree = 1825;
constexpr int collectButton = 1826;
constexpr int bonusPart = 1827;  // three: 1827 to 1829
constexpr int bonusExtra = 1830;
}  // namespace entry

// Selects the stepping rule in stepCounter.
enum CounterKind { kScore, kSeeds, kFeathers };

// What the star count decides: the frame where the root timeline stops and the seconds until the
// Next button appears.
struct StarResult {
    int lastFrame;
    float revealDelay;
    float revealDelayWithGold;  // when star gold flies into the piggy bank
};

StarResult starResultOf(int stars) {
    switch (stars) {
        case 1:
            return {94, 1.2f, 1.8f};
        case 2:
            return {125, 1.5f, 2.3f};
        case 3:
            return {157, 2.3f, 3.0f};
        // Zero stars and any count outside 1 to 3 take the short opening.
        default:
            return {30, 1.0f, 1.0f};
    }
}

// Seconds each star waits before its own steps begin; playStarResult adds another 0.5 s before the
// sound.
constexpr float kStarDelays[3] = {1.0f / 3, 0.9166666f, 1.5f};

// Stops all actions of the node, an earlier timeline included, and holds the new one at frame 0.
// The result is null without a node or a timeline, so users of the stored pointers test them.
eng::Timeline* runFreshTimeline(eng::Node* node, int layoutEntry) {
    if (!node) {
        return nullptr;
    }
    node->stopAllActions();
    eng::Timeline* timeline = createLayoutTimeline(getUiName(layoutEntry));
    if (timeline) {
        node->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    return timeline;
}

// The label's text is the counter's only store of its present value. No label, or text that is no
// number, reads as 0.
int labelValue(eng::TextAtlas* label) { return label ? std::atoi(label->getString().c_str()) : 0; }

void setNumber(eng::TextAtlas* label, int value) {
    if (label) {
        label->setString(std::to_string(value));
    }
}

// The bonus panel's amounts are Text, the counters TextAtlas, hence the second overload.
void setNumber(eng::Text* label, int value) {
    if (label) {
        label->setString(std::to_string(value));
    }
}

}  // namespace

GamePassLayer* GamePassLayer::getInstance() { return SharedInstance<GamePassLayer>::get(); }

void GamePassLayer::destroyInstance() { SharedInstance<GamePassLayer>::destroy(); }

bool GamePassLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    loadDialogSheets();
    root_ = createLayoutNode(getUiName(kLayout));
    if (!root_) {
        return false;
    }
    addChild(root_);
    // Has to come before the handlers and the add methods, which work on the pointers it stores.
    findWidgets();
    onWidgetTouch(nextButton_, this, &GamePassLayer::onBtnNextTouch);
    // Both Next buttons share a handler, so leaving works alike whichever panel is shown.
    onWidgetTouch(x2NextButton_, this, &GamePassLayer::onBtnNextTouch);
    onWidgetTouch(x2Button_, this, &GamePassLayer::onBtnBonusX2Touch);
    onWidgetTouch(closeButton_, this, &GamePassLayer::onBtnClose);
    addX2Badge();
    addCharacters();
    addCoins();
    addPiggy();
    setNumber(scoreValue_, 0);
    setNumber(feathersValue_, 0);
    setVisible(false);
    return true;
}

// Parents are looked up before their children, because each search starts from a pointer stored a
// few steps earlier.
void GamePassLayer::findWidgets() {
    mainPanel_ = child<eng::Node>(root_, entry::mainPanel);
    plainPanel_ = child<eng::Node>(mainPanel_, entry::plainPanel);
    nextButton_ = child(plainPanel_, entry::nextButton);
    nextLabel_ = child<eng::Text>(plainPanel_, entry::nextLabel);
    x2Panel_ = child<eng::Node>(mainPanel_, entry::x2Panel);
    x2Button_ = child(x2Panel_, entry::x2Button);
    x2Label_ = child<eng::Text>(x2Panel_, entry::x2Label);
    x2NextButton_ = child(x2Panel_, entry::x2NextButton);
    x2NextLabel_ = child<eng::Text>(x2Panel_, entry::x2NextLabel);
    closeButton_ = child(mainPanel_, entry::closeButton);
    for (int i = 0; i < 3; ++i) {
        starGroups_[std::size_t(i)] = child<eng::Node>(mainPanel_, entry::starGroup + i);
        // Group and inner star advance together: i = 2 looks for 1806 inside 1803.
        innerStars_[std::size_t(i)] = child<eng::Node>(starGroups_[std::size_t(i)], entry::innerStar + i);
        if (starGroups_[std::size_t(i)]) {
            starGroups_[std::size_t(i)]->setLocalZOrder(100);
        }
    }
    starParticles_ = child<eng::Node>(mainPanel_, entry::starParticles);
    characters_ = child<eng::Node>(mainPanel_, entry::characters);
    findCounters();
}

void GamePassLayer::findCounters() {
    scoreTitle_ = child<eng::Text>(mainPanel_, entry::scoreTitle);
    scoreValue_ = child<eng::TextAtlas>(mainPanel_, entry::scoreValue);
    seedsValue_ = child<eng::TextAtlas>(mainPanel_, entry::seedsValue);
    feathersTitle_ = child<eng::Node>(mainPanel_, entry::feathersTitle);
    feathersValue_ = child<eng::TextAtlas>(mainPanel_, entry::feathersValue);
    furtherLabel_ = child<eng::Text>(mainPanel_, entry::furtherLabel);
    piggyGroup_ = child<eng::Node>(mainPanel_, entry::piggyGroup);
    bankCoins_ = child<eng::TextAtlas>(piggyGroup_, entry::bankCoins);
}

void GamePassLayer::addCharacters() {
    if (!characters_) {
        return;
    }
    eng::SkeletonAnimation* player = makeDialogSkeleton("thi_hardly/game_people.skel", "thi_hardly/game_people.atlas");
    player->setScale(0.87f);
    playSkeletonAnimation(player, 0, "complete", true);
    player->setPosition(eng::Vec2(225, 45));
    characters_->addChild(player);
    eng::SkeletonAnimation* cat = makeDialogSkeleton("thi_hardly/game_cat.skel", "thi_hardly/game_cat.atlas");
    playSkeletonAnimation(cat, 1, "complete", true);
    cat->setScale(1.3f);
    cat->setPosition(eng::Vec2(120, 80));
    characters_->addChild(cat);
}

void GamePassLayer::addX2Badge() {
    eng::Node* video = named<eng::Node>(x2Button_, "video");
    if (!x2Button_ || !video) {
        return;
    }
    eng::SkeletonAnimation* badge = makeDialogSkeleton("thi_hardly/ADvideo.skel", "thi_hardly/ADvideo.atlas");
    playSkeletonAnimation(badge, 0, "animation", true);
    // The badge takes its place from the "video" node, shifted by (5, -12), and that node is then
    // hidden.
    badge->setPosition(video->getPosition() + eng::Vec2(5, -12));
    x2Button_->addChild(badge);
    video->setVisible(false);
}

void GamePassLayer::onExit() {
    unschedule(kCountUpKey);
    // The layer outlives the level scene, so a kept pointer would lead into the scene being left;
    // host() then falls back on the parent.
    hostScene_ = nullptr;
    Layer::onExit();
}

LevelEndHost* GamePassLayer::host() const {
    // A scene set explicitly wins over the parent; the result may be null.
    return hostScene_ ? hostScene_ : dynamic_cast<LevelEndHost*>(getParent());
}

// The visibility set by choosePanel is itself the record of the choice.
bool GamePassLayer::usesX2Panel() const { return x2Panel_ && x2Panel_->isVisible(); }

// --- re-arm and opening ------------------------------------------------------------------

void GamePassLayer::InitActAction() {
    // The layer is reused, so a bonus panel or unlock layer still open from the last win goes
    // first.
    removeBonusPanel();
    removeBoostersUnlockedLayer();
    unlockPending_ = unlockVideoPending_ = false;
    setShown(coinContainer_, false);
    for (eng::Node* coin : coins_) {
        setShown(coin, false);
    }
    unschedule(kCountUpKey);
    // Left set, leaving_ would make beginLeaving refuse each press of the next win, and x2Pending_
    // would block the x2 button.
    daily_ = scoreCounting_ = seedsCounting_ = feathersCounting_ = x2Pending_ = leaving_ = false;
    // show plays frame ranges on these three, so they have to exist before it runs.
    timeline_ = runFreshTimeline(root_, kLayout);
    plainTimeline_ = runFreshTimeline(plainPanel_, kPlainTimeline);
    x2Timeline_ = runFreshTimeline(x2Panel_, kX2Timeline);
    setNumber(scoreValue_, 0);
    setNumber(feathersValue_, 0);
    setVisible(false);
}

void GamePassLayer::show(int wonLevelIndex, int stars, int seeds, bool passedBefore, int feathers) {
    (void)passedBefore;
    UserData* user = UserData::getInstance();
    // The index counts from 0. A negative one falls back on the user's level id: -1 with id 7
    // gives 6, and id 0 is held at 0.
    levelIndex_ = wonLevelIndex >= 0 ? wonLevelIndex : std::max(user->getLevelId() - 1, 0);
    if (levelIndex_ <= 9) {
        const int group = getIntSetting("t_b1", 0);
        if (group == 2 || group == 1) {
            onEvent("t_b1", group == 2 ? "2r" : "1r");
        }
    }
    updateLanguageTexts();
    tickTime_ = 0;
    // Read before sendOpeningStatistics, which sends nothing for a daily challenge.
    daily_ = getBoolSetting("bDailychallenge", 0);
    scoreTarget_ = user->getScore();
    playEffect("dh_mod_put", 1);
    setVisible(true);
    sendJavaMessage(20);
    // Both Next buttons stay disabled until startCountUps, so the screen can't be left through
    // them during the first moments.
    setEnabled(nextButton_, false);
    setEnabled(x2NextButton_, false);
    if (plainTimeline_) {
        plainTimeline_->gotoFrameAndPlay(0, 60, true);
    }
    if (x2Timeline_) {
        x2Timeline_->gotoFrameAndPlay(0, 40, false);
        // Ends a segment still running from an earlier opening before the new one starts on frames
        // 40 to 103.
        stopNodeActions(x2NextButton_);
        playTimelineSegment(x2NextButton_, x2Timeline_, 40, 103, 0);
    }
    starSoundIndex_ = starParticleIndex_ = 0;
    feathersTarget_ = feathers;
    // Comes ahead of playStarResult, which sends the star gold flying.
    prepareStarGold();
    // The characters and the piggy bank group take turns: one setting hides the first here and
    // shows the second further down.
    setShown(characters_, !getBoolSetting("biggyBankOpen", 0));
    choosePanel();
    sendOpeningStatistics();
    // playStarResult reads the member, not the parameter, so this has to be stored first.
    stars_ = stars;
    sendJavaMessage(3);
    playStarResult();
    // Has to precede startReveal, whose count-up start reads unlockPending_.
    decideUnlocks();
    setNumber(seedsValue_, 0);
    seedsCounting_ = false;
    seedsTarget_ = seeds;
    setShown(piggyGroup_, getBoolSetting("biggyBankOpen", 0));
    bookPiggyBank();
    setShown(closeButton_, levelIndex_ + 1 >= kCloseFromLevel);
    // Last, because it uses the revealDelay_ set by playStarResult.
    startReveal();
}

// Sets the plain panel with the score first, then switches to the x2 panel with feathers if the
// level and the video offer allow it. Starting from the plain state also undoes the choice of the
// last win.
void GamePassLayer::choosePanel() {
    setShown(plainPanel_, true);
    setShown(x2Panel_, false);
    setShown(scoreTitle_, true);
    setShown(scoreValue_, true);
    setShown(feathersTitle_, false);
    setShown(feathersValue_, false);
    setEnabled(x2Button_, true);
    if (x2Button_) {
        // White takes away the grey that payX2Bonus leaves on the button.
        x2Button_->setColor(eng::Color3B(255, 255, 255));
    }
    // The threshold is a level number, hence the + 1 on the index. The close button appears from
    // the same level on, but without needing a video.
    if (levelIndex_ + 1 >= kCloseFromLevel && VideoOffer::isAvailable()) {
        setShown(plainPanel_, false);
        setShown(scoreTitle_, false);
        setShown(scoreValue_, false);
        setShown(x2Panel_, true);
        setShown(feathersTitle_, true);
        setShown(feathersValue_, true);
    }
}

void GamePassLayer::sendOpeningStatistics() {
    if (daily_) {
        return;
    }
    // Indexed by level: index 0 sends 6 and index 3 sends 20; later levels send nothing here.
    constexpr int kOnce[4] = {6, 10, 14, 20};
    if (levelIndex_ >= 0 && levelIndex_ < 4) {
        sendLevelStatisticOnce(kOnce[levelIndex_]);
    }
}

void GamePassLayer::playStarResult() {
    for (eng::Node* group : starGroups_) {
        setShown(group, false);
    }
    const StarResult result = starResultOf(stars_);
    // Counts outside 1 to 3 show no star, in step with the default of starResultOf.
    const int shown = stars_ >= 1 && stars_ <= 3 ? stars_ : 0;
    if (timeline_) {
        timeline_->gotoFrameAndPlay(0, result.lastFrame, false);
    }
    revealDelay_ = result.revealDelay;
    flyStarGold(result.revealDelayWithGold);
    for (int k = 0; k < shown; ++k) {
        setShown(starGroups_[std::size_t(k)], true);
        eng::Node* star = innerStars_[std::size_t(k)];
        if (!star) {
            continue;
        }
        star->stopAllActions();
        // The first star sounds after 0.33 + 0.5 = 0.83 s and gets its particle 0.2 s later, at
        // 1.03 s; the third follows at 2.0 and 2.2 s. Running on the star itself, the sequence can
        // be ended by stopStarsAndCoins.
        star->runAction(eng::Sequence::create(
            eng::DelayTime::create(kStarDelays[k]), eng::DelayTime::create(0.5f),
            eng::CallFunc::create([this] { playStarSound(); }), eng::DelayTime::create(0.2f),
            eng::CallFunc::create([this] { showStarParticle(); }), eng::DelayTime::create(0.2f),
            eng::DelayTime::create(0.2f)));
    }
}

void GamePassLayer::playStarSound() {
    constexpr const char* kSounds[3] = {"dh_fan_jeep", "dh_onl_pity", "dh_ear_place"};
    // The index moves on with each call and show sets it back to 0, so the sounds follow the order
    // in which the stars fire, not a star's own number.
    if (starSoundIndex_ < 3) {
        playEffect(kSounds[starSoundIndex_], 1);
    }
    ++starSoundIndex_;
}

void GamePassLayer::showStarParticle() {
    constexpr eng::Vec2 kPlaces[3] = {eng::Vec2(-128, 207), eng::Vec2(0, 238), eng::Vec2(130, 209)};
    // Calls past the third use a fixed spare place instead of reading beyond the array.
    const eng::Vec2 at = starParticleIndex_ < 3 ? kPlaces[starParticleIndex_] : eng::Vec2(-129.75f, 215.85f);
    ++starParticleIndex_;
    if (starParticles_) {
        addParticle(starParticles_, "alone/eh_ove_volatile.plist", at, eng::Vec2::ANCHOR_MIDDLE, 1);
    }
}

void GamePassLayer::startReveal() {
    tickOn_ = false;
    // A hand from an earlier opening may still hang in the main panel.
    if (hand_) {
        hand_->removeFromParent();
        hand_ = nullptr;
    }
    if (!nextButton_) {
        return;
    }
    nextButton_->stopAllActions();
    nextButton_->setVisible(false);
    // The Next button carries the timing for both panels, since startCountUps also enables the x2
    // one. The second wait is what remains of revealDelay_, so the button shows at that moment
    // counted from the start; max keeps the wait from going negative when the delay is the shorter
    // one.
    nextButton_->runAction(eng::Sequence::create(
        eng::DelayTime::create(kCountUpStart), eng::CallFunc::create([this] { startCountUps(); }),
        eng::DelayTime::create(std::max(0.0f, revealDelay_ - kCountUpStart)), eng::Show::create(),
        eng::CallFunc::create([] { playEffect("dh_che_heavily", 1); })));
}

void GamePassLayer::startCountUps() {
    scoreCounting_ = seedsCounting_ = feathersCounting_ = tickOn_ = true;
    tickTime_ = 0;
    schedule([this](float dt) { updateCountUpLabels(dt); }, kCountUpInterval, kCountUpKey);
    // An unlock decided in show waits until here to be presented.
    if (unlockPending_) {
        showBoostersUnlockedLayer();
    }
    setEnabled(nextButton_, true);
    setEnabled(x2NextButton_, true);
    // Only the first level gets the pointing hand.
    if (levelIndex_ == 0) {
        addHand();
    }
}

void GamePassLayer::addHand() {
    if (!mainPanel_) {
        return;
    }
    eng::SkeletonAnimation* hand =
        makeDialogSkeleton("thi_hardly/thi_table/finger.skel", "thi_hardly/thi_table/finger.atlas");
    hand->setScale(1.2f);
    playSkeletonAnimation(hand, 0, "animation", true);
    hand->setPosition(eng::Vec2(46.83f, -242));
    hand->setRotation(-30);
    mainPanel_->addChild(hand, 100);
    // Kept so that startReveal or a press on Next can remove it.
    hand_ = hand;
}

// --- counting up ---------------------------------------------------------------------------

void GamePassLayer::updateCountUpLabels(float dt) {
    tickTime_ += dt;
    // The time is set to 0 rather than reduced by the interval, so a long frame gives one tick,
    // not several.
    if (tickTime_ >= kTickInterval && tickOn_) {
        tickTime_ = 0;
        playEffect("dh_ran_board");
    }
    stepCounter(scoreValue_, scoreCounting_, scoreTarget_, kScore);
    stepCounter(seedsValue_, seedsCounting_, seedsTarget_, kSeeds);
    stepCounter(feathersValue_, feathersCounting_, feathersTarget_, kFeathers);
    // The schedule ends itself once the last counter is done.
    if (!isCounting()) {
        unschedule(kCountUpKey);
    }
}

void GamePassLayer::stepCounter(eng::TextAtlas* label, bool& counting, int target, int kind) {
    if (!counting) {
        return;
    }
    // Counting goes on from what the label shows. After a bonus doubles a target from 40 to 80,
    // the label climbs on from 40 rather than from 0.
    const int shown = labelValue(label);
    const CountUpStep step = kind == kScore   ? countUpScore(shown, target)
                             : kind == kSeeds ? countUpSeeds(shown, target)
                                              : countUpFeathers(shown, target);
    setNumber(label, step.value);
    if (step.done) {
        counting = false;
        // One flag serves all counters, so the ticking ends with the first to finish while the
        // others climb on silently.
        tickOn_ = false;
    }
}

// --- the x2 bonus ---------------------------------------------------------------------------

void GamePassLayer::onBtnBonusX2Touch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // x2Pending_ keeps a second press from requesting another video while the first is awaited.
    if (!buttonTouchEnded(sender, type) || x2Pending_ || leaving_) {
        return;
    }
    playEffect(kClick);
    // Asked again at the press, because the offer may have run out since choosePanel; the host
    // then shows its limit layer.
    if (VideoOffer::isAvailable()) {
        x2Pending_ = true;
        sendStatistics("bonus_x2_video_open_free_taped");
        VideoOffer::request(kX2RewardId);
    } else if (LevelEndHost* scene = host()) {
        scene->showLimitAdsLayer(0);
    }
}

void GamePassLayer::runTime() {
    if (!VideoOffer::isWatched()) {
        return;
    }
    // Consumed before paying, so one watched video pays once. The pending flags tell which offer
    // it was for, the x2 bonus being tested first.
    VideoOffer::consumeWatched();
    if (x2Pending_) {
        x2Pending_ = false;
        payX2Bonus();
    } else if (unlockVideoPending_) {
        payUnlockVideo();
    }
}

// Opens the bonus panel and credits nothing yet; that happens on collect. The button is disabled
// and greyed, so the bonus is taken once per win.
void GamePassLayer::payX2Bonus() {
    setEnabled(x2Button_, false);
    if (x2Button_) {
        x2Button_->setColor(eng::Color3B(150, 150, 150));
    }
    showBonusPanel();
    playPopupOpenSound(this);
    if (bonusTimeline_) {
        bonusTimeline_->gotoFrameAndPlay(0, 40, false);
    }
    setLocalizedText(named<eng::Text>(bonusShownPart_, "text"), 36, 0, 0);
    setEnabled(collectButton_, true);
    // The targets are not doubled yet, so the panel shows exactly the extra amounts that
    // collecting adds.
    setNumber(named<eng::Text>(bonusShownPart_, "num_1"), seedsTarget_);
    setNumber(named<eng::Text>(bonusShownPart_, "num_2"), feathersTarget_);
}

void GamePassLayer::showBonusPanel() {
    // An open panel is kept; removeBonusPanel clears the pointer so that a later bonus builds a
    // new one.
    if (bonusPanel_) {
        return;
    }
    bonusPanel_ = createLayoutNode(getUiName(kBonusLayout));
    if (!bonusPanel_) {
        return;
    }
    addChild(bonusPanel_, 11);
    bonusTimeline_ = runFreshTimeline(bonusPanel_, kBonusLayout);
    eng::Node* free = child<eng::Node>(bonusPanel_, entry::bonusFree);
    collectButton_ = child(free, entry::collectButton);
    onWidgetTouch(collectButton_, this, &GamePassLayer::onBtnCollectBonusTouch);
    setLocalizedText(named<eng::Text>(collectButton_, "text"), 11, 0, 0);
    // Of the three parts only the third, 1829, is used, and its "coins" node is hidden too.
    setShown(child<eng::Node>(free, entry::bonusPart), false);
    setShown(child<eng::Node>(free, entry::bonusPart + 1), false);
    bonusShownPart_ = child<eng::Node>(free, entry::bonusPart + 2);
    setShown(bonusShownPart_, true);
    setShown(named<eng::Node>(bonusShownPart_, "coins"), false);
    setShown(child<eng::Node>(free, entry::bonusExtra), false);
}

void GamePassLayer::onBtnCollectBonusTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !collectButton_ || !collectButton_->isEnabled()) {
        return;
    }
    playEffect(kClick);
    playPopupCloseSound(this);
    setEnabled(collectButton_, false);
    if (bonusTimeline_) {
        bonusTimeline_->gotoFrameAndPlay(182, 204, false);
    }
    UserData* user = UserData::getInstance();
    // The credit must come before the doubling. With 40 seeds and 3 feathers the user gains 40 and
    // 3, and the counters then run to 80 and 6; doubled first, the user would gain 80 and 6.
    user->setExperienceCount(user->getExperienceCount() + seedsTarget_);
    user->setFeatherNum(user->getFeatherNum() + feathersTarget_);
    seedsTarget_ *= 2;
    feathersTarget_ *= 2;
    seedsCounting_ = feathersCounting_ = true;
    // The wait leaves time for the closing frames before the panel is taken away. Counting has to
    // be scheduled anew because the opening count-up unschedules itself when done.
    scheduleOnce(
        [this](float) {
            schedule([this](float dt) { updateCountUpLabels(dt); }, kCountUpInterval, kCountUpKey);
            removeBonusPanel();
        },
        1.0f / 3, "pass_bonus_close");
}

void GamePassLayer::removeBonusPanel() {
    if (bonusPanel_) {
        bonusPanel_->removeFromParent();
    }
    // The timeline, shown part and collect button belong to the removed tree, so their pointers
    // are cleared with it.
    bonusPanel_ = nullptr;
    bonusTimeline_ = nullptr;
    bonusShownPart_ = nullptr;
    collectButton_ = nullptr;
}

// --- leaving --------------------------------------------------------------------------------

bool GamePassLayer::beginLeaving() {
    // Next and close share this gate: the first press passes, any later one gets false until
    // InitActAction clears the flag.
    if (leaving_) {
        return false;
    }
    leaving_ = true;
    playEffect(kClick);
    stopStarsAndCoins();
    for (eng::Widget* next : {nextButton_, x2NextButton_}) {
        // The reveal sequence runs on the Next button; left running, it could still call
        // startCountUps and enable the buttons again.
        stopNodeActions(next);
        setEnabled(next, false);
    }
    setEnabled(closeButton_, false);
    return true;
}

void GamePassLayer::stopStarsAndCoins() {
    for (eng::Node* star : innerStars_) {
        stopNodeActions(star);
    }
    stopPiggyAndCoins();
    removeBoostersUnlockedLayer();
}

void GamePassLayer::onBtnNextTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // beginLeaving has effects, so it stands second: touch events that are no finished press never
    // reach it.
    if (!buttonTouchEnded(sender, type) || !beginLeaving()) {
        return;
    }
    sendStatistics("win_next_taped");
    gameBackType = 1;
    if (hand_) {
        hand_->setVisible(false);
        hand_->removeFromParent();
        hand_ = nullptr;
    }
    // Next hands over to the level scene, whereas close replaces that scene itself.
    if (LevelEndHost* scene = host()) {
        scene->onBtnNext();
    }
    sendJavaMessage(21);
}

void GamePassLayer::onBtnClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !beginLeaving()) {
        return;
    }
    sendStatistics("win_close_taped");
    // The number sent is 40000 plus the level number, so index 0 sends 40001.
    sendJavaMessage(levelIndex_ + 40001);
    gameBackType = 7;
    if (LevelEndHost* scene = host()) {
        // The level scene is told to stop before it is replaced.
        scene->stopSchedule();
    }
    eng::Director::getInstance()->replaceScene(LoadingLayer::createWithTargetScene(kTargetMap, 0));
    sendJavaMessage(21);
}

void GamePassLayer::restorePassPanel() {
    setEnabled(nextButton_, true);
    setEnabled(x2NextButton_, true);
    for (eng::Node* star : innerStars_) {
        setShown(star, false);
    }
    // Sent for the third level, index 2, and not for a daily challenge.
    if (!daily_ && levelIndex_ + 1 == 3) {
        sendLevelStatisticOnce(22);
    }
}

void GamePassLayer::updateLanguageTexts() {
    setLocalizedText(nextLabel_, 57, 0, 0);
    setLocalizedText(furtherLabel_, 55, 0, 0);
    setLocalizedText(scoreTitle_, 63, 0, 0);
    setLocalizedText(x2Label_, 479, 0, 0);
    setLocalizedText(x2NextLabel_, 57, 0, 0);
    if (x2NextLabel_) {
        // Measured after the new text is set, as the size depends on the language. Without a value
        // the label keeps its scale.
        if (std::optional<float> scale = fitScale(x2NextLabel_->getContentSize(), 170, 50)) {
            x2NextLabel_->setScale(*scale);
        }
    }
}
