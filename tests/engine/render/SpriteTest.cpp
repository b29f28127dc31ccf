/*
 * Checks the corners, sizes and draw commands that Sprite works out from its texture, frame and
 * flips. The geometry tests take a quad through quadOf and compare it with hand-worked numbers,
 * while the drawing test steps a whole frame and reads what a recording renderer received. Corners
 * are numbered 0 bottom-left, 1 bottom-right, 2 top-left and 3 top-right. Positions grow upwards
 * but v grows downwards from the top of the texture, so a bottom corner has the larger v in an
 * unrotated picture.
 */
#include "RenderTestSupport.h"

#include "engine/render/Sprite.h"

using eng::Rect;
using eng::Size;
using eng::Sprite;
using eng::SpriteFrame;
using eng::Texture2D;
using eng::Vec2;
using eng::Vertex;

namespace {
// Corner positions in node space (transform = identity) and texture coordinates of a sprite.
struct Quad {
    Vertex v[4];
    Vec2 pos(int i) const { return {v[i].x, v[i].y}; }
    Vec2 uv(int i) const { return {v[i].u, v[i].v}; }
};

// The quad is a snapshot, so it has to be taken again after each change to the sprite.
Quad quadOf(const Sprite* s) {
    Quad q;
    s->makeQuad(eng::AffineTransform::IDENTITY, q.v);
    return q;
}

// Allows a small error because texture coordinates are float quotients such as 10 / 100.
void expectNear(const Vec2& got, const Vec2& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
}
}  // namespace

class SpriteTest : public RenderFixture {
protected:
    // A 100 x 100 texture with a 30 x 40 picture trimmed from 36 x 50 at (10, 20).
    SpriteFrame* trimmedFrame(bool rotated) {
        // The rect holds the upright 30 x 40 whether or not the frame is rotated; the flag alone
        // says that the stored pixels lie turned.
        return SpriteFrame::createWithTexture(texture, Rect(10, 20, 30, 40), rotated, Vec2(2, -3), Size(36, 50));
    }
    void SetUp() override {
        // This override hides the base set-up, so it has to be called by hand, before anything of
        // the engine is made.
        RenderFixture::SetUp();
        held = Texture2D::createBlank(100, 100);
        texture = held.get();
    }
    // Owns a reference for the whole test, which keeps the raw pointer below valid when a stepped
    // frame drains the autorelease pool.
    eng::RefPtr<Texture2D> held;
    Texture2D* texture = nullptr;
    LogCapture logs;
};

TEST_F(SpriteTest, TrimmedFrameSitsInsideItsOriginalSize) {
    Sprite* s = Sprite::createWithSpriteFrame(trimmedFrame(false));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(36, 50));
    EXPECT_EQ(s->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    Quad q = quadOf(s);
    // (36 - 30) / 2 + 2 = 5, (50 - 40) / 2 - 3 = 2.
    expectNear(q.pos(0), {5, 2});
    // The first corner plus the trimmed size: 5 + 30 = 35 and 2 + 40 = 42.
    expectNear(q.pos(3), {35, 42});
    // u is 10 / 100 and v is (20 + 40) / 100.
    expectNear(q.uv(0), {0.1f, 0.6f});   // bottom-left: left edge, bottom row of the picture
    expectNear(q.uv(3), {0.4f, 0.2f});   // top-right

    s->setFlippedX(true);  // the trimmed picture mirrors inside the box, pictures swap sides
    q = quadOf(s);
    // The margins trade places: 36 - 35 = 1 was free on the right and is now free on the left. The
    // vertical margin stays at 2.
    expectNear(q.pos(0), {1, 2});
    expectNear(q.uv(0), {0.4f, 0.6f});
    expectNear(q.uv(1), {0.1f, 0.6f});
}

TEST_F(SpriteTest, RotatedFrameReadsItsPictureTurnedBack) {
    // Stored turned clockwise: the 30 x 40 picture covers 40 x 30 pixels at (10, 20).
    Sprite* s = Sprite::createWithSpriteFrame(trimmedFrame(true));
    Quad q = quadOf(s);
    expectNear(q.pos(3) - q.pos(0), {30, 40});
    // The stored area runs from u 0.1 to (10 + 40) / 100 = 0.5 and from v 0.2 to (20 + 30) / 100 =
    // 0.5.
    expectNear(q.uv(0), {0.1f, 0.2f});   // upright bottom-left is the stored top-left
    expectNear(q.uv(1), {0.1f, 0.5f});   // bottom-right: stored bottom-left
    expectNear(q.uv(2), {0.5f, 0.2f});   // top-left: stored top-right
    expectNear(q.uv(3), {0.5f, 0.5f});
    s->setFlippedY(true);
    q = quadOf(s);
    // Up and down in the upright picture is left and right in the stored one, so this flip changes
    // only u: corner 0 takes what corner 2 had.
    expectNear(q.uv(0), {0.5f, 0.2f});
    expectNear(q.uv(2), {0.1f, 0.2f});
}

