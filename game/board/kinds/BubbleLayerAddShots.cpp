// The add-shots booster: shots bought, watched for or granted arrive on the board after a short
// show; the first paid play-on tier also loads a colour bubble. The smoke of a death bubble that
// lost the level ends here, since buying shots is how the player goes on after it. The sight
// booster, which a gift may bring as well, lives here too.
#include <cstdio>

#include "engine/core/EventListener.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardPictures.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/common/ParticleFactory.h"
#include "game/common/SpriteFactory.h"

namespace {

constexpr float kShortWait = 0.5f;  // the pre-level extra bubbles, whose own show has played
constexpr float kLongWait = 2;
constexpr float kTouchBackAfter = 0.7f;
constexpr int kEffectOrder = 10;
constexpr int kParticleOrder = 9;
const eng::Vec2 kScreenCentre(360, 640);

// Kinds -4, -3 and -2 are in the range. Kind -1 is not: it gives as many shots as -2 but takes the
// long wait and plays the effect.
bool isPreLevelKind(int kind) { return kind >= -4 && kind <= -2; }

eng::Sprite* hiddenFrameSprite(eng::Node* parent, const std::string& frame, const eng::Vec2& at, float scale) {
    eng::Sprite* sprite = eng::Sprite::create();
    // If the frame isn't found the sprite stays without a picture but is still added and returned,
    // so callers can run actions on it without a null test.
    if (eng::SpriteFrame* picture = findSpriteFrame(frame)) {
        sprite->setSpriteFrame(picture);
    }
    sprite->setPosition(at);
    sprite->setScale(scale);
    sprite->setVisible(false);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

int BubbleLayer::addedShotsOf(int kind, int versions) {
    switch (kind) {
        case -4: return 5;
        case -3: return 2;
        case -2:
        case -1: return 3;
        // Kinds outside -4 to -1 depend on versions: kind 1 gives 10 shots with versions 3 and 5
        // with versions 4.
        default: return versions < 4 ? 10 : 5;
    }
}

void BubbleLayer::onBtnEnergyBubble(int kind) {
    if (deathBubbleHit) {
        deathBubbleHit = false;
        stopSmokeParticles();
    }
    addShotsRunning = true;
    setDisable();
    // The sequence runs on a node of its own, so that stopAllActions below ends an earlier run of
    // it without touching the layer's other actions. The node is made once and reused.
    if (!endOfShotNode) {
        endOfShotNode = eng::Node::create();
        addChild(endOfShotNode);
    }
    endOfShotNode->stopAllActions();
    // Pre-level kinds get their shots after 0.5 s and finish at 1.2 s, the others after 2 s and at
    // 2.7 s. addShotsRunning stays true until finishAddShots, so the two steps belong together.
    endOfShotNode->runAction(eng::Sequence::create({
        eng::DelayTime::create(isPreLevelKind(kind) ? kShortWait : kLongWait),
        eng::CallFunc::create([this, kind] { addShotsStep(kind); }),
        eng::DelayTime::create(kTouchBackAfter),
        eng::CallFunc::create([this] { finishAddShots(); }),
    }));
    if (!isPreLevelKind(kind)) {
        showAddBubblesEffect();
    }
}

void BubbleLayer::addShotsStep(int kind) {
    const int added = addedShotsOf(kind, versions);
    // Loaded before the shots are counted and before updateLine below, so the colour bubble is
    // already in the cannon when the aim line is drawn.
    if (kind == 1) {
        loadColourBubble();
    }
    remainingBubbleCount += added;
    // Shots bought after the board gave up put the level back into play.
    if (levelResult == LevelResult::Lost && remainingBubbleCount >= 1) {
        levelResult = LevelResult::Playing;
    }
    if (kind == 1) {
        updateLine(2, true);
    }
    if (kind >= 1 && superSightOn) {
        clearBoardMask();
    }
    if (readyBubble) readyBubble->setVisible(true);
    for (Bubble* waiting : waitBubbles) {
        if (waiting) waiting->setVisible(true);
    }
    // Has to follow the loop, which shows all waiting bubbles; the second one stays visible only
    // while superSwapOn is set.
    if (waitBubbles[1] && !superSwapOn) waitBubbles[1]->setVisible(false);
    if (BoardSceneHost* host = sceneHost()) host->showAddBubbleCount(added);
}

void BubbleLayer::finishAddShots() {
    addShotsRunning = false;
    // Reported here and not in addShotsStep, so the listener hears of the new count 0.7 s after it
    // changed.
    if (listener) listener->onRemainingBubblesChanged(remainingBubbleCount, levelWon);
    if (tips4Toggle) {
        if (BoardSceneHost* host = sceneHost()) host->advanceTips4Guide();
    }
    // Last step, so that the listener and the guide have been told before the player can touch the
    // board again.
    if (touchListener) touchListener->setEnabled(true);
}

void BubbleLayer::loadColourBubble() {
    if (!readyBubble) return;
    colourModeOn = true;
    // Read before setType overwrites it: this is the one record here of what the cannon held.
    savedReadyType = readyBubble->getType();
    readyBubble->setType(BubbleKinds::kColourBubble);
    if (eng::SpriteFrame* picture = findSpriteFrame(colourBubbleFrame)) readyBubble->setSpriteFrame(picture);
    showColorBubbleEffect();
}

// The whole show hangs on one node, which scales in from almost nothing and takes its children
// with it when it removes itself.
void BubbleLayer::showAddBubblesEffect() {
    eng::Node* show = eng::Node::create();
    show->setPosition(kScreenCentre);
    show->setVisible(false);
    addChild(show, kEffectOrder);

    eng::Sprite* glow = eng::Sprite::create();
    glow->setTexture("fis_everywhere.png");
    glow->setVisible(false);
    glow->setPosition(0, -20);
    glow->setScale(0.8f);
    show->addChild(glow);
    // The burst starts at 0.5 s (0.2 wait and 0.3 fade-in), and the glow ends at 2 s, just when
    // the long wait runs out and the shots are added.
    glow->runAction(eng::Sequence::create({eng::DelayTime::create(0.2f), eng::Show::create(), eng::FadeIn::create(0.3f),
                                           eng::CallFunc::create([this] { showAddShotsParticle(); }),
                                           eng::RotateBy::create(1.3f, 150), eng::FadeOut::create(0.2f),
                                           eng::Hide::create()}));

    const eng::Vec2 starts[4] = {{23, -33}, {-23, -33}, {0, 3}, {0, -20}};
    for (int i = 1; i <= 4; ++i) {
        char frame[32];
        std::snprintf(frame, sizeof frame, newBubbleArt ? bubbleNewFrameFormat : bubbleFrameFormat, i);
        const eng::Vec2 at = starts[i - 1];
        // The four bubbles leave one after another, at 1, 1.2, 1.4 and 1.6 s.
        const float wait = 1 + 0.2f * static_cast<float>(i - 1);
        eng::Sprite* still = hiddenFrameSprite(show, frame, at, 1.8f);
        still->runAction(eng::Sequence::create(
            {eng::Show::create(), eng::DelayTime::create(wait), eng::FadeOut::create(0.3f), eng::Hide::create()}));
        // A second sprite with the same picture and place takes over when the wait ends: it drops
        // and shrinks within 0.2 s while the still one fades out where it stood.
        eng::Sprite* flying = hiddenFrameSprite(show, frame, at, 1.8f);
        flying->runAction(eng::Sequence::create({
            eng::DelayTime::create(wait),
            eng::Show::create(),
            eng::Spawn::create({eng::Sequence::create({eng::MoveTo::create(0.05f, eng::Vec2(0, -20)),
                                                       eng::MoveTo::create(0.15f, eng::Vec2(3, -308))}),
                                eng::ScaleTo::create(0.2f, 1), eng::FadeOut::create(0.5f)}),
            eng::Hide::create(),
        }));
    }

    show->setScale(0.01f);
    // Removal comes at 5.6 s, well after the last flying bubble is hidden at 2.1 s. Shortening the
    // delay below that would cut the children's actions off.
    show->runAction(eng::Sequence::create({eng::DelayTime::create(0.1f), eng::Show::create(),
                                           eng::ScaleTo::create(0.3f, 1.1f), eng::ScaleTo::create(0.2f, 1),
                                           eng::DelayTime::create(5), eng::RemoveSelf::create()}));
}

void BubbleLayer::showAddShotsParticle() {
    if (eng::ParticleSystem* burst =
            addParticle(this, "alone/eh_war_median.plist", kScreenCentre, eng::Vec2(0.5f, 0.5f), 1.3f)) {
        burst->setLocalZOrder(kParticleOrder);
    }
}

// The long aim line for the rest of the level.
void BubbleLayer::onBtnSuperSight() { superSightOn = true; }

void BubbleLayer::scheduleSightTick() {
    if (!superSightOn) return;
    // Runs one tick per call and doesn't repeat by itself. superSightOn is read when the tick is
    // scheduled, not when it fires.
    runAction(eng::Sequence::create({eng::DelayTime::create(stateToggleWait), eng::CallFunc::create([this] { sightTick(); })}));
}
