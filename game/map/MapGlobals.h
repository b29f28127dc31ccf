#pragma once

// What a screen sets before returning to the map, so the map knows which popup to open on
// arrival: 0 nothing, 1 level won and next, 2 level lost and closed, 3 replay without lives,
// 4 dress-up short of feathers, 5 replay with lives, 7 level-won screen closed.
extern int gameBackType;
// The running host scene, for the shared popups: 1 map, 2 level.
extern int gameSceneType;
// The running scene, for purchase delivery: 1 map, 2 level, 6 jackpot.
extern int gameType;
