// The HUD's one-second tick: the starter-pack counter, the lanterns' idle animations and
// hint, the level timer, the free-spin countdown and the timed free-booster period.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/NumberFormat.h"
#include "game/common/ServerSeconds.h"
#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/promo/NetTimeData.h"

namespace {

// Compared with elapsed seconds, so the wait is 48 hours: 48 * 3600 = 172800.
constexpr int kFreeSpinPeriod = 172800;
constexpr int kHintEvery = 5;

// Whole hours are dropped, so this suits spans under an hour: 125 seconds give "02:05", and 3725
// seconds give the same text.
std::string minutesSeconds(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds % 3600) / 60, seconds % 60);
    return text;
}

// Hours are not wrapped into days, so a span over a day stays readable: 172800 seconds give
// "48:00:00".
std::string hoursMinutesSeconds(int seconds) {
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return text;
}

// One of the candidates, drawn as the hint always has: a coin for two, a die for more.
int pickCandidate(const std::vector<int>& candidates) {
    // The list must not be empty: the default branch takes any other size as four entries and
    // indexes up to 3. runTimes checks for this before it calls.
    switch (candidates.size()) {
        case 1: return candidates[0];
        case 2: return candidates[(std::rand() & 1) == 1 ? 1 : 0];
        case 3: return candidates[static_cast<size_t>(std::rand() % 3)];
        default: return candidates[static_cast<size_t>(std::rand() % 4)];
    }
}

}  // namespace

void PropLayer::runTimes(float seconds) {
    (void)seconds;
    UserData* user = UserData::getInstance();
    int starterPack = user->getStarterPackTime();
    tickLanternFullAnimations();
    tickLanternIdleAnimations();
    // Zero means the counter is not running. Otherwise it counts up by one for each tick.
    if (starterPack != 0) {
        user->setStarterPackTime(starterPack + 1);
    }
    if (countdownRunning) {
        // The label is written before the elapsed count moves on, so a 60-second countdown first
        // shows "01:00" and reaches "00:00" when the elapsed count is 60. That tick also clears
        // the flag, so the zero is drawn once and then left standing.
        int remaining = countdownSeconds - countdownElapsed;
        if (remaining < 1) {
            countdownRunning = false;
            remaining = 0;
        }
        setLabelText(levelTimeText, minutesSeconds(remaining));
        countdownElapsed += 1;
    }
    tickCount += 1;
    // Counting from 0, the fourth tick passes this test. If a coin badge is visible the count
    // returns to 0 below; if not, it runs on and the next test to pass is at 9.
    if (tickCount % kHintEvery == kHintEvery - 1) {
        bool priced = false;
        for (const Lantern& lantern : lanterns) {
            priced = priced || (lantern.coinBadge && lantern.coinBadge->isVisible());
        }
        if (priced) {
            std::vector<int> candidates;
            for (int lantern : {kRed, kGreen, kBlue, kYellow}) {
                // A lantern with an empty bomb fill is skipped unless allLanternsActive is set,
                // which admits all four colours.
                if (bombFill[static_cast<size_t>(lantern)] != 0 || allLanternsActive) {
                    candidates.push_back(lantern);
                }
            }
            if (!candidates.empty()) {
                eng::Timeline* timeline = lanterns[static_cast<size_t>(pickCandidate(candidates))].timeline;
                if (timeline) {
                    timeline->gotoFrameAndPlay(0, 90, false);
                }
            }
            tickCount = 0;
        }
    }
    if (freeSpinCountdownOn) {
        int elapsed = serverSecondsBetween(freeSpinStamp, NetTimeData::getNetSecondsOfYear(), NetTimeData::getNetYear());
        int left = elapsed >= kFreeSpinPeriod ? 0 : kFreeSpinPeriod - elapsed;
        setLabelText(freeSpinTime, hoursMinutesSeconds(left));
        if (left <= 0) {
            // Clearing the flag makes the expiry work run once; later ticks skip this block.
            freeSpinCountdownOn = false;
            setBoolSetting("bLoseFreeSpin", true);
            LevelNodes::show(freeSpinBadge, false);
        }
    }
    if (freePeriodRunning) {
        int left = secondsLeftInPeriod(freePeriodStart, freePeriodLength);
        for (int booster : {kSuperSight, kSuperSwap, kBadBoon, kDeath, kDarkPowers}) {
            setLabelText(boosters[static_cast<size_t>(booster)].freeTime, hoursMinutesSeconds(left));
        }
        if (left < 1) {
            // The flag goes down before the refresh, so refreshAfterFreePeriod already finds the
            // period ended.
            freePeriodRunning = false;
            refreshAfterFreePeriod();
        }
    }
}
