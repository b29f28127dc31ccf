/*
 * Turns the particle recipes of a manifest into plist files and the PNG textures they name. For a
 * recipe the values are layered in a std::map: neutral base, preset, colours, then the recipe's
 * own overrides, each layer replacing what the one before it set. The finished map goes through
 * render, which gives it to a PlistWriter. The base keys also act as the list of known names, so a
 * preset must exist and an override key must already be in the map, or the write stops with an
 * error.
 */
#include "tools/painter/ParticleWriter.h"

#include <filesystem>
#include <map>
#include <set>

#include "tools/common/ToolFiles.h"
#include "tools/painter/Picture.h"
#include "tools/painter/PlistWriter.h"

namespace {

using Values = std::map<std::string, double>;

// Every key of the format with a neutral value; presets and overrides change some of them.
Values baseValues() {
    // The colour components are absent here because putColor adds them later. A key missing from
    // both places would be refused as an override in write, so a new format key has to be added
    // here first.
    Values v;
    for (const char* k : {"angle", "angleVariance", "speed", "speedVariance", "gravityx", "gravityy",
                          "radialAcceleration", "radialAccelVariance", "tangentialAcceleration",
                          "tangentialAccelVariance", "maxRadius", "maxRadiusVariance", "minRadius",
                          "minRadiusVariance", "rotatePerSecond", "rotatePerSecondVariance",
                          "startParticleSizeVariance", "finishParticleSizeVariance", "rotationStart",
                          "rotationStartVariance", "rotationEnd", "rotationEndVariance", "sourcePositionx",
                          "sourcePositiony", "sourcePositionVariancex", "sourcePositionVariancey",
                          "particleLifespanVariance", "startColorVarianceRed", "startColorVarianceGreen",
                          "startColorVarianceBlue", "startColorVarianceAlpha", "finishColorVarianceRed",
                          "finishColorVarianceGreen", "finishColorVarianceBlue", "finishColorVarianceAlpha",
                          "emitterType"}) {
        v[k] = 0;
    }
    // These defaults describe a short additive puff, and a preset that leaves one of them out
    // inherits it: "trail" names no blend factors and so keeps 770 and 1.
    v["duration"] = 0.1;
    v["maxParticles"] = 30;
    v["particleLifespan"] = 0.5;
    v["startParticleSize"] = 20;
    v["finishParticleSize"] = 4;
    v["blendFuncSource"] = 770;       // source alpha
    v["blendFuncDestination"] = 1;    // one: additive glow
    return v;
}

// The table is built on the first call and lives until the program ends. Returning a reference to
// that one table matters: write compares an iterator from one call with end() from another, which
// is valid only within the same map.
const std::map<std::string, Values>& presets() {
    // An entry lists just its differences from baseValues. A duration of -1 marks an emitter that
    // keeps running, which emissionRate tells apart from a burst by its sign.
    static const std::map<std::string, Values> table = {
        {"burst", {{"duration", 0.1}, {"maxParticles", 30}, {"particleLifespan", 0.5}, {"particleLifespanVariance", 0.2},
                   {"angle", 90}, {"angleVariance", 360}, {"speed", 180}, {"speedVariance", 60},
                   {"startParticleSize", 22}, {"startParticleSizeVariance", 8}, {"finishParticleSize", 4}}},
        {"dust", {{"duration", 0.1}, {"maxParticles", 16}, {"particleLifespan", 0.4}, {"particleLifespanVariance", 0.1},
                  {"angle", 90}, {"angleVariance", 80}, {"speed", 90}, {"speedVariance", 30}, {"gravityy", -200},
                  {"startParticleSize", 16}, {"startParticleSizeVariance", 4}, {"finishParticleSize", 4},
                  {"blendFuncDestination", 771}}},
        {"firework", {{"duration", 0.15}, {"maxParticles", 80}, {"particleLifespan", 1.2}, {"particleLifespanVariance", 0.3},
                      {"angle", 90}, {"angleVariance", 360}, {"speed", 260}, {"speedVariance", 60}, {"gravityy", -250},
                      {"startParticleSize", 12}, {"startParticleSizeVariance", 4}, {"finishParticleSize", 2}}},
        {"trail", {{"duration", -1}, {"maxParticles", 60}, {"particleLifespan", 0.4}, {"particleLifespanVariance", 0.1},
                   {"angle", 270}, {"angleVariance", 10}, {"speed", 20}, {"speedVariance", 10},
                   {"sourcePositionVariancex", 4}, {"sourcePositionVariancey", 4},
                   {"startParticleSize", 26}, {"startParticleSizeVariance", 6}, {"finishParticleSize", 4}}},
        {"glow", {{"duration", -1}, {"maxParticles", 12}, {"particleLifespan", 1.0}, {"particleLifespanVariance", 0.3},
                  {"angle", 90}, {"angleVariance", 360}, {"speed", 8}, {"speedVariance", 4},
                  {"startParticleSize", 40}, {"startParticleSizeVariance", 10}, {"finishParticleSize", 60}}},
        {"sparkle", {{"duration", 0.6}, {"maxParticles", 24}, {"particleLifespan", 0.8}, {"particleLifespanVariance", 0.3},
                     {"angle", 90}, {"angleVariance", 360}, {"speed", 60}, {"speedVariance", 30}, {"gravityy", -40},
                     {"sourcePositionVariancex", 20}, {"sourcePositionVariancey", 20}, {"startParticleSize", 18},
                     {"startParticleSizeVariance", 6}, {"finishParticleSize", 0}, {"rotationEnd", 180}}},
        {"confetti", {{"duration", 1.0}, {"maxParticles", 60}, {"particleLifespan", 2.0}, {"particleLifespanVariance", 0.5},
                      {"angle", 90}, {"angleVariance", 40}, {"speed", 420}, {"speedVariance", 80}, {"gravityy", -400},
                      {"startParticleSize", 14}, {"startParticleSizeVariance", 4}, {"finishParticleSize", 14},
                      {"rotationStartVariance", 180}, {"rotationEnd", 720}, {"rotationEndVariance", 360},
                      {"startColorVarianceRed", 0.5}, {"startColorVarianceGreen", 0.5}, {"startColorVarianceBlue", 0.5},
                      {"blendFuncDestination", 771}}},
        {"smoke", {{"duration", 0.3}, {"maxParticles", 14}, {"particleLifespan", 0.9}, {"particleLifespanVariance", 0.2},
                   {"angle", 90}, {"angleVariance", 360}, {"speed", 40}, {"speedVariance", 15},
                   {"startParticleSize", 30}, {"startParticleSizeVariance", 8}, {"finishParticleSize", 60},
                   {"blendFuncDestination", 771}}},
        {"swirl", {{"duration", 1.3}, {"maxParticles", 40}, {"particleLifespan", 1.0}, {"particleLifespanVariance", 0.2},
                   {"emitterType", 1}, {"maxRadius", 120}, {"maxRadiusVariance", 20}, {"minRadius", 0},
                   {"rotatePerSecond", 180}, {"rotatePerSecondVariance", 40},
                   {"startParticleSize", 20}, {"startParticleSizeVariance", 6}, {"finishParticleSize", 4}}},
    };
    return table;
}

// Keys written as <integer>; the other numeric keys go out as <real>. The map holds doubles
// throughout, so this set is the one place where the difference is kept.
const std::set<std::string> kIntegerKeys = {"maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination"};

// Spreads a colour over four keys, so the prefix "startColor" fills startColorRed,
// startColorGreen, startColorBlue and startColorAlpha. These exact spellings are also what an
// override has to use.
void putColor(Values& v, const std::string& prefix, const Color& c) {
    v[prefix + "Red"] = c.r;
    v[prefix + "Green"] = c.g;
    v[prefix + "Blue"] = c.b;
    v[prefix + "Alpha"] = c.a;
}

// A burst emits everything within its duration; a running emitter keeps its count alive.
double emissionRate(const Values& v) {
    // Needs the three keys that baseValues guarantees, since at() throws on a missing one. The
    // "burst" preset gives 30 / 0.1 = 300 particles a second, while "trail", with duration -1,
    // gives 60 / 0.4 = 150, which replaces particles as fast as they die.
    double duration = v.at("duration"), life = v.at("particleLifespan"), max = v.at("maxParticles");
    // The floor of 0.01 keeps a lifespan of zero from dividing by zero.
    return duration > 0 ? max / duration : max / std::max(life, 0.01);
}

// Expects the fully merged values and touches no file. A std::map iterates in key order, so the
// numeric keys come out alphabetically and the same recipe gives the same text on each run.
std::string render(const ParticleRecipe& p, const Values& v, const std::string& texture) {
    PlistWriter plist;
    plist.beginDict("");
    // The name is the file name without folder or extension: "fx/win.plist" gives "win".
    plist.string("configName", std::filesystem::path(p.file).stem().string());
    for (const auto& [key, value] : v) {
        if (kIntegerKeys.count(key)) {
            // The cast drops the fraction, so an override of 30.7 for maxParticles is written as
            // 30.
            plist.integer(key, static_cast<long>(value));
        } else {
            plist.real(key, value);
        }
    }
    plist.string("textureFileName", texture);
    plist.endDict();
    return plist.finish();
}

}  // namespace

