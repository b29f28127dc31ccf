/*
 * Creates particle effects from plist files, sets their place and look, and marks them to remove
 * themselves when finished. Each creator returns null when the engine cannot make the effect. Only
 * addParticle can attach the effect to a node; the others leave that to the caller, who has to
 * check for null first.
 */
#include "game/common/ParticleFactory.h"

#include <array>
#include <cstdlib>

#include "engine/render/ParticleSystem.h"
#include "game/common/Sound.h"

namespace {

constexpr std::array<eng::Color4B, 8> kFireworkColours = {{
    {245, 41, 33, 255}, {253, 131, 59, 255}, {254, 242, 74, 255}, {58, 224, 0, 255},
    {10, 253, 117, 255}, {20, 245, 254, 255}, {255, 73, 241, 255}, {77, 164, 93, 255},
}};

eng::Color4F toColor4F(const eng::Color4B& c) {
    // Maps byte channels to the range 0 to 1, so 255 becomes 1.0.
    return eng::Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

}  // namespace

eng::ParticleSystem* addParticle(eng::Node* parent, const std::string& plist, const eng::Vec2& position,
                                 const eng::Vec2& anchor, float scale) {
    eng::ParticleSystem* particle = eng::ParticleSystem::create(plist);
    if (!particle) {
        return nullptr;
    }
    particle->setAnchorPoint(anchor);
    particle->setPosition(position);
    particle->setScale(scale);
    particle->setAutoRemoveOnFinish(true);
    // A null parent is allowed: the effect is still returned, unattached.
    if (parent) {
        parent->addChild(particle);
    }
    return particle;
}

eng::ParticleSystem* createParticleAt(const std::string& plist, const eng::Vec2& position) {
    eng::ParticleSystem* particle = eng::ParticleSystem::create(plist);
    if (!particle) {
        return nullptr;
    }
    particle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    particle->setPosition(position);
    particle->setAutoRemoveOnFinish(true);
    return particle;
}

eng::ParticleSystem* createSetDownParticle(const eng::Vec2& position) {
    return createParticleAt("set_down.plist", position);
}

eng::Color4B getFireworkColor(int index) {
    if (index < 0 || index >= static_cast<int>(kFireworkColours.size())) {
        // The range check keeps a bad index from reading outside the array.
        return eng::Color4B(0, 0, 0, 255);
    }
    return kFireworkColours[static_cast<std::size_t>(index)];
}

eng::ParticleSystem* createFireworks(const eng::Vec2& position, int colourIndex) {
    eng::ParticleSystem* particle = eng::ParticleSystem::create("firework.plist");
    if (!particle) {
        return nullptr;
    }
    particle->setPosition(position);
    particle->setAutoRemoveOnFinish(true);
    eng::Color4F colour = toColor4F(getFireworkColor(colourIndex));
    // The same colour at both ends keeps a particle from shifting in hue as it ages; this replaces
    // the colours set by the plist.
    particle->setStartColor(colour);
    particle->setEndColor(colour);
    return particle;
}

eng::ParticleSystem* launchFirework(const eng::Vec2& position) {
    // The remainder 0 to 3 plus 1 picks firework1 to firework4. The sound starts before the effect
    // is made, so it is heard even if null is returned.
    playEffect("firework" + std::to_string(std::rand() % 4 + 1), 0);
    // The 8 has to match the size of kFireworkColours: a larger number would sometimes give black,
    // a smaller one would leave colours out. Colour and sound are drawn separately, so any pairing
    // can occur.
    return createFireworks(position, std::rand() % 8);
}
