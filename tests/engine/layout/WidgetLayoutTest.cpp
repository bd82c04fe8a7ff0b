/*
 * Builds one popup that uses every widget element and checks it twice, first through the widgets'
 * own getters and then by drawing it and sampling pixels. The sheet, the pictures and the layout
 * must be on disk before the load, because a picture name is resolved while the button is built.
 * One element is deliberately misplaced, so exactly one problem is expected from the load, and
 * none from the lookups that follow.
 */
#include "engine/ui/UiFixture.h"

#include "engine/assets/Layout.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RadialProgress.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <string>

using namespace engine;

namespace {

// The frame covers 60 x 30 from the corner, the full size of the picture the test writes for this
// sheet, so the whole frame is one colour.
constexpr const char* kSheet =
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
    "<key>green.png</key><dict><key>frame</key><string>{{0,0},{60,30}}</string>"
    "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
    "<key>sourceSize</key><string>{60,30}</string></dict></dict></dict></plist>";

/// A popup of every widget kind: the sheet's green frame, a red picture file, a font.
constexpr const char* kPopup = R"(<layout size="1136,640">
  <sheet plist="ui/parts.plist"/>
  <colorlayer tag="1" color="#000000" opacity="150"/>
  <panel tag="10" size="600,400" pos="268,120" fill="#203060ff" clip="true">
    <label tag="11" text="Leave the room?" font="fonts/DejaVuSans.ttf" fontSize="32" pos="300,360"
           textColor="#ffcc00" outline="#000000" outlineWidth="2"/>
    <button tag="12" normal="green.png" pressed="ui/red.png" title="Yes" font="fonts/DejaVuSans.ttf"
            fontSize="20" pos="150,60" zoom="0.1"/>
    <button tag="13" normal="ui/red.png" title="No" font="fonts/DejaVuSans.ttf" pos="450,60" enabled="false"/>
    <image tag="14" picture="ui/red.png" pos="300,200" size="40,40"/>
    <checkbox tag="15" box="ui/red.png" tick="ui/red.png" selected="true" pos="60,300"/>
    <textfield tag="16" placeholder="name" font="fonts/DejaVuSans.ttf" fontSize="20" text="Ada" maxLength="8"
               size="200,30" pos="300,300"/>
    <progressbar tag="17" picture="green.png" percent="40" pos="300,140"/>
    <radialprogress tag="18" picture="ui/red.png" type="bar" percent="50" midpoint="0,0.5" rate="1,0" pos="520,140"/>
    <text tag="19" text="Coins" font="fonts/DejaVuSans.ttf" fontSize="18" pos="80,140" touch="true"/>
  </panel>
  <scroll tag="20" size="200,100" inner="200,400" pos="20,20" scrollBar="false">
    <repeat var="i" count="4"><node tag="{200+i}" y="{i*100}"/></repeat>
  </scroll>
  <list tag="30" size="100,300" margin="5" pos="900,20">
    <repeat var="i" count="3"><node tag="{300+i}" size="100,50"/></repeat>
  </list>
  <page tag="40" size="200,100" pos="900,400"><node tag="41"/><node tag="42"/></page>
  <menu tag="50">
    <menuitem tag="51" normal="green.png" selected="green.png" pos="100,600"/>
    <menuitem tag="52" text="Close" font="fonts/DejaVuSans.ttf" pos="200,600"/>
    <node tag="53"/>
  </menu>
</layout>)";

}  // namespace

