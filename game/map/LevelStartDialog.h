#pragma once

class MapLevelLayer;

// Opens the level-start dialog (boosters, then play) for the current level over the map. The
// dialog is not part of the game yet, so for now the map enters the level at once, as it does
// for the first levels.
void openLevelStartDialog(MapLevelLayer* map, bool gift);
