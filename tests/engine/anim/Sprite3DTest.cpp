/*
 * Checks Sprite3D by what it sends to the renderer: the fixture writes a tiny model and picture to
 * disk, puts the sprite in the running scene, and drawn() records the commands of one visit.
 * Rotation, depth, tint and draw order are then read back from the recorded vertices. The last two
 * tests cover the RotateBy3D action, stepped by the runner, and models that cannot be loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/RotateBy3D.h"
#include "engine/anim/Sprite3D.h"
#include "engine/render/RenderTestSupport.h"

using namespace eng;

namespace {
struct Extent {
    float x0, y0, x1, y1;
};

// Starts inside out, so the first vertex replaces all four limits. A command without vertices
// would keep the inverted values and give a negative size.
Extent extentOf(const DrawCommand& c) {
    Extent e{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vertex& v : c.vertices) {
        e.x0 = std::min(e.x0, v.x); e.x1 = std::max(e.x1, v.x);
        e.y0 = std::min(e.y0, v.y); e.y1 = std::max(e.y1, v.y);
    }
    return e;
}
}  // namespace

class Sprite3DTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        dir.writePngHeader("models/face.png", 64, 32);
        model = dir.write("models/card.c3b", R"({ "image": "face.png", "width": 20, "height": 10 })");
        card = Sprite3D::create(model);
        card->setPosition(100, 200);
        // The model is 20 by 10, so a sprite facing the viewer covers 40 by 20 on the canvas.
        card->setScale(2);
        scene->addChild(card);
    }
    // Visits the scene directly instead of stepping a frame, so running actions do not advance
    // between two calls. The commands are copied out because the renderer ends with the call.
    std::vector<DrawCommand> drawn() {
        RecordingRenderer r;
        r.beginFrame(Color4B::BLACK);
        scene->visit(r, AffineTransform::IDENTITY);
        r.endFrame();
        return r.commands;
    }
    TempDir dir;
    std::string model;
    Sprite3D* card = nullptr;
};

TEST_F(Sprite3DTest, TurningAboutXOrYForeshortensThePicture) {
    struct Case {
        const char* name;
        Vec3 rotation;
        float width, height;
    };
    // Turning by an angle scales one side by its cosine: 60 degrees about y gives 40 * 0.5 = 20 in
    // width, and 90 about x gives a height of 0, still sent as one command.
    const Case cases[] = {
        {"facing", {0, 0, 0}, 40, 20},
        {"half turned about y", {0, 60, 0}, 20, 20},
        {"edge on about x", {90, 0, 0}, 40, 0},
        {"back about y", {0, 180, 0}, 40, 20},
        {"quarter turn on the canvas", {0, 0, 90}, 20, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card->setRotation3D(c.rotation);
        auto d = drawn();
        ASSERT_EQ(d.size(), 1u);
        Extent e = extentOf(d[0]);
        EXPECT_NEAR(e.x1 - e.x0, c.width, 1e-3);
        EXPECT_NEAR(e.y1 - e.y0, c.height, 1e-3);
        EXPECT_NEAR((e.x0 + e.x1) / 2, 100, 1e-3);
        EXPECT_NEAR((e.y0 + e.y1) / 2, 200, 1e-3);
    }
    // At 180 degrees the extent equals that of the front, so the order of the corners has to show
    // that the picture is mirrored.
    card->setRotation3D(Vec3(0, 180, 0));
    DrawCommand back = drawn()[0];
    EXPECT_GT(back.vertices[0].x, back.vertices[1].x);  // bottom-left and bottom-right swap sides
}

TEST_F(Sprite3DTest, DepthEnlargesAboutTheCanvasCentre) {
    card->setPosition3D(Vec3(360, 640, 100));
    // The eye sits kEyeDistance in front of the canvas, so coming 100 nearer enlarges by distance
    // / (distance - 100). At (360, 640) the sprite grows in place.
    float f = Sprite3D::kEyeDistance / (Sprite3D::kEyeDistance - 100);
    EXPECT_FLOAT_EQ(card->getPerspectiveScale(), f);
    Extent e = extentOf(drawn()[0]);
    EXPECT_NEAR(e.x1 - e.x0, 40 * f, 1e-3);
    EXPECT_NEAR((e.x0 + e.x1) / 2, 360, 1e-3);
    // Offsets from the centre grow by the same factor: 100 to the right of 360 is drawn 100 * f to
    // the right.
    card->setPosition3D(Vec3(460, 640, 100));
    e = extentOf(drawn()[0]);
    EXPECT_NEAR((e.x0 + e.x1) / 2, 360 + 100 * f, 1e-3);
    // Level with the eye the divisor would be zero, so nothing may be drawn.
    card->setPositionZ(Sprite3D::kEyeDistance);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Sprite3DTest, KeepsItsGlobalZOrderColourAndOpacity) {
    card->setGlobalZOrder(1);
    card->setColor(Color3B(10, 20, 30));
    card->setOpacity(40);
    DrawCommand c = drawn().at(0);
    EXPECT_EQ(c.globalZ, 1);
    EXPECT_EQ(c.vertices[0].color, Color4B(10, 20, 30, 40));
    EXPECT_EQ(c.texture->getPath(), dir.file("models/face.png"));
}

TEST_F(Sprite3DTest, RotateBy3DTurnsAboutEveryAxis) {
    card->setRotation3D(Vec3(90, 0, 10));
    card->runAction(RotateBy3D::create(1, Vec3(360, 90, -20)));
    runner.runFrames(31);  // the first step starts the action
    Vec3 r = card->getRotation3D();
    // The remaining 30 steps cover half of the one-second turn, added to the starting angles: 90 +
    // 180 = 270, 0 + 45 = 45 and 10 - 10 = 0.
    EXPECT_NEAR(r.x, 270, 0.1);
    EXPECT_NEAR(r.y, 45, 0.1);
    EXPECT_NEAR(r.z, 0, 0.1);
    RefPtr<RotateBy3D> back(RotateBy3D::create(1, Vec3(1, 2, 3))->reverse());
    EXPECT_EQ(back->getDuration(), 1);
}

TEST_F(Sprite3DTest, MissingOrDamagedModelsGiveAnEmptyNode) {
    dir.write("models/bad.c3b", "{ \"image\": ");
    dir.write("models/sizeless.c3b", R"({ "image": "face.png", "width": 0, "height": 3 })");
    dir.write("models/textsize.c3b", R"({ "image": "face.png", "width": "9", "height": 3 })");
    dir.write("models/nopicture.c3b", R"({ "image": "gone.png", "width": 5, "height": 5 })");
    struct Case {
        const char* file;
        const char* logged;
        bool empty;
    };
    // A model whose picture is missing is not empty, because its size was read; it just draws
    // nothing. A width given as text counts as damage and is not converted.
    const Case cases[] = {
        {"models/absent.c3b", "not found", true},
        {"models/bad.c3b", "damaged file", true},
        {"models/sizeless.c3b", "has no size", true},
        {"models/textsize.c3b", "damaged file", true},
        {"models/nopicture.c3b", "picture 'gone.png'", false},
    };
    // The fixture's card would draw too, so it has to go before the final check; the card pointer
    // is not to be used after this.
    scene->removeAllChildren();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture logs;
        Sprite3D* s = Sprite3D::create(dir.file(c.file));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->isEmpty(), c.empty);
        EXPECT_TRUE(logs.contains(c.logged));
        scene->addChild(s);
    }
    EXPECT_TRUE(drawn().empty());
}
