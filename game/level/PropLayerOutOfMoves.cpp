// The out-of-moves panel: opening on a game over, coin and video play-on, the prize wheel and
// declining. The panel's widgets are taken at set-up (PropLayerPanels.cpp); its texts on its
// first opening, here.
#include "engine/core/EventListener.h"
#include "engine/core/LayerColor.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ProgressTo.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/board/BubbleLayer.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalizedText.h"
#include "game/common/NumberFormat.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimeStamp.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/dialogs/LivesState.h"
#include "game/dialogs/VideoOffer.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"
#include "game/level/PlayOnTier.h"
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"
#include "game/promo/NetTimeData.h"

namespace {

// Opens the out-of-moves panel, fills it for the kind of game over, and takes it down again when
// the player plays on or declines. showGameOverType resets the panel and then picks texts, price
// and offers; the touch handlers mostly end in closePanel, whose sequence on the dim layer calls
// finishOutOfMovesClose and then an optional follow-up, such as granting shots or showing the
// game-over box. The parts share state on the HUD: outOfMovesClosing blocks presses during a
// close, closeWarned records the near-goal warning, and playOnTierShown holds the tier whose price
// is charged.
constexpr const char* kClick = "dh_sax_worse";
// These tags let onBtnPlayOnTouch serve both buttons; a sender that is not a node counts as the
// coin button.
constexpr int kCoinButtonTag = 1;
constexpr int kVideoButtonTag = 2;
constexpr int kVideoPlayOnRewardId = 17;
constexpr int kLastFrame = 320;
// The plain close plays frames 305 to 320. After the near-goal warning the panel is in another
// part of its timeline, so those closes start from other frames and wait longer.
constexpr int kPlainCloseFrame = 305;
constexpr float kPlainCloseDelay = 0.25f;
constexpr float kNearGoalCloseDelay = 0.5833333f;
// Used both for the countdown ring and for the close button's wait, so the ring fills just as the
// button appears.
constexpr float kDeclineButtonDelay = 5;
// Used twice in a row: from the good-luck banner to the shots, and from the shots to the granted
// boosters.
constexpr float kShotsAfterBanner = 2.1f;

namespace entry {
constexpr int extraShots = 1018;
constexpr int title = 1153;
constexpr int nearGoalText = 1154;
constexpr int nearGoalMessage = 1155;
constexpr int shotsMessage = 1165;
constexpr int shotsLeftMessage = 1166;
constexpr int closeWarning = 1167;
constexpr int closeWarningText = 1169;
constexpr int shotsLeftExtra = 1171;
}  // namespace entry

GameScene* sceneOf(PropLayer& hud) { return dynamic_cast<GameScene*>(hud.getParent()); }

// Looks the texts up once. The flag is set only when the panel exists, so a call without a panel
// does not use up the one chance. The tier badges and the play-on button must already be set, as
// some texts are their children.
void takeTexts(PropLayer& hud) {
    if (hud.outOfMovesTextsTaken || !hud.outOfMovesPanel) {
        return;
    }
    hud.outOfMovesTextsTaken = true;
    eng::Node* panel = hud.outOfMovesPanel;
    hud.outOfMovesTitle = LevelNodes::child<eng::Text>(panel, entry::title);
    hud.extraShotsText = LevelNodes::child<eng::Text>(hud.tierBadges[0], entry::extraShots);
    hud.playOnPrice = LevelNodes::childNamed<eng::Text>(hud.playOnButton, "num");
    hud.shotsMessage = LevelNodes::child<eng::Text>(panel, entry::shotsMessage);
    hud.nearGoalText = LevelNodes::child<eng::Text>(panel, entry::nearGoalText);
    hud.nearGoalMessage = LevelNodes::child<eng::Text>(panel, entry::nearGoalMessage);
    hud.shotsLeftMessage = LevelNodes::child(panel, entry::shotsLeftMessage);
    hud.shotsLeftExtra = LevelNodes::child(panel, entry::shotsLeftExtra);
    hud.closeWarning = LevelNodes::child(panel, entry::closeWarning);
    hud.closeWarningText = LevelNodes::child<eng::Text>(hud.closeWarning, entry::closeWarningText);
}

int missingTargets(const PropLayer& hud) { return hud.targetTotal - hud.targetsReached; }

// With 10 targets and 8 reached, 2 are missing and the goal counts as near; with 7 reached it does
// not. A game over with shots left does not count as near, whatever is missing.
bool nearGoal(const PropLayer& hud) {
    return hud.gameOverType == GameOverOutOfShots && missingTargets(hud) <= 2;
}

void playFrames(eng::Timeline* timeline, int from, int to) {
    if (timeline) {
        timeline->gotoFrameAndPlay(from, to, false);
    }
}

// The way out shared by every close: the panel's closing frames, then after `delay` the dim
// goes, the panel finishes closing and `then` runs.
void closePanel(PropLayer& hud, int fromFrame, float delay, eng::FiniteTimeAction* then) {
    LevelNodes::show(hud.closeWarning, false);
    // Set before the animation starts, so that further presses are ignored while the panel leaves.
    // showGameOverType clears it at the next opening.
    hud.outOfMovesClosing = true;
    stopNodeActions(hud.playOnButton);
    playFrames(hud.outOfMovesTimeline, fromFrame, kLastFrame);
    // Hide acts on the dim, which runs the sequence; the panel itself is hidden in
    // finishOutOfMovesClose. The callback holds the HUD by reference, so the HUD must outlive
    // these actions.
    std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(delay), eng::Hide::create(),
                                                 eng::CallFunc::create([&hud] { hud.finishOutOfMovesClose(); })};
    if (then) {
        steps.push_back(then);
    }
    if (hud.outOfMovesDim) {
        // Ends a fade-in that may still be running, so it does not overlap the close.
        hud.outOfMovesDim->stopAllActions();
        hud.outOfMovesDim->runAction(eng::Sequence::create(steps));
    }
}

