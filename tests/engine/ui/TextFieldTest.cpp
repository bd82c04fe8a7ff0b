#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

#include <vector>

using namespace engine;

namespace {

using Events = std::vector<TextFieldEvent>;
constexpr auto kAttach = TextFieldEvent::Attach;
constexpr auto kDetach = TextFieldEvent::Detach;
constexpr auto kInsert = TextFieldEvent::Insert;
constexpr auto kDelete = TextFieldEvent::Delete;

struct TextFieldTest : UiFixture {
    TextFieldPtr field;
    Events events;

    void SetUp() override {
        UiFixture::SetUp();
        field = TextField::create("Type here", kFont, 24);
        field->setContentSize({400, 40});
        field->setPosition(568, 100);
        field->addEventListener([this](TextField&, TextFieldEvent e) { events.push_back(e); });
        scene->addChild(field);
    }

    static void type(std::string_view text) { Engine::stage().insertText(text); }
    static void backspace() { Engine::stage().deleteBackward(); }
};

}  // namespace

TEST_F(TextFieldTest, ATapGivesTheKeyboardAndATapElsewhereTakesItAway) {
    type("lost");  // nobody has the keyboard yet
    EXPECT_EQ(field->string(), "");
    tap({568, 100});
    EXPECT_TRUE(field->isAttached());
    EXPECT_EQ(Engine::stage().focusedText(), field.get());
    type("hi");
    tap({568, 105});  // on the field again: it keeps the keyboard
    EXPECT_TRUE(field->isAttached());

    // A button elsewhere takes its touch, and the field still hears that it lost the keyboard.
    auto button = Button::create();
    button->setContentSize({100, 100});
    button->setPosition(100, 500);
    int clicks = 0;
    button->addClickEventListener([&](Widget&) { ++clicks; });
    scene->addChild(button);
    tap({100, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(Engine::stage().focusedText(), nullptr);
    type("lost");
    EXPECT_EQ(field->string(), "hi");
    EXPECT_EQ(events, (Events{kAttach, kInsert, kDetach}));

    // Leaving the screen closes the keyboard too.
    tap({568, 100});
    field->removeFromParent();
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(Engine::stage().focusedText(), nullptr);
    EXPECT_EQ(events, (Events{kAttach, kInsert, kDetach, kAttach, kDetach}));
}

TEST_F(TextFieldTest, LengthsCountCharactersAndDeleteTakesAWholeOne) {
    field->setMaxLength(5);
    field->setMaxLengthEnabled(true);
    field->attachWithIME();
    type("Zo\xC3\xAB");                      // Zoë: three characters in four bytes
    type(" \xE2\x82\xAC\xF0\x9F\x98\x80!");  // " €😀!": only two more fit
    EXPECT_EQ(field->string(), "Zo\xC3\xAB \xE2\x82\xAC");
    EXPECT_EQ(field->length(), 5u);
    type("x");  // full: nothing is added, but the listener hears the attempt
    EXPECT_EQ(field->length(), 5u);
    backspace();
    EXPECT_EQ(field->string(), "Zo\xC3\xAB ");
    backspace();
    backspace();
    EXPECT_EQ(field->string(), "Zo");
    backspace();
    backspace();
    backspace();  // empty: nothing to delete, nothing to tell
    EXPECT_EQ(field->string(), "");
    EXPECT_EQ(events,
              (Events{kAttach, kInsert, kInsert, kInsert, kDelete, kDelete, kDelete, kDelete, kDelete}));

    type("line\none\ttwo\x01");  // one line: control characters do not get in
    EXPECT_EQ(field->string(), "lineo");
    backspace();
    type("\xE4\xB8\xAD!");  // a character the font has no glyph for stays out
    EXPECT_EQ(field->string(), "line!");
    field->setMaxLengthEnabled(false);
    field->setString(
        "\xC3\xA9t\xC3\xA9 \xC3\xA0 Montr\xC3\xA9"
        "al");
    EXPECT_EQ(field->length(), 14u);
}

TEST_F(TextFieldTest, AListenerMayCloseTheKeyboardAsItOpens) {
    field->addEventListener([this](TextField& f, TextFieldEvent e) {
        events.push_back(e);
        if (e == kAttach) {
            f.detachWithIME();
        }
    });
    tap({568, 100});
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(Engine::stage().focusedText(), nullptr);
    EXPECT_EQ(events, (Events{kAttach, kDetach}));
}

TEST_F(TextFieldTest, TheKeyboardMovesFromFieldToField) {
    auto other = TextField::create("Name", kFont, 24);
    other->setContentSize({400, 40});
    other->setPosition(568, 300);
    Events otherEvents;
    other->addEventListener([&](TextField&, TextFieldEvent e) { otherEvents.push_back(e); });
    scene->addChild(other);
    tap({568, 100});
    tap({568, 300});
    EXPECT_FALSE(field->isAttached());
    EXPECT_TRUE(other->isAttached());
    type("a");
    EXPECT_EQ(other->string(), "a");
    EXPECT_EQ(field->string(), "");
    EXPECT_EQ(events, (Events{kAttach, kDetach}));
    EXPECT_EQ(otherEvents, (Events{kAttach, kInsert}));
    // A field that goes away while it has the keyboard leaves the stage with none.
    other->removeFromParent();
    other.reset();
    EXPECT_EQ(Engine::stage().focusedText(), nullptr);
    auto loose = TextField::create();  // never on the screen
    loose->attachWithIME();
    loose.reset();
    EXPECT_EQ(Engine::stage().focusedText(), nullptr);
    type("b");
}
