// The end of a lost level on the HUD: the game-over box, the planet gift offer and the
// lose-a-life step with its offer triggers. Each step runs on a node of the HUD, so a level
// without its banner still reaches the level-lost screen.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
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
#include "game/level/LossOffers.h"
#include "game/level/PropLayer.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr float kBoxShown = 2.3f;
constexpr float kBoxLeaving = 0.9166667f;
constexpr int kPlanetGiftOpensEvery = 5;  // losses between two offers

namespace entry {
constexpr int closeButton = 61;
constexpr int planetGift = 1234;
constexpr int planetPanel = 1840;
constexpr int planetArt = 1841;  // two: 1841 and 1842
constexpr int planetBuyButton = 1843;
constexpr int planetMarker = 1844;
constexpr int planetText = 1845;
}  // namespace entry

// Gives null when the HUD's parent is not a GameScene, so callers test the result before using it.
GameScene* sceneOf(PropLayer& hud) { return dynamic_cast<GameScene*>(hud.getParent()); }

// The node that carries the chain's waits: the banner's panel, or the HUD itself.
eng::Node* carrierOf(PropLayer& hud) {
    return hud.statusPanel ? static_cast<eng::Node*>(hud.statusPanel) : static_cast<eng::Node*>(&hud);
}

void after(eng::Node* carrier, float seconds, std::function<void()> step) {
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(step))));
}

void showLoseLayerOf(PropLayer& hud) {
    if (GameScene* scene = sceneOf(hud)) {
        scene->showLoseLayer();
    }
}

// Hung on the same carrier as the waits; the pointer kept on the HUD lets showGameOverBox take the
// skeleton off again.
void addGameOverSkeleton(PropLayer& hud) {
    eng::SkeletonAnimation* skeleton = LevelNodes::skeleton("thi_hardly/you_lose.skel", "thi_hardly/you_lose.atlas");
    LevelNodes::setAnimation(skeleton, "animation", true);
    skeleton->setPosition(eng::Vec2(365, 150));
    skeleton->setScale(0.9f * 0.8f);
    carrierOf(hud)->addChild(skeleton, 1);
    hud.gameOverSkeleton = skeleton;
}

// Shows the breaking heart, then the lose layer. The heart is a button only in form: one picture
// serves its three states and no touch handler is attached.
void breakHeart(PropLayer& hud) {
    const std::string picture = "model/there/mini_player.png";
    eng::Button* heart = eng::Button::create(picture, picture, picture, eng::Widget::TextureResType::LOCAL);
    // Without the picture there is no node to run the wait on, so the lose layer comes up at once
    // and the chain still ends.
    if (!heart) {
        showLoseLayerOf(hud);
        return;
    }
    heart->setScale(1.5f);
    heart->setPosition(eng::Vec2(360, 640));
    hud.addChild(heart, 100);
    hud.loseLifeHeart = heart;
    eng::SkeletonAnimation* burst = LevelNodes::skeleton("thi_hardly/thi_derived/heart_explosion.skel",
                                                         "thi_hardly/thi_derived/heart_explosion.atlas");
    burst->setPosition(eng::Vec2(260, 450));
    burst->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    LevelNodes::setAnimation(burst, "animation", false);
    heart->addChild(burst, 1000);
    PropLayer* self = &hud;
    // The sound plays at 1 second, the lose layer comes at 1.8 seconds and the heart hides right
    // after it.
    heart->runAction(eng::Sequence::create(
        eng::DelayTime::create(1), eng::CallFunc::create([] { playEffect("dh_gho_singer", 1); }),
        eng::DelayTime::create(0.8f), eng::CallFunc::create([self] { showLoseLayerOf(*self); }), eng::Hide::create()));
}

// Clears the three pointers together, since the timeline and the buy button came with the removed
// layout. A null planetGift also lets showPlanetGift open the offer again.
void removePlanetGift(PropLayer& hud) {
    if (hud.planetGift) {
        hud.planetGift->removeAllChildren();
        hud.planetGift->removeFromParent();
    }
    hud.planetGift = nullptr;
    hud.planetGiftTimeline = nullptr;
    hud.planetGiftBuyButton = nullptr;
}

}  // namespace

void PropLayer::showGameOverBox() {
    setLocalizedText(statusTitle, 231, 1, 0);
    // Frames 0 to 47 bring the box in; afterGameOverBox plays 47 to 97 to take it out.
    if (statusTimeline) {
        statusTimeline->gotoFrameAndPlay(0, 47, false);
    }
    if (statusPanel) {
        statusPanel->setContentSize(eng::Size(720, 312));
    }
    LevelNodes::show(readyGoGroup, false);
    LevelNodes::show(readyGoCatGroup, false);
    LevelNodes::show(statusExtra, false);
    if (statusExtra) {
        statusExtra->setLocalZOrder(3);
    }
    LevelNodes::show(statusTitleGroup, true);
    if (statusTouchPanel) {
        statusTouchPanel->setEnabled(true);
    }
    // A loss ends the winning streak.
    setIntSetting("ConsecutiveVictories", 0);
    addGameOverSkeleton(*this);
    eng::Node* carrier = carrierOf(*this);
    // afterGameOverBox runs at 2.3 seconds and the skeleton is removed at about 3.13. The step
    // that afterGameOverBox schedules comes at about 3.22, so the skeleton is gone just before the
    // lose-a-life step or the gift appears.
    carrier->runAction(eng::Sequence::create(
        eng::DelayTime::create(kBoxShown), eng::CallFunc::create([this] { afterGameOverBox(); }),
        eng::DelayTime::create(0.8333333f), eng::CallFunc::create([this] {
            if (gameOverSkeleton) {
                gameOverSkeleton->removeFromParent();
                gameOverSkeleton = nullptr;
            }
        })));
}

