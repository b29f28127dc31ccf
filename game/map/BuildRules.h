#pragma once
#include <optional>
#include <string>

// The bookkeeping of the building game, apart from its panel: where the experience goes, how
// far the current building is, and what each finished building unlocks.

inline constexpr int kBuildingCount = 24;

// The stored experience of the building game.
struct BuildExperience {
    int uncollected = 0;  // "experienceCount"
    int current = 0;      // "curExperienceCount"
    int pool = 0;         // "remainExperienceCount"
    int built = 0;        // "buildCount3"
};

// Folds the uncollected experience into the current building, up to its threshold, the rest
// into the pool (at least 1 once the building is full, so exactly the threshold reads as
// ready). With every building finished there is no threshold: it all stays in the pool.
BuildExperience foldBuildExperience(BuildExperience e);
// The map's build bar: percent of the current building, 100 when all are finished.
double buildBarPercent(const BuildExperience& e);
// The map's red dot: the current building can be built.
bool buildReady(const BuildExperience& e);

// The stars that fly from the pool label for a rise of d percent on the ring.
int poolStarCount(float d);

// The pool label's next number on its count-down from v towards the pool; `ended` when the
// count ends (the label then shows `value` and the count-down stops).
struct PoolLabelStep {
    int value = 0;
    bool ended = false;
};
PoolLabelStep stepPoolLabelValue(int v, int pool, bool building);

// Experience a poured into the current building (threshold t) on top of what it holds: the
// building keeps up to t, the rest is the pool; percent 0 for a threshold that is not positive.
struct StepFill {
    int current = 0;
    int pool = 0;
    float percent = 0;
};
StepFill fillStep(int a, int current, int threshold);

// The progress ring's next value on its way up to `target` (5 points a step); `stop` when it
// got there, `full` when it reached 100 (the target then becomes 100 too).
struct RingStep {
    float value = 0;
    bool stop = false;
    bool full = false;
};
RingStep stepRing(float now, float target);

// How the ground looks with `step` buildings finished: the rows whose decorations are hidden
// (rows 1 to `hiddenRows`) and the inner container's y; nullopt: scrolled to the bottom.
struct BuildGroundView {
    int hiddenRows = 1;
    std::optional<float> innerY;
};
BuildGroundView buildGroundView(int step);
// The row whose decorations a completion takes away (1-based), nullopt for none.
std::optional<int> rowClearedByCompletion(int step);

// The dress-up key the n-th finished building unlocks ("" outside 1 to 24).
std::string clothesUnlockKey(int n);
