/*
 * Checks what a skeleton really draws by visiting the scene with a recording renderer and
 * measuring the quads it receives. drawn() returns the commands of one pass, boxOf reduces a
 * command to its bounds, and handU tells by texture coordinates which picture the hand shows.
 * Later tests load damaged or incomplete files and expect a usable node plus a log line. The
 * skeleton has two slots with the body drawn before the hand, so the number and order of commands
 * matter throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/SkeletonFixture.h"

using namespace eng;

namespace {

// Bounds in world units, and of the texture only the horizontal range, which is enough to tell the
// hand picture from the fist beside it.
struct Box {
    float x0, y0, x1, y1, u0, u1;
};

Box boxOf(const DrawCommand& c) {
    // Starts inside out, so the first vertex sets every bound; a command without vertices would
    // give x0 greater than x1.
    Box b{1e9f, 1e9f, -1e9f, -1e9f, 1e9f, -1e9f};
    for (const Vertex& v : c.vertices) {
        b.x0 = std::min(b.x0, v.x); b.x1 = std::max(b.x1, v.x);
        b.y0 = std::min(b.y0, v.y); b.y1 = std::max(b.y1, v.y);
        b.u0 = std::min(b.u0, v.u); b.u1 = std::max(b.u1, v.u);
    }
    return b;
}

}  // namespace

class SkeletonDrawTest : public SkeletonFixture {
protected:
    void SetUp() override {
        SkeletonFixture::SetUp();
        s = addSkeleton();
        // Every expected position below includes this offset.
        s->setPosition(100, 200);
    }
    // Draws without stepping the runner, so a test can look as often as it likes while animation
    // time stands still.
    std::vector<DrawCommand> drawn() {
        RecordingRenderer r;
        r.beginFrame(Color4B::BLACK);
        scene->visit(r, AffineTransform::IDENTITY);
        r.endFrame();
        return r.commands;
    }
    // The left and right texture coordinates of the hand's quad (the second one drawn).
    std::pair<float, float> handU() {
        auto c = drawn();
        // Real coordinates lie between 0 and 1, so -1 makes a comparison fail when the hand is
        // missing or something extra is drawn.
        if (c.size() != 2) return {-1, -1};
        Box b = boxOf(c[1]);
        return {b.u0, b.u1};
    }
    SkeletonAnimation* s = nullptr;
};

TEST_F(SkeletonDrawTest, AttachmentsSitOnTheirBonesInSlotOrder) {
    auto c = drawn();
    ASSERT_EQ(c.size(), 2u);
    Box body = boxOf(c[0]), hand = boxOf(c[1]);
    EXPECT_EQ(c[0].texture->getPath(), dir.file("hero/body.png"));
    // The body is 20 x 40 and centred on the node at (100, 200), hence 90 to 110 and 180 to 220.
    EXPECT_FLOAT_EQ(body.x0, 90); EXPECT_FLOAT_EQ(body.x1, 110);
    EXPECT_FLOAT_EQ(body.y0, 180); EXPECT_FLOAT_EQ(body.y1, 220);
    EXPECT_FLOAT_EQ(hand.x0, 102); EXPECT_FLOAT_EQ(hand.x1, 118);  // arm bone at x 10, 16 wide
    EXPECT_FLOAT_EQ(hand.u0, 0); EXPECT_FLOAT_EQ(hand.u1, 0.25f);  // region "hand" of the page

    s->findBone("arm")->setRotation(90);  // a quarter turn counter-clockwise about the arm's root
    // The bone was turned by hand and not by an animation step, so the world transforms are worked
    // out here before drawing.
    s->getSkeleton()->updateWorldTransform();
    hand = boxOf(drawn()[1]);
    // The hand is a 16 x 16 square centred on the bone at (110, 200). A quarter turn about that
    // point keeps its bounds: 110 - 8 = 102 and 200 - 8 = 192.
    EXPECT_NEAR(hand.x0, 102, 1e-3); EXPECT_NEAR(hand.y0, 192, 1e-3);
}

TEST_F(SkeletonDrawTest, SkinAndAttachmentChangesShowInTheDrawing) {
    LogCapture logs;
    EXPECT_TRUE(s->setSkin("fancy"));
    // On a page 64 wide this is pixels 16 to 32, the region right of the hand's 0 to 16.
    EXPECT_EQ(handU(), std::make_pair(0.25f, 0.5f));  // the fancy hand is the fist picture
    EXPECT_FALSE(s->setSkin("missing"));
    EXPECT_TRUE(logs.contains("no skin 'missing'"));
    // A refused skin leaves the one before it in place.
    EXPECT_EQ(handU(), std::make_pair(0.25f, 0.5f));

    EXPECT_TRUE(s->setSkin(""));
    EXPECT_EQ(handU(), std::make_pair(0.0f, 0.25f));
    EXPECT_TRUE(s->setAttachment("hand", "fist"));
    EXPECT_EQ(handU(), std::make_pair(0.25f, 0.5f));
    // Refused for an unknown attachment here and for an unknown slot on the next line; neither may
    // disturb the fist already shown.
    EXPECT_FALSE(s->setAttachment("hand", "glove"));
    EXPECT_FALSE(s->setAttachment("tail", "fist"));
    EXPECT_EQ(handU(), std::make_pair(0.25f, 0.5f));
    EXPECT_TRUE(s->setAttachment("hand", ""));
    EXPECT_EQ(drawn().size(), 1u);
    // Gives the emptied slot its set-up attachment again, so the second quad is back with the hand
    // picture.
    s->setSlotsToSetupPose();
    EXPECT_EQ(handU(), std::make_pair(0.0f, 0.25f));
}

TEST_F(SkeletonDrawTest, ASkinPartTakenBySlotAndSetUpNameReplacesThePicture) {
    Slot* slot = s->findSlot("hand");
    ASSERT_NE(slot, nullptr);
    const Skin* fancy = s->getSkeletonData()->findSkin("fancy");
    // A skin is looked up by slot index and attachment name. The fancy part is filed under the
    // hand's set-up name although its picture is the fist.
    const Attachment* part = fancy->getAttachment(slot->getData().index, slot->getData().attachmentName);
    ASSERT_NE(part, nullptr);
    slot->setAttachment(part);
    EXPECT_EQ(handU(), std::make_pair(0.25f, 0.5f));
    EXPECT_EQ(fancy->getAttachment(slot->getData().index, "glove"), nullptr);
}

TEST_F(SkeletonDrawTest, AttachmentKeysHideTheSlotOnTime) {
    s->setAnimation(0, "wave", false);
    // The key lies at 0.25 s, which is frame 15, so the hand is still drawn on frame 14 and gone
    // one frame later.
    runFramesTo(14);
    EXPECT_EQ(drawn().size(), 2u);
    runFramesTo(15);
    EXPECT_EQ(drawn().size(), 1u);
}

TEST_F(SkeletonDrawTest, NodeColourAndOpacityTintEveryAttachment) {
    s->setColor(Color3B(255, 0, 0));
    // Opacity goes into the alpha alone: red stays 255 and is not scaled down to 128.
    s->setOpacity(128);
    for (const DrawCommand& c : drawn())
        for (const Vertex& v : c.vertices) EXPECT_EQ(v.color, Color4B(255, 0, 0, 128));
    s->setOpacity(0);
    // At opacity 0 no commands are sent at all, rather than invisible quads.
    EXPECT_TRUE(drawn().empty());
}

TEST_F(SkeletonFixture, AMissingPictureIsLoggedOnceAndOnlyItsPartIsLost) {
    std::string json = skeletonJson();
    // 10 is the length of "body.png" with its two quotes. Were the name not in the JSON, find
    // would return npos and replace would throw.
    json.replace(json.find("\"body.png\""), 10, "\"gone.png\"");
    std::string broken = dir.write("hero/broken.skel", json);
    LogCapture logs;
    SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile(broken, atlas);
    ASSERT_FALSE(s->isEmpty());
    // Exactly one line is expected, counted after loading and before any drawing.
    EXPECT_EQ(std::count_if(logs.lines.begin(), logs.lines.end(),
                            [](const std::string& l) { return l.find("'gone.png' not found") != std::string::npos; }),
              1);
    scene->addChild(s);
    RecordingRenderer r;
    r.beginFrame(Color4B::BLACK);
    scene->visit(r, AffineTransform::IDENTITY);
    r.endFrame();
    EXPECT_EQ(r.commands.size(), 1u);  // the hand only
}

TEST_F(SkeletonFixture, DamagedFilesGiveAnEmptyNodeAndALogLine) {
    struct Case {
        const char* name;
        std::string skel;   // "" keeps the good one; "-" means no file
        std::string atlas;  // the same
        const char* logged;
    };
    // Changes the first match only. If `from` is absent, replace throws std::out_of_range, so a
    // change to the fixture's JSON cannot quietly turn a case into a good file.
    auto edit = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string good = skeletonJson();
    // Each case spoils one thing and names the words its log line must hold. The one with keys out
    // of order splits a single key into two, at 0.2 and then 0.1.
    const Case cases[] = {
        {"no skeleton file", "-", "", "not found"},
        {"no atlas file", "", "-", "not found"},
        {"not JSON", "{ \"bones\": [", "", "damaged file"},
        {"top is an array", "[]", "", "top value must be an object"},
        {"unknown parent", edit(good, "\"parent\": \"root\"", "\"parent\": \"hip\""), "", "parent 'hip'"},
        {"unknown slot bone", edit(good, "\"bone\": \"arm\"", "\"bone\": \"leg\""), "", "unknown bone 'leg'"},
        {"unknown event", edit(good, "\"name\": \"step\"", "\"name\": \"hop\""), "", "unknown event 'hop'"},
        {"number as text", edit(good, "\"x\": 10", "\"x\": \"10\""), "", "'x' must be a number"},
        {"negative key time", edit(good, "\"time\": 1, \"angle\": 90", "\"time\": -1, \"angle\": 90"), "",
         "negative"},
        {"keys out of order", edit(good, "\"time\": 1, \"angle\": 90", "\"time\": 0.2, \"angle\": 90 }, { \"time\": 0.1"),
         "", "out of time order"},
        {"unknown atlas line", "", "page parts.png\nframe hand 0 0 1 1\n", "line 2: unknown line 'frame'"},
        {"region outside page", "", "page parts.png\nregion hand 60 0 16 16\n", "outside its page"},
        {"region without page", "", "region hand 0 0 16 16\n", "before any page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string s = dir.file("case/x.skel"), a = dir.file("case/x.atlas");
        // Without this, a case marked "-" would find the file written by the case before it.
        std::filesystem::remove_all(dir.file("case"));
        // Both pictures are there for every case, so a failure comes from the skeleton or atlas
        // text and not from a missing image.
        dir.writePngHeader("case/parts.png", 64, 32);
        dir.writePngHeader("case/body.png", 20, 40);
        if (c.skel != "-") dir.write("case/x.skel", c.skel.empty() ? good : c.skel);
        if (c.atlas != "-")
            dir.write("case/x.atlas", c.atlas.empty() ? "page parts.png\nregion hand 0 0 16 16\nregion fist 16 0 16 16\n"
                                                      : c.atlas);
        LogCapture logs;
        SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(s, a);
        // Damage gives an empty node and not null, so a caller may go on using it; the calls below
        // must then refuse without crashing.
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->isEmpty());
        EXPECT_EQ(node->setAnimation(0, "walk", true), nullptr);
        EXPECT_FALSE(node->setSkin("fancy"));
        EXPECT_EQ(node->findSlot("hand"), nullptr);
        EXPECT_TRUE(logs.contains(c.logged)) << logs.lines.size() << " lines, first: "
                                             << (logs.lines.empty() ? "" : logs.lines.front());
        scene->addChild(node);
    }
    // The empty nodes of all cases are in the scene by now, and two frames show that they can be
    // stepped with nothing loaded.
    runner.runFrames(2);
}
