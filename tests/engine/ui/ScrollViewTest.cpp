/*
 * Checks scrolling by call, finger, flick and bounce, and the list built on top of it, by reading
 * the position of the inner container. With y pointing up, that container sits at view height
 * minus inner height when its top shows and at 0 when its bottom shows, so scrolling down raises
 * y. Children added to the view go into the container and move with it. The list tests check how
 * items are stacked and how the container grows to hold them.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"

using namespace eng;

namespace {

// A 200 x 400 vertical view at the origin over a 200 x 1000 inner container.
class ScrollViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = ScrollView::create();
        view->setContentSize(Size(200, 400));
        view->setInnerContainerSize(Size(200, 1000));
        // Gliding is off by default here, so that a drag ends exactly where the finger left it;
        // the flick test turns it on again.
        view->setInertiaScrollEnabled(false);
        scene->addChild(view);
    }
    float innerY() const { return view->getInnerContainerPosition().y; }
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndKeepsTheTopWhenTheInnerSizeChanges) {
    // The top shows at 400 - 1000 = -600, and after growing to 1200 at 400 - 1200 = -800.
    EXPECT_FLOAT_EQ(innerY(), -600);
    view->setInnerContainerSize(Size(200, 1200));
    EXPECT_FLOAT_EQ(innerY(), -800);
    view->setInnerContainerSize(Size(100, 100));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 400)) << "never smaller than the view";
    EXPECT_FLOAT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, TimedScrollsReachTheirTargetOnTime) {
    view->scrollToBottom(1.0f, false);
    runner.advance(0.5);
    EXPECT_NEAR(innerY(), -300, 1e-2);
    runner.advance(0.5);
    EXPECT_FLOAT_EQ(innerY(), 0);
    EXPECT_FALSE(view->isAutoScrolling());
    // Percent counts from the top: 50 means half of the 600 range, thus y = -300. The move starts
    // at 0, and at half time the eased share is 1 - 0.5 * 0.5 * 0.5 = 0.875, which gives -262.5.
    view->scrollToPercentVertical(50, 0.5f, true);
    runner.advance(0.25);
    EXPECT_NEAR(innerY(), -262.5f, 0.5f) << "attenuated: seven eighths of the way at half time";
    runner.advance(0.25);
    EXPECT_FLOAT_EQ(innerY(), -300);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 50);
    view->jumpToTop();
    EXPECT_FLOAT_EQ(innerY(), -600);
}

TEST_F(ScrollViewTest, EdgeEventsAreReportedWhenReached) {
    std::vector<ScrollView::EventType> events;
    view->addEventListener([&](Ref*, ScrollView::EventType t) {
        // SCROLLING is left out because the expected list holds just the edge event and the end of
        // the scroll, in that order.
        if (t != ScrollView::EventType::SCROLLING) events.push_back(t);
    });
    view->scrollToBottom(0.2f, false);
    runner.advance(0.3);
    EXPECT_EQ(events, (std::vector<ScrollView::EventType>{ScrollView::EventType::SCROLL_TO_BOTTOM,
                                                          ScrollView::EventType::AUTOSCROLL_ENDED}));
}

TEST_F(ScrollViewTest, DragFollowsTheFingerAlongItsDirectionWithinTheEdges) {
    drag({100, 200}, {{130, 300}});
    EXPECT_FLOAT_EQ(innerY(), -500);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, 0) << "vertical views ignore sideways moves";
    // From -500 the first step adds 290 and gives -210; the second would add 510 and reach 300,
    // but is held at 0.
    drag({100, 100}, {{100, 390}, {100, 900}});
    EXPECT_FLOAT_EQ(innerY(), 0) << "without bounce the bottom edge stops it";
}

TEST_F(ScrollViewTest, BounceOvershootsAtHalfSpeedAndSlidesBack) {
    view->setBounceEnabled(true);
    view->jumpToBottom();
    runner.touchDown({100, 100});
    // At the bottom edge already, the finger moves 200 and the content follows by half, 100 past
    // the edge. It stays there until the finger lifts.
    runner.touchMove({100, 300});
    EXPECT_FLOAT_EQ(innerY(), 100);
    runner.touchUp({100, 300});
    runner.advance(ScrollView::kBounceBackTime + 0.05);
    EXPECT_FLOAT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, FlickGlidesOnAfterTheFingerLifts) {
    view->setInertiaScrollEnabled(true);
    runner.touchDown({100, 100});
    for (int y = 110; y <= 150; y += 10) {
        // A frame passes before each move, so the finger has a speed of 10 per frame when it
        // lifts; moves without time between them would give none.
        runner.stepFrame();
        runner.touchMove({100, float(y)});
    }
    runner.touchUp({100, 150});
    float lifted = innerY();
    runner.advance(1.0);
    EXPECT_GT(innerY(), lifted + 20);
    // However far the glide carries, it may not pass the bottom edge at 0.
    EXPECT_LE(innerY(), 0);
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainer) {
    Node* item = Node::create();
    view->addChild(item, 0, "item");
    // The view hands the child to its inner container, yet looking up, counting and removing
    // through the view still work as if the child were its own.
    EXPECT_EQ(item->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByName("item"), item);
    EXPECT_EQ(view->getChildrenCount(), 1u);
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(ScrollViewTest, DragStartedOnAButtonScrollsAndCancelsThePress) {
    dir.writePngHeader("item.png", 100, 60);
    Button* button = Button::create("item.png");
    button->setPosition(100, 900);  // shows at y = 300 on screen
    view->addChild(button);
    EventLog log;
    log.attach(button);

    // A move of 5 is too small for the view to take over, so the button keeps the touch and the
    // content stays put.
    drag({100, 300}, {{100, 305}});
    EXPECT_EQ(log.seen, "BMEK") << "a small wobble stays a tap";
    EXPECT_FLOAT_EQ(innerY(), -600);

    log.seen.clear();
    drag({100, 300}, {{100, 310}, {100, 320}});
    EXPECT_EQ(log.seen, "BMMC");
    // -600 + 20 = -580: the first 10 of the drag count too, although the button had the touch when
    // it began.
    EXPECT_FLOAT_EQ(innerY(), -580) << "the whole drag moves the content once taken over";
}

TEST_F(ScrollViewTest, UntouchableViewIsNotDragged) {
    view->setTouchEnabled(false);
    drag({100, 200}, {{100, 300}});
    EXPECT_FLOAT_EQ(innerY(), -600);
}

TEST_F(ScrollViewTest, DrawsItsContentInsideAClipRectangle) {
    view->setPosition(50, 60);
    // The solid background gives the view something to draw between the two clip commands. The
    // clip rectangle is the view's own area at its place in the scene.
    view->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    std::vector<DrawCommand> commands = drawOnce();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::PushClip);
    EXPECT_EQ(commands[0].clip, Rect(50, 60, 200, 400));
    EXPECT_EQ(commands[2].kind, DrawCommand::Kind::PopClip);
}

class ListViewTest : public UiFixture {
protected:
    Widget* item(float w, float h) {
        Widget* i = Widget::create();
        i->setContentSize(Size(w, h));
        return i;
    }
};

TEST_F(ListViewTest, ItemsRunTopToBottomAMarginApart) {
    ListView* list = ListView::create();
    list->setContentSize(Size(300, 200));
    list->setItemsMargin(10);
    scene->addChild(list);
    Widget* a = item(100, 80);
    Widget* b = item(200, 100);
    Widget* c = item(300, 50);
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(c);
    // Inserting at 1 pushes c on to index 2, so the order is a, b, c.
    list->insertCustomItem(b, 1);
    // The height is 80 + 100 + 50 plus two margins of 10, which makes 250. Margins lie between
    // items only, not before the first or after the last.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 250));
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -50) << "the list starts at its top";
    // Centred items, anchored at their middle.
    EXPECT_EQ(a->getPosition(), Vec2(150, 210));
    // Stacking goes down from 250: a takes 80 and the margin 10, so b spans 160 to 60 with its
    // middle at 110. After another margin c spans 50 to 0, with its middle at 25.
    EXPECT_EQ(b->getPosition(), Vec2(150, 110));
    EXPECT_EQ(c->getPosition(), Vec2(150, 25));
    EXPECT_EQ(list->getIndex(c), 2);

    list->removeItem(0);
    EXPECT_EQ(list->getItems().size(), 2u);
    // b and c need just 100 + 10 + 50 = 160, so the container stays at the view's height of 200.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 200));
    b->removeFromParent();
    EXPECT_EQ(list->getItems().size(), 1u) << "an item removed directly leaves the list";
    EXPECT_EQ(list->getItem(0), c);
}

TEST_F(ListViewTest, HorizontalListsRunLeftToRightWithGravity) {
    ListView* list = ListView::create();
    list->setDirection(ScrollView::Direction::HORIZONTAL);
    list->setGravity(ListView::Gravity::BOTTOM);
    list->setContentSize(Size(100, 100));
    Widget* a = item(60, 40);
    Widget* b = item(60, 40);
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    // Two widths of 60 with no margin set make 120; across the direction the container keeps the
    // view's height of 100.
    EXPECT_EQ(list->getInnerContainerSize(), Size(120, 100));
    EXPECT_EQ(a->getPosition(), Vec2(30, 20));
    // BOTTOM gravity rests the items on y = 0, so their middles are at half their height, 20.
    EXPECT_EQ(b->getPosition(), Vec2(90, 20));
}

}  // namespace
