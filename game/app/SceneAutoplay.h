#pragma once
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "game/app/Autoplay.h"
#include "game/app/BotPlayer.h"

namespace eng {
class Node;
}
class BubbleLayer;
class GameScene;
class PropLayer;

// The bot through the real level scene with its HUD, from the map as a player goes: it taps
// through the level-start, won and lost dialogs (so their grants apply), fires a full lantern
// where its footprint frees most targets, takes a booster the bar offers for free when its
// best plain shot would pop nothing, and never buys. Lives and losses never stop it: lives are
// kept full and after a loss the map's own level-advance key opens the next level.
class SceneAutoplay {
public:
    struct Tally {
        int levels = 0, won = 0, uses = 0;
        int available = 0;  // levels where a booster was in stock or free at the start
    };

    SceneAutoplay(BotPlayer::StepFrame stepFrame, double frameSeconds);

    Autoplay::LevelReport playLevel(int level);
    // Plays from..to in order, one line each, then the summary and the tallies per kind and
    // booster (and a row each on `report`, when given); 0 unless a level got stuck or the
    // program closed.
    int run(int from, int to, std::FILE* out, std::FILE* report = nullptr);

    const std::map<std::string, Tally>& kinds() const { return kinds_; }
    const std::map<std::string, Tally>& boosters() const { return boosters_; }

private:
    bool frame();
    bool wait(double seconds);
    bool tap(const std::string& name);
    bool tapNode(eng::Node* node);
    // One step towards the level's board in play: a dialog tapped, the map moved on, a frame.
    bool stepTowards(int level);
    bool tapThroughPopup(const std::string& popup);
    bool tapWaitingBubble();
    bool takeGuidedBooster(const std::string& popup, PropLayer* hud, std::map<std::string, int>& used);
    void playShots(BubbleLayer* board, Autoplay::LevelReport& report, std::map<std::string, int>& used);
    bool fireLantern(BubbleLayer* board, PropLayer* hud, std::map<std::string, int>& used);
    void abandonLevel();
    void leaveLastLevel();
    bool takeBooster(BubbleLayer* board, PropLayer* hud, std::map<std::string, int>& used);
    void tally(int level, const Autoplay::LevelReport& report);

    BotPlayer::StepFrame stepFrame_;
    double frameSeconds_;
    long frames_ = 0;
    bool closed_ = false;
    std::map<std::string, Tally> kinds_, boosters_;
    std::set<std::string> refused_;    // boosters whose press did nothing in this level
    std::set<std::string> available_;  // boosters in stock or free at some shot of this level
    double deadSceneSeconds_ = 0;  // a finished level's scene without anything to tap
    double awaitedSeconds_ = 0;    // waited so far for an awaited dialog button
    int deadScenes_ = 0;  // finished levels left for the map by hand
};
