// The targets counter with its wobble, the rescued-target flights, the panda-saved label and
// the shots panel's slide at level start.
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/common/NumberFormat.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"

namespace {
// A fixed point in this layer. The arrival burst appears here whatever end point a flight was
// given, so callers should aim flights at it.
constexpr eng::Vec2 kTargetCounter{530, 1189.89f};
constexpr int kArrivalParticle = 4;  // "eh_par_refuse.plist"
// Above the signs at order 20 and the banner at order 5, which are added to the same layer.
constexpr int kFlightOrder = 100;
}  // namespace

// The label and targetsReached are updated on every call, even mid-wobble; only the animation is
// skipped then. updateLanguageTexts reads targetsReached to choose a wording.
void PropLayer::updateTargetPandaCount(int reached) {
    setLabelText(targetCountText, formatDecimal(reached));
    targetsReached = reached;
    if (targetWobbling || !targetIcon) {
        return;
    }
    // Cleared by the sequence's last step after 0.6 s. Code that stops the icon's actions earlier
    // must clear it too, or the icon will not wobble again.
    targetWobbling = true;
    targetIcon->setRotation(0);
    targetIcon->stopAllActions();
    // The turns of -15, +30, -30 and +15 add up to 0, so the icon ends upright and at scale 1.
    targetIcon->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::ScaleTo::create(0.3f, 1.2f),
                           eng::Sequence::create(eng::RotateBy::create(0.1f, -15), eng::RotateBy::create(0.2f, 30))),
        eng::Spawn::create(eng::ScaleTo::create(0.3f, 1.0f),
                           eng::Sequence::create(eng::RotateBy::create(0.2f, -30), eng::RotateBy::create(0.1f, 15))),
        eng::CallFunc::create([this] { targetWobbling = false; })));
}

// 1.5 s per 1000 points of flight.
void PropLayer::runTargetPandaAni(const eng::Vec2& from, const eng::Vec2& to, float delay) {
    eng::Sprite* panda = LevelNodes::spriteFromFrame("BabyPanda.png");
    panda->setPosition(from);
    panda->setVisible(false);
    panda->setScale(0.1f);
    addChild(panda, kFlightOrder);
    // For 800 points d is 1.2 s: the panda grows to 2 in 0.3 s, shrinks to 1 in 0.6 s and keeps
    // that size for the last 0.3 s.
    float d = from.distance(to) * 0.0015f;
    panda->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Show::create(), eng::DelayTime::create(0.2f),
        eng::Spawn::create(eng::Sequence::create(eng::ScaleTo::create(d * 0.25f, 2), eng::ScaleTo::create(d * 0.5f, 1)),
                           eng::MoveTo::create(d, to)),
        eng::Hide::create(), eng::CallFunc::create([this] { showTargetArrivalParticle(); }), eng::RemoveSelf::create()));
}

void PropLayer::showTargetArrivalParticle() {
    if (eng::ParticleSystem* burst = LevelNodes::particleFrom(particleDefs[kArrivalParticle])) {
        burst->setPosition(kTargetCounter);
        addChild(burst, kFlightOrder);
    }
}

void PropLayer::showPandaSaved() {
    if (!pandaSavedLabel) {
        return;
    }
    // Done before the check, so a call during a run moves the label back to its start without
    // restarting the animation.
    pandaSavedLabel->setPosition(360, 600);
    if (pandaSavedShowing) {
        return;
    }
    pandaSavedShowing = true;
    pandaSavedLabel->stopAllActions();
    // The short fade-in after Hide restores the opacity that the fade-out took away, while the
    // label can't be seen; without it the next run would stay transparent.
    pandaSavedLabel->runAction(eng::Sequence::create(
        eng::Show::create(), eng::ScaleTo::create(0.1f, 1.15f), eng::ScaleTo::create(0.1f, 1.0f),
        eng::Spawn::create(eng::MoveBy::create(1.0f, eng::Vec2(0, 70)), eng::FadeOut::create(1.0f)), eng::Hide::create(),
        eng::FadeIn::create(0.01f), eng::CallFunc::create([this] { pandaSavedShowing = false; })));
}

void PropLayer::slideInShotsPanel() {
    if (!shotsPanel) {
        return;
    }
    // Starts below the bottom edge at -265, so each call replays the full 0.5 s slide up to 265.
    shotsPanel->setPosition(360, -265);
    shotsPanel->stopAllActions();
    shotsPanel->runAction(eng::Sequence::create(eng::Show::create(), eng::MoveTo::create(0.5f, eng::Vec2(360, 265))));
}
