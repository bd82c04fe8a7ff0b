/*
 * Drives buttons, check boxes, panels and scroll views with the touches a host would send and
 * checks which phases and clicks come out, what gets highlighted and what passes to nodes below. A
 * touch enters through the stage, goes to the topmost node that accepts it and comes back through
 * listeners that note it in a recorder. The fixture's button has a holder as parent and lies over
 * a listener that counts what gets past it. Positions are screen points with y growing upwards,
 * and most expected hits follow from position, content size and scale.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

/// What a widget heard.
struct Heard {
    // The listeners below capture this object's address, so it must stay in place for as long as
    // touches can reach the widget. Assigning {} empties the record but leaves the address valid.
    std::vector<TouchPhase> phases;
    int clicks = 0;
    // Tests call this again on a widget that already has listeners and still expect one click per
    // tap, so they rely on a new listener taking the place of the previous one.
    void listen(Widget& w) {
        w.addTouchEventListener([this](Widget&, TouchPhase p) { phases.push_back(p); });
        w.addClickEventListener([this](Widget&) { ++clicks; });
    }
};

using Phases = std::vector<TouchPhase>;
constexpr auto kBegan = TouchPhase::Began;
constexpr auto kMoved = TouchPhase::Moved;
constexpr auto kEnded = TouchPhase::Ended;
constexpr auto kCancelled = TouchPhase::Cancelled;

struct WidgetTouchTest : UiFixture {
    /// A 100 x 50 button centred on (200, 200), inside a holder node.
    ButtonPtr button;
    // Lets a test hide or move the parent while the button's own settings stay as they are.
    NodePtr holder;
    /// A plain listener under the button that claims everything.
    int heardBelow = 0;

    // The order in which the nodes join the scene matters: the counting node goes in first, so the
    // holder and its button lie above it and are offered the touch before it.
    void SetUp() override {
        UiFixture::SetUp();
        auto below = Node::create();
        TouchListener l;
        l.began = [this](const Touch&) {
            ++heardBelow;
            return true;
        };
        below->addTouchListener(l);
        scene->addChild(below);
        holder = Node::create();
        scene->addChild(holder);
        button = Button::create();
        button->setContentSize({100, 50});
        button->setPosition(200, 200);
        holder->addChild(button);
    }
};

}  // namespace

// The button spans 150 to 250 across and 175 to 225 up, so (249, 224) is just inside and (252,
// 200) just outside. At half scale it spans only 175 to 225 across, and (240, 200) misses. With
// the holder moved by 300 the centre lies at (500, 200).
TEST_F(WidgetTouchTest, ReactsOnlyWhenVisibleEnabledAndHit) {
    struct Case {
        const char* name;
        std::function<void(WidgetTouchTest&)> arrange;
        Vec2 at{200, 200};
        bool reacts;
    };
    const std::vector<Case> cases = {
        {"hit", [](WidgetTouchTest&) {}, {200, 200}, true},
        {"edge", [](WidgetTouchTest&) {}, {249, 224}, true},
        {"beside", [](WidgetTouchTest&) {}, {252, 200}, false},
        {"hidden", [](WidgetTouchTest& t) { t.button->setVisible(false); }, {200, 200}, false},
        {"parent hidden", [](WidgetTouchTest& t) { t.holder->setVisible(false); }, {200, 200}, false},
        {"disabled", [](WidgetTouchTest& t) { t.button->setEnabled(false); }, {200, 200}, false},
        {"touch off", [](WidgetTouchTest& t) { t.button->setTouchEnabled(false); }, {200, 200}, false},
        {"scaled down", [](WidgetTouchTest& t) { t.button->setScale(0.5f); }, {240, 200}, false},
        {"parent moved", [](WidgetTouchTest& t) { t.holder->setPosition(300, 0); }, {500, 200}, true},
    };
    // The cases share one button, so whatever a case may change is put back first. Otherwise a
    // hidden holder or a halved scale would decide the cases after it.
    for (const auto& c : cases) {
        button->setVisible(true);
        holder->setVisible(true);
        holder->setPosition(0, 0);
        button->setEnabled(true);
        button->setTouchEnabled(true);
        button->setScale(1);
        heardBelow = 0;
        Heard heard;
        heard.listen(*button);
        c.arrange(*this);
        tap(c.at);
        EXPECT_EQ(heard.clicks, c.reacts ? 1 : 0) << c.name;
        EXPECT_EQ(heard.phases, (c.reacts ? Phases{kBegan, kEnded} : Phases{})) << c.name;
        // A widget that takes a touch keeps it from what lies below; one that does not, passes it on.
        EXPECT_EQ(heardBelow, c.reacts ? 0 : 1) << c.name;
    }
}

// Touches are delivered at once, so the highlight can be checked without running a frame. Leaving
// the button drops the highlight but not the touch: coming back restores it, and a release inside
// still clicks.
TEST_F(WidgetTouchTest, PhasesFollowTheTouchAndAReleaseOutsideCancels) {
    Heard heard;
    heard.listen(*button);
    press({200, 200});
    EXPECT_TRUE(button->isHighlighted());
    move({400, 400});
    EXPECT_FALSE(button->isHighlighted());
    move({210, 205});
    EXPECT_TRUE(button->isHighlighted());
    release({210, 205});
    EXPECT_EQ(heard.phases, (Phases{kBegan, kMoved, kMoved, kEnded}));
    EXPECT_EQ(heard.clicks, 1);

    // The same press and move, but the release comes while the finger is outside, so the last
    // phase is Cancelled instead of Ended and no click follows.
    Heard outside;
    outside.listen(*button);
    press({200, 200});
    move({400, 400});
    release({400, 400});
    EXPECT_EQ(outside.phases, (Phases{kBegan, kMoved, kCancelled}));
    EXPECT_EQ(outside.clicks, 0);
    EXPECT_FALSE(button->isHighlighted());

    // Not swallowing: the listener below hears the touch too.
    button->setSwallowTouches(false);
    heardBelow = 0;
    tap({200, 200});
    EXPECT_EQ(heardBelow, 1);
}

// Once the test lets go of its own pointer, the tree is what keeps the button alive, and the
// handler takes it out of the tree in the middle of its own click. The weak pointer then shows
// that nothing holds on to the button after the touch.
TEST_F(WidgetTouchTest, AHandlerMayRemoveTheButtonItPressed) {
    int clicks = 0;
    button->addClickEventListener([&](Widget& w) {
        ++clicks;
        w.removeFromParent();
    });
    std::weak_ptr<Button> weak = button;
    button.reset();
    tap({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(weak.expired());
}

// The view is 300 high and its content 900, so showing the top puts the content at 300 - 900 =
// -600. The button's centre at 750 then appears at 100 + 750 - 600 = 250 on screen.
TEST_F(WidgetTouchTest, ADragOnAButtonInAScrollViewScrollsAndCancelsTheButton) {
    auto scroll = ScrollView::create({300, 300});
    scroll->setPosition(100, 100);
    scroll->setInnerContainerSize({300, 900});
    scene->addChild(scroll);
    auto inside = Button::create();
    inside->setContentSize({200, 60});
    inside->setPosition(150, 750);  // near the top of the content, which the view shows first
    scroll->addContent(inside);
    EXPECT_EQ(scroll->innerContainerPosition().y, -600);
    Heard heard;
    heard.listen(*inside);
    // (250, 250) on screen is (150, 750) in the content.

    tap({250, 250});
    EXPECT_EQ(heard.clicks, 1);

    // A tremble of a few points is still a tap.
    heard = {};
    heard.listen(*inside);
    // Three moves of (1, 2) end less than 7 points from the press, which neither scrolls the
    // content nor costs the button its click.
    drag({250, 250}, {253, 256}, 3);
    EXPECT_EQ(heard.clicks, 1);
    EXPECT_EQ(scroll->innerContainerPosition().y, -600);

    heard = {};
    heard.listen(*inside);
    // Eight moves of 10 points add up to 80, which takes the content from -600 to about -520. The
    // button had already heard Began, so it must hear Cancelled when the view takes the touch
    // over, or it would stay highlighted.
    drag({250, 250}, {250, 330}, 8);  // the finger goes up: the content follows it
    EXPECT_EQ(heard.clicks, 0);
    EXPECT_EQ(heard.phases.front(), kBegan);
    EXPECT_EQ(heard.phases.back(), kCancelled);
    EXPECT_NEAR(scroll->innerContainerPosition().y, -520, 1);
    EXPECT_FALSE(inside->isHighlighted());

    // Content scrolled out of the view is not hit through the view's edge.
    scroll->jumpToBottom();
    heard = {};
    heard.listen(*inside);
    tap({250, 250 + 150});  // where the button now lies, above the view
    EXPECT_EQ(heard.clicks, 0);
}

// The content size comes from the 80 x 40 picture, as no size is set. The copy must carry over the
// tag, the pictures, the title, the scale and the child with tag 7, but not the click listener.
TEST_F(WidgetTouchTest, ACopyKeepsTagPictureTitleAndHitsTheSame) {
    support::writePicture(asset("ui/ok.png"), 80, 40, Color4{40, 180, 60, 255});
    support::writePicture(asset("ui/ok-down.png"), 80, 40, Color4{20, 90, 30, 255});
    auto real = Button::create("ui/ok.png", "ui/ok-down.png");
    real->setTitleText("OK");
    real->setTitleFontName(kFont);
    real->setTitleFontSize(20);
    real->setPosition(500, 300);
    real->setScale(1.5f);
    scene->addChild(real, 0, 306);
    auto child = Node::create();
    real->addChild(child, 0, 7);
    EXPECT_EQ(real->contentSize(), (Size{80, 40}));

    int realClicks = 0;
    real->addClickEventListener([&](Widget&) { ++realClicks; });
    // The cast succeeds only if cloning through the widget interface yields a real button.
    auto copy = std::dynamic_pointer_cast<Button>(real->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->tag(), 306);
    EXPECT_EQ(copy->describePicture(), "ui/ok.png");
    EXPECT_EQ(copy->describeText(), "OK");
    EXPECT_EQ(copy->titleFontSize(), 20);
    EXPECT_EQ(copy->contentSize(), real->contentSize());
    EXPECT_NE(copy->findChild(7), nullptr);

    // Over the real one, on an overlay at the origin, it takes the same touches.
    real->setTouchEnabled(false);
    auto overlay = Node::create();
    scene->addChild(overlay, 10);
    overlay->addChild(copy);
    int copyClicks = 0;
    copy->addClickEventListener([&](Widget& w) { copyClicks += w.tag() == 306; });
    // At scale 1.5 the half size is 60 x 30, so an offset of (58, 28) is inside. Unscaled it would
    // be 40 x 20, and the tap would miss.
    tap({500 + 58, 300 + 28});  // inside only because of the scale
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(realClicks, 0);  // callbacks were not copied
    press({500, 300});
    EXPECT_EQ(copy->describePicture(), "ui/ok-down.png");
    release({500, 300});

    screen->renderStage();
    // 50 left of the centre is again covered only because of the scale, and the normal picture's
    // colour shows that the release ended the pressed look.
    EXPECT_TRUE(near(screen->pixelAt(500 - 50, 300), {40, 180, 60, 255}));
}

// The panel covers 600 to 700 across, while the button is centred on its right edge and covers 600
// to 800. The tap at 690 is inside both, the one at 750 only inside the button, so one click is
// expected. The pixel at 705 must keep the clear colour.
TEST_F(WidgetTouchTest, AClippingPanelHidesAndUntouchesWhatSpillsOut) {
    auto panel = Panel::create({100, 100});
    panel->setPosition(600, 100);
    panel->setBackgroundColor({0, 0, 200, 255});
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    auto wide = Button::create();
    wide->setContentSize({200, 40});
    wide->setPosition(100, 50);  // sticks out on the right
    panel->addChild(wide);
    Heard heard;
    heard.listen(*wide);
    tap({690, 150});
    tap({750, 150});
    EXPECT_EQ(heard.clicks, 1);
    screen->renderStage({0, 0, 0, 255});
    EXPECT_TRUE(near(screen->pixelAt(650, 150), {0, 0, 200, 255}));
    EXPECT_TRUE(near(screen->pixelAt(705, 150), {0, 0, 0, 255}));
}

// Two taps leave the box off, so the later setSelected(true) is a real change, and the unchanged
// count shows that the listener stays silent because the change came from code.
TEST_F(WidgetTouchTest, ACheckBoxTogglesOnEachTapAndSaysSo) {
    auto box = CheckBox::create({}, {});
    box->setContentSize({40, 40});
    box->setPosition(600, 400);
    scene->addChild(box);
    std::vector<bool> told;
    box->addEventListener([&](CheckBox&, bool on) { told.push_back(on); });
    tap({600, 400});
    tap({600, 400});
    drag({600, 400}, {700, 400}, 3);  // released elsewhere: no change
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    box->setSelected(true);  // from code: nobody is told
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(told.size(), 2u);
}
