/*
 * Pins the arithmetic of the building feature with plain values, without a map or an engine clock.
 * The fold splits experience between the current building and a pool, the fill step moves the pool
 * into the next building, and the ring, star and label steps turn that change into animation
 * values. The remaining rules map the number of finished buildings to ground rows and clothing
 * keys. Most tests probe both sides of a boundary, so a changed threshold or comparison shows up
 * here first.
 */
#include "game/map/BuildRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The four values of a case are uncollected, current, pool and built. The fold adds the first
// three and caps the current at the threshold: 9000 + 0 + 1000 gives 6000 and a pool of 4000. A
// building filled exactly still leaves 1 in the pool, not 0.
TEST(BuildRulesTest, TheFoldFillsTheBuildingAndPoolsTheRest) {
    struct Case {
        const char* what;
        BuildExperience before;
        int current, pool;
    };
    const Case cases[] = {
        {"exactly the first threshold: full, and the pool holds 1", {6000, 0, 0, 0}, 6000, 1},
        {"one below: not full, nothing pooled", {5999, 0, 0, 0}, 5999, 0},
        {"new, current and pool add up", {3000, 2000, 500, 0}, 5500, 0},
        {"more than the threshold: the rest pooled", {9000, 0, 1000, 0}, 6000, 4000},
        {"the second building's threshold", {1, 9999, 0, 1}, 10000, 1},
        {"the last building", {137000, 0, 0, 23}, 137000, 1},
        {"all 24 built: everything stays in the pool", {500, 0, 100, 24}, 0, 600},
    };
    for (const Case& c : cases) {
        const BuildExperience after = foldBuildExperience(c.before);
        EXPECT_EQ(after.current, c.current) << c.what;
        EXPECT_EQ(after.pool, c.pool) << c.what;
        EXPECT_EQ(after.uncollected, 0) << c.what;
        EXPECT_EQ(after.built, c.before.built) << c.what;
    }
}

// Building counts 0 to 23 have a threshold; 24 means there is no next building. That count has to
// be answered before any lookup, with a full bar and no red dot however large the pool is.
TEST(BuildRulesTest, TheBarAndTheRedDotNeverReadPastTheTable) {
    EXPECT_DOUBLE_EQ(buildBarPercent({0, 3000, 0, 0}), 50);
    EXPECT_DOUBLE_EQ(buildBarPercent({0, 6000, 1, 0}), 100);
    EXPECT_TRUE(buildReady({0, 6000, 1, 0}));
    EXPECT_FALSE(buildReady({0, 5999, 0, 0}));
    EXPECT_TRUE(buildReady({0, 137000, 0, 23}));
    EXPECT_DOUBLE_EQ(buildBarPercent({0, 0, 5000, 24}), 100) << "all built: the bar stays full";
    EXPECT_FALSE(buildReady({0, 0, 500000, 24})) << "nothing left to build: no red dot";
}

// The pairs sit on the band edges: 30 and more gives 10 stars, 29.9 drops to 6, and 2 gives one
// where 2.1 gives two. Even a rise of 0.03 earns a star, but 0 earns none.
TEST(BuildRulesTest, StarsFlyByTheRiseOnTheRing) {
    const std::vector<std::pair<float, int>> cases = {{45, 10}, {30, 10}, {29.9f, 6}, {20, 6}, {10, 5}, {5, 3},
                                                      {4.9f, 2}, {2.1f, 2}, {2, 1}, {0.03f, 1}, {0, 0}, {-1, 2}};
    for (auto [d, stars] : cases) {
        EXPECT_EQ(poolStarCount(d), stars) << d;
    }
}

// Feeds each value back in until the step reports its end. The guard of 100 turns a step that
// never ends into a failed comparison instead of a hang.
std::vector<int> countDown(int from, int pool, bool building) {
    std::vector<int> values;
    int v = from;
    for (int guard = 0; guard < 100; ++guard) {
        const PoolLabelStep next = stepPoolLabelValue(v, pool, building);
        values.push_back(next.value);
        v = next.value;
        if (next.ended) break;
    }
    return values;
}

// Larger values lose a tenth per step and those from 100 down a fifth, with the loss cut to a
// whole number: 500 to 450, 64 to 52 (12.8 becomes 12). While a build runs the label may pass the
// pool and then land on it, as 330, 297, 300 shows; otherwise it is held at the pool.
TEST(BuildRulesTest, ThePoolLabelCountsDownToThePool) {
    EXPECT_EQ(countDown(100, 0, true), (std::vector<int>{80, 64, 52, 42, 34, 28, 23, 19, 16, 13, 11, 9, 8, 7, 6, 5, 3, 2, 0}));
    EXPECT_EQ(countDown(2, 0, true), (std::vector<int>{0}));
    EXPECT_EQ(countDown(500, 300, false), (std::vector<int>{450, 405, 365, 329, 300, 300}))
        << "never below the pool while no build runs";
    EXPECT_EQ(countDown(330, 300, true), (std::vector<int>{297, 300}));
    EXPECT_EQ(countDown(9, 3, true), (std::vector<int>{8, 7, 6, 5, 3}));
}

