#pragma once

// Where the loading scene leads. Other values have no scene: the loading scene stays.
enum TargetScenes : int {
    kTargetMap = 1,
    kTargetLevel = 2,
    kTargetJackpot = 5,
    kTargetClothes = 7,
};
