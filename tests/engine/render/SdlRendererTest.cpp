#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/core/LayerColor.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/TestPictures.h"

using eng::Color4B;
using eng::Rect;
using eng::SdlRenderer;
using eng::Size;
using eng::Sprite;
using eng::Texture2D;
using eng::Vec2;

namespace {
// Pixels painted by a function of (x, y), y down the image.
template <typename Paint>
Texture2D* painted(int w, int h, Paint paint) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color4B c = paint(x, y);
            uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return Texture2D::createWithPixels(w, h, std::move(rgba));
}

Texture2D* solid(int w, int h, Color4B c) {
    return painted(w, h, [c](int, int) { return c; });
}

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);
const Color4B kBackdrop(20, 20, 60, 255);

// A clipping node whose stencil is the given rectangle.
eng::ClippingNode* clipTo(const Rect& rect) {
    eng::LayerColor* stencil = eng::LayerColor::create(Color4B::WHITE, rect.size.width, rect.size.height);
    stencil->setPosition(rect.origin);
    return eng::ClippingNode::create(stencil);
}

// Paints its texture into a render target, then shows the target (what a render texture will do).
class TargetPainter : public eng::Node {
public:
    eng::RefPtr<Texture2D> target, ink;
    void draw(eng::Renderer& r, const eng::AffineTransform& t) override {
        r.beginTarget(target.get());
        eng::Vertex q[4];
        float corners[4][2] = {{0, 0}, {32, 0}, {0, 32}, {32, 32}};  // lower-left quarter of 64 x 64
        for (int i = 0; i < 4; ++i) q[i] = {corners[i][0], corners[i][1], Color4B::WHITE, float(i % 2), i < 2 ? 1.0f : 0.0f};
        r.drawQuad(ink.get(), q);
        r.endTarget();
        Vec2 p[4] = {t.apply({0, 0}), t.apply({64, 0}), t.apply({0, 64}), t.apply({64, 64})};
        for (int i = 0; i < 4; ++i) q[i] = {p[i].x, p[i].y, Color4B::WHITE, float(i % 2), i < 2 ? 1.0f : 0.0f};
        r.drawQuad(target.get(), q);
    }
};

::testing::AssertionResult near(const Color4B& got, const Color4B& want, int tolerance = 3) {
    int d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b),
                      std::abs(got.a - want.a)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                         << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << "," << int(want.a) << ")";
}
}  // namespace

class SdlRendererTest : public RenderFixture {
protected:
    // Renders the running scene into an offscreen output of the given size.
    SdlRenderer& renderAt(int w, int h) {
        auto r = SdlRenderer::createOffscreen(w, h);
        EXPECT_NE(r, nullptr);
        renderer = r.get();
        eng::Director::getInstance()->setRenderer(std::move(r));
        runner.stepFrame();
        return *renderer;
    }
    Color4B at(float x, float y) const { return renderer->readCanvasPixel(Vec2(x, y)); }

    SdlRenderer* renderer = nullptr;
    TempDir dir;
};

