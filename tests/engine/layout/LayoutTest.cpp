/*
 * Checks that layout text turns into the right node tree and that mistakes in it are reported
 * without stopping the rest of the load. Tests write small files into the asset folder, load them
 * through Layout, look nodes up by tag and then compare the queued problem reports with the
 * expected pieces. That queue is shared state: taking the reports empties it, so every check
 * covers just what happened since the one before, and the order of loads, lookups and checks
 * matters. One test works on LayoutScope alone, without files, to pin down the expression rules.
 */
#include "engine/RenderFixture.h"

#include "engine/assets/Layout.h"
#include "engine/assets/LayoutFactory.h"
#include "engine/assets/LayoutScope.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

/// Layout files written into a fresh asset folder for each test.
struct LayoutFixture : RenderFixture {
    void write(const std::string& path, const std::string& text) { support::writeText(asset(path), text); }

    /// A sheet of one 8 x 8 frame, "tile.png".
    void writeSheet(const std::string& plist) {
        // The plist names no picture, so one is written beside it under the same base name.
        // Cutting five characters from "quit/quit.plist" leaves "quit/quit.", to which "png" is
        // added; the path must therefore end in "plist".
        support::writePicture(asset(plist.substr(0, plist.size() - 5) + "png"), 8, 8, Color4{0, 0, 255});
        write(plist,
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
              "<key>tile.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
              "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
              "<key>sourceSize</key><string>{8,8}</string></dict></dict></dict></plist>");
    }

    /// Every problem reported since the last call, each checked to hold all of the pieces, in order.
    void expectProblems(const std::vector<std::vector<std::string>>& wanted) {
        auto found = problems::take();
        // A wrong count returns from this helper before the loop can index past the end of found.
        // It ends only the helper, so the calling test carries on.
        ASSERT_EQ(found.size(), wanted.size()) << ::testing::PrintToString(found);
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            for (const std::string& piece : wanted[i]) {
                EXPECT_NE(found[i].find(piece), std::string::npos) << found[i] << " lacks " << piece;
            }
        }
    }
};

}  // namespace

TEST_F(LayoutFixture, NodesTakeTheirKindAndEveryCommonAttribute) {
    writeSheet("quit/quit.plist");
    write("quit/Scene.csb", R"(<layout size="1136,640" tag="14">
  <sheet plist="quit/quit.plist"/>
  <colorlayer tag="20" color="#00000096"/>
  <sprite tag="24" name="panel" frame="tile.png" pos="568,320" scale="2" rotation="-40" z="3">
    <node tag="27" x="12" y="8" anchor="0.5,1" size="100,40" scaleY="0.5" opacity="128" visible="false"/>
    <node tag="28" color="255,255,0" cascade="false" z="-1"/>
  </sprite>
</layout>)");
    NodePtr root = Layout::load("quit/Scene.csb");
    ASSERT_NE(root, nullptr);
    expectProblems({});
    EXPECT_EQ(root->tag(), 14);
    EXPECT_EQ(root->contentSize(), (Size{1136, 640}));

    auto& dim = root->child<ColorLayer>(20);
    EXPECT_EQ(dim.color(), Color3::black());
    // The last two digits of #00000096 are the alpha, which becomes the layer's opacity: 0x96 is
    // 150.
    EXPECT_EQ(dim.opacity(), 0x96);

    auto& panel = root->child<Sprite>(24);
    EXPECT_EQ(panel.describePicture(), "tile.png");
    EXPECT_EQ(panel.contentSize(), (Size{8, 8}));
    EXPECT_EQ(panel.name(), "panel");
    EXPECT_EQ(panel.position(), (Vec2{568, 320}));
    EXPECT_EQ(panel.anchorPoint(), (Vec2{0.5f, 0.5f}));  // a sprite's own default stays
    EXPECT_FLOAT_EQ(panel.scaleX(), 2);
    EXPECT_FLOAT_EQ(panel.rotation(), -40);
    EXPECT_EQ(panel.zOrder(), 3);
    EXPECT_TRUE(panel.cascadesOpacity());

    Node& button = panel.child(27);
    EXPECT_EQ(button.position(), (Vec2{12, 8}));
    EXPECT_EQ(button.anchorPoint(), (Vec2{0.5f, 1}));
    EXPECT_EQ(button.contentSize(), (Size{100, 40}));
    // The element sets only scaleY, so the other axis must keep its default of 1.
    EXPECT_FLOAT_EQ(button.scaleX(), 1);
    EXPECT_FLOAT_EQ(button.scaleY(), 0.5f);
    EXPECT_EQ(button.opacity(), 128);
    EXPECT_FALSE(button.isVisible());
    Node& tinted = panel.child(28);
    EXPECT_EQ(tinted.color(), (Color3{255, 255, 0}));
    EXPECT_FALSE(tinted.cascadesColor());
    EXPECT_EQ(panel.children().front().get(), &tinted);  // z -1 draws first

    // The root names its file, so a child the game misses is reported with it.
    root->child(24).child(99);
    expectProblems({{"quit/Scene.csb", "99"}});
}