void PropLayer::afterGameOverBox() {
    if (statusTimeline) {
        statusTimeline->gotoFrameAndPlay(47, 97, false);
    }
    const int losses = getIntSetting("loseTimes", 0);
    // With the counter at 0 to 4 the loss goes straight to the lost life and the counter rises.
    // After five such losses it stands at 5, so the sixth opens the gift and sets it back to 0.
    if (losses < kPlanetGiftOpensEvery) {
        after(carrierOf(*this), kBoxLeaving, [this] { showLoseLife(); });
        setIntSetting("loseTimes", losses + 1);
    } else {
        after(carrierOf(*this), kBoxLeaving, [this] { showPlanetGift(); });
        setIntSetting("loseTimes", 0);
    }
}

void PropLayer::showPlanetGift() {
    // An offer already open keeps its widgets and timeline; a second call must not replace the
    // pointers.
    if (planetGift) {
        return;
    }
    loadDialogSheets();
    planetGift = createLayoutNode(getUiName(entry::planetGift));
    if (!planetGift) {
        showLoseLife();  // no offer to wait for: the chain goes on
        return;
    }
    addChild(planetGift, 5);
    layout_popup::nameAsPopup(planetGift, "PropLayer/planetGift");
    planetGiftTimeline = createLayoutTimeline(getUiName(entry::planetGift));
    if (planetGiftTimeline) {
        planetGift->runAction(planetGiftTimeline);
        planetGiftTimeline->gotoFrameAndPause(0);
    }
    eng::Node* panel = LevelNodes::child(planetGift, entry::planetPanel);
    // The two pictures exclude each other: 1841 shows while newBubble is false, 1842 while it is
    // true.
    LevelNodes::show(LevelNodes::child(panel, entry::planetArt), !newBubble);
    LevelNodes::show(LevelNodes::child(panel, entry::planetArt + 1), newBubble);
    planetGiftBuyButton = LevelNodes::child<eng::Widget>(panel, entry::planetBuyButton);
    onWidgetTouch(planetGiftBuyButton, this, &PropLayer::onBtnPlanetGiftBuyTouch);
    eng::Node* marker = LevelNodes::child(panel, entry::planetMarker);
    eng::SkeletonAnimation* bird =
        LevelNodes::skeleton("thi_hardly/game_bird_bubble.skel", "thi_hardly/game_bird_bubble.atlas");
    LevelNodes::setAnimation(bird, "Wink", true);
    // Without a marker the bird sits at (0, 10) in the panel.
    bird->setPosition((marker ? marker->getPosition() : eng::Vec2()) + eng::Vec2(0, 10));
    bird->setScale(0.6f);
    if (panel) {
        panel->addChild(bird, 1000);
    }
    onWidgetTouch(LevelNodes::child<eng::Widget>(panel, entry::closeButton), this, &PropLayer::onBtnPlanetGiftCloseTouch);
    setLocalizedText(LevelNodes::child<eng::Text>(panel, entry::planetText), 287, 0, 0);
    if (planetGiftTimeline) {
        // The opening ends at frame 40, which is also the first frame at which the close button
        // reacts.
        planetGiftTimeline->gotoFrameAndPlay(0, 40, false);
        playTimelineSegment(planetGiftBuyButton, planetGiftTimeline, 40, 100, 0);
    }
    if (GameScene* scene = sceneOf(*this)) {
        scene->showSmallAdNode();
    }
}

// Hands the purchase to the host and leaves the offer open; the loss chain goes on only when the
// offer is closed.
void PropLayer::onBtnPlanetGiftBuyTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    sendJavaMessage(65);
}

void PropLayer::onBtnPlanetGiftCloseTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !planetGift || !planetGiftTimeline) {
        return;
    }
    const int frame = planetGiftTimeline->getCurrentFrame();
    // Closing plays frames 182 to 204, so a second press lands above 181 and is dropped. That
    // keeps showLoseLife from being scheduled twice.
    if (frame < 40 || frame > 181) {
        return;  // still opening, or already closing
    }
    playEffect(kClick);
    stopNodeActions(planetGiftBuyButton);
    planetGiftTimeline->gotoFrameAndPlay(182, 204, false);
    if (GameScene* scene = sceneOf(*this)) {
        scene->hideSmallAdNode();
    }
    // The wait runs on the HUD and not on the gift, because its step removes the gift.
    after(this, 1.0f / 3, [this] {
        removePlanetGift(*this);
        showLoseLife();
    });
}

bool PropLayer::isGiftOfferShown() const { return planetGift != nullptr; }

void PropLayer::showLoseLife() {
    playEffect("dh_rev_rowset", 1);
    // Read once, so that the heart and the offer decision work from the same answer.
    const bool unlimited = hasUnlimitedLives();
    if (unlimited) {
        showLoseLayerOf(*this);
    } else {
        breakHeart(*this);
    }
    lossFlowStarted = true;
    // Decided right away, not after the animation: with limited lives the lose layer is still
    // about 1.8 seconds off at this point.
    LossOffers::decide(levelIndex, unlimited);
}
