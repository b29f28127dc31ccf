/*
 * Builds node trees and timelines from JSON layout files and checks them by searching for nodes by
 * name or path. One popup file covers the ordinary types, a nested file and an animation, while
 * small files written inside the tests cover damage, excess depth, bad numbers and plugged-in
 * types. Images are PNG headers alone, as the tests need only their sizes. A broken file gives
 * null, a broken entry is dropped or falls back to defaults, and both leave a log line.
 */
#include "UiTestSupport.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutNodeBuilder.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

using namespace eng;

namespace {

// A popup: a panel with two groups that both hold a "title" and an "ok" button, a list of two
// items, a nested badge file, and a timeline that slides the panel and swaps a star's frame.
const char* kPopup = R"({
  "version": 1,
  "root": {"type": "Node", "name": "popup", "children": [
    {"type": "Panel", "name": "panel", "position": [360, 640], "size": [600, 800], "anchor": [0.5, 0.5],
     "backgroundColor": [10, 20, 30], "backgroundOpacity": 128, "clipping": true, "children": [
      {"type": "Node", "name": "top", "position": [0, 700], "children": [
        {"type": "Text", "name": "title", "text": "Settings", "font": "Arial", "fontSize": 40, "textColor": [255, 200, 0]},
        {"type": "Button", "name": "ok", "normalImage": "btn.png", "pressedFrame": "btn_down.png",
         "title": "OK", "titleFontSize": 24, "tag": 7, "z": 3}
      ]},
      {"type": "Node", "name": "bottom", "position": [0, 100], "visible": false, "children": [
        {"type": "Text", "name": "title", "text": "Other"},
        {"type": "Button", "name": "ok", "normalImage": "btn.png", "enabled": false}
      ]},
      {"type": "Sprite", "name": "star", "frame": "star_1.png", "position": [50, 50], "scale": [2, 3],
       "rotation": 45, "opacity": 100, "color": [255, 0, 0]},
      {"type": "LoadingBar", "name": "bar", "image": "btn.png", "percent": 140},
      {"type": "TextAtlas", "name": "score", "text": "120", "charMap": "digits.png", "itemWidth": 20,
       "itemHeight": 30, "startChar": "0"},
      {"type": "ListView", "name": "list", "size": [300, 200], "itemsMargin": 10, "children": [
        {"type": "ImageView", "name": "row", "image": "btn.png"},
        {"type": "ImageView", "name": "row", "image": "btn.png"}
      ]},
      {"type": "File", "name": "badge", "file": "badge.json", "position": [10, 20]}
    ]}
  ]},
  "timeline": {
    "duration": 60,
    "tracks": [
      {"node": "panel", "property": "position", "keys": [{"frame": 0, "value": [360, 1600]}, {"frame": 30, "value": [360, 640]}]},
      {"node": "panel/star", "property": "frame", "keys": [{"frame": 0, "spriteFrame": "star_1.png"}, {"frame": 10, "spriteFrame": "star_2.png"}]},
      {"node": "panel/bottom/ok", "property": "visible", "keys": [{"frame": 0, "value": true}]}
    ],
    "events": [{"frame": 30, "name": "arrived", "node": "panel"}]
  }
})";

class LayoutReaderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The reader's cache outlives a single test, and tests write files of the same name into
        // their own directories, so it is emptied before and after each one.
        LayoutReader::purgeCache();
        Texture2D* sheet = TextureCache::getInstance()->addImage(dir.writePngHeader("sheet.png", 64, 64));
        for (const char* name : {"btn_down.png", "star_1.png", "star_2.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(0, 0, 16, 16)), name);
        // Must follow the loop, which registers star_2.png at 16 by 16 like the others. This one
        // replaces it at 32 by 8, so that a frame swap can be seen from the sprite's size.
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(16, 0, 32, 8)), "star_2.png");
        dir.writePngHeader("btn.png", 120, 50);
        dir.writePngHeader("digits.png", 200, 30);
        dir.write("popup.json", kPopup);
        // Stored in a subfolder but named only "badge.json" by the popup and the tests, so the
        // lookup has to reach the layouts folder.
        dir.write("layouts/badge.json", R"({"root": {"type": "ImageView", "name": "inner", "image": "btn.png",
                                           "children": [{"type": "Text", "name": "title", "text": "!"}]}})");
    }
    void TearDown() override {
        LayoutReader::purgeCache();
        // Registered types outlast the test as well, and one of the factories refers to a local
        // variable of its test.
        LayoutReader::unregisterNodeType("Particle");
        UiFixture::TearDown();
    }
};

