/*
 * Checks that drawing between begin and end is redirected into a render texture, and that bad
 * sizes and a lone end are turned down. A node paints into the texture during the scene's visit,
 * and a recording renderer keeps the commands in the order they were submitted.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerColor.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/RenderTexture.h"

using namespace eng;

namespace {

// Draws `content` into the render texture while the frame is drawn.
class Painter : public Node {
public:
    // The content is in no scene, so the reference held here keeps it alive. The target is a plain
    // pointer and relies on the scene to hold it.
    bool init(RenderTexture* target, Node* content) {
        target_ = target;
        content_ = content;
        return Node::init();
    }
    void draw(Renderer& renderer, const AffineTransform&) override {
        target_->beginWithClear(0, 0, 1, 1);
        // The identity transform places the content in the texture's own coordinates, whatever the
        // painter's place in the scene.
        content_->visit(renderer, AffineTransform::IDENTITY);
        target_->end();
    }

private:
    RenderTexture* target_ = nullptr;
    RefPtr<Node> content_;
};

}  // namespace

TEST_F(RenderFixture, RenderTextureTakesWhatIsVisitedBetweenBeginAndEnd) {
    auto owned = std::make_unique<RecordingRenderer>();
    // Taken before the move, since the director owns the recorder afterwards.
    RecordingRenderer* recorder = owned.get();
    Director::getInstance()->setRenderer(std::move(owned));

    RenderTexture* rt = RenderTexture::create(64, 32);
    ASSERT_NE(rt, nullptr);
    rt->setPosition(360, 640);
    scene->addChild(rt);
    // Added after the render texture, so the texture's own sprite is command 0 and the painting
    // follows it.
    scene->addChild(makeRef<Painter>(rt, LayerColor::create(Color4B(255, 0, 0, 255), 10, 10)));
    uint64_t version = rt->getTexture()->getVersion();
    runner.stepFrame();

    using Kind = DrawCommand::Kind;
    const auto& c = recorder->commands;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, Kind::Triangles);  // the render texture's own sprite
    EXPECT_EQ(c[0].texture, rt->getTexture());
    // A 64 wide sprite centred on x 360 starts 32 to the left.
    EXPECT_EQ(c[0].vertices[0].x, 360 - 32);
    EXPECT_EQ(c[1].kind, Kind::BeginTarget);
    EXPECT_EQ(c[1].texture, rt->getTexture());
    EXPECT_EQ(c[2].kind, Kind::Triangles);
    EXPECT_EQ(c[3].kind, Kind::EndTarget);
    EXPECT_GT(rt->getTexture()->getVersion(), version);  // cleared: the backend uploads it again
    // The recorder only stores commands, so the red square never reaches these pixels and the blue
    // comes from the clear.
    EXPECT_EQ(rt->getTexture()->getPixels()[2], 255);     // blue
    EXPECT_EQ(rt->getSprite()->getTexture(), rt->getTexture());
}

TEST_F(RenderFixture, RenderTextureRefusesUnusableSizesAndStrayEnds) {
    LogCapture logs;
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, 5000), nullptr);
    EXPECT_TRUE(logs.contains("not usable"));
    RenderTexture::create(4, 4)->end();  // nothing begun: nothing submitted
    // No frame is stepped in this test, so the stray end is the only call that could have raised
    // the count.
    EXPECT_EQ(Director::getInstance()->getRenderer()->submittedCount(), 0u);
}
