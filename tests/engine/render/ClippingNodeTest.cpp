#include <gtest/gtest.h>

#include "engine/core/LayerColor.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/RenderTestSupport.h"

using namespace eng;

namespace {
using Kind = DrawCommand::Kind;

std::vector<Kind> kinds(const std::vector<DrawCommand>& commands) {
    std::vector<Kind> out;
    for (const DrawCommand& c : commands) out.push_back(c.kind);
    return out;
}
}  // namespace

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

TEST_F(ClippingNodeTest, WithoutAStencilAreaNothingOrEverythingShows) {
    stencil->setContentSize(Size::ZERO);
    EXPECT_TRUE(drawn().empty());
    clipper->setInverted(true);
    EXPECT_EQ(kinds(drawn()), std::vector<Kind>{Kind::Triangles});
    clipper->setStencil(nullptr);
    clipper->setInverted(false);
    EXPECT_EQ(kinds(drawn()), std::vector<Kind>{Kind::Triangles});
}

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