void openDim(PropLayer& hud) {
    // The blocker takes the touches while the panel is up; finishOutOfMovesClose releases them.
    if (hud.outOfMovesTouchBlocker) {
        hud.outOfMovesTouchBlocker->setSwallowTouches(true);
    }
    if (eng::LayerColor* dim = hud.outOfMovesDim) {
        // Drops what is left of an earlier close, whose Hide would otherwise remove the dim just
        // shown. The fade then goes from 0 to 100 in 0.2 seconds.
        dim->stopAllActions();
        dim->setOpacity(0);
        dim->setPositionY(-20);
        dim->setVisible(true);
        dim->runAction(eng::FadeTo::create(0.2f, 100));
    }
}

// Brings the panel back to a common starting state, so that nothing from the previous opening
// stays visible. It has to run before the offers are chosen, because it hides them.
void hideOffers(PropLayer& hud) {
    LevelNodes::show(hud.outOfMovesTitle, true);
    for (eng::Node* node : {hud.closeWarning, hud.freeSpinBadge, static_cast<eng::Node*>(hud.offlineCloseButton),
                            hud.wheelGroup, hud.videoPlayOnGroup}) {
        LevelNodes::show(node, false);
    }
    for (eng::Node* badge : hud.tierBadges) {
        LevelNodes::show(badge, false);
    }
    // With versions at 3 the badge reads "+10", at 4 or more "+5". showOutOfShotsTexts switches
    // its message at the same limit.
    setLabelText(hud.extraShotsText, formatInt("+%d", hud.versions < 4 ? 10 : 5));
    LevelNodes::show(hud.playOnLoop, true);
    if (hud.playOnGroup) {
        hud.playOnGroup->setPosition(eng::Vec2(-122, -30));
    }
    LevelNodes::show(hud.videoPlayOnButton, false);
}

// The stored count and the remaining number both change in closeWatchAllBallPanel, so the answer
// can differ from one opening to the next.
bool videoPlayOnPossible(const PropLayer& hud) {
    return isVideoPlayOnOffered(VideoOffer::isAvailable(), getIntSetting("showWatchAllBallTimes", 0),
                                hud.videoPlayOnsLeft);
}

