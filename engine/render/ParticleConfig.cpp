/*
 * Turns a particle description, held as a flat dictionary of named values, into a ParticleConfig.
 * fromDictionary() checks the two values it cannot do without a valid form of, the particle count
 * and the emitter type, then fills in the rest through helpers that give a missing key a fallback.
 * Nothing is loaded or decoded here: a texture is only noted by its file name or by the presence
 * of embedded data.
 */
#include "engine/render/ParticleConfig.h"

#include <algorithm>

namespace eng {
namespace {

// A missing key is no error; the caller's fallback, 0 unless given, stands in for it.
float number(const ValueMap& d, const char* key, float fallback = 0) {
    auto it = d.find(key);
    return it == d.end() ? fallback : it->second.asFloat();
}

// Some writers spell the variance keys out in full.
float variance(const ValueMap& d, const char* shortKey, const char* longKey) {
    // The short key wins when both are there; the long one is only its fallback.
    return number(d, shortKey, number(d, longKey));
}

// Builds four keys, such as "startColor" + "Variance" + "Red", and each channel falls back by
// itself, so a colour lacking only its alpha keeps the others.
Color4F color(const ValueMap& d, const std::string& prefix, const std::string& infix, const Color4F& fallback) {
    return Color4F(number(d, (prefix + infix + "Red").c_str(), fallback.r),
                   number(d, (prefix + infix + "Green").c_str(), fallback.g),
                   number(d, (prefix + infix + "Blue").c_str(), fallback.b),
                   number(d, (prefix + infix + "Alpha").c_str(), fallback.a));
}

// Additive when the destination factor is ONE (770/1 or 1/1); alpha blending otherwise.
BlendMode blendOf(const ValueMap& d) {
    int destination = int(number(d, "blendFuncDestination", 771));
    return destination == 1 ? BlendMode::Additive : BlendMode::Alpha;
}

void readLooks(const ValueMap& d, ParticleConfig& c) {
    c.startColor = color(d, "startColor", "", Color4F(1, 1, 1, 1));
    c.startColorVar = color(d, "startColor", "Variance", Color4F(0, 0, 0, 0));
    c.endColor = color(d, "finishColor", "", Color4F(1, 1, 1, 1));
    c.endColorVar = color(d, "finishColor", "Variance", Color4F(0, 0, 0, 0));
    c.startSize = number(d, "startParticleSize");
    c.startSizeVar = number(d, "startParticleSizeVariance");
    // Without an end size the particle is marked as keeping its start size, rather than shrinking
    // to 0.
    c.endSize = number(d, "finishParticleSize", ParticleConfig::kSizeSameAsStart);
    c.endSizeVar = number(d, "finishParticleSizeVariance");
    c.startSpin = number(d, "rotationStart");
    c.startSpinVar = number(d, "rotationStartVariance");
    c.endSpin = number(d, "rotationEnd");
    c.endSpinVar = number(d, "rotationEndVariance");
}

// Reads the values of both emitter types whatever the mode is.
void readMotion(const ValueMap& d, ParticleConfig& c) {
    c.angle = number(d, "angle");
    c.angleVar = number(d, "angleVariance");
    c.gravity = Vec2(number(d, "gravityx"), number(d, "gravityy"));
    c.speed = number(d, "speed");
    c.speedVar = number(d, "speedVariance");
    c.radialAccel = number(d, "radialAcceleration");
    c.radialAccelVar = variance(d, "radialAccelVariance", "radialAccelerationVariance");
    c.tangentialAccel = number(d, "tangentialAcceleration");
    c.tangentialAccelVar = variance(d, "tangentialAccelVariance", "tangentialAccelerationVariance");
    // The radius starts at the "max" key and ends at the "min" key.
    c.startRadius = number(d, "maxRadius");
    c.startRadiusVar = number(d, "maxRadiusVariance");
    c.endRadius = number(d, "minRadius");
    c.endRadiusVar = number(d, "minRadiusVariance");
    c.rotatePerSecond = number(d, "rotatePerSecond");
    c.rotatePerSecondVar = number(d, "rotatePerSecondVariance");
    c.sourcePosition = Vec2(number(d, "sourcePositionx"), number(d, "sourcePositiony"));
    c.posVar = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
}

}  // namespace

bool ParticleConfig::fromDictionary(const ValueMap& d, ParticleConfig& c, std::string& error) {
    // Starts from the defaults, so nothing of an earlier use remains. On failure the caller's old
    // values are gone too.
    c = ParticleConfig();
    // The fraction is dropped before the check, so 0.5 counts as 0 and is refused.
    c.maxParticles = int(number(d, "maxParticles"));
    if (c.maxParticles <= 0) {
        error = d.empty() ? "empty dictionary" : "\"maxParticles\" is missing or not positive";
        return false;
    }
    int mode = int(number(d, "emitterType"));
    if (mode != 0 && mode != 1) {
        error = "\"emitterType\" must be 0 (gravity) or 1 (radius)";
        return false;
    }
    // The cast relies on Mode giving gravity the value 0 and radius the value 1.
    c.mode = Mode(mode);
    c.duration = number(d, "duration", kDurationInfinity);
    // Clamped before the rate below is derived from it.
    c.life = std::max(0.0f, number(d, "particleLifespan"));
    c.lifeVar = number(d, "particleLifespanVariance");
    auto rate = d.find("emissionRate");
    // Without a rate of its own, the emitter gets one that fills it within one lifespan: 200
    // particles living 4 seconds make 50 per second. A life of 0 gives a rate of 0 instead of a
    // division by zero.
    c.emissionRate = rate != d.end() ? rate->second.asFloat() : (c.life > 0 ? float(c.maxParticles) / c.life : 0);
    readMotion(d, c);
    readLooks(d, c);
    auto texture = d.find("textureFileName");
    if (texture != d.end()) c.textureFile = texture->second.asString();
    auto data = d.find("textureImageData");
    // An empty string counts as no embedded texture.
    c.hasEmbeddedTexture = data != d.end() && !data->second.asString().empty();
    c.blend = blendOf(d);
    return true;
}

}  // namespace eng