// Stops at the first failure with the reason in error; files written for earlier particles stay on
// disk.
bool ParticleWriter::write(const ArtManifest& m, const std::string& resDir, std::string& error) {
    // Full paths of the textures painted in this call, so particles that share a texture in one
    // folder paint it once. The same texture name used from two folders is painted in both.
    std::set<std::string> painted;
    for (const ParticleRecipe& p : m.particles) {
        auto preset = presets().find(p.preset);
        if (preset == presets().end()) {
            error = p.file + ": unknown preset \"" + p.preset + "\"";
            return false;
        }
        // A fresh map for each particle keeps one recipe's overrides from leaking into the next.
        Values v = baseValues();
        for (const auto& [key, value] : preset->second) v[key] = value;
        putColor(v, "startColor", p.startColor);
        // Without a finish colour the particle keeps its start colour and fades to alpha 0, so it
        // dissolves instead of vanishing at full strength.
        putColor(v, "finishColor", p.hasFinishColor ? p.finishColor : p.startColor.withAlpha(0));
        // Overrides come after the preset and the colours so that they win over both; a recipe can
        // even replace a single component such as "startColorAlpha". Checking against the map
        // turns a misspelt key into an error instead of an ignored line.
        for (const auto& [key, value] : p.values) {
            if (!v.count(key)) {
                error = p.file + ": \"" + key + "\" is not a particle key";
                return false;
            }
            v[key] = value;
        }
        v["emissionRate"] = p.values.count("emissionRate") ? p.values.at("emissionRate") : emissionRate(v);
        std::string folder = std::filesystem::path(p.file).parent_path().string();
        // The texture goes into the plist's own folder because the plist names it without one. For
        // file "fx/win.plist" and texture "dot.png" the picture lands in resDir/fx/dot.png, and
        // for "win.plist" in resDir/dot.png.
        std::string texturePath = resDir + "/" + (folder.empty() ? "" : folder + "/") + p.texture;
        if (painted.insert(texturePath).second) {
            Picture picture;
            if (!picture.paint(m.textures.at(p.texture), error) || !picture.writePng(texturePath, error)) {
                return false;
            }
        }
        if (!ToolFiles::write(resDir + "/" + p.file, render(p, v, p.texture))) {
            error = "cannot write " + p.file;
            return false;
        }
    }
    return true;
}