void showShotsLeftTexts(PropLayer& hud) {
    sendStatistics("out_of_move1_dialog_open");
    for (eng::Node* node : {hud.tierBadges[0], static_cast<eng::Node*>(hud.shotsMessage),
                            static_cast<eng::Node*>(hud.nearGoalText), static_cast<eng::Node*>(hud.nearGoalMessage)}) {
        LevelNodes::show(node, false);
    }
    LevelNodes::show(hud.shotsLeftExtra, true);
    LevelNodes::show(hud.shotsLeftMessage, true);
    // This kind of game over has one fixed price; playOnWithShotsLeft charges the same constant
    // and does not look at the tier.
    hud.playOnTierShown = 0;
    setLabelText(hud.playOnPrice, formatInt("%d", PlayOnTier::kShotsLeftPrice));
}

void showOutOfShotsTexts(PropLayer& hud) {
    for (eng::Node* node : {hud.shotsLeftExtra, hud.shotsLeftMessage, static_cast<eng::Node*>(hud.nearGoalText),
                            static_cast<eng::Node*>(hud.nearGoalMessage), static_cast<eng::Node*>(hud.shotsMessage)}) {
        LevelNodes::show(node, false);
    }
    // Uses the same limit as nearGoal: 3 missing targets give the plain message, 2 or fewer
    // replace the title with the near-goal texts. Text 224 is for exactly one missing target, text
    // 200 otherwise.
    if (missingTargets(hud) > 2) {
        LevelNodes::show(hud.shotsMessage, true);
    } else {
        LevelNodes::show(hud.outOfMovesTitle, false);
        LevelNodes::show(hud.nearGoalText, true);
        setLocalizedText(hud.nearGoalMessage, missingTargets(hud) == 1 ? 224 : 200, 0, 0);
        LevelNodes::show(hud.nearGoalMessage, true);
    }
    setLocalizedText(hud.shotsMessage, hud.versions < 4 ? 124 : 316, 0, 0);
    // While the video is on offer the panel shows the first price; that is what it charges.
    const PlayOnTier tier = PlayOnTier::of(videoPlayOnPossible(hud) ? 0 : getIntSetting("add_step_times", 0));
    // Kept so that a later press charges the price on display instead of working the tier out
    // again.
    hud.playOnTierShown = tier.index;
    sendStatistics(tier.openStatistic);
    // Badges are numbered from 1 and the array from 0, so badge 1 is tierBadges[0].
    LevelNodes::show(hud.tierBadges[std::size_t(tier.badge - 1)], true);
    setLabelText(hud.playOnPrice, formatInt("%d", tier.price));
}

// The wheel needs network time. With it the wheel shows, along with the countdown badge when
// bLoseFreeSpin is stored as false; without it the offline close button takes the wheel's place.
void showWheelOrOfflineClose(PropLayer& hud) {
    hud.freeSpinCountdownOn = false;
    if (NetTimeData::netDataIsReady()) {
        // The default is true, so with nothing stored the wheel appears without a countdown.
        if (!getBoolSetting("bLoseFreeSpin", 1)) {
            hud.freeSpinCountdownOn = true;
            LevelNodes::show(hud.freeSpinBadge, true);
        }
        LevelNodes::show(hud.wheelGroup, true);
    } else {
        LevelNodes::show(hud.offlineCloseButton, true);
    }
}

void popIn(eng::Node* node, float wait) {
    if (!node) {
        return;
    }
    node->setScale(0.1f);
    // An earlier pop-in may still be waiting; left running, it would show the node too soon. The
    // new one hides the node, waits, and grows it from 0.1 to 0.8.
    node->stopAllActions();
    node->runAction(eng::Sequence::create(eng::Hide::create(), eng::DelayTime::create(wait), eng::Show::create(),
                                          eng::ScaleTo::create(0.2f, 0.8f)));
}

