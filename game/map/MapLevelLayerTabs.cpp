// The bottom bar: the build, map and clothes tabs that slide the three panels side by side,
// the fourth button, and the hand guide on a bottom button.
#include <cmath>

#include "engine/core/actions/Actions.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/map/BuildLayer.h"
#include "game/map/ClothesScene.h"
#include "game/map/MapLevelLayer.h"
#include "game/map/MapTables.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr int kSelectedMark = 669;
// Bar moves run at constant speed: 120 units take 0.12 seconds.
constexpr float kBarSecondsPerPixel = 0.001f;
const eng::Vec2 kGuidePlace(45, 155);
const eng::Color3B kWhite(255, 255, 255);

void setShown(eng::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

void setTabEnabled(eng::Widget* button, bool enabled) {
    if (button) {
        button->setEnabled(enabled);
    }
}

// A move whose length sets its time, so a widget already in place stays put.
void moveBarWidget(eng::Node* node, eng::Vec2 target) {
    if (!node) {
        return;
    }
    const float seconds = node->getPosition().distance(target) * kBarSecondsPerPixel;
    // The length was measured from where the widget is now, so an unfinished earlier move has to
    // stop, or both would pull at it.
    node->stopAllActions();
    node->runAction(eng::MoveTo::create(seconds, target));
}

}  // namespace

eng::Node* MapLevelLayer::getBuildPanel() const { return buildLayer_; }
eng::Node* MapLevelLayer::getClothesPanel() const { return clothesLayer_; }

// The shown tab's own button is disabled; the other two follow their unlock flags, with the map
// free of one. The fourth button opens no panel here and depends on its flag alone. Tints are left
// as they are.
void MapLevelLayer::enableTabButtons(eng::Widget* shown) {
    setTabEnabled(widgets_.mapButton, shown != widgets_.mapButton);
    setTabEnabled(widgets_.buildButton, shown != widgets_.buildButton && buildTabUnlocked_);
    setTabEnabled(widgets_.clothesButton, shown != widgets_.clothesButton && clothesTabUnlocked_);
    setTabEnabled(widgets_.fourthButton, fourthButtonEnabled_);
}

void MapLevelLayer::onBtnBuildTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (tabIgnoresTouch() || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    // Attached on the first tap and reused afterwards. It waits one panel width to the left, which
    // is where slideIn starts it.
    if (!buildLayer_) {
        buildLayer_ = BuildLayer::getInstance();
        buildLayer_->removeFromParentAndCleanup(true);
        buildLayer_->setPosition(eng::Vec2(-kPanelWidth, 0));
        addChild(buildLayer_, 1);
        buildLayer_->InitActAction();
    }
    buildTabShown_ = true;
    // Cleared before the slides, because slideOut sets it again: at the end of its sequence, or at
    // once for a null panel. Clearing it afterwards could leave it false for good.
    panelIdle_ = false;
    enableTabButtons(widgets_.buildButton);
    // The build panel sits left of the map and the clothes panel right of it, so whichever panel
    // is leaving goes off to the right here.
    if (mapTabShown_) {
        mapTabShown_ = false;
        moveBuildLayer(false);
        moveMapLayer(true);
    } else if (clothesTabShown_) {
        clothesTabShown_ = false;
        moveBuildLayer(false);
        moveClothesLayer(true);
    }
    updateBottomBarState(0);
    buildLayer_->show(0, 0.0f, 0);
    removeButtonGuide();
}

void MapLevelLayer::onBtnClothesTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (tabIgnoresTouch() || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    clothesTabShown_ = true;
    panelIdle_ = false;
    // Made on the first tap and kept in clothesLayer_. Its waiting place is one panel width to the
    // right.
    if (!clothesLayer_) {
        clothesLayer_ = eng::makeRef<ClothesScene>();
        if (clothesLayer_) {
            clothesLayer_->setPosition(eng::Vec2(kPanelWidth, 0));
            addChild(clothesLayer_, 0);
        }
    }
    enableTabButtons(widgets_.clothesButton);
    if (mapTabShown_) {
        mapTabShown_ = false;
        moveClothesLayer(false);
        // The clothes panel comes in from the right, so the map has to leave to the left; for the
        // build tab it leaves to the right.
        moveMapLayerLeft(true);
    } else if (buildTabShown_) {
        buildTabShown_ = false;
        moveClothesLayer(false);
        moveBuildLayer(true);
    }
    updateBottomBarState(2);
    if (clothesLayer_) {
        clothesLayer_->show();
    }
    removeButtonGuide();
}

void MapLevelLayer::onBtnMapTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (tabIgnoresTouch() || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    // A tap while the map is already shown makes the click sound and changes nothing else. Leaving
    // before panelIdle_ is cleared matters, since no slide would follow to set it again.
    if (mapTabShown_) {
        return;
    }
    mapTabShown_ = true;
    panelIdle_ = false;
    enableTabButtons(widgets_.mapButton);
    if (buildTabShown_) {
        buildTabShown_ = false;
        moveBuildLayer(true);
        // The map returns from the side opposite to the leaving panel: from the right when build
        // goes left, from the left when clothes goes right.
        slideIn(widgets_.panel, kPanelWidth);
    } else if (clothesTabShown_) {
        clothesTabShown_ = false;
        moveClothesLayer(true);
        slideIn(widgets_.panel, -kPanelWidth);
    }
    updateBottomBarState(1);
}

void MapLevelLayer::onBtnFourthTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (tabIgnoresTouch() || !buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    // The host handles this button; tab flags and panels stay as they are.
    sendJavaMessage(101);
}

