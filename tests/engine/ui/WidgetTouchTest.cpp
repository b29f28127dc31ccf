/*
 * Sends fingers through the running scene and checks what widgets and buttons make of them. An
 * EventLog turns each callback into a letter, and the tests compare the whole string, so a
 * missing, extra or misplaced event fails as surely as a wrong one. The button tests judge looks
 * instead: they draw a frame into a recording renderer and read texture paths, corner positions
 * and colours from the draw commands. Both fixtures build on UiFixture, whose set-up has to run
 * first because it provides the scene and the picture directory.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

using namespace eng;

namespace {

// A 100 x 50 touch-enabled widget centred at (200, 300) inside a parent scaled by two, so the
// widget covers (100..300, 250..350) on screen.
class WidgetTouchTest : public UiFixture {
protected:
    // The position is in the parent's space: (100, 150) doubled gives (200, 300), and 100 x 50
    // becomes 200 x 100 on screen.
    void SetUp() override {
        UiFixture::SetUp();
        parent = Node::create();
        parent->setScale(2);
        scene->addChild(parent);
        widget = Widget::create();
        widget->setContentSize(Size(100, 50));
        widget->setPosition(100, 150);
        widget->setTouchEnabled(true);
        parent->addChild(widget);
        // The listeners keep the address of the log, so it is a fixture member and stays in place
        // for the whole test.
        events.attach(widget);
    }
    // Not owning: the scene graph keeps both nodes alive, so a test that takes one out must hold
    // its own reference to go on using it.
    Node* parent = nullptr;
    Widget* widget = nullptr;
    EventLog events;
};

// A finger's path and the full letter string it must leave.
struct TouchCase {
    const char* name;
    Vec2 down;
    std::vector<Vec2> moves;
    const char* expected;
};

// The edge case proves that hit testing applies the parent's scale: (295, 345) is 5 inside the
// right and top edges at 300 and 350, but would miss an unscaled widget, which ends at 250 and
// 325. A touch that begins outside logs nothing at all, and where the finger lifts decides between
// E with K and C.
TEST_F(WidgetTouchTest, EventsFollowWhereTheFingerGoes) {
    const TouchCase cases[] = {
        {"tap inside", {200, 300}, {}, "BEK"},
        {"tap near the scaled edge", {295, 345}, {}, "BEK"},
        {"outside", {320, 300}, {}, ""},
        {"slide off and lift outside", {200, 300}, {{400, 300}}, "BMC"},
        {"slide off and back", {200, 300}, {{400, 300}, {210, 310}}, "BMMEK"},
        {"move within", {200, 300}, {{220, 290}}, "BMEK"},
    };
    for (const TouchCase& c : cases) {
        // One widget and one log serve all cases, so letters from the last case must go first.
        events.seen.clear();
        drag(c.down, c.moves);
        EXPECT_EQ(events.seen, c.expected) << c.name;
        // The highlight has to be gone after each path, also where the press ended outside or
        // never began.
        EXPECT_FALSE(widget->isHighlighted()) << c.name;
    }
}

// The cancel comes at a point still inside the widget, so the C is owed to the cancellation and
// not to the position, and no click follows.
TEST_F(WidgetTouchTest, CancelledTouchReportsCanceled) {
    runner.touchDown({200, 300});
    dispatcher().dispatchTouchCancelled({200, 300});
    EXPECT_EQ(events.seen, "BC");
}

TEST_F(WidgetTouchTest, BeganHighlightsAndClaims) {
    runner.touchDown({200, 300});
    EXPECT_TRUE(widget->isHighlighted());
    EXPECT_EQ(widget->getBrightStyle(), Widget::BrightStyle::HIGHLIGHT);
    // x = 500 is past the right edge at 300. The highlight must drop on the move itself, before
    // the finger lifts.
    runner.touchMove({500, 300});
    EXPECT_FALSE(widget->isHighlighted()) << "outside the widget the press is let go";
    runner.touchUp({500, 300});
    EXPECT_EQ(widget->getBrightStyle(), Widget::BrightStyle::NORMAL);
}

// A widget that cannot take a touch must not block it either. The second widget fills the whole
// design screen behind the first, so a touch the first one lets through is sure to be logged
// there.
TEST_F(WidgetTouchTest, DisabledHiddenAndUntouchableWidgetsLetTouchesThrough) {
    Widget* below = Widget::create();
    below->setContentSize(Size(720, 1280));
    below->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    below->setTouchEnabled(true);
    // The negative order puts it behind the scaled parent, so the small widget is asked first.
    scene->addChild(below, -1);
    EventLog under;
    under.attach(below);

    struct Blocker {
        const char* name;
        std::function<void()> apply, undo;
    } blockers[] = {
        {"disabled", [&] { widget->setEnabled(false); }, [&] { widget->setEnabled(true); }},
        {"hidden", [&] { widget->setVisible(false); }, [&] { widget->setVisible(true); }},
        {"parent hidden", [&] { parent->setVisible(false); }, [&] { parent->setVisible(true); }},
        {"touch off", [&] { widget->setTouchEnabled(false); }, [&] { widget->setTouchEnabled(true); }},
    };
    for (const Blocker& b : blockers) {
        events.seen.clear();
        under.seen.clear();
        b.apply();
        drag({200, 300}, {});
        EXPECT_EQ(events.seen, "") << b.name;
        EXPECT_EQ(under.seen, "BEK") << b.name;
        // Undoing the change lets the next blocker be tested alone, and leaves the widget working
        // for the check after the loop.
        b.undo();
    }
    // The counter-check: with no blocker in force the same tap stays with the upper widget.
    events.seen.clear();
    under.seen.clear();
    drag({200, 300}, {});
    EXPECT_EQ(events.seen, "BEK");
    EXPECT_EQ(under.seen, "") << "a claimed touch is swallowed";
}

// Zero opacity differs from setVisible(false), which the blockers above show does stop touches.
TEST_F(WidgetTouchTest, TransparentWidgetStillTakesTouches) {
    widget->setOpacity(0);
    parent->setOpacity(0);
    drag({200, 300}, {});
    EXPECT_EQ(events.seen, "BEK");
}

TEST_F(WidgetTouchTest, WithoutSwallowingTheWidgetBelowAlsoHearsTheTouch) {
    Widget* below = Widget::create();
    below->setContentSize(Size(720, 1280));
    below->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    below->setTouchEnabled(true);
    scene->addChild(below, -1);
    EventLog under;
    under.attach(below);
    // The one difference from the swallowed tap above: the upper widget still gets its full BEK,
    // but the touch travels on.
    widget->setSwallowTouches(false);
    drag({200, 300}, {});
    EXPECT_EQ(events.seen, "BEK");
    EXPECT_EQ(under.seen, "BEK");
}

// The widget leaves the tree while its own ENDED event is being delivered. No reference is held
// here, so the test looks only at the parent afterwards and does not use the widget pointer again.
TEST_F(WidgetTouchTest, HandlerMayRemoveItsWidget) {
    widget->addTouchEventListener([this](Ref*, Widget::TouchEventType t) {
        if (t == Widget::TouchEventType::ENDED) widget->removeFromParent();
    });
    drag({200, 300}, {});
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    drag({200, 300}, {});  // nothing left to hear it
}

TEST_F(WidgetTouchTest, WidgetAddedAgainAfterCleanupStillHearsTouches) {
    // Without this reference, leaving the parent could destroy the widget before it is added back.
    RefPtr<Widget> keep(widget);
    widget->removeFromParent();
    parent->addChild(widget);
    drag({200, 300}, {});
    EXPECT_EQ(events.seen, "BEK");
}

// Calls the handlers without the dispatcher, with no event object. The return value of
// onTouchBegan is the claim: true at (200, 300), false for the second finger at (10, 10).
TEST_F(WidgetTouchTest, OwnHandlersCanBeDrivenDirectly) {
    Touch touch;
    touch.setTouchInfo(0, {200, 300});
    ASSERT_TRUE(widget->onTouchBegan(&touch, nullptr));
    // x = 900 is outside, so the end that follows counts as C and gives no click.
    touch.setTouchInfo(0, {900, 300});
    widget->onTouchMoved(&touch, nullptr);
    widget->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(events.seen, "BMC");
    touch.setTouchInfo(1, {10, 10});
    EXPECT_FALSE(widget->onTouchBegan(&touch, nullptr));
}

// The inner widget covers x 50..150 and the panel x 0..100. (120, 50) hits the widget but not the
// panel, so it is ignored; (80, 50) lies in both.
TEST_F(WidgetTouchTest, ClippingPanelHidesTouchesOutsideIt) {
    Layout* panel = Layout::create();
    panel->setContentSize(Size(100, 100));
    panel->setPosition(0, 0);
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    Widget* inner = Widget::create();
    inner->setContentSize(Size(100, 100));
    inner->setPosition(100, 50);  // half inside the panel
    inner->setTouchEnabled(true);
    panel->addChild(inner);
    EventLog log;
    log.attach(inner);
    drag({120, 50}, {});
    EXPECT_EQ(log.seen, "") << "outside the clipping panel";
    drag({80, 50}, {});
    EXPECT_EQ(log.seen, "BEK");
}

class ButtonTest : public UiFixture {
protected:
    // The directory is on the search path, so the buttons can name these pictures without it. All
    // three are 80 x 40, which the size checks rely on.
    void SetUp() override {
        UiFixture::SetUp();
        dir.writePngHeader("normal.png", 80, 40);
        dir.writePngHeader("pressed.png", 80, 40);
        dir.writePngHeader("disabled.png", 80, 40);
    }
    // The texture of the picture the button shows.
    std::string shown() {
        // Draws a fresh frame on each call, so the answer reflects the button's state at that
        // moment.
        std::vector<DrawCommand> commands = drawOnce();
        // Painted text has an empty path and is passed over, so the first file picture drawn
        // counts. The cut after the last slash leaves just the file name.
        for (const DrawCommand& c : commands)
            if (c.texture && !c.texture->getPath().empty()) return c.texture->getPath().substr(c.texture->getPath().rfind('/') + 1);
        return "";
    }
};

TEST_F(ButtonTest, LooksFollowPressAndEnabledState) {
    Button* b = Button::create("normal.png", "pressed.png", "disabled.png");
    b->setPosition(360, 640);
    scene->addChild(b);
    EXPECT_EQ(b->getContentSize(), Size(80, 40));
    EXPECT_EQ(shown(), "normal.png");
    runner.touchDown({360, 640});
    EXPECT_EQ(shown(), "pressed.png");
    runner.touchUp({360, 640});
    EXPECT_EQ(shown(), "normal.png");
    b->setEnabled(false);
    EXPECT_EQ(shown(), "disabled.png");
    b->setEnabled(true);
    EXPECT_EQ(shown(), "normal.png");
}

TEST_F(ButtonTest, MissingLooksShowTheNormalPictureAndFramesWork) {
    // With PLIST the name is looked up among the sprite frames, so the frame must be registered
    // before the button is created.
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage("normal.png"), Rect(0, 0, 30, 20)), "btn.png");
    Button* b = Button::create("btn.png", "", "", Widget::TextureResType::PLIST);
    scene->addChild(b);
    EXPECT_EQ(b->getContentSize(), Size(30, 20));
    b->setEnabled(false);
    // The frame was cut from normal.png, so that is the path drawn. With no disabled picture the
    // normal one stays up, yet the look number still changes to 2.
    EXPECT_EQ(shown(), "normal.png");
    EXPECT_EQ(b->getShownLook(), 2);
}

TEST_F(ButtonTest, PressedActionGrowsTheButtonWhilePressed) {
    Button* b = Button::create("normal.png");
    b->setPressedActionEnabled(true);
    b->setPosition(360, 640);
    scene->addChild(b);
    runner.touchDown({360, 640});
    std::vector<DrawCommand> pressed = drawOnce();
    ASSERT_EQ(pressed.size(), 1u);
    // The distance between the first two corners is the drawn width: 80 grown by a tenth is 88,
    // and 80 again after the release.
    EXPECT_NEAR(pressed[0].vertices[1].x - pressed[0].vertices[0].x, 88, 1e-3);
    runner.touchUp({360, 640});
    std::vector<DrawCommand> released = drawOnce();
    EXPECT_NEAR(released[0].vertices[1].x - released[0].vertices[0].x, 80, 1e-3);
}

TEST_F(ButtonTest, TintAndOpacityReachItsPicturesAndTitle) {
    Button* b = Button::create("normal.png");
    b->setTitleText("Go");
    scene->addChild(b);
    b->setColor(Color3B(213, 213, 213));
    b->setOpacity(128);
    std::vector<DrawCommand> commands = drawOnce();
    // Exactly two commands, the picture and then the title; the check on the second one relies on
    // this order.
    ASSERT_EQ(commands.size(), 2u);
    for (const DrawCommand& c : commands) {
        EXPECT_EQ(c.vertices[0].color, Color4B(213, 213, 213, 128));
    }
    EXPECT_TRUE(commands[1].texture->getPath().empty()) << "the title (painted text) is drawn over the picture";
}

// With no picture the button takes the size of its title; once a picture is loaded the picture's
// 80 x 40 wins and the text is kept.
TEST_F(ButtonTest, TitleSitsAboveThePictureAndSizesATextOnlyButton) {
    Button* b = Button::create();
    b->setTitleText("Play");
    b->setTitleFontSize(30);
    EXPECT_EQ(b->getContentSize(), b->getTitleRenderer()->getContentSize());
    EXPECT_GT(b->getContentSize().width, 0);
    b->loadTextureNormal("normal.png");
    EXPECT_EQ(b->getContentSize(), Size(80, 40));
    EXPECT_EQ(b->getTitleText(), "Play");
}

}  // namespace
