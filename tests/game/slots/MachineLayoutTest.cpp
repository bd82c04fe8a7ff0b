// The machine as the player sees it, in both looks: its controls stand on screen and apart, the
// symbols sit on the drawn paylines, the first look's line and bet row lies under the tutorial's
// hole below the reels' bed, and the pay table shows the city's own values.

#include "game/slots/Reel.h"
#include "game/slots/Slots.h"
#include "game/slots/SlotsGamePlay.h"
#include "game/slots/rules/Paylines.h"
#include "game/support/DrawingFixture.h"

#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>
#include <cstdlib>

namespace {

// The city's name serves as folder, sheet and frame prefix, so it must match the assets letter for
// letter, spaces included.
struct Look {
    const char* city;
    const char* icon;
};
constexpr Look kOwnLook{"Chinese New Years", "chinesenewyears.png"};
constexpr Look kSecondLook{"Hearts", "hearts.png"};

// Opens the real machine on the fixture's stage and finds its controls by tag. A test calls open
// before it uses machine, and calling it again replaces the machine, so references to nodes of the
// earlier look must not be kept.
class MachineLayout : public DrawingFixture {
  protected:
    std::shared_ptr<SlotsGamePlay> machine;

    void SetUp() override {
        DrawingFixture::SetUp();
        const char* baked = std::getenv("VIZIR_ASSETS");
        // Without the variable, the assets are looked for relative to the working directory.
        engine::Engine::setAssetRoot(baked ? baked : "build/assets");
        client();
    }

    void open(const Look& look) {
        // The machine is made without arguments, so the city reaches it through these two statics.
        // They have to be set first, and they keep their values after the test.
        Slots::slotsImages = look.city;
        Slots::slotsCity = look.icon;
        auto& frames = engine::FrameStore::shared();
        // The name goes in twice, as in night_cities_collectives/Hearts/Hearts.plist.
        frames.addSheet(fmt::format("night_cities_collectives/{0}/{0}.plist", look.city));
        frames.addSheet("Seventies 70/seventies 70.plist");
        machine = engine::make<SlotsGamePlay>();
        ASSERT_NE(machine, nullptr);
        stage.replaceScene(engine::Scene::with(machine));
        stage.tick(1.0f / 60);
    }

    engine::Node& panel() const {
        return machine->machineLayout().child(SlotsGamePlay::kHudGroup).child(SlotsGamePlay::kHudPanel);
    }
    // The controls hang under different parents: the pay table and max line buttons in a group
    // inside the panel, the chat button directly on the layout, the rest on the panel itself. A
    // control that moves to another parent needs its case changed here.
    engine::Node& control(int tag) const {
        if (tag == SlotsGamePlay::kPayTableButton || tag == SlotsGamePlay::kMaxLineButton) {
            return panel().child(SlotsGamePlay::kPayTableGroup).child(tag);
        }
        if (tag == SlotsGamePlay::kChatButton) {
            return machine->machineLayout().child(tag);
        }
        return panel().child(tag);
    }
};

// The comparisons are strict, so boxes that only share an edge don't overlap: one from 0 to 10 and
// one from 10 to 20 are clear of each other.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

// The slack forgives rounding on each side: with the default, a right edge at 1136.4 still counts
// as inside a screen 1136 wide.
bool within(const engine::Rect& inner, const engine::Rect& outer, float slack = 0.5f) {
    return inner.origin.x >= outer.origin.x - slack && inner.origin.y >= outer.origin.y - slack &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + slack &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + slack;
}

TEST_F(MachineLayout, BothLooksKeepEveryControlOnScreenAndClearOfTheOthersAndOfTheReels) {
    const std::vector<int> buttons{SlotsGamePlay::kSpinButton,     SlotsGamePlay::kAutoSpinButton,
                                   SlotsGamePlay::kFewerLines,     SlotsGamePlay::kMoreLines,
                                   SlotsGamePlay::kLowerBet,       SlotsGamePlay::kHigherBet,
                                   SlotsGamePlay::kPayTableButton, SlotsGamePlay::kChatButton};
    const engine::Rect screen{0, 0, 1136, 640};
    for (const Look& look : {kOwnLook, kSecondLook}) {
        open(look);
        std::vector<std::pair<int, engine::Rect>> boxes;
        for (int tag : buttons) {
            // World boxes are needed because the controls have different parents, so their own
            // positions can't be compared.
            boxes.emplace_back(tag, control(tag).worldBoundingBox());
        }
        // The max line button takes part only where it has a width. An empty node in its place has
        // nothing to be cut off or covered.
        if (control(SlotsGamePlay::kMaxLineButton).contentSize().width > 0) {
            boxes.emplace_back(SlotsGamePlay::kMaxLineButton,
                               control(SlotsGamePlay::kMaxLineButton).worldBoundingBox());
        }
        for (const auto& [tag, box] : boxes) {
            EXPECT_TRUE(within(box, screen)) << look.city << ": control " << tag << " is cut off";
            for (int r = 0; r < 5; ++r) {
                EXPECT_FALSE(overlap(box, machine->reel(r).worldBoundingBox()))
                    << look.city << ": control " << tag << " lies over reel " << r + 1;
            }
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Starting at i + 1 compares each pair once and no box with itself.
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(overlap(boxes[i].second, boxes[j].second))
                    << look.city << ": controls " << boxes[i].first << " and " << boxes[j].first
                    << " overlap";
            }
        }
    }
}