// Outgoing: out of sight, hidden a moment later, and only then the tabs take taps again.
void MapLevelLayer::slideOut(eng::Node* panel, float dx) {
    if (!panel) {
        // With no panel there is no sequence to run the callback, so the tabs are released here.
        panelIdle_ = true;
        return;
    }
    panel->stopAllActions();
    panel->runAction(eng::Sequence::create(eng::MoveBy::create(kPanelSlideTime, eng::Vec2(dx, 0)),
                                           eng::DelayTime::create(kPanelHideDelay), eng::Hide::create(),
                                           eng::CallFunc::create([this] { panelIdle_ = true; })));
}

// Incoming: from its waiting place onto the screen.
void MapLevelLayer::slideIn(eng::Node* panel, float fromX) {
    if (!panel) {
        return;
    }
    panel->setPosition(eng::Vec2(fromX, 0));
    // Also cancels a delayed hide left over from an earlier slideOut, which would otherwise hide
    // the panel after it has come in.
    panel->stopAllActions();
    panel->setVisible(true);
    // The relative move undoes the start offset, so the panel ends at x = 0 from either side.
    panel->runAction(eng::MoveBy::create(kPanelSlideTime, eng::Vec2(-fromX, 0)));
}

// Handles the way out only; the map comes back through slideIn in onBtnMapTouch.
void MapLevelLayer::moveMapLayer(bool out) {
    if (out && widgets_.panel) {
        // slideOut moves by a distance, not to a place, so starting from the origin makes the
        // panel end exactly one width away.
        widgets_.panel->setPosition(eng::Vec2(0, 0));
        slideOut(widgets_.panel, kPanelWidth);
    }
}

void MapLevelLayer::moveMapLayerLeft(bool out) {
    if (out) {
        slideOut(widgets_.panel, -kPanelWidth);
    }
}

void MapLevelLayer::moveBuildLayer(bool out) {
    if (!buildLayer_) {
        return;
    }
    if (out) {
        slideOut(buildLayer_, -kPanelWidth);
    } else {
        slideIn(buildLayer_, -kPanelWidth);
    }
}

void MapLevelLayer::moveClothesLayer(bool out) {
    if (!clothesLayer_) {
        return;
    }
    if (out) {
        slideOut(clothesLayer_, kPanelWidth);
    } else {
        slideIn(clothesLayer_, kPanelWidth);
    }
}

void MapLevelLayer::updateBottomBarState(int tab) {
    // A tab without a row in the table leaves the bar unchanged.
    if (tab < 0 || tab >= static_cast<int>(bottomBarRows.size())) {
        return;
    }
    const BottomBarRow& row = bottomBarRows[static_cast<std::size_t>(tab)];
    moveBarWidget(widgets_.highlight, eng::Vec2(row.highlight, kBottomBarY));
    // The order of both arrays has to match the tab numbers: 0 build, 1 map, 2 clothes. For tab 1
    // the map button gets the selected mark and rises by kBottomBarRaise, while the others go to
    // kBottomBarY.
    eng::Widget* buttons[] = {widgets_.buildButton, widgets_.mapButton, widgets_.clothesButton, widgets_.fourthButton};
    const float xs[] = {row.build, row.map, row.clothes, row.fourth};
    for (int i = 0; i < 4; ++i) {
        if (!buttons[i]) {
            continue;
        }
        setShown(findLayoutChild(buttons[i], getUiName(kSelectedMark)), i == tab);
        moveBarWidget(buttons[i], eng::Vec2(xs[i], i == tab ? kBottomBarY + kBottomBarRaise : kBottomBarY));
    }
    for (int i = 0; i < 3; ++i) {
        moveBarWidget(widgets_.dividers[i], eng::Vec2(row.dividers[static_cast<std::size_t>(i)], kBottomBarY));
    }
}

// Null stands for the build button. The shade is shown even if a guide is already up, but that
// guide stays on its button; call removeButtonGuide first to move it, as showClothesGuide does.
void MapLevelLayer::showButtonGuide(eng::Widget* button) {
    if (!button) {
        button = widgets_.buildButton;
    }
    setShown(widgets_.guideShade, true);
    if (buttonGuide_ || !button) {
        return;
    }
    eng::SkeletonAnimation* guide = makeDialogSkeleton("thi_hardly/button_guide.skel", "thi_hardly/button_guide.atlas");
    playSkeletonAnimation(guide, 0, "animation", true);
    guide->setPosition(kGuidePlace);
    button->addChild(guide);
    // The guide is a child of the button, so raising the button also draws the guide over
    // neighbours of lower order.
    button->setLocalZOrder(1);
    buttonGuide_ = guide;
}

void MapLevelLayer::removeButtonGuide() {
    if (buttonGuide_) {
        buttonGuide_->setVisible(false);
        buttonGuide_->removeFromParent();
        // The null pointer lets showButtonGuide make a new guide later. Without a guide, this
        // method just hides the shade.
        buttonGuide_ = nullptr;
    }
    setShown(widgets_.guideShade, false);
}

// Unlocks the clothes tab once. If firstClothes is already set, only the current guide is removed.
void MapLevelLayer::showClothesGuide() {
    removeButtonGuide();
    if (getBoolSetting("firstClothes", 0)) {
        return;
    }
    setBoolSetting("firstClothes", true);
    showButtonGuide(widgets_.clothesButton);
    // The setting unlocks the tab for later map scenes through setUpBottomButtons. The flag does
    // so for this scene, where enableTabButtons reads it, and the button itself is updated
    // directly because no tab switch happens here.
    setBoolSetting("bShowFarm", true);
    clothesTabUnlocked_ = true;
    if (widgets_.clothesButton) {
        widgets_.clothesButton->setEnabled(true);
        widgets_.clothesButton->setColor(kWhite);
    }
}