TEST_F(LayoutFixture, RepeatsAndExpressionsWriteManyNodesOnce) {
    write("card.csb", R"(<layout>
  <var name="side" value="75"/>
  <var name="cols" value="5"/>
  <repeat var="i" count="25">
    <node tag="{100+i}" name="tile{i:02}" x="{50+side*(i%cols)}" y="{400-side*(i/cols)}"/>
  </repeat>
  <repeat var="k" values="2, 4">
    <var name="half" value="{k/2.0}"/>
    <node tag="{k}" scale="{half}"/>
  </repeat>
</layout>)");
    NodePtr card = Layout::load("card.csb");
    ASSERT_NE(card, nullptr);
    expectProblems({});
    ASSERT_EQ(card->children().size(), 27u);
    Node& tile = card->child(112);
    EXPECT_EQ(tile.name(), "tile12");
    // Tag 112 is i = 12. With 5 columns, 12 % 5 = 2 gives x = 50 + 75 * 2 = 200, and the
    // whole-number division 12 / 5 = 2 gives y = 400 - 75 * 2 = 250.
    EXPECT_EQ(tile.position(), (Vec2{200, 250}));
    EXPECT_EQ(card->child(124).position(), (Vec2{350, 100}));
    // The divisor 2.0 makes half a decimal, and it is worked out anew on each pass: 1 for k = 2,
    // then 2 for k = 4.
    EXPECT_FLOAT_EQ(card->child(2).scale(), 1);
    EXPECT_FLOAT_EQ(card->child(4).scale(), 2);
}

