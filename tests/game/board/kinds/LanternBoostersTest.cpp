/*
 * Presses the lantern, parrot, bomb and swap buttons and follows the loaded lantern through the
 * cannon bubble's type, its marks and the colour set aside for it. A press turns the cannon bubble
 * into a lantern and keeps its own colour in savedReadyType, from which a swap or a reset gives it
 * back. The boards are full from row 0 down, so that with 20 rows a shot can land at (20, 5),
 * where postShotWait shows which effect ran.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "LanternFixture.h"

using namespace lanterntest;

class LanternBoostersTest : public LanternFixture {
protected:
    // Shown marks on the cannon bubble by tag: red 102, green 100, yellow 101, blue 103.
    std::map<int, int> marks() const {
        // Hidden marks are left out and a tag without a shown mark gets no entry, so an empty map
        // means that nothing shows. A mark added twice by repeated presses would count 2 and fail
        // the comparison.
        std::map<int, int> out;
        for (eng::Node* child : board->readyBubble->getChildren()) {
            int tag = child->getTag();
            if ((tag >= 100 && tag <= 103) && child->isVisible()) out[tag] += 1;
        }
        return out;
    }
    // Counts bubbles of type 108 that hang on the board node without being the cannon bubble or
    // standing over a filled grid cell, which leaves the pair beside the cannon.
    int yellowSideBubbles() const {
        int n = 0;
        for (eng::Node* child : board->getChildren()) {
            auto* bubble = dynamic_cast<Bubble*>(child);
            n += bubble && bubble != board->readyBubble && bubble->getType() == 108 && !board->bubbleAt(
                     static_cast<int>(bubble->getRowCol().x), static_cast<int>(bubble->getRowCol().y));
        }
        return n;
    }
};

struct PressCase {
    const char* what;
    std::function<void(BubbleLayer*)> press;
    int count;
    bool red, green, yellow, blue, toolMode;
    BubbleType kind;
    std::map<int, int> marks;
    int sideBubbles;
    float wait;  // tells which effect the landing at (20, 5) ran
};

TEST_F(LanternBoostersTest, PressesDecideFlagsMarksAndTheEffect) {
    // The cannon takes the type of the lantern pressed last, so red then green gives 107, while
    // the flags keep both. Pressing the same lantern again changes neither count nor marks.
    const PressCase cases[] = {
        {"red twice", [](BubbleLayer* b) { b->onBtnRedLantern(); b->onBtnRedLantern(); },
         1, true, false, false, false, false, 106, {{102, 1}}, 0, 1.05f},
        {"red then green: the red and green sequence", [](BubbleLayer* b) { b->onBtnRedLantern(); b->onBtnGreenLantern(); },
         2, true, true, false, false, false, 107, {{102, 1}, {100, 1}}, 0, 2.35f},
        {"yellow twice: one pair of side bubbles", [](BubbleLayer* b) { b->onBtnYellowLantern(); b->onBtnYellowLantern(); },
         1, false, false, true, false, false, 108, {{101, 1}}, 2, 1.35f},
        {"blue", [](BubbleLayer* b) { b->onBtnBlueLantern(); },
         1, false, false, false, true, false, 109, {{103, 1}}, 0, 0.8f},  // row 20 holds nothing else
        {"the parrot after a lantern does nothing", [](BubbleLayer* b) { b->onBtnRedLantern(); b->onBtnParrot(); },
         1, true, false, false, false, false, 106, {{102, 1}}, 0, 1.05f},
        {"the parrot loads all four", [](BubbleLayer* b) { b->onBtnParrot(); },
         4, true, true, true, true, true, 109, {{100, 1}, {101, 1}, {102, 1}, {103, 1}}, 2, 4.1f},
        {"the bomb alone: a red blast without a mark", [](BubbleLayer* b) { b->bombBubble(); },
         1, true, false, false, false, false, 106, {}, 0, 1.05f},
        {"red, green and yellow: sunlight, green row, fire", [](BubbleLayer* b) {
             // The parts of this wait add up to 1.65 + 0.56 + 2.15 + 0.75 + 0.64 = 5.75 s, the
             // longest of the table.
             b->onBtnRedLantern(); b->onBtnGreenLantern(); b->onBtnYellowLantern(); },
         3, true, true, true, false, false, 108, {{100, 1}, {101, 1}, {102, 1}}, 2, 0.15f * 11 + 0.56f + 2.15f + 0.75f + 0.64f},
    };
    for (const PressCase& k : cases) {
        start(fullLevel(20, true));
        // The parrot case raises this to 1, and the cases after it expect 0.
        levelScene->parrotsUsed = 0;
        // Read before the press, which overwrites the type with the lantern's.
        BubbleType own = board->readyBubble->getType();
        k.press(board);
        EXPECT_EQ(board->getLanternCount(), k.count) << k.what;
        EXPECT_EQ(board->redLanternLoaded, k.red) << k.what;
        EXPECT_EQ(board->greenLanternLoaded, k.green) << k.what;
        EXPECT_EQ(board->yellowLanternLoaded, k.yellow) << k.what;
        EXPECT_EQ(board->blueLanternLoaded, k.blue) << k.what;
        EXPECT_EQ(board->toolModeOn, k.toolMode) << k.what;
        EXPECT_EQ(board->readyBubble->getType(), k.kind) << k.what;
        EXPECT_EQ(marks(), k.marks) << k.what;
        EXPECT_EQ(yellowSideBubbles(), k.sideBubbles) << k.what;
        if (!k.marks.empty()) {  // the bomb alone sets nothing aside
            EXPECT_EQ(board->savedReadyType, own) << k.what << ": the colour set aside";
        }
        ASSERT_TRUE(shootInto(20, 5)) << k.what;
        // Read straight after the landing and before settle() plays the shot out. The tolerance is
        // far below the smallest gap between two different waits, 0.8 and 1.05 s.
        EXPECT_NEAR(postShotWait, k.wait, 1e-4) << k.what;
        EXPECT_EQ(levelScene->parrotsUsed, k.toolMode ? 1 : 0) << k.what << ": a parrot is used up when its shot leaves";
        ASSERT_TRUE(settle()) << k.what;
        // Each case builds its own board, so the old one is taken out and a frame is run before
        // the next start.
        board->removeFromParentAndCleanup(true);
        frame();
    }
}

TEST_F(LanternBoostersTest, LeavingTheParrotModeGivesTheCannonItsColourBack) {
    start(fullLevel(20, true));
    BubbleType own = board->readyBubble->getType();
    board->onBtnParrot();
    board->resetToolState();
    EXPECT_EQ(board->readyBubble->getType(), own);
    EXPECT_EQ(board->getLanternCount(), 0);
    EXPECT_FALSE(board->toolModeOn || board->redLanternLoaded || board->greenLanternLoaded ||
                 board->yellowLanternLoaded || board->blueLanternLoaded);
    EXPECT_TRUE(marks().empty());
    // One report covers both calls: loading the parrot and leaving its mode must not add up to
    // two.
    EXPECT_EQ(listener.count("toolChanged"), 1);
    board->onBtnRedLantern();
    // A mark left over from the parrot and made visible again would give red a count of 2 or bring
    // in another colour.
    EXPECT_EQ(marks(), (std::map<int, int>{{102, 1}})) << "a lantern loaded afterwards shows one mark";
}

TEST_F(LanternBoostersTest, ALanternStaysInTheCannonThroughATwoBubbleSwap) {
    start(fullLevel(20, true));
    Bubble* cannon = board->readyBubble;
    Bubble* waiting = board->waitBubbles[0];
    // With colour A in the cannon and B waiting, the red press sets A aside. The swap then hands A
    // to the leaving bubble, turns the arriving one into 106 and sets B aside in its place.
    BubbleType own = cannon->getType(), next = waiting->getType();
    board->onBtnRedLantern();
    board->onSwapBubble();
    EXPECT_EQ(board->readyBubble, waiting);
    EXPECT_EQ(waiting->getType(), 106) << "the arriving bubble becomes the lantern";
    EXPECT_EQ(cannon->getType(), own) << "the leaving bubble takes the colour set aside";
    EXPECT_EQ(board->waitBubbleTypes[0], own);
    EXPECT_EQ(board->savedReadyType, next);
    EXPECT_EQ(board->savedReadyBubble, waiting);
    EXPECT_TRUE(marks().empty()) << "the mark rides hidden until the bubble arrives";
    advance(0.3);
    EXPECT_EQ(marks(), (std::map<int, int>{{102, 1}}));
    int onLeaving = 0;
    // Unlike marks(), this counts hidden children as well, so the mark must have left the old
    // bubble and not merely be invisible on it.
    for (eng::Node* child : cannon->getChildren()) onLeaving += child->getTag() == 102;
    EXPECT_EQ(onLeaving, 0);
    ASSERT_TRUE(shootInto(20, 5));
    EXPECT_NEAR(postShotWait, 1.05f, 1e-4) << "the swapped lantern still blasts";
    ASSERT_TRUE(settle());
}

TEST_F(LanternBoostersTest, AThreeBubbleSwapRotatesTheColoursAroundTheLantern) {
    start(fullLevel(20, true));
    // Comes before the colours are read, as the test needs a second waiting bubble.
    board->onBtnSuperSwap();
    BubbleType own = board->readyBubble->getType();
    BubbleType first = board->waitBubbles[0]->getType(), second = board->waitBubbles[1]->getType();
    Bubble* arriving = board->waitBubbles[0];
    board->onBtnGreenLantern();
    board->onSwapBubble();
    EXPECT_EQ(board->readyBubble, arriving);
    EXPECT_EQ(board->readyBubble->getType(), 107);
    // With A in the cannon and B, C waiting, the swap leaves the lantern on B's bubble, C and A
    // waiting, and B set aside.
    EXPECT_EQ(board->waitBubbleTypes[0], second);
    EXPECT_EQ(board->waitBubbleTypes[1], own);
    EXPECT_EQ(board->savedReadyType, first);
    advance(0.3);
    EXPECT_EQ(marks(), (std::map<int, int>{{100, 1}}));
}

TEST_F(LanternBoostersTest, TheGrantParticleFollowsTheLanternKind) {
    start(fullLevel(4, true));
    // Kind 5 lies outside the lantern kinds 106 to 109 and must still add exactly one particle,
    // with the same place and scale.
    for (BubbleType kind : {106, 107, 108, 109, 5}) {
        size_t before = board->getChildren().size();
        board->showLanternToolEffect(kind);
        ASSERT_EQ(board->getChildren().size(), before + 1) << kind;
        eng::Node* particle = board->getChildren().back();
        EXPECT_EQ(particle->getPosition(), ShotConstants::kCannon) << kind;
        EXPECT_FLOAT_EQ(particle->getScale(), 1.4f) << kind;
    }
}

TEST_F(LanternBoostersTest, TheBoardMaskFadesOnEveryBubble) {
    start(fullLevel(3, true));
    // The overlays are shown by hand first, so that finding none visible at the end is the work of
    // the press and not their starting state. Bubbles without an overlay are passed over.
    for (const auto& row : board->board)
        for (Bubble* b : row)
            if (b && b->getChildByTag(BubbleLayer::kOverlayTag)) b->getChildByTag(BubbleLayer::kOverlayTag)->setVisible(true);
    board->onBtnRedLantern();
    // Steps 21 frames of 1/60 s, by which time the fade must have hidden every overlay.
    advance(0.35);
    int shown = 0;
    for (const auto& row : board->board)
        for (Bubble* b : row)
            if (b && b->getChildByTag(BubbleLayer::kOverlayTag)) shown += b->getChildByTag(BubbleLayer::kOverlayTag)->isVisible();
    EXPECT_EQ(shown, 0);
}
