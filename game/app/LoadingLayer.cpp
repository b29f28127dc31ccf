/*
 * Shows a still loading picture between two screens, then builds the next scene and fades to it.
 * Initialising sets up the layout and starts a delay; when the delay ends the per-frame update is
 * switched on, and its first call does the switch. The slow work of making the target thus happens
 * while the picture is already up. A static flag tells the map that it was reached through
 * start-up.
 */
#include "game/app/LoadingLayer.h"

#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Timeline.h"
#include "game/common/GameLayout.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/level/GameScene.h"
#include "game/map/ClothesScene.h"
#include "game/map/MapLevelLayer.h"
#include "game/shop/GameJackpotScene.h"

namespace {
constexpr int kLayoutName = 893;
constexpr int kFirstBackground[2] = {895, 896};
constexpr int kSecondBackground[2] = {897, 898};
}  // namespace

bool LoadingLayer::bComputerEnterAd = false;

LoadingLayer* LoadingLayer::createWithTargetScene(TargetScenes target, int mode) {
    return eng::makeRef<LoadingLayer>(target, mode);
}

bool LoadingLayer::init(TargetScenes target, int mode) {
    if (!Scene::init()) {
        return false;
    }
    target_ = target;
    showLayout();
    // Cleared on every pass, so a flag the map never consumed cannot leak into a later switch.
    bComputerEnterAd = false;
    // Both conditions are needed: start-up mode with another target keeps the short wait and
    // leaves the flag false.
    if (mode == kStartUpMode && target == kTargetMap) {
        bComputerEnterAd = true;
        wait_ = kStartUpWait;
    }
    // The callback only schedules update() and does not build the scene itself, which leaves the
    // switch to a frame update.
    runAction(eng::Sequence::create(eng::DelayTime::create(wait_),
                                    eng::CallFunc::create([this] { scheduleUpdate(); })));
    return true;
}

void LoadingLayer::showLayout() {
    const std::string file = getUiName(kLayoutName);
    // Without a layout the scene stays blank, but the wait and the switch still happen.
    layout_ = createLayoutNode(file);
    if (!layout_) {
        return;
    }
    addChild(layout_);
    if (eng::Timeline* timeline = createLayoutTimeline(file)) {
        layout_->runAction(timeline);
        // Start and end are the same frame and looping is off, so the animation holds one picture.
        timeline->gotoFrameAndPlay(kStillFrame, kStillFrame, false);
    }
    chooseBackground();
}

void LoadingLayer::chooseBackground() {
    // Unset counts as false and shows the first pair. Both pairs are set either way, whatever
    // visibility the layout gives them, and a node the layout lacks is skipped.
    bool second = getBoolSetting("show_load_bg_2", 0);
    for (int entry : kFirstBackground) {
        if (eng::Node* node = findLayoutChild(layout_, getUiName(entry))) {
            node->setVisible(!second);
        }
    }
    for (int entry : kSecondBackground) {
        if (eng::Node* node = findLayoutChild(layout_, getUiName(entry))) {
            node->setVisible(second);
        }
    }
}

eng::Scene* LoadingLayer::createTargetScene(TargetScenes target) {
    switch (target) {
        case kTargetMap:
            return MapLevelLayer::createScene();
        case kTargetLevel:
            return GameScene::createScene();
        case kTargetJackpot:
            return GameJackpotScene::createScene();
        case kTargetClothes:
            return ClothesScene::createScene();
    }
    return nullptr;
}

void LoadingLayer::update(float dt) {
    (void)dt;
    // One call is enough: left scheduled, update() could build a second target while the fade
    // runs.
    unscheduleUpdate();
    unscheduleAllCallbacks();
    eng::Scene* next = createTargetScene(target_);
    // A value outside the four targets makes no scene, and the loading picture then stays up.
    if (!next) {
        return;
    }
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kFade, next));
}
