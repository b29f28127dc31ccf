#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace eng {
class Node;
class ParticleSystem;
}  // namespace eng

// One-shot particle effects from plists; each removes itself when it has played out.

// Anchor, position and scale set in that order; added to the parent.
eng::ParticleSystem* addParticle(eng::Node* parent, const std::string& plist, const eng::Vec2& position,
                                 const eng::Vec2& anchor, float scale);
// Centred at the position; added to nothing.
eng::ParticleSystem* createParticleAt(const std::string& plist, const eng::Vec2& position);
eng::ParticleSystem* createSetDownParticle(const eng::Vec2& position);
// "firework.plist" starting and ending in the firework colour of the index.
eng::ParticleSystem* createFireworks(const eng::Vec2& position, int colourIndex);
// Eight firework colours; any other index is opaque black.
eng::Color4B getFireworkColor(int index);
// A firework of a random colour with one of the four firework sounds.
eng::ParticleSystem* launchFirework(const eng::Vec2& position);
