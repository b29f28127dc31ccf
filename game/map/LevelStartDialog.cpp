#include "game/map/LevelStartDialog.h"

#include "game/map/MapLevelLayer.h"

void openLevelStartDialog(MapLevelLayer* map, bool gift) {
    (void)gift;
    if (map) {
        map->enterLevel();
    }
}
