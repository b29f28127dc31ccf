#include <gtest/gtest.h>

#include <functional>

#include "KindsFixture.h"

namespace {
// What a lantern effect leaves of a special bubble it reaches, when the reaction is over.
enum class Left { Gone, Stays, Opened, Uncovered };

struct Effect {
    const char* name;
    std::function<void(BubbleLayer&)> fire;  // from the shot at (3, 5), a shifted row
};

const std::vector<Effect>& effects() {
    static const std::vector<Effect> list = {
        {"red blast", [](BubbleLayer& b) { b.bubbleBlast(3, 5, false, 0.2f, "SuperBubble_Fire", 7, 0.05f, true); }},
        {"blue row", [](BubbleLayer& b) { b.bubbleBlueLantern(3, 5, false); }},
        {"yellow burst", [](BubbleLayer& b) { b.bubbleYellowLantern(3, 5, false, true, true); }},
        {"four-lantern sweep", [](BubbleLayer& b) { b.bubbleRedAndGreenAndYellowAndBlueLanternTeam(3, 5, false); }},
    };
    return list;
}

struct KindCase {
    const char* cell;  // put right of the shot, at (3, 6), where every effect reaches
    Left left[4];      // per effect, in the order above
};
}  // namespace

class EffectReachTest : public KindsFixture {
protected:
    // Every kind of the table, reached by effect `e`: what the reaction leaves, and that the
    // shot's wait covers it.
    void checkEachKindUnder(size_t e);

    bool ended(Bubble* bubble, Left left) {
        switch (left) {
            case Left::Gone: return !bubble->isVisible();
            case Left::Opened: return bubble->getGiftBag() && bubble->isVisible() && bubble->getNumberOfRunningActions() == 0;
            case Left::Uncovered: {
                eng::Node* rock = bubble->getChildByTag(BubbleKinds::kRockCover);
                return bubble->getSubType() == 0 && (!rock || !rock->isVisible());
            }
            case Left::Stays: return true;
        }
        return true;
    }
};

const std::vector<KindCase>& kindCases() {
    static const std::vector<KindCase> cases = {
        {"13", {Left::Gone, Left::Gone, Left::Gone, Left::Gone}},
        {"14", {Left::Gone, Left::Gone, Left::Gone, Left::Gone}},
        {"65", {Left::Gone, Left::Gone, Left::Gone, Left::Gone}},
        {"85", {Left::Gone, Left::Gone, Left::Gone, Left::Gone}},
        {"66", {Left::Opened, Left::Opened, Left::Opened, Left::Opened}},
        {"64", {Left::Gone, Left::Gone, Left::Gone, Left::Gone}},
        {"1+15", {Left::Gone, Left::Gone, Left::Gone, Left::Gone}},
        {"1+16", {Left::Gone, Left::Gone, Left::Gone, Left::Gone}},
        {"3+63", {Left::Gone, Left::Gone, Left::Gone, Left::Gone}},
        {"20/1", {Left::Gone, Left::Gone, Left::Gone, Left::Gone}},
        {"2+124", {Left::Uncovered, Left::Uncovered, Left::Uncovered, Left::Uncovered}},
        {"12", {Left::Stays, Left::Stays, Left::Stays, Left::Stays}},
        {"11", {Left::Stays, Left::Stays, Left::Stays, Left::Stays}},
        {"2+133", {Left::Gone, Left::Gone, Left::Gone, Left::Gone}},
    };
    return cases;
}

void EffectReachTest::checkEachKindUnder(size_t e) {
    for (const KindCase& c : kindCases()) {
        {
            SCOPED_TRACE(testing::Message() << c.cell << " under the " << effects()[e].name);
            buildRows({"1 2 3 4 1 2 3 4 1 2 3 4", "2 3 4 1 2 3 4 1 2 3 4 1", "3 4 1 2 3 4 1 2 3 4 1 2",
                       std::string("4 1 2 3 4 . ") + c.cell + " 3 4 1 2 3"});
            Bubble* reached = at(3, 6);
            ASSERT_NE(reached, nullptr);
            land(3, 5, 106);
            postShotWait = 0;
            effects()[e].fire(*board);
            float wait = postShotWait;
            Left left = c.left[e];
            // Judged when the reaction is over, before the shot's drop may take the bubble away.
            double end = -1;
            bool heldAtHalfASecond = false;
            for (double t = 0; t < 6 && (end < 0 || t < 0.5); t += 1.0 / 60) {
                if (end < 0 && ended(reached, left)) end = t;
                frame();
                if (t < 0.5) heldAtHalfASecond = at(3, 6) == reached;
            }
            EXPECT_GE(end, 0) << "the reaction ends";
            if (left == Left::Stays) {
                EXPECT_TRUE(heldAtHalfASecond) << "the effect leaves it in its cell";
            } else if (left == Left::Gone) {
                EXPECT_NE(at(3, 6), reached);
            }
            EXPECT_GE(wait + 0.05, end) << "the shot waits for the reaction";
            board->removeFromParent();
            runner.stepFrame();
        }
    }
}

// One test an effect, so that they run side by side.
TEST_F(EffectReachTest, EachSpecialKindUnderARedBlast) { checkEachKindUnder(0); }
TEST_F(EffectReachTest, EachSpecialKindUnderABlueRow) { checkEachKindUnder(1); }
TEST_F(EffectReachTest, EachSpecialKindUnderAYellowBurst) { checkEachKindUnder(2); }
TEST_F(EffectReachTest, EachSpecialKindUnderTheFourLanternSweep) { checkEachKindUnder(3); }
