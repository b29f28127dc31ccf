#pragma once

class MapLevelLayer;

// Opens the level-start dialog (level, stars, boosters, then play) for the current level over
// the map; `gift` is the map's after-replay flag, which guards the dialog's gift offer.
void openLevelStartDialog(MapLevelLayer* map, bool gift);
