// The boosters' effects on the HUD: the pre-level extra bubbles and lightning flying to the
// cannon, the tool particles, the booster sound, the bar's entrance when play starts and tool
// bubbles flying from the board to a lantern.
#include "engine/core/actions/Actions.h"
#include "engine/core/actions/EaseCurveAction.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/board/BubbleLayer.h"
#include "game/common/HostMessages.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/SpriteFactory.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"
#include "game/promo/SmallAdNode.h"

namespace {

constexpr int kEffectOrder = 100;
const eng::Vec2 kCentre(360, 640);
// The flights end here and showToolParticle puts its particles here, so a panel lands where they
// appear. Both points are positions on the HUD.
const eng::Vec2 kCannon(363, 332);

// The glow that turns behind a pre-level booster's panel while it grows and flies.
eng::Sprite* addGlow(eng::Node* hud) {
    // The scaling and fading take 0.5 + 1 + 0.6 = 2.1 seconds, but the turning repeats for ever
    // and nothing here removes the sprite. The caller has to keep the returned pointer and take
    // the glow off the HUD when its effect ends.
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
    // The flight lasts 0.5 + 1 + 0.5 = 2 seconds, and callers put what must happen on landing
    // right after it in their own sequence. The panel starts at scale 0.5, swells to 2 and lands
    // at 1. The particles appear at the cannon 1.75 seconds in, before the panel gets there.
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

// The tests must match those in extraBubblesKind, so that the picture agrees with the number of
// shots given. With neither flag set the result is the one for the booster alone.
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


constexpr float kEntranceDrop = 150;
constexpr float kLanternSlide = 150;
constexpr int kToolFlightZ = 20;

// The point is in the node's own coordinates. The result is null when the particle can't be
// loaded; with a null node the particle comes back unplaced and unattached.
eng::ParticleSystem* decoration(eng::Node* node, const char* file, const eng::Vec2& at, float scale) {
    eng::ParticleSystem* particle = LevelNodes::particle(file);
    if (particle && node) {
        particle->setPosition(at);
        particle->setScale(scale);
        particle->setAutoRemoveOnFinish(true);
        node->addChild(particle, 1);
    }
    return particle;
}

// Where a tool bubble of this kind flies: its lantern's button, or nowhere.
eng::Vec2 toolTarget(BubbleType kind) {
    // Types 2 and 70 go to the same place, but only type 2 fills the lantern there, because
    // onToolReachedLanternBar has no lantern for 70.
    switch (kind) {
        case 1: return {661, 462};
        case 2: return {64, 280};
        case 3: return {661, 280};
        case 4: return {64, 462};
        case 70: return {64, 280};
        default: return {0, 0};
    }
}

}  // namespace

// Sends in the setting button, the boosters marked in toolShown, the lanterns and the small ad.
// updateToolState must have run first, since it fills toolShown and smallAdInBar and gives each
// placed button the home its entrance ends at. The second argument of runToolEntranceAni picks a
// particle for the button; 0 adds none.
void PropLayer::ShowToolAni() {
    runToolEntranceAni(settingButton, 0);
    if (toolShown[kColourBubble]) {
        decoration(boosters[kColourBubble].button, "alone/eh_mec_retrieve.plist", eng::Vec2(45, 45.5f), 1);
        runToolEntranceAni(boosters[kColourBubble].button, 0);
    }
    if (sparklingBlastOpen && toolShown[kSparklingBlast]) {
        runToolEntranceAni(boosters[kSparklingBlast].button, 3);
    }
    for (int booster : {kSuperSwap, kParrot, kBadBoon, kDeath, kDarkPowers}) {
        if (toolShown[static_cast<size_t>(booster)]) {
            runToolEntranceAni(boosters[static_cast<size_t>(booster)].button, 0);
        }
    }
    if (toolShown[kDeleteFive]) runToolEntranceAni(boosters[kDeleteFive].button, 1);
    if (toolShown[kFireball]) runToolEntranceAni(boosters[kFireball].button, 4);
    for (int lantern = 0; lantern < kLanterns; ++lantern) {
        Lantern& l = lanterns[static_cast<size_t>(lantern)];
        if (!l.button || (bombFill[static_cast<size_t>(lantern)] == 0 && !allLanternsActive)) {
            continue;
        }
        // The resting place is noted only the first time. If a button that rests at x 600 is at
        // 700 in mid-slide when this runs again, it still heads for 600.
        auto home = entranceHomes.try_emplace(l.button, l.button->getPosition()).first->second;
        // Red and green slide in from the left and the other two from the right, the same sides
        // toolTarget gives them.
        float side = lantern == kRed || lantern == kGreen ? -kLanternSlide : kLanternSlide;
        l.button->setVisible(true);
        l.button->setPosition(home.x + side, home.y);
        l.button->stopAllActions();
        l.button->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(1, home)));
    }
    if (smallAdInBar && canShowAds(7) && smallAd) {
        // The height is set before the entrance, so that the first call records -13 as the ad's
        // resting height.
        smallAd->setPositionY(-13);
        runToolEntranceAni(smallAd, 0);
    }
}