TEST_F(UiFixture, LayoutsBuildEveryWidgetKindWithItsOwnAttributes) {
    support::writePicture(asset("ui/parts.png"), 60, 30, Color4{0, 200, 0});
    support::writeText(asset("ui/parts.plist"), kSheet);
    support::writePicture(asset("ui/red.png"), 20, 20, Color4{220, 0, 0});
    support::writeText(asset("popup.csb"), kPopup);
    NodePtr popup = Layout::load("popup.csb");
    ASSERT_NE(popup, nullptr);
    auto reported = problems::take();
    // A count of one also proves that the attributes on all other elements were understood, since
    // an unknown one would add a report.
    ASSERT_EQ(reported.size(), 1u) << ::testing::PrintToString(reported);
    EXPECT_NE(reported[0].find("popup.csb:28: <menu> cannot hold <node>"), std::string::npos) << reported[0];

    Node& panel = popup->child<Panel>(10);
    EXPECT_TRUE(popup->child<Panel>(10).isClippingEnabled());
    EXPECT_EQ(panel.child<Label>(11).string(), "Leave the room?");
    // Six digits carry no alpha, so the colour is opaque; cc is 204.
    EXPECT_EQ(panel.child<Label>(11).textColor(), (Color4{255, 204, 0, 255}));

    // A picture is a sheet frame when one of that name is loaded, else a file.
    auto& yes = panel.child<Button>(12);
    EXPECT_EQ(yes.normalPicture().source(), PictureSource::Frame);
    // No loaded sheet has a frame called ui/red.png, so the name is taken as a file path.
    EXPECT_EQ(yes.pressedPicture().source(), PictureSource::File);
    // The button takes its size from the normal picture, not from the 20 x 20 pressed one.
    EXPECT_EQ(yes.contentSize(), (Size{60, 30}));
    EXPECT_EQ(yes.titleText(), "Yes");
    EXPECT_FALSE(panel.child<Button>(13).isEnabled());
    // The picture is 20 x 20, so this shows that the size attribute wins over the picture's own.
    EXPECT_EQ(panel.child<ImageView>(14).contentSize(), (Size{40, 40}));
    EXPECT_TRUE(panel.child<CheckBox>(15).isSelected());
    EXPECT_EQ(panel.child<TextField>(16).string(), "Ada");
    EXPECT_EQ(panel.child<TextField>(16).maxLength(), 8u);
    EXPECT_FLOAT_EQ(panel.child<ProgressBar>(17).percent(), 40);
    auto& meter = panel.child<RadialProgress>(18);
    EXPECT_EQ(meter.type(), ProgressType::Bar);
    EXPECT_EQ(meter.barChangeRate(), (Vec2{1, 0}));
    EXPECT_TRUE(panel.child<Text>(19).isTouchEnabled());

    // Children of scroll, list and page views are their content, items and pages.
    auto& scroll = popup->child<ScrollView>(20);
    EXPECT_EQ(scroll.innerContainerSize(), (Size{200, 400}));
    // Tag 203 is the repeat's last node, i = 3. It is found through the view although its parent
    // is the inner container, so game code need not know about that extra level.
    EXPECT_EQ(scroll.child(203).parent(), &scroll.innerContainer());
    EXPECT_EQ(popup->child<ListView>(30).items().size(), 3u);
    EXPECT_EQ(popup->child<PageView>(40).pageCount(), 2u);
    auto& menu = popup->child<Menu>(50);
    // The same element builds two classes: one with pictures gives a sprite item, one with text
    // gives a label item.
    EXPECT_NE(menu.findChild<MenuItemSprite>(51), nullptr);
    EXPECT_EQ(menu.child<MenuItemLabel>(52).describeText(), "Close");
    // A missed child would be reported here, so an empty list confirms that every tag above was
    // found.
    EXPECT_TRUE(problems::take().empty());

    // Only nodes in the scene are drawn, so the popup is added before the stage is rendered.
    scene->addChild(popup);
    screen->renderStage({40, 40, 40, 255});
    // Setting this variable to a path keeps the drawn picture for viewing. The checks do not
    // depend on it.
    if (const char* out = std::getenv("VIZIR_LAYOUT_PNG")) {
        screen->savePng(out);
    }
    EXPECT_TRUE(
        near(screen->pixelAt(268 + 150 - 25, 120 + 60 - 10), {0, 200, 0, 255}, 30));      // the yes button
    // A point 20,20 into the panel is covered by no widget, so the fill itself is read. The
    // tolerance of 30 for each channel allows small drawing differences.
    EXPECT_TRUE(near(screen->pixelAt(268 + 20, 120 + 20), {0x20, 0x30, 0x60, 255}, 30));  // the panel's fill
}