// Arguments are the current value, the pool and the threshold. Whatever does not fit stays in the
// pool, so current plus pool keeps its sum: 0 + 12500 becomes 10000 + 2500. A threshold of 0 must
// give 0 percent rather than divide by it.
TEST(BuildRulesTest, ThePoolFillsTheNextBuildingUpToItsThreshold) {
    const StepFill exact = fillStep(0, 10000, 10000);
    EXPECT_EQ(exact.current, 10000);
    EXPECT_EQ(exact.pool, 0);
    EXPECT_FLOAT_EQ(exact.percent, 100);
    const StepFill over = fillStep(0, 12500, 10000);
    EXPECT_EQ(over.current, 10000);
    EXPECT_EQ(over.pool, 2500);
    const StepFill little = fillStep(0, 3, 14000);
    EXPECT_EQ(little.current, 3);
    EXPECT_EQ(little.pool, 0);
    EXPECT_NEAR(little.percent, 3.0f / 14000 * 100, 1e-6);
    const StepFill none = fillStep(5, 3, 0);
    EXPECT_EQ(none.current, 0) << "no threshold: nothing fits";
    EXPECT_EQ(none.pool, 8) << "and nothing is lost";
    EXPECT_FLOAT_EQ(none.percent, 0);
}

// The last step is cut to the target: 15 goes to 17.5, not 20. Stopping and being full are
// separate answers, since only a target of 100 makes the ring full. The values are exact in
// binary, so the vector can be compared with plain equality.
TEST(BuildRulesTest, TheRingClimbsFivePointsAStepAndStopsAtItsTarget) {
    std::vector<float> values;
    float r = 0;
    for (int guard = 0; guard < 30; ++guard) {
        const RingStep step = stepRing(r, 17.5f);
        values.push_back(step.value);
        r = step.value;
        if (step.stop) {
            EXPECT_FALSE(step.full);
            break;
        }
    }
    EXPECT_EQ(values, (std::vector<float>{5, 10, 15, 17.5f}));
    const RingStep last = stepRing(97, 100);
    EXPECT_TRUE(last.full);
    EXPECT_TRUE(last.stop);
    EXPECT_FLOAT_EQ(last.value, 100);
    EXPECT_FLOAT_EQ(stepRing(0, 0.02f).value, 0.02f) << "a tiny target stops at once";
}

// The sampled counts follow step / 4 + 1 hidden rows: 11 gives 3, 12 gives 4. An empty innerY
// means the view names no scroll position. For a completion the result is capped at the six rows,
// so 24 gives 6 and not 7.
TEST(BuildRulesTest, TheGroundScrollsAndClearsRowsByTheBuildingsFinished) {
    struct Case {
        int step, hiddenRows;
        std::optional<float> innerY;
    };
    const Case cases[] = {{0, 1, std::nullopt}, {3, 1, std::nullopt}, {4, 2, -250.0f}, {11, 3, -500.0f},
                          {12, 4, -800.0f},     {16, 5, -1090.0f},   {23, 6, -1150.0f}};
    for (const Case& c : cases) {
        const BuildGroundView view = buildGroundView(c.step);
        EXPECT_EQ(view.hiddenRows, c.hiddenRows) << c.step;
        EXPECT_EQ(view.innerY, c.innerY) << c.step;
    }
    EXPECT_EQ(rowClearedByCompletion(3), std::nullopt);
    EXPECT_EQ(rowClearedByCompletion(4), 2);
    EXPECT_EQ(rowClearedByCompletion(15), 4);
    EXPECT_EQ(rowClearedByCompletion(20), 6);
    EXPECT_EQ(rowClearedByCompletion(24), 6);
}

// Buildings count from 1 here, so the first one gives jacket 2. Two buildings may share a key, as
// 4 and 21 do; 0 and 25 probe just outside the range.
TEST(BuildRulesTest, EachBuildingUnlocksItsPieceOfClothing) {
    EXPECT_EQ(clothesUnlockKey(1), "jacket_buy_2");
    EXPECT_EQ(clothesUnlockKey(4), "jacket_buy_5");
    EXPECT_EQ(clothesUnlockKey(13), "boots_buy_1");
    EXPECT_EQ(clothesUnlockKey(21), "jacket_buy_5") << "the 21st repeats the 4th";
    EXPECT_EQ(clothesUnlockKey(24), "skirt_buy_5");
    EXPECT_EQ(clothesUnlockKey(0), "");
    EXPECT_EQ(clothesUnlockKey(25), "");
}

}  // namespace
