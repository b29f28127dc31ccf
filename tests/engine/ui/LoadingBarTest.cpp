/*
 * Checks a progress bar that shows part of a picture: the range its percent is held to, the cut of
 * quad and texture from either end, and the cut of a stretched bar. The fixture builds a bar from
 * a 200 x 20 picture and puts it in the scene, because the tests read their results from the draw
 * commands of one drawn frame.
 */
#include "UiTestSupport.h"

#include <cmath>
#include <limits>

#include "engine/ui/LoadingBar.h"

using namespace eng;

namespace {

class LoadingBarTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        dir.writePngHeader("bar.png", 200, 20);
        bar = LoadingBar::create("bar.png");
        // Anchored by its bottom left corner at the origin, the bar has vertex positions equal to
        // positions inside it.
        bar->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        scene->addChild(bar);
    }
    LoadingBar* bar = nullptr;
};

TEST_F(LoadingBarTest, PercentIsKeptWithinZeroToHundred) {
    const struct { float in, kept; } cases[] = {
        {-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {150, 100}, {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 100},
    };
    for (const auto& c : cases) {
        bar->setPercent(c.in);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.kept) << c.in;
    }
    EXPECT_EQ(bar->getContentSize(), Size(200, 20));
}

TEST_F(LoadingBarTest, PictureIsCutToThePercentFromEitherSide) {
    const struct {
        LoadingBar::Direction direction;
        float percent, x0, x1, u0, u1;
    } cases[] = {
        {LoadingBar::Direction::LEFT, 25, 0, 50, 0, 0.25f},
        {LoadingBar::Direction::RIGHT, 25, 150, 200, 0.75f, 1},
        {LoadingBar::Direction::LEFT, 100, 0, 200, 0, 1},
    };
    for (const auto& c : cases) {
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        std::vector<DrawCommand> commands = drawOnce();
        ASSERT_EQ(commands.size(), 1u);
        // Vertices 0 and 3 are the lower left and upper right corners. RIGHT at 25 percent keeps
        // the last quarter: x runs from 200 - 50 = 150 to 200 and u from 0.75 to 1.
        const std::vector<Vertex>& v = commands[0].vertices;
        EXPECT_NEAR(v[0].x, c.x0, 1e-3);
        EXPECT_NEAR(v[3].x, c.x1, 1e-3);
        EXPECT_NEAR(v[0].u, c.u0, 1e-5);
        EXPECT_NEAR(v[3].u, c.u1, 1e-5);
        EXPECT_NEAR(v[3].y - v[0].y, 20, 1e-3);
    }
    // An empty bar issues no draw command, not a quad of zero width.
    bar->setPercent(0);
    EXPECT_TRUE(drawOnce().empty());
}

TEST_F(LoadingBarTest, StretchedBarCutsAtThePercentOfItsOwnWidth) {
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize(Size(400, 10));
    bar->setPercent(50);
    std::vector<DrawCommand> commands = drawOnce();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NEAR(commands[0].vertices[3].x, 200, 1e-3);
    EXPECT_NEAR(commands[0].vertices[3].y, 10, 1e-3);
    EXPECT_NEAR(commands[0].vertices[3].u, 0.5f, 1e-5);
}

}  // namespace
