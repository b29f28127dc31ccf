// The boosters' effects on the HUD: the pre-level extra bubbles and lightning flying to the
// cannon, the tool particles, the booster sound. The booster bar's entrance when play starts
// and tool bubbles flying from the board to the bar are filled by the booster-effects work.
#include "engine/core/actions/Actions.h"
#include "engine/core/actions/EaseCurveAction.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/board/BubbleLayer.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"

namespace {

constexpr int kEffectOrder = 100;
const eng::Vec2 kCentre(360, 640);
const eng::Vec2 kCannon(363, 332);

// The glow that turns behind a pre-level booster's panel while it grows and flies.
eng::Sprite* addGlow(eng::Node* hud) {
    eng::Sprite* glow = LevelNodes::spriteFromFile("fis_everywhere.png");
    glow->setPosition(kCentre);
    glow->setVisible(false);
    glow->setScale(0.2f);
    hud->addChild(glow, kEffectOrder);
    glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(5, 360)));
    glow->runAction(eng::Sequence::create({eng::Show::create(), eng::ScaleTo::create(0.5f, 1), eng::DelayTime::create(1),
                                           eng::Spawn::create(eng::ScaleTo::create(0.6f, 0.2f), eng::FadeOut::create(0.6f)),
                                           eng::Hide::create()}));
    return glow;
}

// The panel of a pre-level booster's effect with its icon, small in the middle of the screen.
eng::Sprite* addEffectPanel(eng::Node* hud, const char* iconFrame) {
    eng::Sprite* panel = LevelNodes::spriteFromFrame("praise/assign/oran_cts.png");
    hud->addChild(panel, kEffectOrder);
    eng::Sprite* icon = LevelNodes::spriteFromFrame(iconFrame);
    icon->setPosition(40, 40);
    panel->addChild(icon);
    panel->setScale(0.5f);
    panel->setPosition(kCentre);
    return panel;
}

// It grows, waits, and flies to the cannon; the two particles come on the way.
eng::FiniteTimeAction* flyToCannon(PropLayer* hud, int particleA, int particleB) {
    return eng::Sequence::create({
        eng::ScaleTo::create(0.5f, 2),
        eng::DelayTime::create(1),
        eng::Spawn::create({eng::ScaleTo::create(0.5f, 1), eng::EaseQuarticIn::create(eng::MoveTo::create(0.5f, kCannon)),
                            eng::Sequence::create(eng::DelayTime::create(0.25f), eng::CallFunc::create([=] {
                                                      hud->showToolParticle(particleA);
                                                      hud->showToolParticle(particleB);
                                                  }))}),
    });
}

const char* extraBubblesIcon(bool two, bool three) {
    if (two && three) return "praise/assign/add_bubble5.png";
    if (two) return "praise/assign/add_bubble.png";
    return "praise/assign/airp_ninth.png";
}

// Both size keys: five shots; the video's two alone: two; the booster alone: three.
int extraBubblesKind(bool two, bool three) {
    if (two && three) return -4;
    if (two) return -3;
    return -2;
}

}  // namespace

void PropLayer::ShowToolAni() {}

void PropLayer::flyToolToLanternBar(BubbleType kind, const eng::Vec2& from, float delay) {
    (void)kind;
    (void)from;
    (void)delay;
}

void PropLayer::playToolUseSound() {
    if (!topPanel) {
        playEffect("dh_tho_discover", 1);
        return;
    }
    topPanel->stopAllActions();
    topPanel->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f),
                                              eng::CallFunc::create([] { playEffect("dh_tho_discover", 1); })));
}

void PropLayer::showToolParticle(int kind) {
    const char* plist = nullptr;
    float scale = 1;
    int z = 0;
    switch (kind) {
        case 1:
        case 4: plist = "alone/eh_for_litter.plist"; break;
        case 2:
        case 5: plist = "alone/eh_sec_department.plist"; z = 2; break;
        case 3:
        case 6: plist = "alone/eh_par_gac.plist"; scale = 1.5f; z = 2; break;
        default: return;
    }
    if (eng::ParticleSystem* particle = addParticle(this, plist, kCannon, eng::Vec2(0.5f, 0.5f), scale)) {
        particle->setLocalZOrder(z);
    }
}

void PropLayer::useToolAddBubbleEffect() {
    playEffect("dh_sat_grade", 1);
    effectRunning = true;
    eng::Sprite* glow = addGlow(this);
    const bool two = getBoolSetting("bAdd2Bubble", 0);
    const bool three = getBoolSetting("bAdd3Bubble", 0);
    eng::Sprite* panel = addEffectPanel(this, extraBubblesIcon(two, three));
    PropLayer* self = this;
    const int kind = extraBubblesKind(two, three);
    eng::RefPtr<eng::Sprite> keepGlow(glow);
    auto end = [self, kind, keepGlow] {
        if (!self->lightningPending) {
            self->effectRunning = false;
            if (auto* scene = dynamic_cast<GameScene*>(self->getParent()); scene && scene->screenMask) {
                scene->screenMask->setVisible(false);
            }
        }
        self->lightningPending = false;
        if (self->listener) {
            self->listener->onAddBubblesBought(kind);
        }
        self->showToolParticle(1);
        keepGlow->removeFromParent();
    };
    panel->runAction(eng::Sequence::create({
        flyToCannon(this, 2, 3),
        eng::CallFunc::create(end),
        eng::RemoveSelf::create(),
    }));
}

void PropLayer::useToolLightningEffect() {
    playEffect("dh_sat_grade", 1);
    effectRunning = true;
    eng::RefPtr<eng::Sprite> glow(addGlow(this));
    eng::Sprite* panel = addEffectPanel(this, "praise/assign/oran_paddle.png");
    PropLayer* self = this;
    panel->runAction(eng::Sequence::create({
        flyToCannon(this, 5, 6),
        eng::CallFunc::create([self, glow] {
            self->showToolParticle(4);
            glow->removeFromParent();
            if (auto* scene = dynamic_cast<GameScene*>(self->getParent()); scene && scene->bubbleLayer) {
                scene->bubbleLayer->strikeRandomBubbles();
            }
        }),
        eng::Hide::create(),
        eng::FadeOut::create(0.3f),
        eng::DelayTime::create(1.7f),
        eng::CallFunc::create([self] {
            self->effectRunning = false;
            if (auto* scene = dynamic_cast<GameScene*>(self->getParent()); scene && scene->screenMask) {
                scene->screenMask->setVisible(false);
            }
        }),
        eng::RemoveSelf::create(),
    }));
}
