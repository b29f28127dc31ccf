/*
 * Passes the request to the map's dialogs object; when there is none, nothing opens.
 */
#include "game/map/LevelStartDialog.h"

#include "game/dialogs/MapDialogs.h"
#include "game/map/MapLevelLayer.h"

void openLevelStartDialog(MapLevelLayer* map, bool gift) {
    if (MapDialogs* dialogs = MapDialogs::of(map)) {
        dialogs->openLevelStart(gift);
    }
}
