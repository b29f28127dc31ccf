/*
 * Registers two sprite sheets with the shared frame cache, for layouts built after the call.
 */
#include "game/dialogs/DialogSheets.h"

#include "engine/render/SpriteFrameCache.h"

void loadDialogSheets() {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("praise/oran_examination.plist");
    cache->addSpriteFramesWithFile("praise/oran_flow.plist");
}
