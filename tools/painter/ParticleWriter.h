#pragma once
#include <string>

#include "tools/painter/ArtManifest.h"

// Writes each particle of a manifest as a plist in the common particle-designer form, and
// paints its texture beside it ("textureFileName" is relative to the plist's folder).
class ParticleWriter {
public:
    static bool write(const ArtManifest& manifest, const std::string& resDir, std::string& error);
};
