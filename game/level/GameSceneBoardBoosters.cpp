// HUD requests that reach the board: one board call each.
#include <utility>

#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/BubbleLayer.h"
#include "game/common/Sound.h"
#include "game/level/LevelNodes.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"

// Carries booster and lantern requests between the HUD and the board, and plays two light effects
// at the cannon. Calls into the board check bubbleLayer first, so a request that comes while there
// is no board is dropped without a sign to the caller. Reports in the other direction go straight
// to propLayer, which must exist by then. The sight's effect also sets aimLightOn and
// shooterParticleOn, the two flags that later let the blink helpers hide and show the marks at the
// cannon.
void GameScene::onRedLanternButton() {
    if (bubbleLayer) bubbleLayer->onBtnRedLantern();
}
void GameScene::onGreenLanternButton() {
    if (bubbleLayer) bubbleLayer->onBtnGreenLantern();
}
void GameScene::onYellowLanternButton() {
    if (bubbleLayer) bubbleLayer->onBtnYellowLantern();
}
void GameScene::onBlueLanternButton() {
    if (bubbleLayer) bubbleLayer->onBtnBlueLantern();
}
void GameScene::onBombButton() {
    if (bubbleLayer) bubbleLayer->bombBubble();
}
void GameScene::onColorBubbleButton() {
    if (bubbleLayer) bubbleLayer->onBtnColorBubble();
}
void GameScene::onParrotButton() {
    if (bubbleLayer) bubbleLayer->onBtnParrot();
}
void GameScene::onSightBoosterButton() {
    if (bubbleLayer) bubbleLayer->onBtnSuperSight();
}
void GameScene::onBadBoonButton() {
    if (bubbleLayer) bubbleLayer->onBtnBadBoon();
}
void GameScene::onDeathButton() {
    if (bubbleLayer) bubbleLayer->onBtnDeath();
}
void GameScene::addShotsOnBoard(int kind) {
    if (bubbleLayer) {
        bubbleLayer->onBtnEnergyBubble(kind);
    }
}

void GameScene::showAddBubbleCount(int added) { propLayer->showAddBubbleCount(added); }
void GameScene::armDeleteFiveOnBoard() {
    if (bubbleLayer) bubbleLayer->onBtnDeleteFive();
}

void GameScene::boardBoosterFired(BoardBooster which) { propLayer->onBoardBoosterFired(which); }
void GameScene::clearBoosterInUse(BoardBooster which) { propLayer->clearBoosterInUse(which); }

void GameScene::onDarkPowersButton() {
    if (bubbleLayer) bubbleLayer->onBtnDarkPowers();
}
void GameScene::onDeleteFiveButton() { armDeleteFiveOnBoard(); }
void GameScene::onSparklingBlastButton() {
    if (bubbleLayer) bubbleLayer->onBtnSparklingBlast();
}
void GameScene::onFireballButton() {
    if (bubbleLayer) bubbleLayer->onFireballBubble();
}
// Tells the board that an aimed booster was armed or put down. A booster without a case here
// changes nothing on the board, so a new aimed one needs its own line.
void GameScene::setAimedBoosterState(BoardBooster which, bool on) {
    if (!bubbleLayer) return;
    switch (which) {
        case BoardBooster::DeleteFive: bubbleLayer->setDeleteFiveState(on); break;
        case BoardBooster::SparklingBlast: bubbleLayer->setSparklingBlastState(on); break;
        case BoardBooster::Fireball: bubbleLayer->setFireballState(on); break;
        // The colour bubble has no aimed state to set through this call; resetColourMode is its
        // separate way to the board.
        case BoardBooster::ColourBubble: break;
    }
}
void GameScene::cancelAimedBooster() {
    if (bubbleLayer) bubbleLayer->cancelToolMode();
}
void GameScene::resetColourMode() {
    if (bubbleLayer) bubbleLayer->resetColorState();
}
void GameScene::strikeLightning() {
    if (bubbleLayer) bubbleLayer->strikeRandomBubbles();
}