void startCountdownRing(PropLayer& hud) {
    LevelNodes::show(hud.countdownRing, true);
    if (hud.countdownRing) {
        // The end of the previous countdown shrank the ring to 0.1, so its size is restored here.
        hud.countdownRing->setScale(1);
    }
    if (!hud.countdownBar) {
        return;
    }
    eng::Node* ring = hud.countdownRing;
    hud.countdownBar->stopAllActions();
    hud.countdownBar->setPercentage(0);
    // The bar fills in 5 seconds, rests for 0.2, and then the ring shrinks and hides.
    hud.countdownBar->runAction(eng::Sequence::create(
        eng::ProgressTo::create(kDeclineButtonDelay, 100), eng::DelayTime::create(0.2f), eng::CallFunc::create([ring] {
            if (ring) {
                ring->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.1f), eng::Hide::create()));
            }
        })));
}

// Books the tier's bonus at the moment of purchase. The button bar catches up later in
// applyGrantedBoosters, once the shots have been asked for.
void grantTierBonus(PropLayer& hud, const PlayOnTier& tier) {
    UserData* user = UserData::getInstance();
    switch (tier.bonus) {
        case PlayOnTier::Bonus::None:
            break;
        case PlayOnTier::Bonus::ColourBubble:
            user->setColorBubble(user->getColorBubble() + 1);
            LevelNodes::show(hud.boosters[PropLayer::kColourBubble].highlight, true);
            hud.setTagColorUsed(true);
            break;
        case PlayOnTier::Bonus::Lightning:
            setBoolSetting("bUseLightning", true);
            user->setLightningCount(user->getLightningCount() + 1);
            break;
        case PlayOnTier::Bonus::LightningAndSwap:
            user->setLightningCount(user->getLightningCount() + 1);
            setBoolSetting("bUseLightning", true);
            setBoolSetting("btn_super_swap_free", true);
            break;
    }
}

// After the shots have been asked for: the bar applies the granted boosters, and from the
// fourth tier on one more colour bubble lands on its button.
void applyGrantedBoosters(PropLayer& hud, int tierIndex) {
    // The index counts from 0. Tiers 0 and 1 do nothing here, tier 2 only refreshes the bar, and
    // tier 3 and above also add a colour bubble.
    if (tierIndex < 2) {
        return;
    }
    hud.updateToolUseState(3);
    if (tierIndex < 3) {
        return;
    }
    PropLayer::BoosterButton& colour = hud.boosters[PropLayer::kColourBubble];
    // The button now has a bubble to use, so the count takes the place of the price.
    LevelNodes::show(colour.priceBadge, false);
    LevelNodes::show(colour.countBadge, true);
    UserData* user = UserData::getInstance();
    user->setColorBubble(user->getColorBubble() + 1);
    // Read back after the increase, so the badge shows the new total.
    if (auto* count = LevelNodes::childNamed<eng::Text>(colour.countBadge, "num")) {
        count->setString(formatInt("%d", user->getColorBubble()));
    }
    if (colour.button) {
        eng::ParticleSystem* sparkle =
            addParticle(colour.button, "eh_ass_matrix.plist", eng::Vec2(67, 67), eng::Vec2(0.5f, 0.5f), 1);
        if (sparkle) {
            sparkle->setLocalZOrder(100);
        }
    }
}

// The caller must have checked that coins covers the price of the shown tier, as the difference is
// stored without a further test. Coins and bonus are settled before the animation; the shots
// follow after it.
void playOnForCoins(PropLayer& hud, int coins) {
    const PlayOnTier tier = PlayOnTier::of(hud.playOnTierShown);
    UserData::getInstance()->setGoldCount(coins - tier.price);
    hud.updateGoldNum();
    grantTierBonus(hud, tier);
    // Copied before the flag is cleared below, because it decides where the closing frames start.
    const bool warned = hud.closeWarned;
    PropLayer* self = &hud;
    // Without a warning the banner comes after 0.25 seconds, the shots at 2.35 and the boosters at
    // 4.45. The tier is captured by value, so raising add_step_times below does not alter what is
    // granted.
    closePanel(hud, warned ? tier.closeFrame : kPlainCloseFrame, warned ? tier.closeDelay : kPlainCloseDelay,
               eng::Sequence::create(eng::CallFunc::create([self] { self->showGoodLuckPanel(); }),
                                     eng::DelayTime::create(kShotsAfterBanner), eng::CallFunc::create([self, tier] {
                                         if (self->listener) {
                                             self->listener->onAddBubblesBought(tier.index);
                                         }
                                     }),
                                     eng::DelayTime::create(kShotsAfterBanner),
                                     eng::CallFunc::create([self, tier] { applyGrantedBoosters(*self, tier.index); })));
    sendStatistics(tier.playOnStatistic);
    // The next out-of-shots panel reads this count to choose its tier, unless a video is on offer,
    // which holds it at the first.
    setIntSetting("add_step_times", getIntSetting("add_step_times", 0) + 1);
    hud.closeWarned = false;
}

