/*
 * Checks which menu item a touch activates and when the menu lets a touch through. The fixture
 * builds two picture items, tagged 1 and 2, whose shared callback appends the tag to a list, and
 * puts a counting listener in the scene beneath the menu. Each test then sends touches and reads
 * two results: the list of activated tags, and how many touches reached the listener below.
 */
#include "UiFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"

#include <vector>

using namespace engine;

namespace {

struct MenuTest : UiFixture {
    MenuPtr menu;
    MenuItemSpritePtr play;
    MenuItemSpritePtr quit;
    std::vector<int> activated;
    int heardBelow = 0;

    void SetUp() override {
        UiFixture::SetUp();
        support::writePicture(asset("misc/play.png"), 100, 60, Color4{0, 200, 0, 255});
        support::writePicture(asset("misc/play-down.png"), 100, 60, Color4{0, 100, 0, 255});
        auto below = Node::create();
        TouchListener l;
        // Answers true as well as counting, since the incremented value is at least 1.
        l.began = [this](const Touch&) { return ++heardBelow > 0; };
        below->addTouchListener(l);
        scene->addChild(below);
        auto record = [this](MenuItem& item) { activated.push_back(item.tag()); };
        play = MenuItemSprite::createWithPictures("misc/play.png", "misc/play-down.png", {}, record);
        play->setPosition(300, 300);
        play->setTag(1);
        // Uses one picture for both states, so its pressed state shows in isSelected but not in
        // the picture.
        quit = MenuItemSprite::createWithPictures("misc/play.png", "misc/play.png", {}, record);
        quit->setPosition(300, 200);
        quit->setTag(2);
        menu = Menu::create({play, quit});
        scene->addChild(menu);
    }
};

}  // namespace

TEST_F(MenuTest, ActivatesTheItemATouchEndsOnAndOnlyThat) {
    EXPECT_EQ(play->contentSize(), (Size{100, 60}));
    tap({300, 300});
    EXPECT_EQ(activated, (std::vector<int>{1}));
    EXPECT_EQ(heardBelow, 0);  // the menu keeps the touches it takes

    press({300, 300});
    EXPECT_TRUE(play->isSelected());
    EXPECT_EQ(play->describePicture(), "misc/play-down.png");
    move({300, 200});  // slides onto the other item
    EXPECT_FALSE(play->isSelected());
    EXPECT_TRUE(quit->isSelected());
    move({600, 200});  // and off every item
    release({600, 200});
    // Letting go away from the items activates nothing: the 1 is still the one from the tap above.
    EXPECT_EQ(activated, (std::vector<int>{1}));
    EXPECT_FALSE(quit->isSelected());

    press({300, 300});
    move({300, 200});
    release({300, 200});  // ends on another item than it began on: that one
    EXPECT_EQ(activated, (std::vector<int>{1, 2}));

    tap({600, 500});  // between items the menu takes nothing
    EXPECT_EQ(heardBelow, 1);
}

TEST_F(MenuTest, HiddenAndDisabledItemsDoNotReact) {
    play->setEnabled(false);
    quit->setVisible(false);
    tap({300, 300});
    tap({300, 200});
    EXPECT_TRUE(activated.empty());
    // A disabled item and a hidden one both let the touch go on, so each of the two taps reached
    // the listener below.
    EXPECT_EQ(heardBelow, 2);
    // Both items are put back in order first, so the next taps depend on the state of the menu
    // itself: hidden for one, disabled for the other.
    play->setEnabled(true);
    quit->setVisible(true);
    menu->setVisible(false);
    tap({300, 300});
    menu->setVisible(true);
    menu->setEnabled(false);
    tap({300, 300});
    EXPECT_TRUE(activated.empty());

    // An item under a transparent look still reacts: opacity is not visibility.
    menu->setEnabled(true);
    play->setOpacity(0);
    tap({300, 300});
    EXPECT_EQ(activated, (std::vector<int>{1}));
}

TEST_F(MenuTest, ALabelItemIsItsText) {
    int pressed = 0;
    auto item = MenuItemLabel::create(Label::create("Continue", kFont, 20), [&](MenuItem&) { ++pressed; });
    item->setPosition(700, 400);
    // Added after the menu was built and already in the scene; it must react like the items given
    // to create.
    menu->addItem(item);
    EXPECT_EQ(item->describeText(), "Continue");
    EXPECT_GT(item->contentSize().width, 40);
    tap({700, 400});
    EXPECT_EQ(pressed, 1);
}
