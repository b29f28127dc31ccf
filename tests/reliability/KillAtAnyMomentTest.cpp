/*
 * Runs seeded kill sessions on one KillHarness in a temporary directory, and fails on a recorded
 * fault, a lost value or a lost or doubled purchase. The environment can set the seed and the
 * session count.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/storage/TempDir.h"
#include "reliability/KillHarness.h"

namespace {

// How many sessions: a few in the suite; scripts/kill-soak asks for hundreds.
int sessionCount() {
    const char* asked = std::getenv("QUILLON_KILL_SESSIONS");
    // Text that is not a number, zero and negative counts fall back to 6.
    int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : 6;
}

}  // namespace

TEST(KillAtAnyMoment, CommittedValuesAndReportedPurchasesSurviveSeededKills) {
    TempDir dir;
    const char* seed = std::getenv("QUILLON_KILL_SEED");
    reliability::KillHarness harness(dir.path(), seed ? std::uint32_t(std::strtoul(seed, nullptr, 10)) : 16u);
    for (int i = sessionCount(); i > 0; --i) harness.runSession();
    const reliability::KillFigures& f = harness.figures();
    std::printf("kill harness: %s\n", f.summary().c_str());
    for (const std::string& fault : f.faults) ADD_FAILURE() << fault;
    EXPECT_EQ(f.valuesLost, 0);
    EXPECT_EQ(f.purchasesLost, 0);
    EXPECT_EQ(f.purchasesDoubled, 0);
    EXPECT_GT(f.killed, 0) << "no session was cut short: the harness checked nothing";
}
