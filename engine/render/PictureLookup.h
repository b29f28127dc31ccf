#pragma once
#include <string>

#include "engine/render/SpriteFrame.h"

namespace eng {

// Finds a file named by an asset (a picture a particle or skeleton file names): next to the
// asset first (`directory`, "" for none), then through the file search paths. "" when none.
std::string findFileNear(const std::string& name, const std::string& directory);

// A picture by name: a frame of the sprite-frame cache, else an image file found as above
// (a frame of the whole texture). Null, without a log line, when neither exists.
SpriteFrame* findPicture(const std::string& name, const std::string& directory);

}  // namespace eng
