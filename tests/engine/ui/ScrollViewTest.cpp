#include "UiFixture.h"

#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

#include <vector>

using namespace engine;

namespace {

struct ScrollTest : UiFixture {
    /// A 300 x 400 view at (100, 100) over content 1000 high.
    ScrollViewPtr scroll;

    void SetUp() override {
        UiFixture::SetUp();
        scroll = ScrollView::create({300, 400});
        scroll->setPosition(100, 100);
        scroll->setInnerContainerSize({300, 1000});
        scene->addChild(scroll);
    }

    float y() const { return scroll->innerContainerPosition().y; }
    void settle() { frames(120); }
};

}  // namespace

TEST_F(ScrollTest, ContentRunsFromTheTopAtViewMinusContentToTheBottomAtZero) {
    EXPECT_EQ(scroll->minPosition().y, -600);
    EXPECT_EQ(y(), -600);  // a new view shows the top
    scroll->jumpToBottom();
    EXPECT_EQ(y(), 0);
    scroll->jumpToPercentVertical(25);
    EXPECT_EQ(y(), -450);
    scroll->setInnerContainerPosition({0, 300});
    EXPECT_EQ(y(), 0);  // kept inside the range
    scroll->jumpToTop();
    EXPECT_EQ(y(), -600);

    // Growing content keeps the top in view; content smaller than the view takes the view's size.
    scroll->setInnerContainerSize({300, 1400});
    EXPECT_EQ(y(), -1000);
    scroll->jumpToPercentVertical(50);
    scroll->setInnerContainerSize({300, 1600});
    EXPECT_EQ(y(), -700);  // 500 below the top, as before
    scroll->setInnerContainerSize({100, 50});
    EXPECT_EQ(scroll->innerContainerSize(), (Size{300, 400}));
    EXPECT_EQ(y(), 0);

    scroll->setInnerContainerSize({300, 1000});
    scroll->jumpToBottom();
    scroll->scrollToTop(0.2f);
    frames(6);
    EXPECT_GT(y(), -600);  // on its way
    settle();
    EXPECT_EQ(y(), -600);
}

TEST_F(ScrollTest, LookUpByTagSearchesTheContent) {
    auto line = Node::create();
    scroll->addContent(line, 1, 7);
    EXPECT_EQ(scroll->findChild(7), line.get());
    EXPECT_EQ(&scroll->child(7), line.get());
    EXPECT_TRUE(problems::take().empty());
    ASSERT_EQ(scroll->lookupChildren().size(), 1u);

    // Children added to the view itself land in the content too, and emptying the view empties it.
    auto other = Node::create();
    scroll->addChild(other, 0, 8);
    EXPECT_EQ(other->parent(), &scroll->innerContainer());
    scroll->removeAllChildren();
    EXPECT_TRUE(scroll->lookupChildren().empty());
    EXPECT_EQ(scroll->children().size(), 1u) << "the content itself stays";
}

TEST_F(ScrollTest, ADragPastTheEndGivesWayAndSpringsBack) {
    scroll->jumpToBottom();
    drag({250, 300}, {250, 400}, 5);  // pulling the bottom up past its end
    EXPECT_GT(y(), 20);
    EXPECT_LT(y(), 100);  // it gives way at half the pace
    settle();
    EXPECT_EQ(y(), 0);

    scroll->setBounceEnabled(false);
    drag({250, 300}, {250, 400}, 5);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollTest, AFlingCoastsAndAHeldFingerDoesNot) {
    scroll->jumpToPercentVertical(50);  // -300
    drag({250, 200}, {250, 260}, 3);    // quick: 60 points in 3 frames
    float released = y();
    frames(10);
    EXPECT_GT(y(), released + 20);  // still moving the way it was thrown
    settle();
    EXPECT_LE(y(), 0);
    EXPECT_FALSE(scroll->isScrolling());

    scroll->jumpToPercentVertical(50);
    press({250, 200});
    for (int i = 1; i <= 3; ++i) {
        frame();
        move({250, 200 + 20.0f * i});
    }
    frames(20);  // the finger rests before letting go
    release({250, 260});
    released = y();
    frames(10);
    EXPECT_EQ(y(), released);
}