// From 150 below back to where the node rests, even when an entrance is still under way.
void PropLayer::runToolEntranceAni(eng::Node* node, int kind) {
    if (!node) {
        return;
    }
    if (kind == 1) {
        decoration(node, "alone/eh_alt_imagine.plist", eng::Vec2(46, 46.5f), 1);
    } else if (kind == 3) {
        decoration(node, "alone/eh_ouc_honolulu.plist", eng::Vec2(45, 45.5f), 1);
    } else if (kind == 4) {
        decoration(node, "alone/eh_alt_imagine.plist", eng::Vec2(46, 46.5f), 1.3f);
    }
    // Buttons in the bar already have a home from placeShownButtons; other nodes get theirs from
    // where they stand at the first call. A button resting at y -9.18 starts at -159.18 and
    // bounces back up. Taking the current position each time would shift the resting place
    // whenever an entrance was interrupted.
    eng::Vec2 home = entranceHomes.try_emplace(node, node->getPosition()).first->second;
    node->setPosition(home.x, home.y - kEntranceDrop);
    node->stopAllActions();
    node->runAction(eng::Sequence::create(eng::Show::create(),
                                          eng::EaseBounceOut::create(eng::MoveTo::create(1, home))));
}

void PropLayer::flyToolToLanternBar(BubbleType kind, const eng::Vec2& from, float delay) {
    (void)delay;
    eng::ParticleSystem* particle = LevelNodes::particle("eh_pal_dbms.plist");
    // Without the particle there is no flight to wait for, so the arrival is handled at once and
    // the lantern still fills.
    if (!particle) {
        onToolReachedLanternBar(kind);
        return;
    }
    eng::Vec2 to = toolTarget(kind);
    // The flight covers 1000 units a second. The emission time is a multiple of the flight time
    // that shrinks as the way gets longer: 8 times below 0.3 seconds, 4 times below 0.8, about 2.7
    // times from there. For 500 units the flight takes 0.5 seconds and the particle emits for 0.5
    // * 1.6 / 0.4 = 2 seconds.
    float t = from.distance(to) * 0.001f;
    float emission = t < 0.3f ? t * 1.6f / 0.2f : t < 0.8f ? t * 1.6f / 0.4f : t * 1.6f / 0.6f;
    particle->setPosition(from);
    particle->setDuration(emission);
    particle->setAutoRemoveOnFinish(true);
    addChild(particle, kToolFlightZ);
    particle->runAction(eng::Sequence::create(eng::DelayTime::create(0.4f), eng::MoveTo::create(t, to),
                                              eng::CallFunc::create([this, kind] { onToolReachedLanternBar(kind); }),
                                              eng::Hide::create()));
}

// A tool bubble of a lantern colour fills that lantern; type 70 only sparkles.
void PropLayer::onToolReachedLanternBar(BubbleType kind) {
    // A type without a lantern gives -1, which skips the filling but still gets the sparkle.
    int lantern = kind == 1 ? kBlue : kind == 2 ? kRed : kind == 3 ? kYellow : kind == 4 ? kGreen : -1;
    if (lantern >= 0) {
        lanterns[static_cast<size_t>(lantern)].lanternTarget = 101;
        lanterns[static_cast<size_t>(lantern)].lanternRising = true;
    }
    if (eng::ParticleSystem* sparkle = LevelNodes::particle("eh_sti_check.plist")) {
        sparkle->setPosition(toolTarget(kind));
        sparkle->setAutoRemoveOnFinish(true);
        addChild(sparkle, kToolFlightZ);
    }
}

