/*
 * Tests gift bags on two levels. The table tests feed chosen draws to GiftBagOutcomes and need no
 * board. The board tests roll a bag directly or open one through its neighbours, then look at what
 * the bubble has become. Both sides write outcomes as short codes so they can be compared: L with
 * the lantern kind, T with a tool colour, A for added shots and - for nothing. Rolls on the board
 * are repeated under seeds set with std::srand, and the tests that do this put the seed back at
 * the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "KindsFixture.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/kinds/GiftBagOutcomes.h"

namespace {
using Kind = GiftBagOutcomes::Kind;
using Outcome = GiftBagOutcomes::Outcome;

std::string describe(const Outcome& o) {
    switch (o.kind) {
        case Kind::Nothing: return "-";
        case Kind::AddShots: return "A";
        // A tool with value 0 names no colour and is written as a bare T. On the board its colour
        // then comes from the lantern bars.
        case Kind::Tool: return o.value ? "T" + std::to_string(o.value) : "T";
        case Kind::Lantern: return "L" + std::to_string(o.value);
    }
    return "?";
}

// How often each outcome comes over every pair of draws 0 to 11 (12 is a multiple of every
// modulus the table uses, so the counts are exact shares).
std::map<std::string, double> shareOf(int level, BubbleType bag) {
    std::map<std::string, double> shares;
    // A level or kind without an entry gives null, and the caller gets an empty map.
    const auto* cell = GiftBagOutcomes::sharesFor(level, bag);
    if (!cell) return shares;
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < 12; ++b) {
            // The two draws are handed out in turn, a, b, a, b, so a pick that asks for more than
            // two numbers still gets an answer.
            int draws[2] = {a, b}, next = 0;
            Outcome o = GiftBagOutcomes::pick(*cell, [&] { return draws[next++ % 2]; });
            // Each of the 144 pairs has the same weight: an outcome with share 0.5 comes from 72
            // pairs, one with 0.125 from 18.
            shares[describe(o)] += 1.0 / 144;
        }
    }
    return shares;
}
}  // namespace

TEST(GiftBagOutcomesTable, ListedLevelsGiveEachKindItsShares) {
    struct Case {
        int level;
        BubbleType bag;
        std::map<std::string, double> shares;
    };
    const std::vector<Case> cases = {
        {826, 66, {{"L7", 1}}},
        {826, 67, {{"L6", 1}}},
        {826, 68, {{"L9", 1}}},
        {826, 69, {{"L8", 1}}},
        {231, 66, {{"-", 1}}},
        {231, 67, {{"-", 1}}},
        {231, 68, {{"T", 1}}},
        {231, 69, {{"-", 1}}},
        {298, 66, {{"L6", 0.5}, {"T2", 0.5}}},
        {298, 67, {{"A", 1}}},
        {298, 68, {{"A", 0.5}, {"T3", 0.5}}},
        {298, 69, {{"A", 1}}},
        {235, 66, {{"T", 0.5}, {"L6", 0.125}, {"L7", 0.125}, {"L8", 0.125}, {"L9", 0.125}}},
        {235, 67, {{"-", 1}}},
        {235, 68, {{"-", 1}}},
        {235, 69, {{"-", 1}}},
        {342, 68, {{"L6", 1.0 / 3}, {"L7", 1.0 / 3}, {"L9", 1.0 / 3}}},
        {380, 66, {{"T", 0.5}, {"L8", 0.25}, {"L9", 0.25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " kind " << c.bag);
        auto got = shareOf(c.level, c.bag);
        // The sizes are compared first so that an unexpected extra outcome fails. In the loop
        // below, a missing code would be read as a share of 0.
        ASSERT_EQ(got.size(), c.shares.size());
        for (const auto& [code, share] : c.shares) EXPECT_NEAR(got[code], share, 1e-9) << code;
    }
    EXPECT_EQ(GiftBagOutcomes::sharesFor(0, 66), nullptr) << "an unlisted level";
    EXPECT_EQ(GiftBagOutcomes::sharesFor(826, 65), nullptr) << "not a bag";
}

TEST(GiftBagOutcomesTable, EveryCellOfTheSixtySixLevelsSharesOutAllDraws) {
    std::vector<int> levels = GiftBagOutcomes::levels();
    EXPECT_EQ(levels.size(), 66u);
    EXPECT_EQ(std::set<int>(levels.begin(), levels.end()).size(), levels.size()) << "no level twice";
    for (int level : levels) {
        for (BubbleType bag = 66; bag <= 69; ++bag) {
            const auto* cell = GiftBagOutcomes::sharesFor(level, bag);
            ASSERT_NE(cell, nullptr);
            double written = 0;
            // The table stores a share as its denominator, so a cell with 2, 4 and 4 adds up to
            // 1/2 + 1/4 + 1/4 = 1. A sum off 1 would leave draws without an outcome or outcomes
            // without draws.
            for (const auto& share : *cell) written += 1.0 / share.denominator;
            EXPECT_NEAR(written, 1, 1e-9) << level << " kind " << bag;
            double total = 0;
            for (const auto& [code, share] : shareOf(level, bag)) total += share;
            EXPECT_NEAR(total, 1, 1e-9);
        }
    }
}

class GiftBagsTest : public KindsFixture {
protected:
    // A bag of the kind, opened and rolled in the level of the built board.
    Bubble* roll(BubbleType bag) {
        Bubble* bubble = Bubble::initWithType(bag);
        // The bag becomes a child of the board but is not put in a grid cell. It is marked as
        // opened before the roll, and the roll changes this same bubble in place.
        board->addChild(bubble);
        bubble->setGiftBag(true);
        board->rollGiftBag(bubble);
        return bubble;
    }

    // What a rolled bag became: "L6".."L9", "T<colour>", "A" or "-" for a bag left opened.
    static std::string becameOf(const Bubble* b) {
        // A lantern shows in the type itself. A tool and added shots keep a colour as their type
        // and show in the subtype, and a bag left alone still has its bag type.
        if (BubbleKinds::isBoardLantern(b->getType())) return "L" + std::to_string(b->getType());
        if (b->getSubType() == BubbleKinds::kToolAttachment) return "T" + std::to_string(b->getType());
        if (b->getSubType() == BubbleKinds::kAddShots) return "A";
        return BubbleKinds::isGiftBag(b->getType()) ? "-" : "?";
    }

    // A seed of 1 gives the sequence std::rand has when it was never seeded, so later tests see
    // the usual numbers.
    void restoreRandom() { std::srand(1); }
};

TEST_F(GiftBagsTest, ALevelsOutcomeMakesTheBagALanternAToolAnAddShotsBubbleOrNothing) {
    struct Case {
        int level;
        BubbleType bag;
        std::set<std::string> allowed;
    };
    // The sets list what may come, without asking that each member does. Kind 68 in level 231 is a
    // tool without a colour, so it becomes T2 or T3 from the two filled bars. Level 0 is not in
    // the table, so its bag stays as it is.
    const std::vector<Case> cases = {
        {826, 66, {"L7"}}, {826, 67, {"L6"}}, {826, 68, {"L9"}}, {826, 69, {"L8"}},
        {231, 66, {"-"}},  {231, 68, {"T2", "T3"}}, {298, 66, {"L6", "T2"}}, {298, 67, {"A"}},
        {0, 66, {"-"}},    {500, 69, {"-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " kind " << c.bag);
        buildRows({"1 2 3 4 . . . . . . . .", ". . . . . . . . . . . ."}, c.level);
        board->bombFill = {1, 0, 0, 1};  // tool colours 2 and 3
        for (unsigned seed = 1; seed <= 8; ++seed) {
            std::srand(seed);
            Bubble* bubble = roll(c.bag);
            EXPECT_TRUE(c.allowed.count(becameOf(bubble))) << becameOf(bubble);
            EXPECT_TRUE(bubble->isVisible());
            if (becameOf(bubble) == "A") {
                EXPECT_TRUE(BubbleKinds::isPlainColour(bubble->getType())) << "a colour of the board";
                EXPECT_NE(bubble->getChildByTag(BubbleKinds::kAddShots), nullptr);
            }
            if (becameOf(bubble)[0] == 'T') {
                EXPECT_NE(bubble->getChildByTag(BubbleKinds::kToolAttachment), nullptr);
            }
        }
        // The old board is removed and one frame is run before the next case builds its own.
        board->removeFromParent();
        runner.stepFrame();
    }
    restoreRandom();
}

TEST_F(GiftBagsTest, WithoutAToolColourOrABoardColourTheBagStaysOpened) {
    buildRows({"1 2 3 4 . . . . . . . .", ". . . . . . . . . . . ."}, 231);
    // With no bar filled there is no colour for a tool, so pickToolColour returns 0 and the roll
    // changes nothing, although level 231 gives kind 68 a tool on each draw.
    board->bombFill = {0, 0, 0, 0};
    EXPECT_EQ(board->pickToolColour(), 0);
    EXPECT_EQ(becameOf(roll(68)), "-");
    board->level = 298;
    // Kind 67 in level 298 is listed as added shots, which need a board colour to sit on. With a
    // colour count of 0 the bag stays a bag.
    board->boardTypeCount = 0;
    EXPECT_EQ(becameOf(roll(67)), "-");
}

TEST_F(GiftBagsTest, ADailyBagIgnoresTheLevelAndSplitsIntoThirds) {
    // Level 231 gives kind 67 nothing at all, so any change seen below comes from the daily rule.
    buildRows({"1 2 3 4 . . . . . . . .", ". . . . . . . . . . . ."}, 231);
    board->isDaily = true;
    // All four bars are filled so that a tool never fails for want of a colour.
    board->bombFill = {1, 1, 1, 1};
    std::map<char, int> groups;
    std::map<std::string, int> lanterns;
    for (unsigned seed = 1; seed <= 600; ++seed) {
        std::srand(seed);
        std::string became = becameOf(roll(67));
        groups[became[0]] += 1;
        if (became[0] == 'L') lanterns[became] += 1;
    }
    EXPECT_EQ(groups.count('-'), 0u) << "every daily bag changes";
    // A third of 600 rolls is 200, and each group may be off by up to 39.
    for (char group : {'L', 'T', 'A'}) {
        EXPECT_GT(groups[group], 160) << group;
        EXPECT_LT(groups[group], 240) << group;
    }
    EXPECT_EQ(lanterns.size(), 4u) << "each lantern kind comes";
    restoreRandom();
}

TEST_F(GiftBagsTest, ABagThreeCellsFromTheLandingOpensScoresAndChangesOnTime) {
    useBuiltResources();
    // The frames of the opening and of the score come from these sheets. They are removed at the
    // end because the cache is shared with other tests.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("eh_unb_shy.plist");
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("eh_mul_cascading.plist");
    buildRows({"1 1 1 66 . . . . . . . .", ". . . . . . . . . . . ."}, 826);
    Bubble* bag = at(0, 3);
    eng::SpriteFrame* closed = bag->getSpriteFrame();
    // The index is read before the opening, which takes its score label from this slot of the
    // pool.
    int label = board->scoreLabelIndex;
    // The first pair is the landing and the second a popped bubble next to the bag. The delay is
    // counted from the landing: three cells at 0.05 s make the 0.15 s checked below.
    ASSERT_TRUE(board->openNeighbourGiftBags(0, 0, 0, 2));
    EXPECT_TRUE(bag->getGiftBag());
    // The first call has already marked the bag, so the second finds nothing to open.
    EXPECT_FALSE(board->openNeighbourGiftBags(0, 0, 0, 2)) << "a bag opens once";
    eng::Node* score = board->scoreLabelPool[static_cast<size_t>(label)];
    ASSERT_NE(score, nullptr);
    // The advances add up: 0.13 s is before the opening and 0.17 s after it, and later 1.66 s and
    // 1.72 s stand on both sides of the change.
    runner.advance(0.13);
    EXPECT_EQ(bag->getSpriteFrame(), closed) << "not opening yet";
    runner.advance(0.04);
    EXPECT_NE(bag->getSpriteFrame(), closed) << "opening at 0.15 s";
    runner.advance(0.05);  // 0.22 s
    EXPECT_FALSE(score->isVisible());
    runner.advance(0.08);  // 0.30 s
    EXPECT_TRUE(score->isVisible()) << "scoring at 0.25 s";
    runner.advance(1.36);  // 1.66 s
    EXPECT_EQ(bag->getType(), 66) << "still a bag";
    runner.advance(0.06);
    EXPECT_EQ(bag->getType(), 7) << "level 826 turns kind 66 into the blue lantern at 1.69 s";
    EXPECT_TRUE(bag->isVisible());
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("eh_unb_shy.plist");
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("eh_mul_cascading.plist");
}

TEST_F(GiftBagsTest, ABagBesideTwoPoppedBubblesOpensOnce) {
    buildRows({"3 2 2 66 . . . . . . . .", ". . 2 . . . . . . . . ."});
    // The red shot at (1, 3) joins the pair and the red below: (0, 2) and (1, 2) both touch the bag.
    land(1, 3, 2);
    sameColourCount = 0;
    board->findSameColorBubbles(1, 3, false, 2);
    // The four are the landed (1, 3), (1, 2) beside it and the pair (0, 1), (0, 2).
    ASSERT_EQ(sameColourCount, 4);
    board->deleteMatchedBubbles(1, 3, false);
    EXPECT_TRUE(board->giftBagHit);
    Bubble* bag = at(0, 3);
    ASSERT_NE(bag, nullptr) << "a bag is never part of the group";
    EXPECT_TRUE(bag->getGiftBag());
    EXPECT_GE(postShotWait, 2.3f);
    // The checks fall at 1.2, 1.8 and 3.8 s after the pop. A second opening would play its own
    // hiding and leave the bag out of step with them.
    runner.advance(1.2);
    EXPECT_FALSE(bag->isVisible()) << "one opening: hidden after its frames";
    runner.advance(0.6);
    EXPECT_TRUE(bag->isVisible()) << "and shown again once, as an opened bag";
    runner.advance(2);
    EXPECT_TRUE(bag->isVisible()) << "no second opening hides it again";
}

TEST_F(GiftBagsTest, ABagThatLeftItsCellWhileOpeningBecomesNothing) {
    buildRows({"1 1 1 66 . . . . . . . .", ". . . . . . . . . . . ."}, 826);
    Bubble* bag = at(0, 3);
    board->openGiftBag(0, 3, 0);
    runner.advance(0.5);
    // Only the grid cell is emptied, in the middle of the opening. The bubble itself stays alive,
    // so it can still be examined afterwards.
    board->board[0][3] = nullptr;  // it fell
    runner.advance(2);
    // In its cell this bag would have become type 7 in level 826. Keeping 66 and staying hidden
    // shows that the change is dropped once the cell no longer holds the bag.
    EXPECT_EQ(bag->getType(), 66);
    EXPECT_FALSE(bag->isVisible());
}
