/*
 * Stands in for the board behind the HUD, so a test can use the HUD and compare what it asked for.
 * Requests append a string to calls, and showBoostersBuyLayer and applyBoughtBooster also keep
 * their typed arguments in a list of their own. The three bool queries leave no trace and answer
 * from public fields that the test sets beforehand.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/level/PropLayerListener.h"

namespace level_test {

// Records every request of the HUD by name, in order; the board answers as set.
class RecordingPropLayerListener : public PropLayerListener {
public:
    void onRedLanternButton() override { calls.push_back("red"); }
    void onGreenLanternButton() override { calls.push_back("green"); }
    void onYellowLanternButton() override { calls.push_back("yellow"); }
    void onBlueLanternButton() override { calls.push_back("blue"); }
    void onBombButton() override { calls.push_back("bomb"); }
    void onColorBubbleButton() override { calls.push_back("colour"); }
    void onParrotButton() override { calls.push_back("parrot"); }
    void onSightBoosterButton() override { calls.push_back("sight"); }
    bool isBoardEnabled() override { return boardEnabled; }
    void onSwapButton() override { calls.push_back("swap"); }
    // The argument becomes part of the string: kind 2 is recorded as addBubbles 2, and a search
    // must use that whole text.
    void onAddBubblesBought(int kind) override { calls.push_back("addBubbles " + std::to_string(kind)); }
    void onPlayOnBought(int shots) override { calls.push_back("playOn " + std::to_string(shots)); }
    // The call string leaves out kind and price. Both lists grow together, so the first buyLayer
    // in calls belongs to the first pair in buyRequests.
    void showBoostersBuyLayer(ShowBuyToolType kind, int price) override {
        buyRequests.emplace_back(kind, price);
        calls.push_back("buyLayer");
    }
    void onPauseButton() override { calls.push_back("pause"); }
    void onSettingButton() override { calls.push_back("setting"); }
    void onBadBoonButton() override { calls.push_back("badBoon"); }
    void onDeathButton() override { calls.push_back("death"); }
    void onReplayButton() override { calls.push_back("replay"); }
    void onResetBoard() override { calls.push_back("resetBoard"); }
    void applyBoughtBooster(ShowBuyToolType kind, int pack) override {
        applied.emplace_back(kind, pack);
        calls.push_back("apply");
    }
    // With no lanterns set the loop is skipped and the answer is false.
    bool isLanternLoaded(BubbleType lantern) override {
        for (BubbleType loaded : loadedLanterns) {
            if (loaded == lantern) return true;
        }
        return false;
    }
    void setBoardTouchEnabled(bool enabled) override { calls.push_back(enabled ? "touchOn" : "touchOff"); }
    // to_string takes the lantern without a cast, which compiles only while BubbleType converts to
    // a number by itself.
    void showLanternToolEffect(BubbleType lantern) override {
        calls.push_back("cannonEffect " + std::to_string(lantern));
    }

    void updateToolStateAfterBuy(ShowBuyToolType kind, int price) override {
        calls.push_back("afterBuy " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(price));
    }
    void showStoreCoinsLayer() override { calls.push_back("store"); }
    void showLimitAdsLayer() override { calls.push_back("noVideo"); }
    void showSuperEffect() override { calls.push_back("superEffect"); }
    void resetToolState() override { calls.push_back("resetTool"); }
    bool isShotSaleClosed() override { return shotSaleClosed; }
    void onDarkPowersButton() override { calls.push_back("darkPowers"); }
    void onDeleteFiveButton() override { calls.push_back("deleteFive"); }
    void onSparklingBlastButton() override { calls.push_back("sparkling"); }
    void onFireballButton() override { calls.push_back("fireball"); }
    // Booster value 2 switched on is recorded as state 2 on, switched off as state 2 off.
    void setAimedBoosterState(BoardBooster which, bool on) override {
        calls.push_back("state " + std::to_string(static_cast<int>(which)) + (on ? " on" : " off"));
    }
    void cancelAimedBooster() override { calls.push_back("cancelMode"); }
    void resetColourMode() override { calls.push_back("resetColour"); }
    void strikeLightning() override { calls.push_back("lightning"); }
    void showAimLight() override { calls.push_back("aimLight"); }

    // Compares whole strings: asking for afterBuy finds nothing when the entry is afterBuy 3 100.
    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call ? 1 : 0;
        return n;
    }

    // Clearing calls alone leaves buyRequests and applied filled; a test that starts over on the
    // same listener has to clear those as well.
    std::vector<std::string> calls;
    std::vector<std::pair<ShowBuyToolType, int>> buyRequests;
    std::vector<std::pair<ShowBuyToolType, int>> applied;
    std::vector<BubbleType> loadedLanterns;
    bool boardEnabled = true;
    bool shotSaleClosed = false;
};

}  // namespace level_test