void playOnWithShotsLeft(PropLayer& hud, int coins) {
    if (coins >= PlayOnTier::kShotsLeftPrice) {
        sendStatistics("out_of_move1_play_on_taped");
        if (hud.versions >= 6) {
            sendStatistics("out_of_move_play_on_1");
        }
        // No follow-up is passed: the listener is told at once, with the shots still left, and
        // does not wait for the panel to go.
        closePanel(hud, kPlainCloseFrame, kPlainCloseDelay, nullptr);
        UserData::getInstance()->setGoldCount(coins - PlayOnTier::kShotsLeftPrice);
        if (hud.listener) {
            hud.listener->onPlayOnBought(hud.remainingShots);
        }
        hud.updateGoldNum();
    } else if (GameScene* scene = sceneOf(hud)) {
        scene->showStoreCoinsLayer();
    }
    // Cleared on the way to the store too; onStoreClosed sets it again if the panel is still up.
    hud.outOfMovesOpen = false;
}

void askForPlayOnVideo(PropLayer& hud) {
    if (hud.videoPlayOnRequested) {
        return;  // asked already; the host's report closes the panel
    }
    if (VideoOffer::isAvailable()) {
        // Set before the request, so that repeated presses cannot ask for a second video.
        // closeWatchAllBallPanel clears it.
        hud.videoPlayOnRequested = true;
        sendStatistics("watch_video_watch_add_ball_taped");
        VideoOffer::request(kVideoPlayOnRewardId);
    } else if (GameScene* scene = sceneOf(hud)) {
        scene->showLimitAdsLayer(0);
    }
}

// Names the event by the play-ons bought so far: 0 gives the first name, 1 the second, and 2 or
// more the third. With shots left the first name is used regardless of the count.
const char* declineStatistic(const PropLayer& hud) {
    if (hud.gameOverType != GameOverOutOfShots) {
        return "out_of_move1_close_taped";
    }
    switch (getIntSetting("add_step_times", 0)) {
        case 0:
            return "out_of_move1_close_taped";
        case 1:
            return "out_of_move2_close_taped";
        default:
            return "out_of_move3_close_taped";
    }
}

void decline(PropLayer& hud, int fromFrame, float delay) {
    // finishOutOfMovesClose reads this and leaves the small ad node in place, since the game-over
    // box follows.
    hud.declined = true;
    PropLayer* self = &hud;
    closePanel(hud, fromFrame, delay, eng::CallFunc::create([self] { self->showGameOverBox(); }));
    hud.outOfMovesOpen = false;
    sendJavaMessage(21);
    sendStatistics(declineStatistic(hud));
}

// Answers the first close press near the goal with a warning instead of closing. It sets
// closeWarned, so the next press declines.
void warnNearGoal(PropLayer& hud) {
    const int missing = missingTargets(hud);
    if (missing == 2 || missing == 1) {
        setLocalizedText(hud.closeWarningText, missing == 2 ? 214 : 216, 0, 0);
    }
    stopNodeActions(hud.playOnButton);
    playFrames(hud.outOfMovesTimeline, 130, 168);
    // Frames 130 to 168 lead into the warning; 38 frames in 0.6333 seconds is 60 a second, so the
    // loop from 200 to 270 takes over as they end. The RefPtr keeps the timeline alive until the
    // callback has run.
    if (eng::Timeline* timeline = hud.outOfMovesTimeline) {
        eng::RefPtr<eng::Timeline> keep(timeline);
        hud.runAction(eng::Sequence::create(eng::DelayTime::create(0.6333333f), eng::CallFunc::create([keep] {
                                                keep->gotoFrameAndPlay(200, 270, true);
                                            })));
    }
    LevelNodes::show(hud.closeWarning, true);
    hud.closeWarned = true;
}

}  // namespace