TEST_F(LayoutReaderTest, BuildsTheTreeWithItsFields) {
    Node* root = LayoutReader::createNode("popup.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "popup");
    auto* panel = seekByPath<Layout>(root, "panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), Vec2(360, 640));
    EXPECT_EQ(panel->getContentSize(), Size(600, 800));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 128);

    auto* title = seekByPath<Text>(root, "panel/top/title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Settings");
    EXPECT_EQ(title->getFontSize(), 40);
    // The file gives three colour components, and the missing alpha becomes 255.
    EXPECT_EQ(title->getTextColor(), Color4B(255, 200, 0, 255));
    EXPECT_GT(title->getContentSize().width, 0);

    auto* ok = seekByPath<Button>(root, "panel/top/ok");
    ASSERT_NE(ok, nullptr);
    // The file states no size for the button, so it takes that of its normal image, 120 by 50.
    EXPECT_EQ(ok->getContentSize(), Size(120, 50));
    EXPECT_EQ(ok->getTag(), 7);
    EXPECT_EQ(ok->getLocalZOrder(), 3);
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_TRUE(ok->isTouchEnabled());

    auto* star = seekByPath<Sprite>(root, "panel/star");
    ASSERT_NE(star, nullptr);
    // The content size is the frame's own 16 by 16. The scale of 2 and 3 is kept apart and does
    // not enter it.
    EXPECT_EQ(star->getContentSize(), Size(16, 16));
    EXPECT_EQ(star->getScaleY(), 3);
    EXPECT_EQ(star->getRotation(), 45);
    EXPECT_EQ(star->getOpacity(), 100);
    EXPECT_EQ(star->getColor(), Color3B(255, 0, 0));

    // The file asks for 140 percent, which is limited to 100.
    EXPECT_FLOAT_EQ(seekByPath<LoadingBar>(root, "panel/bar")->getPercent(), 100);
    // Three digits of 20 by 30 each make 60 by 30.
    EXPECT_EQ(seekByPath<TextAtlas>(root, "panel/score")->getContentSize(), Size(60, 30));
    auto* list = seekByPath<ListView>(root, "panel/list");
    ASSERT_EQ(list->getItems().size(), 2u);
    // Two rows of 50 and a gap of 10 need only 110, less than the view's 200, so the inner
    // container keeps the size of the view.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 200));
    // Rows are laid from the top down: 200 less the first row's 50 and the gap of 10 puts the top
    // of the second row at 140, and half its height of 50 lower is its centre at 115.
    EXPECT_EQ(list->getItem(1)->getPositionY(), 200 - 50 - 10 - 25);
}

TEST_F(LayoutReaderTest, RepeatedNamesAreFoundWithinTheirOwnBranch) {
    Node* root = LayoutReader::createNode("popup.json");
    Node* top = seekByName(root, "top");
    Node* bottom = seekByName(root, "bottom");
    // The search starts at the given group and stays below it, which is what keeps the two "ok"
    // buttons apart.
    auto* topOk = seekByName<Button>(top, "ok");
    auto* bottomOk = seekByName<Button>(bottom, "ok");
    ASSERT_NE(topOk, nullptr);
    ASSERT_NE(bottomOk, nullptr);
    EXPECT_NE(topOk, bottomOk);
    EXPECT_FALSE(bottomOk->isEnabled());
    // The group "bottom" is not a direct child of the root but lies under the panel, so the first
    // part of a path is searched for at any depth.
    EXPECT_EQ(seekByPath(root, "bottom/title"), seekByName(bottom, "title"));
    EXPECT_EQ(seekByPath(root, "panel/nothing"), nullptr);
    EXPECT_EQ(seekByPath(root, "."), root);
    // The shallowest "title" under the panel is the top group's (the badge's lies deeper).
    EXPECT_EQ(seekByName(seekByName(root, "panel"), "title"), seekByName(top, "title"));
}

TEST_F(LayoutReaderTest, NestedFileIsBuiltInPlaceUnderTheGivenName) {
    Node* root = LayoutReader::createNode("popup.json");
    auto* badge = seekByPath<ImageView>(root, "panel/badge");
    ASSERT_NE(badge, nullptr);
    // The position and the name come from the popup's File entry, the size from the image in the
    // badge file. The name "inner" given there is replaced.
    EXPECT_EQ(badge->getPosition(), Vec2(10, 20));
    EXPECT_EQ(badge->getContentSize(), Size(120, 50));
    EXPECT_NE(seekByPath(badge, "title"), nullptr);
}

TEST_F(LayoutReaderTest, TimelineOfTheFileRunsOnAnotherCopyOfTheTree) {
    // Two trees from one file carry identical names, so a timeline that found its nodes anywhere
    // but below its target could move the wrong copy.
    Node* first = LayoutReader::createNode("popup.json");
    Node* second = LayoutReader::createNode("popup.json");
    scene->addChild(first);
    scene->addChild(second);
    Timeline* timeline = LayoutReader::createTimeline("popup.json");
    ASSERT_NE(timeline, nullptr);
    second->runAction(timeline);
    std::vector<Node*> arrived;
    timeline->setFrameEventCallFunc([&](const TimelineFrameEvent& e) { arrived.push_back(e.node); });
    timeline->gotoFrameAndPlay(0, 60, false);
    runner.runFrames(15);
    // The panel slides from 1600 to 640 in 30 frames, so after 15 it is halfway: 1600 - 480 =
    // 1120.
    EXPECT_FLOAT_EQ(seekByPath(second, "panel")->getPositionY(), 1120);
    EXPECT_FLOAT_EQ(seekByPath(first, "panel")->getPositionY(), 640) << "the first copy is not touched";
    EXPECT_EQ(seekByPath<Sprite>(second, "panel/star")->getContentSize(), Size(32, 8)) << "frame swapped at 10";
    // Only the button's own flag is read here. Its parent group is still hidden.
    EXPECT_TRUE(seekByPath(second, "panel/bottom/ok")->isVisible());
    runner.runFrames(20);
    // The 15 and 20 frames together pass frame 30 once, so the event must have fired exactly once,
    // and its node must come from the copy that runs the timeline.
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0], seekByPath(second, "panel"));
}

