/*
 * Drives a three-page view with simulated drags and scroll calls, then checks which page is
 * current, where the pages lie and which turns were reported. The listener set up in the fixture
 * appends the current index to a list at each event, so that list is the history of turns. Turns
 * are animated, so a test has to let the slide finish before it reads the final index, position or
 * history.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"

using namespace eng;

namespace {

// Three 400 x 300 pages side by side.
class PageViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        pages = PageView::create();
        pages->setContentSize(Size(400, 300));
        for (int i = 0; i < 3; ++i) pages->addPage(Layout::create());
        pages->addEventListener([this](Ref*, PageView::EventType) { turns.push_back(pages->getCurrentPageIndex()); });
        scene->addChild(pages);
    }
    // Runs a little longer than one slide, so that a page lands exactly on its place and the turn
    // is reported before the checks.
    void settle() { runner.advance(PageView::kPageSlideSeconds + 0.05); }
    float pageX(int i) const { return pages->getPage(i)->getPositionX(); }
    PageView* pages = nullptr;
    std::vector<int> turns;
};

TEST_F(PageViewTest, PagesSitSideBySideAtTheViewSize) {
    EXPECT_EQ(pages->getPage(1)->getContentSize(), Size(400, 300));
    EXPECT_FLOAT_EQ(pageX(1), 400);
    // A jump takes effect at once, so no settling is needed here and page 2 moves from x = 800
    // straight to 0.
    pages->setCurrentPageIndex(2);
    EXPECT_FLOAT_EQ(pageX(2), 0);
    EXPECT_TRUE(turns.empty()) << "jumping is not turning";
}

TEST_F(PageViewTest, DragPastHalfAPageTurnsShortDragSlidesBack) {
    drag({300, 150}, {{150, 150}});  // 150 < 200: not enough
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(pageX(0), 0);
    EXPECT_TRUE(turns.empty());

    // The finger travels 250 to the left, more than half of the 400 wide page, so the view goes on
    // to page 1.
    drag({350, 150}, {{100, 150}});
    EXPECT_TRUE(turns.empty()) << "reported when the slide ends";
    settle();
    EXPECT_EQ(turns, std::vector<int>{1});
    EXPECT_FLOAT_EQ(pageX(1), 0);

    drag({50, 150}, {{300, 150}});
    settle();
    EXPECT_EQ(turns, (std::vector<int>{1, 0}));
}

TEST_F(PageViewTest, CustomThresholdAndEdges) {
    pages->setCustomScrollThreshold(100);
    // 120 is past the custom threshold of 100 but would fall short of the default half page of
    // 200.
    drag({300, 150}, {{180, 150}});
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    drag({100, 150}, {{50, 150}, {-400, 150}});
    settle();
    // This drag starts on the last page, so its 300 to the left must end where it began.
    drag({300, 150}, {{0, 150}});
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 2) << "no page past the last";
}

TEST_F(PageViewTest, ScrollToPageSlidesAndReports) {
    pages->scrollToPage(2);
    runner.advance(PageView::kPageSlideSeconds / 2);
    EXPECT_GT(pageX(2), 0);
    EXPECT_LT(pageX(2), 800);
    settle();
    EXPECT_FLOAT_EQ(pageX(2), 0);
    // One event for the whole slide: passing page 1 on the way is not reported.
    EXPECT_EQ(turns, std::vector<int>{2});
}

TEST_F(PageViewTest, UntouchablePagesIgnoreDragsAlsoFromButtonsOnThem) {
    dir.writePngHeader("b.png", 100, 100);
    Button* button = Button::create("b.png");
    // The 100 x 100 button covers x from 150 to 250, so a drag from x = 200 starts on the button
    // and not on the bare page.
    button->setPosition(200, 150);
    pages->getPage(0)->addChild(button);
    pages->setTouchEnabled(false);
    drag({200, 150}, {{-100, 150}});
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    pages->setTouchEnabled(true);
    drag({200, 150}, {{-100, 150}});
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 1) << "a drag from a button on a page turns it";
}

TEST_F(PageViewTest, RemovedPagesLeaveTheList) {
    pages->setCurrentPageIndex(2);
    // The page is taken out through the node itself, not through the view, which must still
    // notice, fall back to the new last page and place it at 0.
    pages->getPage(2)->removeFromParent();
    EXPECT_EQ(pages->getPageCount(), 2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(pageX(1), 0);
}

}  // namespace