// The order matters: the texts are looked up before they are filled, hideOffers clears the old
// offers before new ones show, and the video offer is settled before the wheel, which it
// overrides.
void PropLayer::showGameOverType(GameOverType type) {
    takeTexts(*this);
    sendJavaMessage(21);
    sendJavaMessage(20);
    playEffect("dh_cil_plwomen", 1);
    openDim(*this);
    playFrames(outOfMovesTimeline, 0, 55);
    LevelNodes::show(outOfMovesPanel, true);
    outOfMovesClosing = false;
    // Stops the button's earlier animation before its segment from frame 60 to 130 is started
    // afresh.
    stopNodeActions(playOnButton);
    playTimelineSegment(playOnButton, outOfMovesTimeline, 60, 130, 0);
    if (GameScene* scene = sceneOf(*this)) {
        scene->showSmallAdNode();
    }
    updateGoldNum();
    outOfMovesOpen = true;
    gameOverType = type;
    hideOffers(*this);
    // A game over with shots left gets no video offer, even when a video is ready.
    videoPlayOnOffered = type != GameOverWithShotsLeft && videoPlayOnPossible(*this);
    LevelNodes::show(videoPlayOnGroup, videoPlayOnOffered);
    LevelNodes::show(videoPlayOnButton, videoPlayOnOffered);
    if (type == GameOverWithShotsLeft) {
        showShotsLeftTexts(*this);
    } else {
        showOutOfShotsTexts(*this);
    }
    // Both kinds of game over run the free-spin countdown from the stored stamp.
    freeSpinStamp = getIntSetting("to_next_free_spin_old_time", 0);
    showWheelOrOfflineClose(*this);
    // The video takes the place of the wheel and the offline close button, one of which has just
    // been shown.
    if (videoPlayOnOffered) {
        for (eng::Node* node : {static_cast<eng::Node*>(offlineCloseButton), wheelGroup, freeSpinBadge}) {
            LevelNodes::show(node, false);
        }
        LevelNodes::show(videoPlayOnButton, true);
    }
    startCountdownRing(*this);
    // Offline and without a video, this close button pops in immediately; the ordinary one below
    // waits 5 seconds.
    if (!videoPlayOnOffered && !NetTimeData::netDataIsReady()) {
        popIn(offlineCloseButton, 0);
    }
    popIn(closeButton, kDeclineButtonDelay);
}

void PropLayer::onBtnPlayOnTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || outOfMovesClosing || !listener) {
        return;
    }
    playEffect(kClick);
    const int coins = UserData::getInstance()->getGoldCount();
    sendJavaMessage(21);
    // Handled before the tag is read, since this kind has a fixed price and no video.
    if (gameOverType == GameOverWithShotsLeft) {
        playOnWithShotsLeft(*this, coins);
        return;
    }
    if (versions >= 6) {
        sendStatistics("out_of_move_play_on_1");
    }
    auto* button = dynamic_cast<eng::Node*>(sender);
    const int tag = button ? button->getTag() : kCoinButtonTag;
    if (tag == kVideoButtonTag) {
        askForPlayOnVideo(*this);
    } else if (coins >= PlayOnTier::of(playOnTierShown).price) {
        playOnForCoins(*this, coins);
    } else if (GameScene* scene = sceneOf(*this)) {
        scene->showStoreCoinsLayer();
    }
    outOfMovesOpen = false;
}

void PropLayer::onBtnOutOfMovesCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || outOfMovesClosing) {
        return;
    }
    playEffect(kClick);
    // Near the goal it takes two presses to decline: the first only warns, the second passes this
    // test because closeWarned is set.
    if (nearGoal(*this) && !closeWarned) {
        warnNearGoal(*this);
        return;
    }
    UserData* user = UserData::getInstance();
    if (nearGoal(*this)) {
        closeWarned = false;
        fillLivesWhenUnlimited();
        decline(*this, 285, kNearGoalCloseDelay);
        return;
    }
    if (hasUnlimitedLives()) {
        fillLivesWhenUnlimited();
    } else if (user->getLivesNum() >= user->getMaxLivesNum()) {
        user->setOldTime(getTimeStampSeconds());
    }
    decline(*this, kPlainCloseFrame, kPlainCloseDelay);
}

