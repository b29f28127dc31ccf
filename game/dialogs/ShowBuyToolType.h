#pragma once

// The booster kinds of the HUD, the level-start dialog and the booster purchase popups. They
// also travel as ints (static_cast); a value outside the list must stay harmless.
enum class ShowBuyToolType : int {
    ColorBubble = 0,
    SuperSight = 1,
    SuperSwap = 2,
    BadBoon = 3,
    Death = 4,
    Parrot = 5,
    RedLantern = 6,
    GreenLantern = 7,
    YellowLantern = 8,
    BlueLantern = 9,
    AddTenBubbles = 10,
    DarkPowers = 11,
    DeleteFive = 12,
    SparklingBlast = 13,
    Fireball = 14,
    PlayAddBubbles = 15,
    PlayLightning = 16,
};
