// The boosters' effects on the HUD: the bar's entrance when play starts and tool bubbles flying
// from the board to a lantern.
#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/HostMessages.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/promo/SmallAdNode.h"

namespace {

constexpr float kEntranceDrop = 150;
constexpr float kLanternSlide = 150;
constexpr int kToolFlightZ = 20;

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
        auto home = entranceHomes.try_emplace(l.button, l.button->getPosition()).first->second;
        float side = lantern == kRed || lantern == kGreen ? -kLanternSlide : kLanternSlide;
        l.button->setVisible(true);
        l.button->setPosition(home.x + side, home.y);
        l.button->stopAllActions();
        l.button->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(1, home)));
    }
    if (smallAdInBar && canShowAds(7) && smallAd) {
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
    eng::Vec2 home = entranceHomes.try_emplace(node, node->getPosition()).first->second;
    node->setPosition(home.x, home.y - kEntranceDrop);
    node->stopAllActions();
    node->runAction(eng::Sequence::create(eng::Show::create(),
                                          eng::EaseBounceOut::create(eng::MoveTo::create(1, home))));
}

void PropLayer::flyToolToLanternBar(BubbleType kind, const eng::Vec2& from, float delay) {
    (void)delay;
    eng::ParticleSystem* particle = LevelNodes::particle("eh_pal_dbms.plist");
    if (!particle) {
        onToolReachedLanternBar(kind);
        return;
    }
    eng::Vec2 to = toolTarget(kind);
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
