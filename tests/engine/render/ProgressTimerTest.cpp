/*
 * Checks a progress timer by the shape it cuts from its sprite, by the triangles it submits and by
 * the value its actions reach. Shapes are measured in the unit square of the sprite, so an area of
 * 0.5 means half the picture whatever its size. The fixture puts one timer in the scene, and
 * drawn() visits that scene with a recorder to show what would reach a backend. The action test
 * moves time by stepping the runner frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ProgressFromTo.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ProgressTo.h"
#include "engine/render/RenderTestSupport.h"

using namespace eng;

namespace {

// Half the cross product of the two edges that leave a. The absolute value makes the winding
// irrelevant: (0,0), (1,0), (0,1) gives 0.5 in either order.
float triangleArea(const Vec2& a, const Vec2& b, const Vec2& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

float shapeArea(const ProgressTimer& t) {
    std::vector<Vec2> s = t.getShape();
    if (s.empty()) return 0;
    // For a bar, points 0 and 3 are taken as opposite corners, lower left and upper right. Swapped
    // corners on one axis would give a negative area and fail the comparison.
    if (t.getType() == ProgressTimer::Type::BAR) return (s[3].x - s[0].x) * (s[3].y - s[0].y);
    float area = 0;
    // Fans out from the first point. Writing i + 1 < size, not i < size - 1, keeps the unsigned
    // arithmetic from wrapping on short lists.
    for (size_t i = 1; i + 1 < s.size(); ++i) area += triangleArea(s[0], s[i], s[i + 1]);
    return area;
}

// Needs at least one point, because the box grows from s[0].
Rect shapeBounds(const std::vector<Vec2>& s) {
    Rect r(s[0], Size::ZERO);
    for (const Vec2& p : s) r = r.unionWithRect(Rect(p, Size::ZERO));
    return r;
}

}  // namespace

class ProgressTimerTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // With the position below, the sprite covers x 150 to 250 and y 270 to 330. The unequal
        // sides would expose swapped axes.
        texture = Texture2D::createBlank(100, 60);
        timer = ProgressTimer::create(Sprite::createWithTexture(texture.get()));
        timer->setPosition(200, 300);
        scene->addChild(timer);
    }
    std::vector<DrawCommand> drawn() {
        RecordingRenderer r;
        r.beginFrame(Color4B::BLACK);
        scene->visit(r, AffineTransform::IDENTITY);
        r.endFrame();
        return r.commands;
    }
    RefPtr<Texture2D> texture;
    ProgressTimer* timer = nullptr;
};

TEST_F(ProgressTimerTest, ShapesAtTheTellingPercentages) {
    using T = ProgressTimer::Type;
    struct Case {
        const char* name;
        T type;
        float percent;
        Vec2 midpoint, rate;
        bool reverse;
        float area;
        Rect bounds;
    };
    // Areas and bounds are fractions of the sprite, bounds as origin and size. At 12.5 percent the
    // hand has turned 45 degrees, leaving the triangle (0.5,0.5), (0.5,1), (1,1) of area 0.125. A
    // bar growing both ways at 50 percent is 0.5 x 0.5 = 0.25.
    const Case cases[] = {
        {"radial 0", T::RADIAL, 0, {0.5f, 0.5f}, {1, 1}, false, 0, {}},
        {"radial 12.5: to the top-right corner", T::RADIAL, 12.5f, {0.5f, 0.5f}, {1, 1}, false, 0.125f, {0.5f, 0.5f, 0.5f, 0.5f}},
        {"radial 50: the right half", T::RADIAL, 50, {0.5f, 0.5f}, {1, 1}, false, 0.5f, {0.5f, 0, 0.5f, 1}},
        {"radial 25 reversed: top-left", T::RADIAL, 25, {0.5f, 0.5f}, {1, 1}, true, 0.25f, {0, 0.5f, 0.5f, 0.5f}},
        {"radial 100", T::RADIAL, 100, {0.5f, 0.5f}, {1, 1}, false, 1, {0, 0, 1, 1}},
        {"radial 50 round a corner", T::RADIAL, 50, {0, 0}, {1, 1}, false, 1, {0, 0, 1, 1}},
        {"bar 0", T::BAR, 0, {0, 0}, {1, 0}, false, 0, {}},
        {"bar 50 from the left", T::BAR, 50, {0, 0}, {1, 0}, false, 0.5f, {0, 0, 0.5f, 1}},
        {"bar 50 reversed", T::BAR, 50, {0, 0}, {1, 0}, true, 0.5f, {0.5f, 0, 0.5f, 1}},
        {"bar 50 from the middle both ways", T::BAR, 50, {0.5f, 0.5f}, {1, 1}, false, 0.25f, {0.25f, 0.25f, 0.5f, 0.5f}},
        {"bar 100", T::BAR, 100, {0, 0}, {1, 0}, false, 1, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One timer serves all cases, so every setting is written each round and none carries
        // over.
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percent);
        EXPECT_NEAR(shapeArea(*timer), c.area, 1e-5);
        // An empty shape has no bounds to measure, so these cases check instead that nothing is
        // submitted.
        if (c.area == 0) {
            EXPECT_TRUE(drawn().empty());
            continue;
        }
        Rect b = shapeBounds(timer->getShape());
        // Area alone cannot tell a bar from its reverse, since both give 0.5; the bounds can.
        EXPECT_NEAR(b.getMinX(), c.bounds.getMinX(), 1e-5);
        EXPECT_NEAR(b.getMinY(), c.bounds.getMinY(), 1e-5);
        EXPECT_NEAR(b.getMaxX(), c.bounds.getMaxX(), 1e-5);
        EXPECT_NEAR(b.getMaxY(), c.bounds.getMaxY(), 1e-5);
    }
}

TEST_F(ProgressTimerTest, DrawsTheCutSpriteAsTexturedTriangles) {
    timer->setPercentage(50);
    timer->setOpacity(100);
    auto c = drawn();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].texture, texture.get());
    float area = 0;
    const auto& v = c[0].vertices;
    for (size_t i = 0; i < c[0].indices.size(); i += 3) {
        const Vertex &a = v[c[0].indices[i]], &b = v[c[0].indices[i + 1]], &d = v[c[0].indices[i + 2]];
        area += triangleArea({a.x, a.y}, {b.x, b.y}, {d.x, d.y});
    }
    EXPECT_NEAR(area, 3000, 1e-2);  // half of 100 x 60
    for (const Vertex& p : v) {
        EXPECT_GE(p.x, 200 - 1e-3);  // the right half of a sprite centred at x 200
        // Position and texture coordinate must agree, so the picture is cut and not squeezed: x
        // 200 gives u 0.5. Below, v runs against y, with 1 at y 270 and 0 at y 330.
        EXPECT_NEAR(p.u, (p.x - 150) / 100, 1e-5);
        EXPECT_NEAR(p.v, 1 - (p.y - 270) / 60, 1e-5);
        EXPECT_EQ(p.color.a, 100);
    }
}

TEST_F(ProgressTimerTest, PercentagesAndSettingsAreKeptInRange) {
    timer->setPercentage(140);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-3);
    EXPECT_EQ(timer->getPercentage(), 0);
    timer->setMidpoint(Vec2(2, -1));
    EXPECT_EQ(timer->getMidpoint(), Vec2(1, 0));
    // The size stays that of the whole sprite, even at 0 percent.
    EXPECT_EQ(timer->getContentSize(), Size(100, 60));
}

TEST_F(ProgressTimerTest, ProgressActionsRunThePercentage) {
    timer->setPercentage(20);
    timer->runAction(ProgressTo::create(1.0f, 80));
    runner.stepFrame();  // the first step only starts the action
    runner.runFrames(30);
    // Halfway through the second: 20 + (80 - 20) / 2 = 50.
    EXPECT_NEAR(timer->getPercentage(), 50, 0.01);
    runner.runFrames(31);  // a frame's slack for the float clock of timed actions
    EXPECT_FLOAT_EQ(timer->getPercentage(), 80);
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);

    RefPtr<ProgressFromTo> there(ProgressFromTo::create(0.5f, 10, 90));
    // Reversed it runs from 90 to 10; played forward it would end at 90.
    timer->runAction(there->reverse());
    runner.runFrames(40);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 10);

    Node* plain = Node::create();  // not a timer: nothing happens, nothing breaks
    scene->addChild(plain);
    plain->runAction(ProgressTo::create(0.1f, 50));
    // Ten frames outlast the 0.1 seconds, so the action also finishes on the plain node.
    runner.runFrames(10);
}
