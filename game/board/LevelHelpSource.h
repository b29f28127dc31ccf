#pragma once
#include "engine/storage/Value.h"
#include "game/board/LevelHelpFile.h"

// Reads help files from the assets through the engine's file utilities.
class LevelHelpSource {
public:
    static const LevelHelpFile::Reader& assetReader();
    // The string values of a property-list dictionary; other values are left out.
    static LevelHelpFile::Dictionary toDictionary(const eng::ValueMap& map);
};