TEST_F(LayoutReaderTest, DamagedOrMissingFilesGiveNothingAndALogLine) {
    const struct { const char* file; const char* text; } cases[] = {
        {"truncated.json", R"({"root": {"type": "Node", "children": [)"},
        {"array.json", "[1, 2, 3]"},
        {"noroot.json", R"({"timeline": {}})"},
        {"binary.json", "\x89PNG\r\n\x1a\n"},
        {"empty.json", ""},
    };
    for (const auto& c : cases) {
        dir.write(c.file, c.text);
        // Lines from earlier cases are dropped, so that the name found below was logged by this
        // one.
        logs.lines.clear();
        EXPECT_EQ(LayoutReader::createNode(c.file), nullptr) << c.file;
        EXPECT_TRUE(logs.contains(c.file)) << c.file;
    }
    EXPECT_EQ(LayoutReader::createNode("absent.json"), nullptr);
    EXPECT_EQ(LayoutReader::createTimeline("absent.json"), nullptr);
    // A file that cannot be parsed gives no timeline at all, unlike a sound file that merely has
    // none.
    EXPECT_EQ(LayoutReader::createTimeline("truncated.json"), nullptr);
    EXPECT_TRUE(logs.contains("absent.json"));
}

TEST_F(LayoutReaderTest, UnknownTypesAndBadFieldsSpoilOnlyThemselves) {
    // Three children test how far the harm spreads: an unknown type, a known type with fields of
    // the wrong kind, and a bare number in place of an object.
    dir.write("odd.json", R"({"root": {"type": "Node", "name": "root", "children": [
        {"type": "Hologram", "name": "ghost", "children": [{"type": "Node", "name": "lost"}]},
        {"type": "Node", "name": "kept", "position": "left", "scale": "big", "opacity": 9999, "children": "none"},
        42
    ]}})");
    Node* root = LayoutReader::createNode("odd.json");
    ASSERT_NE(root, nullptr);
    // Only "kept" remains. The unknown type and the number are left out, and the rest of the tree
    // is still built.
    EXPECT_EQ(root->getChildrenCount(), 1u);
    Node* kept = root->getChildByName("kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getPosition(), Vec2::ZERO);
    EXPECT_EQ(kept->getScale(), 1);
    // The value 9999 ends at 255, the top of the opacity range.
    EXPECT_EQ(kept->getOpacity(), 255);
    // Children of an unknown type go with it and are not moved up to the parent.
    EXPECT_EQ(seekByName(root, "lost"), nullptr);
    EXPECT_TRUE(logs.contains("Hologram"));
    EXPECT_TRUE(logs.contains("'position'"));

    dir.write("unknownroot.json", R"({"root": {"type": "Hologram"}})");
    // When the root itself is unknown there is nothing to attach a tree to, so the whole file
    // gives null.
    EXPECT_EQ(LayoutReader::createNode("unknownroot.json"), nullptr);
}

namespace {
// A chain of plain nodes `levels` deep under the root.
std::string nestedLayout(int levels) {
    std::string text = R"({"root": )";
    for (int i = 0; i < levels; ++i) text += R"({"type": "Node", "children": [)";
    text += R"({"type": "Node", "name": "deepest"})";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "}";
}
}  // namespace

