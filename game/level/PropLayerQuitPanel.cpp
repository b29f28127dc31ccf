// The quit-level panel the settings panel's quit button opens: keep playing and close return
// to the level, leave counts the level as lost and goes on with the loss of a life.
#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/common/ButtonTouch.h"
#include "game/common/HostMessages.h"
#include "game/common/LayoutPopup.h"
#include "game/common/LocalizedText.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/common/TimelineSegment.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/LivesState.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"

namespace {
// Builds the quit panel on demand, answers its three buttons and a back request, and either
// returns to play or starts the loss of a life. quitPanel tells whether the panel's nodes exist,
// while quitPanelOpen tells whether a choice is still accepted; the second goes false as soon as
// one is made, before the closing animation ends. Cancel and close play that animation and then
// remove the nodes. Leave plays it too, but goes on to showLoseLife instead of removing the panel
// here.
constexpr const char* kClick = "dh_sax_worse";
constexpr int kLayout = 1244;
// The opening ends on the frame where the idle segment starts, so kOpenTo and kIdleFrom have to
// change together, or the panel jumps between the two.
constexpr int kOpenTo = 55;
constexpr int kIdleFrom = 55;
constexpr int kIdleTo = 115;
// Base of a host message that also carries the level: a levelIndex of 12 is sent as 40013.
constexpr int kLevelLost = 40001;

namespace entry {
constexpr int closeButton = 61;
constexpr int leaveButton = 866;
constexpr int cancelButton = 366;
constexpr int panel = 1229;
constexpr int characters = 147;
constexpr int heart = 1248;
constexpr int title = 1252;
constexpr int messageGroup = 1253;
constexpr int message = 1254;
constexpr int leaveLabel = 1255;
constexpr int cancelLabel = 370;
}  // namespace entry

namespace text {
constexpr int title = 128;
constexpr int message = 402;
constexpr int leave = 451;
constexpr int cancel = 215;
}  // namespace text

// Gives null when the layer has no parent or the parent is not a GameScene, so callers test the
// result.
GameScene* sceneOf(PropLayer& hud) { return dynamic_cast<GameScene*>(hud.getParent()); }

// A button label in its language, shrunk to the 230 x 53 the buttons leave for it.
void setButtonLabel(eng::Text* label, int id) {
    if (!label) {
        return;
    }
    // The text goes in first, because the scale is worked out from the size it gives the label.
    setLocalizedText(label, id);  // text ids 451, 215
    const eng::Size size = label->getContentSize();
    if (size.width > 0 && size.height > 0) {
        // The smaller ratio makes the text fit both ways: 460 x 53 gives min(0.5, 1) = 0.5. A
        // small text grows by the same rule: 100 x 20 gives min(2.3, 2.65) = 2.3. The test above
        // keeps a zero size out of the division.
        label->setScale(std::min(230 / size.width, 53 / size.height));
    }
}

void addCharacters(eng::Node* group) {
    if (!group) {
        return;
    }
    eng::SkeletonAnimation* player = LevelNodes::skeleton("thi_hardly/game_people.skel", "thi_hardly/game_people.atlas");
    player->addAnimation(1, "level_failed", true);
    player->setScale(1.32f);
    // The negative x scale mirrors the figure. It has to follow setScale, which sets both axes and
    // would undo the mirroring.
    player->setScaleX(-1.32f);
    player->setPosition(eng::Vec2(70, -145));
    group->addChild(player);
    eng::SkeletonAnimation* cat = LevelNodes::skeleton("thi_hardly/game_cat.skel", "thi_hardly/game_cat.atlas");
    cat->addAnimation(1, "lose1", true);
    cat->setScale(1.35f);
    cat->setPosition(eng::Vec2(-85, -65));
    group->addChild(cat);
}

void addHeart(eng::Node* group) {
    if (!group) {
        return;
    }
    eng::SkeletonAnimation* heart = LevelNodes::skeleton("thi_hardly/heart_1.skel", "thi_hardly/heart_1.atlas");
    LevelNodes::setAnimation(heart, "animation", true);
    heart->setPosition(eng::Vec2(87, 60));
    group->addChild(heart);
}

// Null buttons are skipped, so this works when the layout lacks one and after the close callback
// has cleared the three pointers.
void setButtonsEnabled(PropLayer& hud, bool enabled) {
    for (eng::Widget* button : {hud.quitCloseButton, hud.quitLeaveButton, hud.quitCancelButton}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}
}  // namespace

void PropLayer::showQuitLevelLayer() {
    // A panel that is still closing counts as well: quitPanel stays set until the delayed callback
    // in closeQuitLevelLayer, so a second panel cannot be built over the first.
    if (quitPanel) {
        return;
    }
    playPopupOpenSound(this);
    loadDialogSheets();
    quitPanel = layout_popup::open(this, kLayout, 1, quitTimeline);
    if (!quitPanel) {
        return;
    }
    eng::Node* panel = LevelNodes::child(quitPanel, entry::panel);
    addCharacters(LevelNodes::child(panel, entry::characters));
    addHeart(LevelNodes::child(panel, entry::heart));
    quitCloseButton = LevelNodes::child<eng::Widget>(panel, entry::closeButton);
    quitLeaveButton = LevelNodes::child<eng::Widget>(panel, entry::leaveButton);
    quitCancelButton = LevelNodes::child<eng::Widget>(panel, entry::cancelButton);
    onWidgetTouch(quitCloseButton, this, &PropLayer::onBtnQuitCloseTouch);
    onWidgetTouch(quitLeaveButton, this, &PropLayer::onBtnQuitLeaveTouch);
    onWidgetTouch(quitCancelButton, this, &PropLayer::onBtnQuitCancelTouch);
    setLocalizedText(LevelNodes::child<eng::Text>(panel, entry::title), text::title);
    setLocalizedText(LevelNodes::child<eng::Text>(LevelNodes::child(panel, entry::messageGroup), entry::message),
                     text::message);
    setButtonLabel(LevelNodes::child<eng::Text>(quitLeaveButton, entry::leaveLabel), text::leave);
    setButtonLabel(LevelNodes::child<eng::Text>(quitCancelButton, entry::cancelLabel), text::cancel);

    sendJavaMessage(21);
    sendJavaMessage(20);
    // Set after the handlers and labels are in place, since the touch handlers and
    // closeQuitPanelForBack do nothing while it is false.
    quitPanelOpen = true;
    setButtonsEnabled(*this, true);
    layout_popup::play(quitTimeline, 0, kOpenTo);
    // The idle segment is tied to quitCancelButton, which is why both ways out stop the actions of
    // that button.
    playTimelineSegment(quitCancelButton, quitTimeline, kIdleFrom, kIdleTo, 0);
    if (GameScene* scene = sceneOf(*this)) {
        scene->showSmallAdNode();
    }
}

// Forwards to the close handler, so both buttons share its checks and its click sound.
void PropLayer::onBtnQuitCancelTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    onBtnQuitCloseTouch(sender, type);
}