TEST_F(SpriteTest, ContentSizeFollowsTheFrame) {
    Sprite* s = Sprite::createWithTexture(texture);
    EXPECT_EQ(s->getContentSize(), Size(100, 100));
    s->setSpriteFrame(trimmedFrame(true));
    EXPECT_EQ(s->getContentSize(), Size(36, 50));
    EXPECT_TRUE(s->isFrameDisplayed(trimmedFrame(true)));  // equal frame, another object
    // A plain rect drops the trimming of the earlier frame, so the size is the rect's own and the
    // offset returns to zero.
    s->setTextureRect(Rect(0, 0, 8, 6));
    EXPECT_EQ(s->getContentSize(), Size(8, 6));
    EXPECT_EQ(s->getOffsetPosition(), Vec2::ZERO);
    SpriteFrame* now = s->getSpriteFrame();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->getRect(), Rect(0, 0, 8, 6));
}

TEST_F(SpriteTest, DrawsWithDisplayedColourOpacityAndBlend) {
    auto recorder = std::make_unique<RecordingRenderer>();
    // The Director takes ownership below, so this raw pointer is valid only as long as it keeps
    // the renderer.
    RecordingRenderer* rec = recorder.get();
    eng::Director::getInstance()->setRenderer(std::move(recorder));
    eng::Node* parent = eng::Node::create();
    parent->setOpacity(128);
    parent->setColor(eng::Color3B(255, 0, 0));
    scene->addChild(parent);
    Sprite* s = Sprite::createWithTexture(texture, Rect(0, 0, 10, 10));
    s->setColor(eng::Color3B(100, 200, 50));  // multiplied by the parent's red
    s->setPosition(300, 400);
    s->setBlendMode(eng::BlendMode::Additive);
    parent->addChild(s);
    Sprite* hidden = Sprite::createWithTexture(texture);
    hidden->setOpacity(0);
    parent->addChild(hidden);
    runner.stepFrame();

    ASSERT_EQ(rec->commands.size(), 1u);  // a transparent sprite submits nothing
    const eng::DrawCommand& c = rec->commands[0];
    EXPECT_EQ(c.texture, texture);
    EXPECT_EQ(c.blend, eng::BlendMode::Additive);
    ASSERT_EQ(c.vertices.size(), 4u);
    // Each channel is multiplied by the parent's and divided by 255: 100 * 255 / 255 = 100, while
    // green and blue are multiplied by 0. The opacity 128 comes from the parent alone.
    for (const Vertex& v : c.vertices) EXPECT_EQ(v.color, eng::Color4B(100, 0, 0, 128));
    // Half of the 10 x 10 size lies on each side of the position: 300 - 5 = 295, and 400 + 5 = 405
    // for the top.
    EXPECT_EQ(c.vertices[0].x, 295);  // anchored at the centre
    EXPECT_EQ(c.vertices[3].y, 405);
}

TEST_F(SpriteTest, MissingPicturesGiveNullAndALogLine) {
    TempDir dir;
    EXPECT_EQ(Sprite::create(dir.file("absent.png")), nullptr);
    EXPECT_TRUE(logs.contains("absent.png"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("ghost.png"), nullptr);
    EXPECT_TRUE(logs.contains("ghost.png"));
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);

    Sprite* s = Sprite::createWithTexture(texture, Rect(0, 0, 10, 10));
    s->setSpriteFrame("ghost.png");  // keeps what it shows
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 10, 10));
    s->setTexture(dir.file("absent.png"));
    EXPECT_EQ(s->getTexture(), texture);
}

TEST_F(SpriteTest, CreatedFromFileAndFromSheetFrameName) {
    TempDir dir;
    dir.writePngHeader("sheet.png", 64, 32);
    std::string plist = dir.write(
        "sheet.plist", sheetPlist("<key>b.png</key><dict><key>frame</key><string>{{4,4},{20,10}}</string>"
                                  "<key>sourceSize</key><string>{24,12}</string></dict>",
                                  2, "sheet.png"));
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
    Sprite* fromFrame = Sprite::createWithSpriteFrameName("b.png");
    ASSERT_NE(fromFrame, nullptr);
    // The size comes from sourceSize, not from the 20 x 10 rect.
    EXPECT_EQ(fromFrame->getContentSize(), Size(24, 12));
    Sprite* fromFile = Sprite::create(dir.file("sheet.png"));
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(64, 32));
    EXPECT_EQ(fromFile->getTexture(), fromFrame->getTexture());  // one texture for the file
}