TEST_F(LayoutReaderTest, ATreeNestedPastTheLimitIsRefusedNamingTheFile) {
    dir.write("deep.json", nestedLayout(40000));
    EXPECT_EQ(LayoutReader::createNode("deep.json"), nullptr);
    EXPECT_TRUE(logs.contains("'deep.json'")) << "the refusal names the file";
    EXPECT_TRUE(logs.contains("nested deeper than"));

    // One level below the limit plus the innermost node makes a chain of exactly kMaxNesting
    // nodes, which must still be built down to its end.
    dir.write("deep-enough.json", nestedLayout(LayoutNodeBuilder::kMaxNesting - 1));
    Node* root = LayoutReader::createNode("deep-enough.json");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(seekByName(root, "deepest"), nullptr);
}

TEST_F(LayoutReaderTest, NumbersNoFloatHoldsGiveDefaultsAndALogLineNamingTheFile) {
    // JSON numbers are read as doubles, which hold 1e300, but a float ends near 3.4e38, so even
    // 1e39 is out of range. Converting such a number unchecked would be undefined or give
    // infinity.
    dir.write("huge.json", R"({"root": {"type": "Node", "name": "root", "position": [1e300, 5],
        "scale": 1e300, "rotation": -1e300, "size": [1e39, 1e39], "color": [1e300, 0, 0], "tag": 1e300}})");
    Node* root = LayoutReader::createNode("huge.json");
    ASSERT_NE(root, nullptr);
    // One bad component spoils the pair: the 5 would fit, yet the whole position falls back to
    // zero.
    EXPECT_EQ(root->getPosition(), Vec2::ZERO);
    EXPECT_EQ(root->getScale(), 1);
    EXPECT_EQ(root->getRotation(), 0);
    EXPECT_EQ(root->getContentSize().width, 0);
    EXPECT_EQ(root->getTag(), Node::kInvalidTag);
    for (const char* field : {"'position'", "'scale'", "'rotation'", "'size'", "'color'", "'tag'"}) {
        // The file and the field must stand together in one line, so the message leads straight to
        // the entry.
        EXPECT_TRUE(logs.contains(std::string("'huge.json': field ") + field)) << field;
    }
}

TEST_F(LayoutReaderTest, FileThatIncludesItselfStops) {
    dir.write("loop.json", R"({"root": {"type": "Node", "name": "again", "children": [{"type": "File", "file": "loop.json"}]}})");
    // The inclusion is cut off at some depth and what was built up to there is kept, so the caller
    // still gets a root.
    Node* root = LayoutReader::createNode("loop.json");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(logs.contains("nests too deep"));
}

TEST_F(LayoutReaderTest, RegisteredTypesPlugIn) {
    dir.write("fx.json", R"({"root": {"type": "Node", "children": [
        {"type": "Particle", "name": "sparks", "file": "sparks.plist", "position": [5, 6]},
        {"type": "Skeleton", "name": "cat", "skeleton": "cat.skel", "children": [{"type": "Node", "name": "hat"}]}
    ]}})");
    // With no factory registered, Particle and Skeleton become placeholders that keep their name
    // and children. They are known types, unlike Hologram above, which is dropped.
    Node* plain = LayoutReader::createNode("fx.json");
    ASSERT_NE(seekByName(plain, "sparks"), nullptr) << "placeholders keep their names";
    ASSERT_NE(seekByPath(plain, "cat/hat"), nullptr);

    std::string seenFile;
    // The factory only creates the node from its JSON object. The reader then applies the common
    // fields such as name and position itself.
    LayoutReader::registerNodeType("Particle", [&](const nlohmann::json& o) -> Node* {
        seenFile = o.value("file", "");
        return Sprite::create();
    });
    // The file has been built once already, so this also shows that a type registered later takes
    // effect on the next build.
    Node* filled = LayoutReader::createNode("fx.json");
    auto* sparks = seekByName<Sprite>(filled, "sparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(seenFile, "sparks.plist");
    EXPECT_EQ(sparks->getPosition(), Vec2(5, 6)) << "common fields still apply";

    // Registering the same name again replaces the earlier factory. When a factory returns null,
    // the reader still puts a node with the right name in place, so searches by name keep working.
    LayoutReader::registerNodeType("Particle", [](const nlohmann::json&) -> Node* { return nullptr; });
    Node* failed = LayoutReader::createNode("fx.json");
    EXPECT_NE(seekByName(failed, "sparks"), nullptr);
}

TEST_F(LayoutReaderTest, TimelineOfAFileWithoutOneIsEmpty) {
    Timeline* t = LayoutReader::createTimeline("badge.json");
    // A file without a timeline section is sound, so it gives a timeline of length zero that
    // callers can run without a null check.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getDuration(), 0);
    Node* badge = LayoutReader::createNode("badge.json");
    scene->addChild(badge);
    badge->runAction(t);
    t->gotoFrameAndPlay(0, 0, false);
    // Playing from frame 0 to frame 0 has to finish by itself and not run on without end.
    runner.runFrames(2);
    EXPECT_FALSE(t->isPlaying());
}

}  // namespace