TEST_F(MachineLayout, TheSymbolsOfEveryReelSitOnTheDrawnPaylines) {
    for (const Look& look : {kOwnLook, kSecondLook}) {
        open(look);
        for (int line = 0; line < game::slots::kPaylineCount; ++line) {
            const game::slots::Payline& payline = game::slots::kPaylines[static_cast<std::size_t>(line)];
            for (int reel = 0; reel < game::slots::kReelCount; ++reel) {
                // A payline has a point before the first reel, so reel 0 goes with point 1. The
                // points are in the layout's coordinates and must be converted before they are
                // compared with the sprite's world box.
                const engine::Vec2 point = machine->machineLayout().convertToWorldSpace(
                    payline.points[static_cast<std::size_t>(reel + 1)]);
                const engine::Rect symbol =
                    machine->reel(reel).spriteAt(payline.row(reel)).worldBoundingBox();
                EXPECT_TRUE(symbol.contains(point))
                    << look.city << ": line " << line + 1 << " misses its symbol on reel " << reel + 1;
            }
        }
    }
}

TEST_F(MachineLayout, TheFirstLooksLineAndBetRowLiesUnderTheTutorialsHoleClearOfTheReelsBed) {
    open(kOwnLook);
    // The hole runs from x 204.48 to 534 and from y 64 to 144. Its figures are written out here,
    // not read from the tutorial, so a change there has to be repeated here.
    const engine::Rect hole{1136 * 0.18f, 640 * 0.10f, 1136 * 0.07f + 250, 80};
    engine::Node* bed = machine->machineLayout().child(SlotsGamePlay::kHudGroup).findChildByName("bed");
    ASSERT_NE(bed, nullptr);
    const float bedBottom = bed->worldBoundingBox().origin.y;
    // The buttons, the two fields and their captions and figures.
    for (int tag : {SlotsGamePlay::kFewerLines, SlotsGamePlay::kMoreLines, SlotsGamePlay::kLowerBet,
                    SlotsGamePlay::kHigherBet, SlotsGamePlay::kLinesText, SlotsGamePlay::kBetText, 373, 374,
                    377, 378}) {
        // Tags 373 and 374 are the two fields, which lie in the pay table group. The helper looks
        // there for only two buttons, so these are reached through the group itself.
        engine::Node& node =
            tag == 373 || tag == 374 ? control(SlotsGamePlay::kPayTableGroup).child(tag) : control(tag);
        const engine::Rect box = node.worldBoundingBox();
        EXPECT_TRUE(within(box, hole)) << "control " << tag << " at " << box.origin.x << "," << box.origin.y
                                       << " " << box.size.width << "x" << box.size.height;
        EXPECT_LT(box.origin.y + box.size.height, bedBottom)
            << "control " << tag << " touches the reels' bed";
    }
    // The largest figures still stand clear of their captions, inside their fields.
    const std::array<std::array<int, 3>, 2> fields{
        {{SlotsGamePlay::kLinesText, 377, 373}, {SlotsGamePlay::kBetText, 378, 374}}};
    for (const auto& [figure, caption, field] : fields) {
        auto& label = static_cast<engine::Label&>(control(figure));
        // The label's box follows its text, so the long figure has to be set before the box is
        // measured.
        label.setString(figure == SlotsGamePlay::kBetText ? "81920" : "20");
        const engine::Rect box = label.worldBoundingBox();
        EXPECT_FALSE(overlap(box, control(caption).worldBoundingBox())) << "figure " << figure;
        EXPECT_TRUE(within(box, control(SlotsGamePlay::kPayTableGroup).child(field).worldBoundingBox()))
            << "figure " << figure;
    }
}

TEST_F(MachineLayout, ThePayTableShowsTheCitysOwnValuesAndEveryLine) {
    for (const Look& look : {kOwnLook, kSecondLook}) {
        open(look);
        engine::Node& holder = machine->payTablePage(1).child(SlotsGamePlay::kPageOneButtons);
        // The value label of symbol s has the tag 200 + s, so symbol 3 is found at 203. The
        // longest run stands on the first line of the text.
        for (game::slots::Symbol s = 1; s <= 9; ++s) {
            const game::slots::CityPayTable& table = machine->payTable();
            EXPECT_EQ(holder.child<engine::Label>(200 + s).string(),
                      fmt::format("5  x{}\n4  x{}\n3  x{}", table.totalAmountCalculation(s, 5),
                                  table.totalAmountCalculation(s, 4), table.totalAmountCalculation(s, 3)))
                << look.city << " symbol " << s;
            // A missing entry pays 0, and a label reading x0 would still match the table above.
            // This check makes sure that a value is really there.
            EXPECT_GT(table.totalAmountCalculation(s, 3), 0) << look.city << " has a value for symbol " << s;
        }
        EXPECT_EQ(holder.child<engine::Sprite>(11).describePicture(), std::string(look.city) + "/11.png");
        int numbers = 0;
        for (const engine::NodePtr& node : machine->payTablePage(2).child(300).children()) {
            // The lines' page mixes labels with other nodes. The cast gives null for those others,
            // so only the numbers are counted.
            numbers += dynamic_cast<engine::Label*>(node.get()) != nullptr;
        }
        EXPECT_EQ(numbers, 20) << "every line is drawn with its number";
    }
    // Read once after both looks, so a problem reported while either machine was opened or its pay
    // table read fails the test.
    EXPECT_EQ(engine::problems::take(), std::vector<std::string>{});
}

}  // namespace
