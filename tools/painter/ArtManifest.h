#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/painter/PaintRecipe.h"

// One particle definition: a preset of emitter values, its colours, its texture and overrides.
struct ParticleRecipe {
    std::string file;      // plist path under res
    std::string preset;
    std::string texture;   // a texture of the manifest, written beside the plist
    Color startColor;
    Color finishColor;
    bool hasFinishColor = false;
    std::map<std::string, double> values;  // overrides of the preset, by plist key
};

// A manifest of content/art: a sprite sheet ("sheet" + "frames"), loose images ("images",
// "atlases", "models", "skeletons") or particles ("textures" + "particles"). Unknown keys are
// errors, so that a misspelt field does not pass unnoticed.
class ArtManifest {
public:
    bool load(const std::string& path, std::string& error);

    std::string sheet;          // plist path under res; its texture is the same name in .png
    int maxWidth = 1024;
    int padding = 2;
    std::vector<PaintRecipe> frames;
    std::vector<PaintRecipe> images;
    std::map<std::string, PaintRecipe> textures;
    std::vector<ParticleRecipe> particles;

private:
    bool parse(const nlohmann::json& root, std::string& error);
    bool parseFrames(const nlohmann::json& list, std::vector<PaintRecipe>& out, std::string& error);
    bool parseImages(const nlohmann::json& root, std::string& error);
    bool parseParticles(const nlohmann::json& root, std::string& error);
};
