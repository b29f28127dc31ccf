/*
 * Checks how a ClippingNode turns its stencil into clip rectangles, by reading the draw commands
 * instead of pixels. The fixture puts a stencil and a large picture under one clipper; a test
 * changes the stencil, the inversion or the alpha threshold, then draws again and inspects the
 * PushClip, Triangles and PopClip commands. Clip rectangles are in scene coordinates, so the
 * expected numbers add the clipper's position to the stencil's. Every draw goes through a fresh
 * recorder, so results from before and after a change do not mix.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerColor.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"

using namespace eng;

namespace {
using Kind = DrawCommand::Kind;

std::vector<Kind> kinds(const std::vector<DrawCommand>& commands) {
    std::vector<Kind> out;
    for (const DrawCommand& c : commands) out.push_back(c.kind);
    return out;
}
}  // namespace

// The clipper stands at (100, 100) and the 100 x 50 stencil at (10, 20) inside it, which puts the
// clip at (110, 120). The picture is 400 x 400, larger than the stencil, so the clip has something
// to cut.
class ClippingNodeTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        stencil = Node::create();
        stencil->setContentSize(Size(100, 50));
        stencil->setPosition(10, 20);
        clipper = ClippingNode::create(stencil);
        clipper->setPosition(100, 100);
        scene->addChild(clipper);
        picture = LayerColor::create(Color4B(255, 0, 0, 255), 400, 400);
        clipper->addChild(picture);
    }
    // Visits the scene directly with a local recorder and returns a copy of its commands, so the
    // list outlives the recorder. No frame of the game loop is run.
    std::vector<DrawCommand> drawn() {
        RecordingRenderer r;
        r.beginFrame(Color4B::BLACK);
        scene->visit(r, AffineTransform::IDENTITY);
        r.endFrame();
        return r.commands;
    }
    Node* stencil = nullptr;
    ClippingNode* clipper = nullptr;
    LayerColor* picture = nullptr;
};

TEST_F(ClippingNodeTest, PushesTheStencilRectangleAroundTheSubtree) {
    auto c = drawn();
    ASSERT_EQ(kinds(c), (std::vector<Kind>{Kind::PushClip, Kind::Triangles, Kind::PopClip}));
    EXPECT_EQ(c[0].clip, Rect(110, 120, 100, 50));
    stencil->setScale(2);  // about its anchor, the bottom-left corner
    EXPECT_EQ(drawn()[0].clip, Rect(110, 120, 200, 100));
}

// The mask is the box around the stencil and its visible children. The ear starts at (100, 50) and
// is 10 x 10, so it stretches the box from 100 x 50 to 110 x 60. The hidden 500 x 500 child would
// make it far larger if it counted.
TEST_F(ClippingNodeTest, StencilChildrenWidenTheMaskAndHiddenOnesDoNot) {
    Node* ear = Node::create();
    ear->setContentSize(Size(10, 10));
    ear->setPosition(100, 50);  // the stencil's top-right corner
    stencil->addChild(ear);
    Node* hidden = Node::create();
    hidden->setContentSize(Size(500, 500));
    hidden->setVisible(false);
    stencil->addChild(hidden);
    EXPECT_EQ(drawn()[0].clip, Rect(110, 120, 110, 60));
}

// Four strips surround the hole, and the subtree is drawn once per strip: 4 * 3 = 12 commands. No
// strip may overlap the hole, and together their areas must equal the 2160 x 3840 region less the
// hole's 5000. A gap, or strips that overlap each other, would change that sum.
TEST_F(ClippingNodeTest, InvertedDrawsTheSubtreeInTheStripsAroundTheStencil) {
    clipper->setInverted(true);
    auto c = drawn();
    ASSERT_EQ(c.size(), 12u);
    Rect hole(110, 120, 100, 50);
    float area = 0;
    for (size_t i = 0; i < c.size(); i += 3) {
        ASSERT_EQ(c[i].kind, Kind::PushClip);
        EXPECT_EQ(c[i + 1].kind, Kind::Triangles);
        EXPECT_EQ(c[i + 2].kind, Kind::PopClip);
        Rect overlap = c[i].clip.intersection(hole);
        EXPECT_EQ(overlap.size.width * overlap.size.height, 0);
        area += c[i].clip.size.width * c[i].clip.size.height;
    }
    EXPECT_FLOAT_EQ(area, 2160.0f * 3840.0f - 100 * 50);  // everything but the hole
}

// An empty stencil and no stencil are different cases. With zero size nothing shows, and inverted
// everything does, without any clip commands. A null stencil turns clipping off, so the picture is
// drawn plainly even though the clipper is not inverted.
TEST_F(ClippingNodeTest, WithoutAStencilAreaNothingOrEverythingShows) {
    stencil->setContentSize(Size::ZERO);
    EXPECT_TRUE(drawn().empty());
    clipper->setInverted(true);
    EXPECT_EQ(kinds(drawn()), std::vector<Kind>{Kind::Triangles});
    clipper->setStencil(nullptr);
    clipper->setInverted(false);
    EXPECT_EQ(kinds(drawn()), std::vector<Kind>{Kind::Triangles});
}

// The stencil follows the clipper's running state although it is never added to the scene as a
// child here. Replacing it stops the old one and starts the new one at once, and removing the
// clipper stops the current one.
TEST_F(ClippingNodeTest, TheStencilRunsWhileTheClipperIsOnStage) {
    EXPECT_TRUE(stencil->isRunning());
    Node* other = Node::create();
    clipper->setStencil(other);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(other->isRunning());
    clipper->removeFromParent();
    EXPECT_FALSE(other->isRunning());
    EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 1);
    clipper->setAlphaThreshold(0.5f);
    EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 0.5f);
}

// The blue layer has local order -1 but global order 9, so it must be drawn after the clipper's
// group at 5. Push and pop both have to carry 5: with another value, sorting could move them away
// from the triangles they enclose.
TEST_F(ClippingNodeTest, ClipCommandsKeepTheClippersGlobalZ) {
    clipper->setGlobalZOrder(5);
    LayerColor* before = LayerColor::create(Color4B(0, 0, 255, 255), 10, 10);
    before->setGlobalZOrder(9);
    scene->addChild(before, -1);
    auto c = drawn();
    ASSERT_EQ(kinds(c), (std::vector<Kind>{Kind::PushClip, Kind::Triangles, Kind::PopClip, Kind::Triangles}));
    EXPECT_EQ(c[0].globalZ, 5);
    EXPECT_EQ(c[2].globalZ, 5);
}

namespace {
// A disc of radius r in a 2r x 2r picture, opaque inside and clear outside.
Texture2D* disc(int r) {
    const int side = 2 * r;
    std::vector<uint8_t> rgba(size_t(side) * size_t(side) * 4, 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Distances are taken from pixel centres, hence the half. For r = 50, pixel (50, 0)
            // gives 0.25 + 2450.25 = 2450.5, within 2500 and so opaque; the corner (0, 0) gives
            // 4900.5 and stays clear.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            uint8_t* p = &rgba[(size_t(y) * size_t(side) + size_t(x)) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = dx * dx + dy * dy <= float(r * r) ? 255 : 0;
        }
    return Texture2D::createWithPixels(side, side, std::move(rgba));
}

bool anyCovers(const std::vector<DrawCommand>& commands, const Vec2& p) {
    for (const DrawCommand& c : commands)
        if (c.kind == Kind::PushClip && c.clip.containsPoint(p) && c.clip.size.width > 0) return true;
    return false;
}
}  // namespace

// A round stencil picture with a threshold masks a disc, not its square: the clip pieces cover
// about pi r^2, the middle and never the corners, and none overlaps another.
TEST_F(ClippingNodeTest, AnAlphaThresholdCutsARoundHoleFromARoundStencilPicture) {
    Sprite* round = Sprite::createWithTexture(disc(50));  // 100 x 100, its middle at (0, 0)
    clipper->setStencil(round);
    clipper->setAlphaThreshold(0.5f);
    auto c = drawn();
    float area = 0;
    std::vector<Rect> pieces;
    for (const DrawCommand& cmd : c)
        if (cmd.kind == Kind::PushClip) {
            area += cmd.clip.size.width * cmd.clip.size.height;
            for (const Rect& other : pieces) {
                Rect overlap = other.intersection(cmd.clip);
                EXPECT_EQ(overlap.size.width * overlap.size.height, 0);
            }
            pieces.push_back(cmd.clip);
        }
    EXPECT_GT(pieces.size(), 10u);
    // The pieces are rectangles and can only approximate the circle, so 4 percent of about 7854 is
    // allowed, roughly 314.
    EXPECT_NEAR(area, 3.14159f * 50 * 50, 0.04f * 3.14159f * 50 * 50);
    EXPECT_TRUE(anyCovers(c, Vec2(100, 100)));
    // The picture spans 50 to 150 on both axes. Each corner point lies 47 from the middle on both
    // axes, about 66 away, so it is inside the square but outside the disc.
    for (Vec2 corner : {Vec2(53, 53), Vec2(147, 53), Vec2(53, 147), Vec2(147, 147)}) EXPECT_FALSE(anyCovers(c, corner));
    EXPECT_TRUE(anyCovers(c, Vec2(100, 148)));  // the top of the disc

    clipper->setInverted(true);
    auto inverted = drawn();
    EXPECT_FALSE(anyCovers(inverted, Vec2(100, 100)));
    EXPECT_TRUE(anyCovers(inverted, Vec2(53, 53)));
    // A point far outside the picture must show as well, not just the clear corners within it.
    EXPECT_TRUE(anyCovers(inverted, Vec2(600, 900)));

    clipper->setAlphaThreshold(1);  // the threshold's default keeps the rectangle
    clipper->setInverted(false);
    EXPECT_EQ(drawn()[0].clip, Rect(50, 50, 100, 100));
}
