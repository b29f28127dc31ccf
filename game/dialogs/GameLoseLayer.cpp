/*
 * Builds the lost-level screen once, then prepares and opens it anew for each loss. init collects
 * the widgets and leaves the layer hidden; InitActAction puts a fresh timeline on root_, and show
 * must follow it, since show plays frame ranges on that timeline. Retry queues a tagged, delayed
 * action on panel_ which ends in the host's onReplayButton, while back replaces the scene with the
 * loading layer for the map. The host is not stored but read from the parent each time it is
 * needed.
 */
#include "game/dialogs/GameLoseLayer.h"

#include "game/common/SharedInstance.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/app/LoadingLayer.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalizedText.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimeStamp.h"
#include "game/common/TimelineSegment.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/dialogs/LevelEndHost.h"
#include "game/dialogs/LivesState.h"
#include "game/map/MapGlobals.h"

using dialog::child;
using dialog::named;
using dialog::setEnabled;
using dialog::setShown;

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr int kLayout = 575;

namespace entry {
// Each entry is searched under a fixed parent: panel under root_, retryLabel under the retry
// button, the others under the panel.
constexpr int backButton = 61;
constexpr int title = 63;
constexpr int characterGroup = 147;
constexpr int panel = 577;
constexpr int retryButton = 580;
constexpr int message = 582;
constexpr int retryLabel = 583;
constexpr int hearts = 584;
}  // namespace entry

}  // namespace

GameLoseLayer* GameLoseLayer::getInstance() { return SharedInstance<GameLoseLayer>::get(); }

void GameLoseLayer::destroyInstance() { SharedInstance<GameLoseLayer>::destroy(); }

bool GameLoseLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    loadDialogSheets();
    root_ = createLayoutNode(getUiName(kLayout));
    if (!root_) {
        return false;
    }
    addChild(root_);
    panel_ = child<eng::Node>(root_, entry::panel);
    addCharacters(child<eng::Node>(panel_, entry::characterGroup));
    backButton_ = child(panel_, entry::backButton);
    retryButton_ = child(panel_, entry::retryButton);
    onWidgetTouch(backButton_, this, &GameLoseLayer::onBtnBackToMapTouch);
    onWidgetTouch(retryButton_, this, &GameLoseLayer::onBtnRetryTouch);
    titleText_ = child<eng::Text>(panel_, entry::title);
    messageText_ = child<eng::Text>(panel_, entry::message);
    retryLabel_ = child<eng::Text>(retryButton_, entry::retryLabel);
    eng::Node* hearts = child<eng::Node>(panel_, entry::hearts);
    // The node names count from 1 and the arrays from 0, so live_f_1 lands in slot 0 and live_f_5
    // in slot 4.
    for (int k = 1; k <= kHeartCount; ++k) {
        fullHearts_[std::size_t(k - 1)] = named<eng::Node>(hearts, "live_f_" + std::to_string(k));
        losingHearts_[std::size_t(k - 1)] = named<eng::Node>(hearts, "live_l_" + std::to_string(k));
    }
    setVisible(false);
    return true;
}

void GameLoseLayer::addCharacters(eng::Node* group) {
    if (!group) {
        return;
    }
    eng::SkeletonAnimation* player = makeDialogSkeleton("thi_hardly/game_people.skel", "thi_hardly/game_people.atlas");
    playSkeletonAnimation(player, 1, "level_failed", true, true);
    // setScale writes both axes, so it has to come before the mirroring setScaleX; the other way
    // round the flip would be lost.
    player->setScale(1.27f);
    player->setScaleX(-1.27f);  // the player faces the cat
    player->setPosition(eng::Vec2(75, -113));
    group->addChild(player);
    eng::SkeletonAnimation* cat = makeDialogSkeleton("thi_hardly/game_cat.skel", "thi_hardly/game_cat.atlas");
    playSkeletonAnimation(cat, 1, "lose1", true, true);
    cat->setScale(1.35f);
    cat->setPosition(eng::Vec2(-80, -33));
    group->addChild(cat);
}

// Gives null when the layer has no parent or the parent is no LevelEndHost, so callers test the
// result.
LevelEndHost* GameLoseLayer::host() const { return dynamic_cast<LevelEndHost*>(getParent()); }

