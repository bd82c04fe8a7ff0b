// The widgets a layout file can name: text, buttons, images, panels, boxes, fields, scroll, list
// and page views, progress displays and menus.
//
// A widget's pictures are frames of a loaded sheet when one of that name is loaded, and picture
// files otherwise; source="file" or source="frame" says which outright. The pictures of a check box
// or a menu item all come from where its first one does.

#include "engine/assets/LayoutFactory.h"
#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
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

#include <initializer_list>
#include <utility>

namespace engine {

namespace {

// The fallback for colours that have no present value to fall back on here.
constexpr Color4 kWhite{255, 255, 255, 255};

/// One of a few words, reported with the words there are when it is none of them.
template <class E>
E choice(LayoutElement& e, std::string_view name, std::initializer_list<std::pair<std::string_view, E>> words,
         E fallback) {
    auto given = e.text(name);
    if (!given) {
        return fallback;
    }
    std::string known;
    for (const auto& [word, value] : words) {
        if (word == *given) {
            return value;
        }
        known += known.empty() ? std::string(word) : ", " + std::string(word);
    }
    e.problem(fmt::format("{}=\"{}\" is not one of {}", name, *given, known));
    return fallback;
}

// An explicit source settles it, and an unknown word there counts as file. Otherwise the name is
// looked up among the loaded frames, which is why a layout's sheets have to be loaded before its
// widgets are built.
PictureSource sourceOf(LayoutElement& e, std::string_view picture) {
    if (e.has("source")) {
        return choice(e, "source", {{"frame", PictureSource::Frame}, {"file", PictureSource::File}},
                      PictureSource::File);
    }
    return FrameStore::shared().find(picture) ? PictureSource::Frame : PictureSource::File;
}

/// A picture attribute with the source it names; empty when the attribute is not there.
std::pair<std::string, PictureSource> picture(LayoutElement& e, std::string_view name) {
    std::string value = e.text(name, "");
    // With no picture name the source attribute is not looked at.
    return {value, value.empty() ? PictureSource::File : sourceOf(e, value)};
}

// Each fallback is the widget's present state, so an absent attribute changes nothing. Returning
// the same pointer type lets a builder end with this call.
template <class W>
std::shared_ptr<W> withWidgetBasics(LayoutElement& e, std::shared_ptr<W> w) {
    w->setEnabled(e.flag("enabled", w->isEnabled()));
    w->setTouchEnabled(e.flag("touch", w->isTouchEnabled()));
    w->setSwallowTouches(e.flag("swallow", w->isSwallowingTouches()));
    return w;
}

TextAlign alignOf(LayoutElement& e) {
    return choice(e, "align",
                  {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
                  TextAlign::Left);
}

TextVAlign valignOf(LayoutElement& e) {
    return choice(e, "valign",
                  {{"top", TextVAlign::Top}, {"center", TextVAlign::Center}, {"bottom", TextVAlign::Bottom}},
                  TextVAlign::Top);
}

ScrollDirection directionOf(LayoutElement& e, ScrollDirection fallback) {
    return choice(e, "direction",
                  {{"vertical", ScrollDirection::Vertical},
                   {"horizontal", ScrollDirection::Horizontal},
                   {"both", ScrollDirection::Both},
                   {"none", ScrollDirection::None}},
                  fallback);
}

/// The looks a label can take besides its text and font.
void labelLook(LayoutElement& e, Label& label) {
    label.setTextColor(e.color("textColor", label.textColor()));
    if (e.has("outline")) {
        // outlineWidth is read only when outline is there, and the two shadow details only with
        // shadow. Given alone they stay unread, and the reader reports them as unknown.
        label.enableOutline(e.color("outline", {0, 0, 0, 255}), e.number("outlineWidth", 1));
    }
    if (e.has("shadow")) {
        label.enableShadow(e.color("shadow", {0, 0, 0, 128}), e.pair("shadowOffset", {2, -2}),
                           e.number("shadowBlur", 0));
    }
    // shrink="false" leaves the label's overflow as it is and does not reset it.
    if (e.flag("shrink", false)) {
        label.setOverflow(TextOverflow::Shrink);
    }
    label.setLineHeight(e.number("lineHeight", label.lineHeight()));
}

// Returns without withWidgetBasics(), so enabled, touch and swallow are not read for a plain
// label; <text> is the kind that takes them.
NodePtr buildLabel(LayoutElement& e) {
    auto label = Label::create(e.text("text", ""), e.text("font", ""), e.number("fontSize", 24),
                               e.size("box", {}), alignOf(e), valignOf(e));
    labelLook(e, *label);
    return label;
}

NodePtr buildText(LayoutElement& e) {
    auto text = Text::create(e.text("text", ""), e.text("font", ""), e.number("fontSize", 24));
    text->setTextAreaSize(e.size("box", {}));
    text->setTextHorizontalAlignment(alignOf(e));
    text->setTextVerticalAlignment(valignOf(e));
    labelLook(e, text->label());
    // labelLook() works on the inner label directly, so the widget's size is refreshed after all
    // those changes.
    text->refreshSize();
    return withWidgetBasics(e, text);
}

NodePtr buildButton(LayoutElement& e) {
    auto button = Button::create();
    // Each picture finds its own source, so a button can mix a sheet frame for one state with a
    // file for another. A state without a picture is left as create() made it.
    if (auto [name, source] = picture(e, "normal"); !name.empty()) {
        button->loadTextureNormal(name, source);
    }
    if (auto [name, source] = picture(e, "pressed"); !name.empty()) {
        button->loadTexturePressed(name, source);
    }
    if (auto [name, source] = picture(e, "disabled"); !name.empty()) {
        button->loadTextureDisabled(name, source);
    }
    // font, fontSize and textColor describe the title and are read only when there is one.
    if (auto title = e.text("title")) {
        button->setTitleText(*title);
        button->setTitleFontName(e.text("font", ""));
        button->setTitleFontSize(e.number("fontSize", button->titleFontSize()));
        button->setTitleColor(e.color("textColor", kWhite));
    }
    // Naming zoom is what turns the pressed action on; the value then sets how strong it is.
    if (e.has("zoom")) {
        button->setPressedActionEnabled(true);
        button->setZoomScale(e.number("zoom", 0.1f));
    }
    return withWidgetBasics(e, button);
}

NodePtr buildImage(LayoutElement& e) {
    auto [name, source] = picture(e, "picture");
    return withWidgetBasics(e, ImageView::create(name, source));
}

// size is read here to create the panel, and the reader applies it once more with the attributes
// shared by all nodes.
NodePtr buildPanel(LayoutElement& e) {
    auto panel = Panel::create(e.size("size", {}));
    if (e.has("fill")) {
        panel->setBackgroundColorType(PanelBackground::Solid);
        panel->setBackgroundColor(e.color("fill", kWhite));
    }
    // Comes after fill, so with both given the background type ends up as gradient. One end of the
    // gradient is enough: a missing start is white and a missing end is opaque black.
    if (e.has("gradientStart") || e.has("gradientEnd")) {
        panel->setBackgroundColorType(PanelBackground::Gradient);
        panel->setBackgroundGradient(e.color("gradientStart", kWhite), e.color("gradientEnd", {0, 0, 0, 255}),
                                     e.pair("along", {0, -1}));
    }
    if (auto [name, source] = picture(e, "image"); !name.empty()) {
        panel->setBackgroundImage(name, source);
    }
    panel->setClippingEnabled(e.flag("clip", false));
    return withWidgetBasics(e, panel);
}

/// What scroll, list and page views share: the view's size, its content's and how it moves.
template <class View>
std::shared_ptr<View> scrolling(LayoutElement& e, std::shared_ptr<View> view) {
    if (e.has("inner")) {
        view->setInnerContainerSize(e.size("inner", view->innerContainerSize()));
    }
    view->setBounceEnabled(e.flag("bounce", view->isBounceEnabled()));
    view->setInertiaEnabled(e.flag("inertia", true));
    view->setScrollBarEnabled(e.flag("scrollBar", view->isScrollBarEnabled()));
    view->setClippingEnabled(e.flag("clip", true));
    return withWidgetBasics(e, view);
}

NodePtr buildScroll(LayoutElement& e) {
    // A scroll view moves vertically unless direction says otherwise; the list view below has the
    // same default.
    return scrolling(e, ScrollView::create(e.size("size", {}), directionOf(e, ScrollDirection::Vertical)));
}

NodePtr buildList(LayoutElement& e) {
    auto list = ListView::create(e.size("size", {}), directionOf(e, ScrollDirection::Vertical));
    list->setItemsMargin(e.number("margin", 0));
    list->setGravity(
        choice(e, "gravity",
               {{"start", ListGravity::Start}, {"center", ListGravity::Center}, {"end", ListGravity::End}},
               ListGravity::Start));
    return scrolling(e, list);
}

// Reads no direction, so that attribute on a <page> is reported as unknown.
NodePtr buildPage(LayoutElement& e) {
    return scrolling(e, PageView::create(e.size("size", {})));
}

NodePtr buildCheckBox(LayoutElement& e) {
    // Created empty so that all four pictures are loaded in one call with one source, the one
    // found for box. If box is a frame, tick is looked for as a frame too.
    auto box = CheckBox::create({}, {});
    auto [boxName, source] = picture(e, "box");
    box->loadTextures(boxName, e.text("tick", ""), e.text("boxDisabled", ""), e.text("tickDisabled", ""),
                      source);
    box->setSelected(e.flag("selected", false));
    return withWidgetBasics(e, box);
}

NodePtr buildTextField(LayoutElement& e) {
    auto field = TextField::create(e.text("placeholder", ""), e.text("font", ""), e.number("fontSize", 24));
    if (e.has("maxLength")) {
        // A negative length is raised to 0 before the cast, as -1 would otherwise become the
        // largest std::size_t.
        field->setMaxLength(static_cast<std::size_t>(std::max(e.integer("maxLength", 0), 0)));
        field->setMaxLengthEnabled(true);
    }
    field->setString(e.text("text", ""));
    field->setTextColor(e.color("textColor", kWhite));
    if (e.has("placeholderColor")) {
        field->setPlaceholderColor(e.color("placeholderColor", kWhite));
    }
    return withWidgetBasics(e, field);
}

NodePtr buildProgressBar(LayoutElement& e) {
    auto [name, source] = picture(e, "picture");
    auto bar = ProgressBar::create(name, e.number("percent", 0), source);
    // Uses the attribute name direction with words of its own; those of the scroll views, such as
    // vertical, are reported here.
    bar->setDirection(
        choice(e, "direction",
               {{"leftToRight", BarDirection::LeftToRight}, {"rightToLeft", BarDirection::RightToLeft}},
               BarDirection::LeftToRight));
    return withWidgetBasics(e, bar);
}

NodePtr buildRadialProgress(LayoutElement& e) {
    auto [name, source] = picture(e, "picture");
    // picture() answers File for an empty name, so the frame branch has a name to work with. No
    // name gives an empty sprite.
    SpritePtr sprite = source == PictureSource::Frame ? Sprite::createWithFrame(name)
                       : name.empty()                 ? Sprite::create()
                                                      : Sprite::create(name);
    // The sprite is handed over at creation, and the other attributes then adjust the display.
    // midpoint and rate fall back to the values it was created with.
    auto progress = RadialProgress::create(
        sprite, choice(e, "type", {{"radial", ProgressType::Radial}, {"bar", ProgressType::Bar}},
                       ProgressType::Radial));
    progress->setPercentage(e.number("percent", 0));
    progress->setReverseDirection(e.flag("reverse", false));
    progress->setMidpoint(e.pair("midpoint", progress->midpoint()));
    progress->setBarChangeRate(e.pair("rate", progress->barChangeRate()));
    return progress;
}

NodePtr buildMenuItem(LayoutElement& e) {
    MenuItemPtr item;
    // text decides between the two forms. With text the pictures are not read, so normal on such
    // an item is reported as an unknown attribute. Without it, the source found for normal serves
    // selected and disabled as well.
    if (auto text = e.text("text")) {
        auto label = Label::create(*text, e.text("font", ""), e.number("fontSize", 24));
        labelLook(e, *label);
        item = MenuItemLabel::create(label);
    } else {
        auto [normal, source] = picture(e, "normal");
        item = MenuItemSprite::createWithPictures(normal, e.text("selected", ""), e.text("disabled", ""), {},
                                                  source);
    }
    item->setEnabled(e.flag("enabled", true));
    return item;
}

// The static_cast holds because this function is registered together with buildScroll, whose nodes
// are scroll views. The next two functions rest on the same pairing, so a kind's builder and its
// adopt function must change together.
bool adoptContent(Node& parent, const NodePtr& child) {
    static_cast<ScrollView&>(parent).addContent(child);
    return true;
}

bool adoptItem(Node& parent, const NodePtr& child) {
    static_cast<ListView&>(parent).pushBackItem(child);
    return true;
}

bool adoptPage(Node& parent, const NodePtr& child) {
    static_cast<PageView&>(parent).addPage(child);
    return true;
}

// The child can be of any kind, so it is checked at run time. Answering false makes the reader
// report that the menu cannot hold it. An <include> yields a plain node and is therefore refused
// too, even if the file it names holds menu items.
bool adoptMenuItem(Node& parent, const NodePtr& child) {
    auto item = std::dynamic_pointer_cast<MenuItem>(child);
    if (item) {
        static_cast<Menu&>(parent).addItem(item);
    }
    return item != nullptr;
}

}  // namespace

// Ties each element name to its builder. The third argument says how children are attached; kinds
// without one take them as ordinary child nodes, which is how a <panel> can hold anything.
void LayoutFactory::addWidgetKinds() {
    add("label", buildLabel);
    add("text", buildText);
    add("button", buildButton);
    add("image", buildImage);
    add("panel", buildPanel);
    add("scroll", buildScroll, adoptContent);
    add("list", buildList, adoptItem);
    add("page", buildPage, adoptPage);
    add("checkbox", buildCheckBox);
    add("textfield", buildTextField);
    add("progressbar", buildProgressBar);
    add("radialprogress", buildRadialProgress);
    // A menu reads no attributes beyond those shared by all nodes, and its items arrive as
    // children through adoptMenuItem.
    add(
        "menu", [](LayoutElement&) { return Menu::create(); }, adoptMenuItem);
    add("menuitem", buildMenuItem);
}

}  // namespace engine
