#pragma once
#include <array>
#include <string>

class PropLayer;

// The boosters the scene autoplay may take from the level's bar, in the order it tries them
// when its best plain shot would pop nothing: each with its bar button and how to tell that
// it is there for free (in stock, or free and unlimited in the level that introduces it).
// A new booster is one more row.
class BotBoosters {
public:
    struct Row {
        const char* name;
        int button;       // PropLayer::Booster
        int unlock;       // PropLayer::Unlock, or -1 for none
        int (*stock)();   // the player's stock of it
    };
    static const std::array<Row, 10>& rows();

    // The first row whose button the bar shows and that costs nothing now, or null.
    static const Row* firstOffered(const PropLayer& hud);
    static bool isOffered(const PropLayer& hud, const Row& row);
};