TEST_F(SdlRendererTest, GoldenSceneHasTheExpectedColours) {
    scene->addChild(eng::LayerColor::create(kBackdrop));

    Sprite* red = Sprite::createWithTexture(solid(100, 100, kRed));
    red->setPosition(150, 1100);
    scene->addChild(red);
    // A picture loaded from a PNG file: blue over green, decoded by the backend.
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect top{0, 0, 40, 20}, bottom{0, 20, 40, 20};
    SDL_FillRect(png, &top, SDL_MapRGBA(png->format, 0, 0, 255, 255));
    SDL_FillRect(png, &bottom, SDL_MapRGBA(png->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(png, dir.file("bluegreen.png").c_str()), 0);
    SDL_FreeSurface(png);
    Sprite* fromFile = Sprite::create(dir.file("bluegreen.png"));
    ASSERT_NE(fromFile, nullptr);
    fromFile->setScale(2.5f);  // 100 x 100 on the canvas
    fromFile->setPosition(400, 1100);
    scene->addChild(fromFile);

    // White on the left, blue on the right, turned a quarter clockwise and tinted yellow:
    // the white half ends up on top, yellow; the blue half below, black.
    Sprite* turned = Sprite::createWithTexture(painted(100, 100, [](int x, int) { return x < 50 ? kWhite : kBlue; }));
    turned->setRotation(90);
    turned->setColor(eng::Color3B(255, 255, 0));
    turned->setPosition(600, 1100);
    scene->addChild(turned);

    // A sheet frame stored turned clockwise: upright it is red above green. Stored, red is on
    // the right of its 60 x 40 region at (10, 10) in the sheet.
    Texture2D* sheet = painted(80, 60, [](int x, int y) {
        if (x < 10 || x >= 70 || y < 10 || y >= 50) return kWhite;
        return x >= 40 ? kRed : kGreen;
    });
    Sprite* rotatedFrame = Sprite::createWithSpriteFrame(
        eng::SpriteFrame::createWithTexture(sheet, Rect(10, 10, 40, 60), true, Vec2::ZERO, Size(40, 60)));
    rotatedFrame->setScale(2);
    rotatedFrame->setPosition(150, 850);
    scene->addChild(rotatedFrame);

    // Half-transparent white over the backdrop, and additive green over red.
    eng::LayerColor* veil = eng::LayerColor::create(Color4B(255, 255, 255, 128), 200, 100);
    veil->setPosition(300, 800);
    scene->addChild(veil);
    Sprite* under = Sprite::createWithTexture(solid(80, 80, kRed));
    under->setPosition(620, 850);
    scene->addChild(under);
    Sprite* glow = Sprite::createWithTexture(solid(40, 40, kGreen));
    glow->setBlendMode(eng::BlendMode::Additive);
    glow->setPosition(620, 850);
    scene->addChild(glow);

    // A big green sprite clipped to (100..300, 400..600), with a nested clip that reaches
    // outside it: only the overlap (250..300, 550..600) shows the inner blue.
    eng::ClippingNode* clip = clipTo(Rect(100, 400, 200, 200));
    scene->addChild(clip);
    Sprite* big = Sprite::createWithTexture(solid(600, 600, kGreen));
    big->setPosition(200, 500);
    clip->addChild(big);
    eng::ClippingNode* inner = clipTo(Rect(250, 550, 200, 200));
    clip->addChild(inner);
    Sprite* blue = Sprite::createWithTexture(solid(600, 600, kBlue));
    blue->setPosition(200, 500);
    inner->addChild(blue);

    // A render target painted with a red quad in its lower-left quarter, shown at (500, 400).
    auto* painter = eng::makeRef<TargetPainter>();
    painter->target = Texture2D::createBlank(64, 64);
    painter->ink = solid(8, 8, kRed);
    painter->setPosition(500, 400);
    scene->addChild(painter);

    // An output that is neither the canvas size nor its shape: x and y scale apart.
    SdlRenderer& r = renderAt(360, 800);
    ASSERT_TRUE(r.savePng(testPicturePath(dir.file(""), "render_golden.png")));
    struct Probe {
        const char* what;
        Vec2 at;
        Color4B want;
    };
    const std::vector<Probe> probes = {
        {"backdrop", {700, 20}, kBackdrop},
        {"red sprite", {150, 1100}, kRed},
        {"red sprite edge", {195, 1140}, kRed},
        {"past red sprite", {210, 1100}, kBackdrop},
        {"png top", {400, 1130}, kBlue},
        {"png bottom", {400, 1070}, kGreen},
        {"turned top is tinted white", {600, 1130}, Color4B(255, 255, 0, 255)},
        {"turned bottom is tinted blue", {600, 1070}, Color4B(0, 0, 0, 255)},
        {"rotated frame top", {150, 900}, kRed},
        {"rotated frame bottom", {150, 800}, kGreen},
        {"rotated frame top edge", {150, 908}, kRed},        // no white from around the frame
        {"rotated frame left edge", {112, 800}, kGreen},
        {"veil", {400, 850}, Color4B(137, 137, 157, 255)},
        {"additive", {620, 850}, Color4B(255, 255, 0, 255)},
        {"around the glow", {650, 880}, kRed},
        {"clip inside", {150, 450}, kGreen},
        {"clip outside", {350, 450}, kBackdrop},
        {"nested clip overlap", {275, 575}, kBlue},
        {"nested clip outside outer", {350, 650}, kBackdrop},
        {"target quad", {515, 415}, kRed},
        {"target untouched", {545, 445}, kBackdrop},
    };
    for (const Probe& p : probes) EXPECT_TRUE(near(at(p.at.x, p.at.y), p.want)) << p.what;
}

TEST_F(SdlRendererTest, EveryTexelShowsWhicheverWayTheSpriteTurns) {
    // Four columns of four colours, 50 canvas points each: all four must show, in order,
    // along the direction the sprite's x axis points after turning and flipping.
    const Color4B columns[4] = {kRed, kGreen, kBlue, kWhite};
    Texture2D* tex = painted(4, 1, [&](int x, int) { return columns[x]; });
    struct Case {
        float rotation;
        bool flipX;
        Vec2 along;  // where the first column's end points, on the canvas
    };
    const std::vector<Case> cases = {
        {0, false, {1, 0}},  {90, false, {0, -1}}, {180, false, {-1, 0}}, {270, false, {0, 1}},
        {0, true, {-1, 0}},  {90, true, {0, 1}},   {45, false, {0.7071f, -0.7071f}},
    };
    std::vector<Sprite*> sprites;
    for (size_t i = 0; i < cases.size(); ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setScale(50);
        s->setRotation(cases[i].rotation);
        s->setFlippedX(cases[i].flipX);
        s->setPosition(180 + 360 * float(i % 2), 160 + 320 * float(i / 2));
        scene->addChild(s);
        sprites.push_back(s);
    }
    ASSERT_TRUE(renderAt(720, 1280).savePng(testPicturePath(dir.file(""), "render_turns.png")));
    for (size_t i = 0; i < cases.size(); ++i) {
        for (int column = 0; column < 4; ++column) {
            Vec2 p = sprites[i]->getPosition() + cases[i].along * (-75.0f + 50.0f * float(column));
            EXPECT_TRUE(near(at(p.x, p.y), columns[column]))
                << "rotation " << cases[i].rotation << (cases[i].flipX ? " flipped" : "") << ", column " << column;
        }
    }
}

TEST_F(SdlRendererTest, ChangedPixelsAreUploadedAgain) {
    scene->addChild(eng::LayerColor::create(kBackdrop));
    Texture2D* tex = solid(10, 10, kRed);
    Sprite* s = Sprite::createWithTexture(tex);
    s->setScale(10);
    s->setPosition(360, 640);
    scene->addChild(s);
    renderAt(72, 128);
    EXPECT_TRUE(near(at(360, 640), kRed));
    tex->updatePixels(10, 10, std::vector<uint8_t>(400, 255));
    runner.stepFrame();
    EXPECT_TRUE(near(at(360, 640), kWhite));
}

TEST_F(SdlRendererTest, TexturesOutliveAndPredeceaseRenderers) {
    eng::RefPtr<Texture2D> keep(solid(4, 4, kRed));
    Sprite* s = Sprite::createWithTexture(keep.get());
    scene->addChild(s);
    {
        auto second = SdlRenderer::createOffscreen(16, 16);  // a screenshot next to the main one
        renderAt(16, 16);
        second->beginFrame(Color4B::BLACK);
        scene->visit(*second, eng::AffineTransform::IDENTITY);
        second->endFrame();
        EXPECT_NE(keep->getBackendHandle(), nullptr);
    }  // the second renderer goes first, the texture keeps the main one's upload
    EXPECT_NE(keep->getBackendHandle(), nullptr);
    eng::Director::getInstance()->setRenderer(nullptr);
    EXPECT_EQ(keep->getBackendHandle(), nullptr);  // every renderer gone, nothing left hanging
    renderAt(16, 16);
    s->removeFromParent();
    keep.reset();
    runner.stepFrame();  // the texture goes while the renderer lives: released through the hook
}

TEST_F(SdlRendererTest, UndecodableImageLogsOnceAndDrawsNothing) {
    dir.writePngHeader("fake.png", 8, 8);  // a header and no picture
    Sprite* s = Sprite::create(dir.file("fake.png"));
    ASSERT_NE(s, nullptr);  // the size came from the header
    scene->addChild(eng::LayerColor::create(kBackdrop));
    scene->addChild(s);
    LogCapture logs;
    renderAt(72, 128);
    runner.stepFrame();
    EXPECT_EQ(logs.lines.size(), 1u);
    EXPECT_TRUE(near(at(10, 10), kBackdrop));
}

TEST_F(SdlRendererTest, OpaquePicturesCoverOnlyWhereTheyShowWhole) {
    scene->addChild(eng::LayerColor::create(kBackdrop));
    struct Case {
        const char* what;
        Vec2 at;
        float rotation;
        uint8_t opacity;
        eng::BlendMode blend;
        Vec2 probe;  // canvas point to read
        Color4B want;
    };
    const std::vector<Case> cases = {
        {"plain", {100, 1100}, 0, 255, eng::BlendMode::Alpha, {100, 1100}, kRed},
        {"faded", {300, 1100}, 0, 128, eng::BlendMode::Alpha, {300, 1100}, Color4B(138, 10, 30, 255)},
        {"turned: its corner shows what is below", {500, 1100}, 45, 255, eng::BlendMode::Alpha, {455, 1145}, kBackdrop},
        {"turned: its middle", {500, 1100}, 45, 255, eng::BlendMode::Alpha, {500, 1100}, kRed},
        {"additive", {100, 800}, 0, 255, eng::BlendMode::Additive, {100, 800}, Color4B(255, 20, 60, 255)},
    };
    for (const Case& c : cases) {
        Sprite* s = Sprite::createWithTexture(solid(60, 60, kRed));
        s->setPosition(c.at);
        s->setRotation(c.rotation);
        s->setOpacity(c.opacity);
        s->setBlendMode(c.blend);
        scene->addChild(s);
    }
    renderAt(720, 1280);
    for (const Case& c : cases) EXPECT_TRUE(near(at(c.probe.x, c.probe.y), c.want)) << c.what;
}

TEST_F(SdlRendererTest, TheClearShowsWhereverTheFirstPictureDoesNotCoverEveryPixel) {
    Texture2D* white = solid(72, 128, kWhite);
    Sprite* s = Sprite::createWithTexture(white);
    s->setAnchorPoint(Vec2::ZERO);
    s->setScale(10);
    scene->addChild(s);
    renderAt(720, 1280);
    EXPECT_TRUE(near(at(100, 640), kWhite)) << "the whole canvas";
    struct Case {
        const char* what;
        Vec2 position;
        uint8_t opacity;
        Vec2 probe;
        Color4B want;
    };
    // Each frame after a white one: whatever the picture leaves must be the clear, not the
    // white of the frame before.
    const std::vector<Case> cases = {
        {"moved right", {360, 0}, 255, {100, 640}, Color4B::BLACK},
        {"moved right, under it", {360, 0}, 255, {500, 640}, kWhite},
        {"a pixel short", {1, 0}, 255, {0.5f, 640}, Color4B::BLACK},
        {"faded", {0, 0}, 128, {100, 640}, Color4B(128, 128, 128, 255)},
    };
    for (const Case& c : cases) {
        s->setPosition(c.position);
        s->setOpacity(c.opacity);
        runner.stepFrame();
        EXPECT_TRUE(near(at(c.probe.x, c.probe.y), c.want)) << c.what;
        s->setPosition(0, 0);
        s->setOpacity(255);
        runner.stepFrame();
    }
    // Inside a clip, the picture covers only the clip.
    eng::ClippingNode* clip = clipTo(Rect(0, 0, 360, 1280));
    eng::RefPtr<Sprite> keep(s);
    s->removeFromParent();
    clip->addChild(s);
    scene->addChild(clip);
    runner.stepFrame();
    EXPECT_TRUE(near(at(500, 640), Color4B::BLACK)) << "outside the clip";
}

TEST_F(SdlRendererTest, FlatRectanglesCoverThePixelsWhoseCentresTheyCoverBlendedAndClipped) {
    scene->addChild(eng::LayerColor::create(kBackdrop));
    // Half-transparent red from x 100.6 to 200.6 and canvas y 200.2 to 250.2 (output rows
    // 1029.8 to 1079.8): pixels 101..200 across and rows 1030..1079 down.
    eng::LayerColor* faint = eng::LayerColor::create(Color4B(255, 0, 0, 128), 100, 50);
    faint->setPosition(100.6f, 200.2f);
    scene->addChild(faint);
    // Opaque green over the whole canvas, but clipped to its left half.
    eng::ClippingNode* clip = clipTo(Rect(0, 0, 360, 1280));
    eng::LayerColor* green = eng::LayerColor::create(kGreen);
    clip->addChild(green);
    scene->addChild(clip);
    clip->setVisible(false);
    SdlRenderer& r = renderAt(720, 1280);
    const Color4B blended(138, 10, 30, 255);
    EXPECT_TRUE(near(r.readPixel(150, 1050), blended));
    EXPECT_TRUE(near(r.readPixel(101, 1030), blended)) << "first pixel and row";
    EXPECT_TRUE(near(r.readPixel(200, 1079), blended)) << "last pixel and row";
    EXPECT_TRUE(near(r.readPixel(100, 1050), kBackdrop)) << "left of it";
    EXPECT_TRUE(near(r.readPixel(201, 1050), kBackdrop)) << "right of it";
    EXPECT_TRUE(near(r.readPixel(150, 1029), kBackdrop)) << "above it";
    EXPECT_TRUE(near(r.readPixel(150, 1080), kBackdrop)) << "below it";
    clip->setVisible(true);
    runner.stepFrame();
    EXPECT_TRUE(near(r.readPixel(100, 200), kGreen)) << "inside the clip";
    EXPECT_TRUE(near(r.readPixel(500, 200), kBackdrop)) << "outside the clip";
}

TEST_F(SdlRendererTest, ALargeScaledPictureFollowsItsScaleItsPlaceAndItsPixels) {
    // Red on the left half, blue on the right; drawn 7.3 times as large, hanging over the left
    // edge of the canvas.
    Texture2D* halves = painted(100, 100, [](int x, int) { return x < 50 ? kRed : kBlue; });
    Sprite* s = Sprite::createWithTexture(halves);
    s->setAnchorPoint(Vec2::ZERO);
    s->setScale(7.3f);
    s->setPosition(-5, 100);
    scene->addChild(s);
    renderAt(720, 1280);
    EXPECT_TRUE(near(at(1, 400), kRed));
    EXPECT_TRUE(near(at(-5 + 364, 400), kRed)) << "just left of the middle";
    EXPECT_TRUE(near(at(-5 + 367, 400), kBlue)) << "just right of the middle";
    EXPECT_TRUE(near(at(300, 99), Color4B::BLACK)) << "below it";
    s->setScale(5);
    s->setPosition(100, 100);
    runner.stepFrame();
    EXPECT_TRUE(near(at(100 + 245, 400), kRed));
    EXPECT_TRUE(near(at(100 + 255, 400), kBlue));
    EXPECT_TRUE(near(at(595, 400), kBlue));
    EXPECT_TRUE(near(at(605, 400), Color4B::BLACK)) << "past its new right edge";
    halves->updatePixels(100, 100, std::vector<uint8_t>(100 * 100 * 4, 255));
    runner.stepFrame();
    EXPECT_TRUE(near(at(355, 400), kWhite)) << "new pixels";
}

TEST_F(SdlRendererTest, ABackgroundOverTheWholeCanvasFollowsItsPlaceItsPixelsAndItsSize) {
    // An opaque picture stretched over the whole canvas and past it, red left of its middle
    // and blue right of it: the middle moves with it, new pixels show, and once it no longer
    // covers the canvas the clear shows beside it.
    Texture2D* halves = painted(100, 100, [](int x, int) { return x < 50 ? kRed : kBlue; });
    Sprite* s = Sprite::createWithTexture(halves);
    s->setAnchorPoint(Vec2::ZERO);
    s->setScale(15);
    s->setPosition(-400, -100);
    scene->addChild(s);
    renderAt(720, 1280);
    EXPECT_TRUE(near(at(345, 640), kRed));
    EXPECT_TRUE(near(at(355, 640), kBlue));
    EXPECT_TRUE(near(at(1, 1), kRed));
    EXPECT_TRUE(near(at(719, 1279), kBlue));
    s->setPosition(-380, -100);
    runner.stepFrame();
    EXPECT_TRUE(near(at(365, 640), kRed)) << "moved right";
    EXPECT_TRUE(near(at(375, 640), kBlue));
    halves->updatePixels(100, 100, std::vector<uint8_t>(100 * 100 * 4, 255));
    runner.stepFrame();
    EXPECT_TRUE(near(at(355, 640), kWhite)) << "new pixels";
    s->setScale(5);
    s->setPosition(100, 100);
    runner.stepFrame();
    EXPECT_TRUE(near(at(355, 400), kWhite));
    EXPECT_TRUE(near(at(605, 400), Color4B::BLACK)) << "past its new right edge";
    EXPECT_TRUE(near(at(300, 99), Color4B::BLACK)) << "below it";
}

TEST_F(SdlRendererTest, CharactersOfOneLabelShowTheirOwnCellsToTheEdge) {
    // A character map of two rows of three 10 x 14 cells: '0'..'2' all magenta above, and
    // '3'..'5' each its own colour with a white first and last row. Each of "345" must show
    // whole, to its last row and column, and nothing of the cells around it.
    SDL_Surface* map = SDL_CreateRGBSurfaceWithFormat(0, 30, 28, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect upper{0, 0, 30, 14}, lower{0, 14, 30, 14};
    SDL_FillRect(map, &upper, SDL_MapRGBA(map->format, 255, 0, 255, 255));
    SDL_FillRect(map, &lower, SDL_MapRGBA(map->format, 255, 255, 255, 255));
    const Color4B cells[3] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) {
        SDL_Rect cell{i * 10, 15, 10, 12};
        SDL_FillRect(map, &cell, SDL_MapRGBA(map->format, cells[i].r, cells[i].g, cells[i].b, 255));
    }
    ASSERT_EQ(IMG_SavePNG(map, dir.file("cells.png").c_str()), 0);
    SDL_FreeSurface(map);
    scene->addChild(eng::LayerColor::create(kBackdrop));
    eng::LabelAtlas* label = eng::LabelAtlas::create("345", dir.file("cells.png"), 10, 14, '0');
    ASSERT_NE(label, nullptr);
    label->setPosition(100, 100);
    scene->addChild(label);
    renderAt(720, 1280);
    for (int i = 0; i < 3; ++i) {
        float left = 100 + 10 * float(i), middle = left + 5;
        EXPECT_TRUE(near(at(middle, 100.5f), kWhite)) << "cell " << i << ", its bottom row";
        EXPECT_TRUE(near(at(middle, 101.5f), cells[i])) << "cell " << i << ", above its bottom row";
        EXPECT_TRUE(near(at(middle, 112.5f), cells[i])) << "cell " << i << ", below its top row";
        EXPECT_TRUE(near(at(middle, 113.5f), kWhite)) << "cell " << i << ", its top row";
        EXPECT_TRUE(near(at(middle, 114.5f), kBackdrop)) << "cell " << i << ", above it";
        EXPECT_TRUE(near(at(left + 0.5f, 106), cells[i])) << "cell " << i << ", its left column";
        EXPECT_TRUE(near(at(left + 9.5f, 106), cells[i])) << "cell " << i << ", its right column";
    }
}

TEST_F(SdlRendererTest, PartsOfOnePictureCopiedWholeShowTheirOwnPixelsBlendedAndClipped) {
    // A sheet of two 20 x 20 parts: on the left a red square with a clear border and a
    // half-clear ring, on the right solid green.
    Texture2D* sheet = painted(40, 20, [](int x, int y) {
        if (x >= 20) return kGreen;
        int edge = std::min({x, y, 19 - x, 19 - y});
        return edge == 0 ? Color4B(0, 0, 0, 0) : edge == 1 ? Color4B(255, 0, 0, 128) : kRed;
    });
    scene->addChild(eng::LayerColor::create(kBackdrop));
    auto part = [&](float x, Vec2 at) {
        Sprite* s = Sprite::createWithSpriteFrame(
            eng::SpriteFrame::createWithTexture(sheet, Rect(x, 0, 20, 20), false, Vec2::ZERO, Size(20, 20)));
        s->setAnchorPoint(Vec2::ZERO);
        s->setPosition(at);
        return s;
    };
    scene->addChild(part(0, {100, 100}));
    scene->addChild(part(20, {200, 100}));
    eng::ClippingNode* clip = clipTo(Rect(300, 100, 10, 20));
    clip->addChild(part(0, {300, 100}));
    scene->addChild(clip);
    renderAt(720, 1280);
    struct Probe {
        const char* what;
        Vec2 at;
        Color4B want;
    };
    const Color4B half(137, 10, 30, 255);  // half red over the backdrop
    const std::vector<Probe> probes = {
        {"middle", {110.5f, 110.5f}, kRed},
        {"clear border", {100.5f, 110.5f}, kBackdrop},
        {"clear corner", {119.5f, 119.5f}, kBackdrop},
        {"half-clear ring", {101.5f, 110.5f}, half},
        {"the other part", {210.5f, 110.5f}, kGreen},
        {"the other part's edge", {200.5f, 100.5f}, kGreen},
        {"nothing of the neighbour", {120.5f, 110.5f}, kBackdrop},
        {"inside the clip", {305.5f, 110.5f}, kRed},
        {"outside the clip", {312.5f, 110.5f}, kBackdrop},
    };
    for (const Probe& p : probes) EXPECT_TRUE(near(at(p.at.x, p.at.y), p.want, 2)) << p.what;
}

TEST_F(SdlRendererTest, TurnedAndScaledSpritesDrawnAgainDrawWhatAFreshRendererDraws) {
    // Copies standing still frame after frame blend the texels they kept. Through a series of
    // changes (moved by less than a pixel, the picture repainted, clipped otherwise), each
    // drawn for some frames by one renderer, every frame must be the one a renderer drawing
    // the scene for the first time makes.
    auto paint = [](int seed) {
        std::vector<uint8_t> rgba(20 * 20 * 4);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                uint8_t* p = &rgba[size_t(y * 20 + x) * 4];
                p[0] = uint8_t(x * 12 + seed), p[1] = uint8_t(y * 12), p[2] = uint8_t((x * y + seed) % 256);
                p[3] = uint8_t(x + y < 6 ? 0 : 60 + x * 9);
            }
        return rgba;
    };
    Texture2D* tex = Texture2D::createWithPixels(20, 20, paint(0));
    scene->addChild(eng::LayerColor::create(kBackdrop));
    Sprite* turned = Sprite::createWithTexture(tex);
    turned->setRotation(33);
    turned->setScale(2.3f);
    turned->setOpacity(200);
    Sprite* scaled = Sprite::createWithTexture(tex);
    scaled->setScale(1.7f);
    eng::ClippingNode* clip = clipTo(Rect(200, 100, 100, 400));  // its right edge through the scaled copy
    clip->addChild(scaled);
    scene->addChild(turned);
    scene->addChild(clip);
    struct Step {
        const char* what;
        float shift;  // canvas points, under half an output pixel
        int seed;     // of the picture's pixels
        float clipX;
    };
    const Step steps[] = {
        {"standing still", 0, 0, 200}, {"moved", 1.3f, 0, 200}, {"repainted", 1.3f, 90, 200}, {"clipped otherwise", 1.3f, 90, 210}};
    int shownSeed = 0;
    auto show = [&](const Step& step) {
        turned->setPosition(100.3f + step.shift, 200.7f + step.shift);
        scaled->setPosition(300.6f + step.shift, 200.2f);
        if (step.seed != shownSeed) tex->updatePixels(20, 20, paint(step.seed));
        shownSeed = step.seed;
        clip->getStencil()->setPositionX(step.clipX);
    };
    auto pixels = [this] {
        std::vector<uint32_t> all;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 180; ++x) {
                Color4B c = renderer->readPixel(x, y);
                all.push_back(uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        return all;
    };
    std::vector<std::vector<uint32_t>> firstFrames;
    for (const Step& step : steps) {
        show(step);
        renderAt(180, 320);
        firstFrames.push_back(pixels());
        if (firstFrames.size() > 1) {
            EXPECT_NE(firstFrames.back(), firstFrames[firstFrames.size() - 2]) << step.what << " shows";
        }
    }
    show(steps[0]);
    renderAt(180, 320);
    for (size_t i = 0; i < std::size(steps); ++i) {
        show(steps[i]);
        for (int frame = 0; frame < 3; ++frame) {
            runner.stepFrame();
            EXPECT_EQ(pixels(), firstFrames[i]) << steps[i].what << ", frame " << frame;
        }
    }
}

TEST_F(SdlRendererTest, AWindowShowsTheWholeCanvasFittedToItsSize) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // the dummy driver
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 360, 640, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    scene->addChild(eng::LayerColor::create(kBackdrop));
    Sprite* red = Sprite::createWithTexture(solid(100, 100, kRed));
    red->setAnchorPoint(Vec2::ZERO);
    red->setPosition(0, 0);  // the canvas's bottom-left corner
    scene->addChild(red);
    eng::Director::getInstance()->setRenderer(SdlRenderer::createForWindow(window, Size(720, 1280)));
    runner.stepFrame();
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    ASSERT_NE(shown, nullptr);
    auto pixel = [shown](int x, int y) {
        Uint32 value = 0;
        std::memcpy(&value, static_cast<uint8_t*>(shown->pixels) + size_t(y) * size_t(shown->pitch) + size_t(x) * 4, 4);
        Color4B c;
        SDL_GetRGBA(value, shown->format, &c.r, &c.g, &c.b, &c.a);
        c.a = 255;
        return c;
    };
    EXPECT_TRUE(near(pixel(10, 630), kRed)) << "the red square, half as large, at the bottom-left";
    EXPECT_TRUE(near(pixel(48, 592), kRed));
    EXPECT_TRUE(near(pixel(52, 630), kBackdrop)) << "past it";
    EXPECT_TRUE(near(pixel(350, 10), kBackdrop)) << "the top-right corner";
    eng::Director::getInstance()->setRenderer(nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(CanvasMapping, WindowPixelsAndCanvasPointsMapBothWays) {
    eng::CanvasMapping map(Size(720, 1280), Size(360, 800));  // narrower and squatter than the canvas
    struct Case {
        Vec2 window, canvas;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {0, 1280}},        // top-left pixel is the canvas's top-left
        {{360, 800}, {720, 0}},     // bottom-right corner
        {{180, 400}, {360, 640}},   // middle
        {{90, 600}, {180, 320}},    // x halves, y scales by 0.625 and flips
    };
    for (const Case& c : cases) {
        Vec2 canvas = map.toCanvas(c.window);
        EXPECT_NEAR(canvas.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(canvas.y, c.canvas.y, 1e-3f);
        Vec2 back = map.toOutput(c.canvas);
        EXPECT_NEAR(back.x, c.window.x, 1e-3f);
        EXPECT_NEAR(back.y, c.window.y, 1e-3f);
    }
    Rect out = map.toOutput(Rect(100, 400, 200, 200));
    EXPECT_EQ(out, Rect(50, 425, 100, 125));
    EXPECT_EQ(eng::CanvasMapping(Size(720, 1280), Size(0, 0)).toCanvas(Vec2(5, 5)), Vec2::ZERO);
}

// The software renderer cuts a picture to a round stencil picture read from a PNG file: inside
// the disc the picture, in the square's corners the backdrop; inverted, the other way round.
TEST_F(SdlRendererTest, ARoundStencilWithAnAlphaThresholdShowsARoundPicture) {
    scene->addChild(eng::LayerColor::create(kBackdrop));
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool inside = (x - 99.5) * (x - 99.5) + (y - 99.5) * (y - 99.5) <= 100.0 * 100.0;
            static_cast<uint32_t*>(png->pixels)[y * (png->pitch / 4) + x] =
                SDL_MapRGBA(png->format, 255, 255, 255, inside ? 255 : 0);
        }
    ASSERT_EQ(IMG_SavePNG(png, dir.file("disc.png").c_str()), 0);
    SDL_FreeSurface(png);
    auto clipped = [&](const Vec2& at, bool inverted) {
        eng::ClippingNode* clip = eng::ClippingNode::create(Sprite::create(dir.file("disc.png")));
        clip->setAlphaThreshold(0.5f);
        clip->setInverted(inverted);
        clip->setPosition(at);
        Sprite* picture = Sprite::createWithTexture(solid(200, 200, kRed));
        clip->addChild(picture);
        scene->addChild(clip);
    };
    clipped(Vec2(200, 300), false);
    clipped(Vec2(500, 900), true);
    renderAt(720, 1280);
    ASSERT_TRUE(renderer->savePng(testPicturePath(dir.file(""), "round_stencil.png")));
    EXPECT_TRUE(near(at(200, 300), kRed));
    EXPECT_TRUE(near(at(200, 395), kRed));
    EXPECT_TRUE(near(at(105, 300), kRed));
    for (Vec2 corner : {Vec2(110, 210), Vec2(290, 210), Vec2(110, 390), Vec2(290, 390)})
        EXPECT_TRUE(near(at(corner.x, corner.y), kBackdrop)) << corner.x << "," << corner.y;
    EXPECT_TRUE(near(at(500, 900), kBackdrop));
    EXPECT_TRUE(near(at(410, 810), kRed));   // a corner of the inverted square
    EXPECT_TRUE(near(at(650, 400), kBackdrop));  // outside the red picture
}