void PropLayer::playToolUseSound() {
    if (!topPanel) {
        playEffect("dh_tho_discover", 1);
        return;
    }
    // Stopping the panel's actions drops a sound still waiting, so two uses within 0.1 seconds are
    // heard once. It also ends any other action running on topPanel.
    topPanel->stopAllActions();
    topPanel->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f),
                                              eng::CallFunc::create([] { playEffect("dh_tho_discover", 1); })));
}

void PropLayer::showToolParticle(int kind) {
    const char* plist = nullptr;
    float scale = 1;
    int z = 0;
    // Kinds 1 to 3 belong to the extra bubbles and 4 to 6 to the lightning, which reuses the same
    // three files. Kinds 2, 3, 5 and 6 come during the flight, 1 and 4 on landing.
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
    // Both flags are read once, at the start, so the icon and the kind reported on landing agree
    // even if the settings change during the flight.
    const bool two = getBoolSetting("bAdd2Bubble", 0);
    const bool three = getBoolSetting("bAdd3Bubble", 0);
    eng::Sprite* panel = addEffectPanel(this, extraBubblesIcon(two, three));
    PropLayer* self = this;
    const int kind = extraBubblesKind(two, three);
    eng::RefPtr<eng::Sprite> keepGlow(glow);
    auto end = [self, kind, keepGlow] {
        // applyLightningRequest sets lightningPending when the lightning follows another effect.
        // This effect then leaves effectRunning and the mask as they are, and the lightning effect
        // clears both at its own end.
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

// Runs for 4 seconds: the strike comes when the panel lands at 2, and another 0.3 + 1.7 pass
// before effectRunning falls and the mask goes. The panel is hidden by then but stays on the HUD,
// because its sequence carries that wait; removing it earlier would end the sequence before the
// flag is cleared.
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
            if (self->listener) self->listener->strikeLightning();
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

// --- the sight's effect ----------------------------------------------------------------------

// The sight's icon grows over the board and flies to the cannon; a clear blocker takes every
// touch meanwhile.
void PropLayer::showSightEffect() {
    playEffect("dh_sat_grade", 1);
    eng::Button* blocker = eng::Button::create("exp_beginning.png", "exp_beginning.png", "exp_beginning.png");
    blocker->setName("PropLayer/sightBlocker");
    blocker->setTouchEnabled(true);
    blocker->setSwallowTouches(true);
    blocker->setPosition(kCentre);
    addChild(blocker, 100);
    auto* scene = dynamic_cast<GameScene*>(getParent());
    if (scene && scene->screenMask) scene->screenMask->setVisible(true);
    eng::RefPtr<eng::Sprite> glow(addGlow(this));
    eng::Sprite* icon = LevelNodes::spriteFromFrame("praise/assign/oran_bandwidth.png");
    icon->setScale(0.2f);
    icon->setPosition(350, 640);
    addChild(icon, 100);
    PropLayer* self = this;
    eng::RefPtr<eng::Button> keepBlocker(blocker);
    icon->runAction(eng::Sequence::create({
        eng::ScaleTo::create(0.5f, 1.13f),
        eng::DelayTime::create(1),
        eng::Spawn::create({eng::ScaleTo::create(0.6f, 0.45f), eng::MoveTo::create(0.6f, kCannon)}),
        eng::FadeOut::create(0.3f),
        eng::CallFunc::create([self, glow, keepBlocker] {
            // The mask stays up if the extra bubbles or the lightning come next, and the last
            // effect hides it. readPreLevelTiming sets both flags.
            if (!self->addBubblesAfterSight && !self->lightningAfterOther) {
                if (auto* level = dynamic_cast<GameScene*>(self->getParent()); level && level->screenMask)
                    level->screenMask->setVisible(false);
            }
            if (self->listener) self->listener->showAimLight();
            keepBlocker->setVisible(false);
            keepBlocker->removeFromParent();
            glow->removeFromParent();
        }),
        eng::RemoveSelf::create(),
    }));
}
