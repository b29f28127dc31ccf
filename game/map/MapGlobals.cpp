/*
 * Defines the shared scene markers, which all start at 0.
 */
#include "game/map/MapGlobals.h"

int gameBackType = 0;
int gameSceneType = 0;
int gameType = 0;