TEST_F(ScrollTest, TheWheelScrollsTheViewUnderIt) {
    scroll->jumpToPercentVertical(50);
    Engine::stage().wheel({250, 300}, {0, -1});  // towards the user: further down the content
    EXPECT_EQ(y(), -300 + ScrollView::kWheelStep);
    Engine::stage().wheel({700, 300}, {0, -1});  // beside the view
    EXPECT_EQ(y(), -300 + ScrollView::kWheelStep);
    for (int i = 0; i < 10; ++i) {
        Engine::stage().wheel({250, 300}, {0, 1});
    }
    EXPECT_EQ(y(), -600);

    // At its end the view lets an outer one have the wheel.
    auto outer = ScrollView::create({600, 600});
    outer->setInnerContainerSize({600, 2000});
    scene->addChild(outer, -1);
    Engine::stage().wheel({250, 300}, {0, 1});
    EXPECT_EQ(outer->innerContainerPosition().y, -1400 + 0.0f);
    Engine::stage().wheel({250, 300}, {0, -1});
    EXPECT_EQ(y(), -600 + ScrollView::kWheelStep);
    scroll->setTouchEnabled(false);
    Engine::stage().wheel({250, 300}, {0, -1});
    EXPECT_EQ(y(), -600 + ScrollView::kWheelStep);
    EXPECT_EQ(outer->innerContainerPosition().y, -1400 + ScrollView::kWheelStep);
}

TEST_F(ScrollTest, AListStacksItsItemsFromTheTopAMarginApart) {
    auto list = ListView::create({300, 400});
    list->setItemsMargin(10);
    list->setGravity(ListGravity::Center);
    scene->addChild(list);
    for (float h : {100.0f, 150.0f, 200.0f}) {
        list->pushBackItem(Panel::create({200, h}));
    }
    EXPECT_EQ(list->innerContainerSize(), (Size{300, 470}));
    const auto& items = list->items();
    EXPECT_EQ(items[0]->position(), (Vec2{50, 370}));
    EXPECT_EQ(items[1]->position(), (Vec2{50, 210}));
    EXPECT_EQ(items[2]->position(), (Vec2{50, 0}));
    list->removeItem(1);
    EXPECT_EQ(list->innerContainerSize(), (Size{300, 400}));  // never lower than the view
    EXPECT_EQ(items[1]->position(), (Vec2{50, 90}));
    EXPECT_EQ(list->indexOf(*items[1]), 1u);
}

namespace {

struct PageTest : UiFixture {
    PageViewPtr pages;
    std::vector<std::size_t> turns;

    void SetUp() override {
        UiFixture::SetUp();
        pages = PageView::create({400, 300});
        pages->setPosition(100, 100);
        for (int i = 0; i < 3; ++i) {
            auto page = Panel::create();
            page->setTag(72 + i);
            pages->addPage(page);
        }
        pages->setPageTurnCallback([this](PageView& p) { turns.push_back(p.currentPageIndex()); });
        scene->addChild(pages);
    }

    float x() const { return pages->innerContainerPosition().x; }
};

}  // namespace

TEST_F(PageTest, DragsAndFlingsComeToRestOnAWholePage) {
    EXPECT_EQ(pages->innerContainerSize(), (Size{1200, 300}));
    EXPECT_EQ(pages->findChild(73), pages->pages()[1].get());

    struct Case {
        const char* name;
        float dx;   // the drag, left is negative
        int steps;  // frames it takes
        std::size_t page;
    };
    const std::vector<Case> cases = {
        {"short and slow: back", -40, 20, 0}, {"far: next", -150, 20, 1},
        {"short flick: next", -40, 2, 2},     {"past the last: stays", -200, 20, 2},
        {"far right: previous", 180, 20, 1},
    };
    for (const auto& c : cases) {
        drag({300, 250}, {300 + c.dx, 250}, c.steps);
        frames(60);
        EXPECT_EQ(pages->currentPageIndex(), c.page) << c.name;
        EXPECT_EQ(x(), -400.0f * c.page) << c.name;
    }
    EXPECT_EQ(turns, (std::vector<std::size_t>{1, 2, 1}));

    pages->scrollToPage(3);  // past the end: nothing
    pages->scrollToPage(static_cast<std::size_t>(-1));
    frames(60);
    EXPECT_EQ(x(), -400);
    pages->removePageAtIndex(2);
    pages->removePageAtIndex(1);
    EXPECT_EQ(pages->currentPageIndex(), 0u);
    EXPECT_EQ(x(), 0);
}