TEST(LayoutScope, ExpressionsFollowWholeNumberAndDecimalRules) {
    LayoutScope outer;
    outer.set("i", LayoutScope::fromText("7"));
    outer.set("w", LayoutScope::fromText("7.5"));
    outer.set("name", LayoutScope::fromText("ball"));
    // The inner scope is given a pointer to the outer one, so outer is declared first and outlives
    // it.
    LayoutScope inner(&outer);
    inner.set("i", LayoutScope::fromText("-3"));
    struct Case {
        const char* text;
        const char* want;
    };
    // Whole numbers divide towards zero (-7/2 is -3), while one decimal operand makes the result
    // decimal. A decimal result without a fraction prints without a point, as 7.5 * 2 gives 15. In
    // the padded case i is -3, so i+10 is 7 and :03 writes 007. Doubled braces stand for literal
    // ones.
    for (const Case& c : std::vector<Case>{
             {"{i}", "-3"},  // the inner scope hides the outer
             {"{7/2} {7%3} {-7/2}", "3 1 -3"},
             {"{7/2.0} {w*2} {w/2}", "3.5 15 3.75"},
             {"{2+3*4} {(2+3)*4} {-(i)}", "14 20 3"},
             {"{name}_{i+10:03}.png", "ball_007.png"},
             {"plain {{braces}}", "plain {braces}"},
         }) {
        std::string error;
        auto got = inner.expand(c.text, error);
        ASSERT_TRUE(got) << c.text << ": " << error;
        EXPECT_EQ(*got, c.want) << c.text;
    }
    // Each text breaks one rule: division by zero, remainder of a decimal, arithmetic on text, an
    // unknown name, an unclosed bracket, a missing operand, two values in a row, a width without
    // its leading zero, zero padding of a decimal, and unpaired braces.
    for (const char* bad : {"{1/0}", "{w%2}", "{name+1}", "{nope}", "{(1+2}", "{1+}", "{3 4}", "{i:3}",
                            "{w:02}", "open {", "close }"}) {
        // A fresh string for each case keeps an earlier message from satisfying the check that an
        // error was given.
        std::string error;
        EXPECT_FALSE(inner.expand(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(LayoutFixture, IncludesTakeOverridesAndValuesAndNeverLoopForEver) {
    write("menu/close.csb", R"(<layout tag="5" x="1" y="2">
  <var name="label" value="Close"/>
  <node tag="1" name="{label}"/>
</layout>)");
    write("screen.csb", R"(<layout>
  <include file="menu/close.csb" tag="50" pos="1100,600"/>
  <include file="menu/close.csb" tag="51">
    <var name="label" value="Back"/>
  </include>
  <include file="missing.csb" tag="52"/>
  <include file="screen.csb" tag="53"/>
</layout>)");
    NodePtr screen = Layout::load("screen.csb");
    ASSERT_NE(screen, nullptr);
    // The self-include sits on the seventh line of screen.csb. It is reported and loading goes on,
    // so the includes before it can still be checked below.
    expectProblems({{"missing.csb"}, {"screen.csb:7", "include itself"}});
    Node& first = screen->child(50);
    EXPECT_EQ(first.position(), (Vec2{1100, 600}));
    // With no value passed in, the included file's own var acts as a default.
    EXPECT_EQ(first.child(1).name(), "Close");
    Node& second = screen->child(51);
    // This include gives no pos, so the position written on the included file's root stays.
    EXPECT_EQ(second.position(), (Vec2{1, 2}));
    // The value given inside the include wins over the var of the same name in the included file.
    EXPECT_EQ(second.child(1).name(), "Back");

    // A missing child of an included or missing layout is reported with that layout's name.
    second.child(9);
    screen->child(52).child(3);
    expectProblems({{"menu/close.csb", "9"}, {"missing.csb", "3"}});
}

TEST_F(LayoutFixture, FaultsAreReportedWithFileAndLineAndTheRestIsBuilt) {
    write("broken.csb", "<layout>\n  <node tag=\"1\">\n</layout>\n");
    // The node on the second line is never closed, which shows only at the closing layout tag on
    // the third. Text that is not well formed yields no tree at all, unlike the faults further
    // down.
    EXPECT_EQ(Layout::load("broken.csb"), nullptr);
    expectProblems({{"broken.csb:3"}});

    write("odd.csb", R"(<layout>
  <node tag="1" colour="#ff0000"/>
  <widget tag="2"/>
  <node tag="x3" scale="big"/>
  <repeat count="2"><node tag="4"/></repeat>
  <node tag="5" opacity="300"><sheet plist="a.plist"/></node>
  <sprite tag="6" frame="gone.png"/>
</layout>)");
    NodePtr odd = Layout::load("odd.csb");
    ASSERT_NE(odd, nullptr);
    // Sheets load before anything is built, so the walk that finds them reports the repeat first.
    expectProblems({{"odd.csb:5", "var"},
                    {"odd.csb:2", "colour"},
                    {"odd.csb:3", "<widget>", "sprite"},
                    {"odd.csb:4", "x3"},
                    {"odd.csb:4", "big"},
                    {"odd.csb:6", "300"},
                    {"odd.csb:6", "sheet", "top"},
                    {"frame gone.png"}});
    EXPECT_NE(odd->findChild(1), nullptr);
    // An unknown element builds nothing, while an unknown attribute costs only itself: node 1
    // above is still there.
    EXPECT_EQ(odd->findChild(2), nullptr);
    // The value 300 is out of range and reported, and the node ends up fully opaque.
    EXPECT_EQ(odd->child(5).opacity(), 255);

    EXPECT_EQ(Layout::load("nowhere.csb"), nullptr);
    auto parent = Node::create();
    // Where load() returns null, addLayout() still attaches a node to the parent and returns it,
    // so callers always get a usable reference. That node carries the file's name, which is why
    // the missed child 7 is reported with it.
    Node& standIn = addLayout(*parent, "nowhere.csb");
    EXPECT_EQ(&standIn, parent->children().front().get());
    standIn.child(7);
    expectProblems({{"nowhere.csb"}, {"nowhere.csb", "7"}});
}

TEST_F(LayoutFixture, ScreensCanAddKindsOfTheirOwn) {
    LayoutFactory mine;
    // The builder reads only the attribute special to its kind. The tag is applied outside it,
    // since the boxes are found by tag below though nothing here sets one.
    mine.add("box", [](LayoutElement& e) {
        auto n = Node::create();
        // The second argument is the value used when the attribute is absent, so the box without a
        // side becomes 1 x 1.
        n->setContentSize({e.number("side", 1), e.number("side", 1)});
        return n;
    });
    // A holder keeps its children in a content node, as a scroll view does.
    mine.add(
        "holder",
        [](LayoutElement&) {
            auto n = Node::create();
            // The content node gets tag 0, which the function below uses to find it again. Both
            // must agree, or children would have no place to go.
            n->addChild(Node::create(), 0, 0);
            return n;
        },
        [](Node& parent, const NodePtr& child) {
            // This third argument decides where nested elements go. Without it the boxes would not
            // land in the content node, where the checks below look for them.
            parent.child(0).addChild(child);
            return true;
        });
    write("own.csb", R"(<layout><holder><box tag="1" side="4"/><box tag="2"/></holder></layout>)");
    NodePtr own = Layout::load("own.csb", mine);
    ASSERT_NE(own, nullptr);
    // The holder has no tag in the layout, so it is reached as the first child.
    Node& content = own->children().front()->child(0);
    EXPECT_EQ(content.child(1).contentSize(), (Size{4, 4}));
    EXPECT_NE(content.findChild(2), nullptr);
    expectProblems({});
}