void GameLoseLayer::onExit() {
    cancelReplay();
    Layer::onExit();
}

void GameLoseLayer::cancelReplay() {
    // Stops by tag, which leaves other actions of the panel running.
    if (panel_) {
        panel_->stopActionByTag(kReplayTag);
    }
}

bool GameLoseLayer::isReplayPending() const { return panel_ && panel_->getActionByTag(kReplayTag); }

void GameLoseLayer::InitActAction() {
    root_->stopAllActions();
    // The replay waits on panel_, so stopping the actions of root_ does not reach it.
    cancelReplay();
    timeline_ = createLayoutTimeline(getUiName(kLayout));
    if (timeline_) {
        root_->runAction(timeline_);
        // A range of 0 to 0 holds the first frame until show starts the opening.
        timeline_->gotoFrameAndPlay(0, 0, false);
    }
    setVisible(false);
}

void GameLoseLayer::show(int unused) {
    (void)unused;
    setVisible(true);
    if (timeline_) {
        timeline_->gotoFrameAndPlay(0, 40, false);
    }
    stopNodeActions(retryButton_);
    playTimelineSegment(retryButton_, timeline_, 40, 100, 0);
    // The same buttons serve every loss, and a press in the last one left them disabled.
    setEnabled(backButton_, true);
    setEnabled(retryButton_, true);
    showHearts(UserData::getInstance()->getLivesNum());
    setLocalizedText(messageText_, 126, 0, 0);
    setLocalizedText(retryLabel_, 59, 0, 0);
    setLocalizedText(titleText_, 455, 0, 0);
}

// With 3 lives, full hearts 1 to 3 show, heart 4 breaks and 5 stays empty. With 5 lives no heart
// breaks, with 0 only the first does.
void GameLoseLayer::showHearts(int lives) {
    for (int k = 1; k <= kHeartCount; ++k) {
        setShown(fullHearts_[std::size_t(k - 1)], k <= lives);
        setShown(losingHearts_[std::size_t(k - 1)], k == lives + 1);
    }
}

// Retry and back each end the screen: the first one pressed disables both.
void GameLoseLayer::onBtnRetryTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // The isEnabled test turns a second press away, so only one replay is queued.
    if (!buttonTouchEnded(sender, type) || !retryButton_ || !retryButton_->isEnabled()) {
        return;
    }
    playEffect(kClick);
    setEnabled(retryButton_, false);
    setEnabled(backButton_, false);
    stopNodeActions(retryButton_);
    eng::Action* replay = eng::Sequence::create(eng::DelayTime::create(kReplayDelay),
                                                eng::CallFunc::create([this] { requestReplay(); }));
    // The tag goes on the whole sequence, as that is what the panel runs and what cancelReplay and
    // isReplayPending look for.
    replay->setTag(kReplayTag);
    panel_->runAction(replay);
    UserData* user = UserData::getInstance();
    // Unlimited lives are refilled to the maximum. Otherwise the stored time changes only when
    // exactly one life is gone: with a maximum of 5, 4 lives left store the present time, 3 left
    // keep the earlier one.
    if (hasUnlimitedLives()) {
        user->setLivesNum(user->getMaxLivesNum());
    } else if (user->getMaxLivesNum() == user->getLivesNum() + 1) {
        user->setOldTime(getTimeStampSeconds());  // the level began with full lives
    }
    sendJavaMessage(21);
}

void GameLoseLayer::requestReplay() {
    // Looked up when the delay has run out, not at the press.
    if (LevelEndHost* scene = host()) {
        scene->onReplayButton();
    }
}

void GameLoseLayer::onBtnBackToMapTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !backButton_ || !backButton_->isEnabled()) {
        return;
    }
    playEffect(kClick);
    gameBackType = 2;
    setEnabled(backButton_, false);
    setEnabled(retryButton_, false);
    cancelReplay();
    stopNodeActions(retryButton_);
    if (timeline_) {
        timeline_->gotoFrameAndPlay(262, 284, false);
    }
    sendJavaMessage(21);
    // Asked while the layer still sits in the level scene, before that scene is replaced.
    if (LevelEndHost* scene = host()) {
        scene->stopSchedule();
    }
    eng::Director::getInstance()->replaceScene(LoadingLayer::createWithTargetScene(kTargetMap, 0));
}