// The codes 106 to 109 stand for red, green, yellow and blue in that order: 107 answers with
// greenLanternLoaded. Another code, or no board, counts as not loaded.
bool GameScene::isLanternLoaded(BubbleType lantern) {
    if (!bubbleLayer) return false;
    switch (lantern) {
        case 106: return bubbleLayer->redLanternLoaded;
        case 107: return bubbleLayer->greenLanternLoaded;
        case 108: return bubbleLayer->yellowLanternLoaded;
        case 109: return bubbleLayer->blueLanternLoaded;
        default: return false;
    }
}
// Switching on is only a request and may be refused without notice, while switching off takes
// effect whenever there is a board.
void GameScene::setBoardTouchEnabled(bool enabled) {
    if (!bubbleLayer) return;
    if (enabled) {
        // The lantern's fire effect gives the touch back at a fixed time; a shot still running
        // then (or a lantern still on its way) gives it back at its own end instead, so no shot
        // can start inside another's end-of-shot sequence.
        if (bubbleLayer->isBetweenShots() && !propLayer->isLanternOnItsWay()) bubbleLayer->setEnable();
    } else {
        bubbleLayer->setDisable();
    }
}
void GameScene::showLanternToolEffect(BubbleType lantern) {
    if (bubbleLayer) bubbleLayer->showLanternToolEffect(lantern);
}
// Sales close for good once onCharacterHappy has set levelFinished, and for a while as long as
// addShotsPending is set on the board. Without a board only the first test counts.
bool GameScene::isShotSaleClosed() { return levelFinished || (bubbleLayer && bubbleLayer->addShotsPending); }
void GameScene::resetToolState() {
    if (bubbleLayer) bubbleLayer->resetToolState();
}

// The sight's light at the cannon: the aim arrow shows, a glow turns away, the particle stays.
void GameScene::showAimLight() {
    if (bubbleLayer) bubbleLayer->addBubbleLine();
    if (aimArrow) aimArrow->setVisible(true);
    // From here on blinkAimArrow may act on the arrow; before that its closing Show would reveal
    // an arrow that had not been switched on.
    aimLightOn = true;
    // Without the glow the method ends here, and shooterParticleOn keeps its value because only
    // the callback below sets it.
    if (!shooterGlow) return;
    // A second call restarts the effect: the running sequence is dropped together with its
    // callback, and the scale goes back from up to 0.4 to the starting 0.2.
    shooterGlow->stopAllActions();
    shooterGlow->setScale(0.2f);
    // The spawn lasts as long as its longest part: growth ends after 2 s, while the fade and the
    // two full turns take 3 s. With the 0.15 s pause the particle appears at about 3.15 s. The
    // zero-length FadeIn after Hide restores the opacity, or the next run would show an invisible
    // glow.
    shooterGlow->runAction(eng::Sequence::create({
        eng::Show::create(),
        eng::Spawn::create({eng::FadeOut::create(3), eng::ScaleTo::create(2, 0.4f), eng::RotateBy::create(3, 720)}),
        eng::Hide::create(),
        eng::FadeIn::create(0),
        eng::DelayTime::create(0.15f),
        eng::CallFunc::create([this] {
            shooterParticleOn = true;
            if (shooterParticle) shooterParticle->setVisible(true);
        }),
    }));
}

// Three bursts behind the cannon's box and one over it.
void GameScene::showSuperEffect() {
    // The sound comes before the box check, so it plays even when there is no box to carry the
    // bursts.
    playOggEffect("dh_hoo_magical");
    if (!gameBox) return;
    eng::Vec2 centre(gameBox->getContentSize().width / 2, gameBox->getContentSize().height / 2);
    // Gives null when no particle could be made, and each caller then skips that burst. A finished
    // burst removes itself from its parent, so no pointer to it is kept.
    auto burst = [](const char* file, float scale) {
        eng::ParticleSystem* particle = LevelNodes::particle(file);
        if (particle) {
            particle->setScale(scale);
            particle->setAutoRemoveOnFinish(true);
        }
        return particle;
    };
    if (eng::ParticleSystem* p = burst("alone/eh_dat_may.plist", 1.8f)) {
        p->setPosition(centre);
        gameBox->addChild(p, -1);
    }
    if (eng::ParticleSystem* p = burst("alone/eh_fin_url.plist", 0.8f)) {
        // This burst is a child of the scene, not of the box, so it takes the box's position
        // instead of the centre measured inside the box.
        p->setPosition(gameBox->getPosition());
        addChild(p, 1);
    }
    for (auto [file, scale] : {std::pair{"alone/eh_bar_engine.plist", 4.0f}, std::pair{"alone/eh_tea_eai.plist", 1.6f}}) {
        if (eng::ParticleSystem* p = burst(file, scale)) {
            p->setPosition(centre);
            gameBox->addChild(p, -1);
        }
    }
}
