/*
 * Checks how question dialogs and message boxes take turns on screen, and how an open box holds
 * back touches and dims the stage behind it. The fixture puts a counting touch listener into the
 * scene, so a test can tell whether a touch got past the box. The tests open boxes, press their
 * buttons with simulated taps, then compare Dialog::showing() with MessageBox::waiting(). A
 * message box stays in the waiting list while it is on screen and leaves it when it is answered or
 * dismissed.
 */
#include "UiFixture.h"

#include "engine/platform/MessageBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dialog.h"

#include <vector>

using namespace engine;

namespace {

struct DialogTest : UiFixture {
    int heardBelow = 0;

    void SetUp() override {
        UiFixture::SetUp();
        auto below = Node::create();
        TouchListener l;
        // Counts and claims the touch in one expression: after the increment the value is at least
        // 1, so the listener answers true.
        l.began = [this](const Touch&) { return ++heardBelow > 0; };
        below->addTouchListener(l);
        scene->addChild(below);
    }

    /// Presses the button of the dialog showing, as the driver's tap does: at its centre on screen.
    void pressButton(std::size_t index) {
        Dialog* d = Dialog::showing();
        ASSERT_NE(d, nullptr);
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next line.
        ASSERT_LT(index, d->buttons().size());
        Button& b = *d->buttons()[index];
        // The centre is in the button's own coordinates, while tap wants a point on the stage,
        // hence the conversion.
        tap(b.convertToWorldSpace(b.contentSize().center()));
    }
};

}  // namespace

TEST_F(DialogTest, BoxesQueueAndShowOneAtATime) {
    std::vector<std::size_t> answers;
    Dialog::open({"Rate", "Enjoying the game?", {"No, thanks", "Rate us", "Later"}, 1, [&](std::size_t b) {
                      answers.push_back(b);
                  }});
    MessageBox::show("Please check your Network Connection", "No Network Available");
    ASSERT_NE(Dialog::showing(), nullptr);
    EXPECT_EQ(Dialog::showing()->buttons().size(), 3u);
    EXPECT_EQ(Dialog::showing()->buttons()[1]->describeText(), "Rate us");
    // Only the first is on the overlay, as the overlay's last child.
    const auto& shown = Engine::stage().overlay().children();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const NodePtr& n) { return dynamic_cast<Dialog*>(n.get()) != nullptr; }),
              1);
    EXPECT_EQ(shown.back().get(), Dialog::showing());

    // Indexes count from 0, so 2 is "Later", and the callback gets that same index.
    pressButton(2);
    EXPECT_EQ(answers, (std::vector<std::size_t>{2}));
    // The message box has moved up to the screen, yet it still counts as waiting because nobody
    // has answered it.
    ASSERT_EQ(MessageBox::waiting().size(), 1u);
    EXPECT_EQ(MessageBox::waiting()[0].title, "No Network Available");
    ASSERT_NE(Dialog::showing(), nullptr);
    EXPECT_EQ(Dialog::showing()->buttons()[0]->describeText(), "OK");
    pressButton(0);
    EXPECT_EQ(Dialog::showing(), nullptr);
    EXPECT_TRUE(MessageBox::waiting().empty());
    EXPECT_EQ(heardBelow, 0);
}

TEST_F(DialogTest, AnOpenBoxTakesEveryTouchButTheFrameLoopGoesOn) {
    int ticks = 0;
    scene->schedule(
        "tick", [&](float) { ++ticks; }, 0);
    MessageBox::show("YOU DON'T HAVE ENOUGH BINGOS", "Can't Play Here");
    tap({20, 20});    // outside the box
    tap({568, 320});  // on its text
    EXPECT_EQ(heardBelow, 0);
    EXPECT_EQ(MessageBox::waiting().size(), 1u);
    frames(10);
    EXPECT_GE(ticks, 10);
    Engine::stage().replaceScene(Scene::create());  // the box outlives a change of scene
    frame();
    EXPECT_NE(Dialog::showing(), nullptr);
}

TEST_F(DialogTest, DismissingAnswersTheMessageBoxesOldestFirst) {
    std::vector<std::string> order;
    Dialog::open({"Question", "Keep?", {"Yes", "No"}, 0, [&](std::size_t) { order.push_back("question"); }});
    MessageBox::show("first", "One");
    MessageBox::show("second", "Two");
    // Both message boxes are queued behind the question here, so dismissing has to pick them out
    // without touching the dialog in front.
    auto dismissed = MessageBox::dismissAll();
    ASSERT_EQ(dismissed.size(), 2u);
    EXPECT_EQ(dismissed[0].text, "first");
    EXPECT_EQ(dismissed[1].title, "Two");
    EXPECT_TRUE(order.empty());  // the other kind of box stays
    ASSERT_NE(Dialog::showing(), nullptr);
    EXPECT_EQ(Dialog::showing()->buttons().size(), 2u);

    // A box answered while another waits: the waiting one comes up at once.
    MessageBox::show("after", "Three");
    // Answers the question with "No"; "after" then shows and is still the one waiting box.
    pressButton(1);
    EXPECT_EQ(order, (std::vector<std::string>{"question"}));
    EXPECT_EQ(MessageBox::waiting().size(), 1u);
    EXPECT_NE(Dialog::showing(), nullptr);
    MessageBox::reset();
    EXPECT_EQ(Dialog::showing(), nullptr);
    EXPECT_TRUE(MessageBox::waiting().empty());
}

TEST_F(DialogTest, ABoxIsDrawnInTheGamesColours) {
    MessageBox::show("Enable Chat from chat settings first", "Chat Disabled from settings");
    screen->renderStage({255, 255, 255, 255});
    Button& ok = *Dialog::showing()->buttons()[0];
    Vec2 centre = ok.convertToWorldSpace({ok.contentSize().width * 0.15f, ok.contentSize().height * 0.3f});
    Color4 green = screen->pixelAt(centre.x, centre.y);
    EXPECT_GT(green.g, green.r + 60) << "the OK button is green";
    // The stage was cleared to white, 255, so a red value from 61 to 159 means the backdrop was
    // darkened but not blacked out.
    Color4 dimmed = screen->pixelAt(10, 10);
    EXPECT_LT(dimmed.r, 160) << "the screen behind is dimmed";
    EXPECT_GT(dimmed.r, 60);
}