// The wheel opens over the panel, which is neither closed nor marked as closing.
void PropLayer::onBtnTurntableTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || outOfMovesClosing) {
        return;
    }
    playEffect(kClick);
    if (GameScene* scene = sceneOf(*this)) {
        scene->showTurntable();
    }
}

// Closes the panel after a video play-on and grants no shots itself. Clearing the request lets a
// later opening ask again, and the two counters feed the next decision on offering a video.
void PropLayer::closeWatchAllBallPanel() {
    closePanel(*this, kPlainCloseFrame, kPlainCloseDelay, nullptr);
    closeWarned = false;
    videoPlayOnRequested = false;
    setIntSetting("showWatchAllBallTimes", getIntSetting("showWatchAllBallTimes", 0) + 1);
    videoPlayOnsLeft -= 1;
}

// Closes by its own sequence instead of closePanel: it waits 0.3 seconds before the closing
// frames, then 0.25 more, so the shots are asked for after about 0.55 seconds. Kind 0 is what the
// listener expects for the bought booster.
void PropLayer::buyBubblesAndContinue() {
    if (!listener) {
        return;
    }
    LevelNodes::show(closeWarning, false);
    outOfMovesClosing = true;
    PropLayer* self = this;
    if (outOfMovesDim) {
        outOfMovesDim->stopAllActions();
        outOfMovesDim->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.3f), eng::CallFunc::create([self] {
                stopNodeActions(self->playOnButton);
                playFrames(self->outOfMovesTimeline, kPlainCloseFrame, kLastFrame);
            }),
            eng::DelayTime::create(kPlainCloseDelay), eng::Hide::create(),
            eng::CallFunc::create([self] { self->finishOutOfMovesClose(); }), eng::CallFunc::create([self] {
                if (self->listener) {
                    self->listener->onAddBubblesBought(0);
                }
            })));
    }
    closeWarned = false;
    outOfMovesOpen = false;
}

// Runs as the last part of a close: the smoke stops if shots were left, touches pass through again
// and the panel is hidden. The small ad node goes only when the player has not declined.
void PropLayer::finishOutOfMovesClose() {
    GameScene* scene = sceneOf(*this);
    if (gameOverType == GameOverWithShotsLeft && scene && scene->bubbleLayer) {
        scene->bubbleLayer->stopSmokeParticles();
    }
    if (outOfMovesTouchBlocker) {
        outOfMovesTouchBlocker->setSwallowTouches(false);
    }
    LevelNodes::show(outOfMovesPanel, false);
    if (!declined && scene) {
        scene->hideSmallAdNode();
    }
}

void PropLayer::resetFreeSpinTime() {
    freeSpinCountdownOn = false;
    freeSpinStamp = NetTimeData::getNetSecondsOfYear();
    // Stored as well as kept in the field, because showGameOverType reloads the field from this
    // setting.
    setIntSetting("to_next_free_spin_old_time", freeSpinStamp);
    for (eng::Node* node : {freeSpinBadge, static_cast<eng::Node*>(offlineCloseButton), wheelGroup}) {
        LevelNodes::show(node, false);
    }
    // Chooses again from a clean state, so the badge appears only if the free spin is now marked
    // as used.
    showWheelOrOfflineClose(*this);
}

// A press on play-on clears outOfMovesOpen even when it only leads to the store. It is set again
// here if the panel is still shown and not on its way out.
void PropLayer::onStoreClosed() {
    updateGoldNum();
    if (isOutOfMovesPanelShown() && !outOfMovesClosing) {
        outOfMovesOpen = true;
    }
}

void PropLayer::hideAddBubbleBtn() {
    for (eng::Widget* button : addBubbleButtons) {
        LevelNodes::show(button, false);
    }
}
