#pragma once
#include <string>
#include <vector>

#include "tools/painter/ArtManifest.h"

// Paints the frames of a sheet manifest, packs them into one texture and writes the texture
// (PNG) and its frame list (plist) under the res folder.
//
// Frame list: an XML property list with a dict "frames" mapping each frame name to a dict of
// "frame" = "{{x,y},{w,h}}" (place in the texture and the frame's own size), "offset" = "{0,0}",
// "rotated" (<true/> when the frame is stored turned a quarter turn clockwise: it then covers
// h x w pixels of the texture from (x, y)), "sourceColorRect" = "{{0,0},{w,h}}" and
// "sourceSize" = "{w,h}"; and a dict "metadata" with "format" = 2, "textureFileName" (the
// PNG's name, beside the plist) and "size" = "{W,H}".
class SheetWriter {
public:
    static bool write(const ArtManifest& manifest, const std::string& resDir, std::string& error);
    // A labelled grid of every frame, for people to look at.
    static bool writeContactSheet(const std::vector<PaintRecipe>& frames, const std::string& path,
                                  std::string& error);
};
