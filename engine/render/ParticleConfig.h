#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Value.h"

namespace eng {

// The settings of a particle emitter, as a particle-designer plist dictionary gives them.
// Angles are degrees counter-clockwise (90 is up); particle spin is degrees clockwise.
struct ParticleConfig {
    enum class Mode { Gravity = 0, Radius = 1 };
    static constexpr float kDurationInfinity = -1;
    static constexpr float kSizeSameAsStart = -1;

    float duration = kDurationInfinity;
    int maxParticles = 0;
    float life = 0, lifeVar = 0;
    float emissionRate = 0;
    float angle = 0, angleVar = 0;
    Mode mode = Mode::Gravity;
    // gravity mode
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    // radius mode
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    // looks over a particle's life
    Color4F startColor, startColorVar{0, 0, 0, 0};
    Color4F endColor, endColorVar{0, 0, 0, 0};
    float startSize = 0, startSizeVar = 0;
    float endSize = kSizeSameAsStart, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;
    // where particles are born
    Vec2 sourcePosition, posVar;
    std::string textureFile;
    bool hasEmbeddedTexture = false;
    BlendMode blend = BlendMode::Alpha;

    // Reads the designer keys; absent keys keep the defaults above. "emissionRate" when
    // present, else maxParticles / particleLifespan. False, with `error` set, when the
    // dictionary cannot make particles.
    static bool fromDictionary(const ValueMap& dictionary, ParticleConfig& out, std::string& error);
};

}  // namespace eng