void PropLayer::onBtnQuitCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // The flag drops a touch that ends after another button or a back request has already made the
    // choice.
    if (!buttonTouchEnded(sender, type) || !quitPanelOpen) {
        return;
    }
    playEffect(kClick);
    closeQuitLevelLayer();
    quitPanelOpen = false;
}

// The first of the three buttons to act turns all three off, so a leave pressed while the panel
// closes never loses its loss flow with the removed panel.
void PropLayer::closeQuitLevelLayer() {
    setButtonsEnabled(*this, false);
    playPopupCloseSound(this);
    layout_popup::play(quitTimeline, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    stopNodeActions(quitCancelButton);
    sendJavaMessage(21);
    // The action runs on this layer and not on the panel, because its callback removes the panel.
    // The delay leaves time for the closing segment, and quitPanel is tested again in case it has
    // gone by then.
    runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds), eng::CallFunc::create([this] {
                                        if (!quitPanel) {
                                            return;
                                        }
                                        quitPanel->removeAllChildrenWithCleanup(true);
                                        layout_popup::remove(quitPanel, quitTimeline);
                                        // The buttons were children of the removed panel, so the
                                        // pointers are cleared before setButtonsEnabled can use
                                        // them again.
                                        quitCloseButton = quitLeaveButton = quitCancelButton = nullptr;
                                        if (GameScene* scene = sceneOf(*this)) {
                                            scene->hideSmallAdNode();
                                        }
                                    })));
}

void PropLayer::onBtnQuitLeaveTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !quitPanelOpen) {
        return;
    }
    playEffect(kClick);
    // The setting limits the report to one: once it is true, the loss message is skipped.
    if (!getBoolSetting("bStatistics", 0)) {
        setBoolSetting("bStatistics", true);
        sendJavaMessage(levelIndex + kLevelLost);
    }
    setButtonsEnabled(*this, false);
    fillLivesWhenUnlimited();
    layout_popup::play(quitTimeline, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    stopNodeActions(quitCancelButton);
    // The loss waits for the closing segment. The wait is an action on the leave button, so the
    // panel must keep its children until then; without a button the loss follows at once.
    if (quitLeaveButton) {
        quitLeaveButton->runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                                         eng::CallFunc::create([this] { showLoseLife(); })));
    } else {
        showLoseLife();
    }
    if (GameScene* scene = sceneOf(*this)) {
        scene->onCharacterHappy(false);
        if (BubbleLayer* board = scene->bubbleLayer) {
            // The level is given up: no shot may still go while the loss plays out.
            board->canShoot = false;
            if (board->readyBubble) {
                board->readyBubble->setVisible(false);
            }
        }
    }
    // From here on a back request no longer starts a close, whose removal of the panel's children
    // could take the pending showLoseLife with it.
    quitPanelOpen = false;
}

// Returns true when it has started a close. False tells the caller that no open panel took the
// request, which includes a panel already on its way out.
bool PropLayer::closeQuitPanelForBack() {
    if (!quitPanelOpen || !quitPanel) {
        return false;
    }
    quitPanelOpen = false;
    closeQuitLevelLayer();
    return true;
}
