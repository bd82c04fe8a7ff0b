/*
 * Shows a game's picture, price and players in a panel that is built once, hidden and small, and
 * then reused. `openFor` fills it and spins it up, `showUnlock` chooses between the play picture
 * and a padlock, and `spinShut` spins it down and ends in `closeStep`. Taps on its two menu items
 * reach `handler_` as the item's tag. On a software renderer, `visit` draws a spin from one
 * flattened picture; `flatMade_` tells whether that picture may be reused, and each spin clears it
 * at its start.
 */
#include "game/common/PlayPanel.h"

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/common/Pictures.h"
#include "game/common/Tags.h"
#include "game/common/UnlockLevel.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kCaptionFont = "daily_slots/MAXWELL BOLD.ttf";
constexpr const char* kTextFont = "fonts/arial.ttf";
constexpr engine::Color4 kBlack{0, 0, 0, 255};

engine::LabelPtr caption(std::string_view text, float size, engine::Vec2 at,
                         engine::Vec2 anchor = {0.5f, 0.5f}) {
    auto label = engine::Label::create(text, kCaptionFont, size);
    label->setTextColor(kBlack);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

}  // namespace

std::shared_ptr<PlayPanel> PlayPanel::create(PlayPanelStyle style) {
    auto panel = std::make_shared<PlayPanel>(std::move(style));
    if (!panel->init()) {
        return nullptr;
    }
    return panel;
}

PlayPanel::PlayPanel(PlayPanelStyle style) : style_(std::move(style)) {}

bool PlayPanel::init() {
    if (!style_.initialPicture.empty()) {
        pictures::show(*this, style_.initialPicture);
    }
    // Set after the picture, whose own size would otherwise decide the panel's. The children's
    // positions count on this box, with its centre at 568, 320.
    setContentSize({1136, 640});
    setPosition(kCentre);
    setScale(kClosedScale);
    setVisible(false);

    // A backing keeps the panel whole while the picture is still missing; the frame and the name
    // ribbon sit around the picture, over its edges.
    auto backing = pictures::sprite("play_panel/back.png");
    backing->setPosition({568, 320});
    addChild(backing, -1);
    auto frame = pictures::sprite("play_panel/frame.png");
    frame->setPosition({568, 320});
    // Stretches 580 by 332 points of the frame over the whole box, about 1.96 times across and
    // 1.93 times up.
    frame->setScale(1136.0f / 580.0f, 640.0f / 332.0f);
    addChild(frame, 1);
    auto ribbon = pictures::sprite("play_panel/ribbon.png");
    ribbon->setPosition({568, 650});
    ribbon->setScale(1.7f);
    addChild(ribbon, 2);
    title_ = engine::Label::create("", kCaptionFont, 60, {560, 80}, engine::TextAlign::Center,
                                   engine::TextVAlign::Center);
    title_->setOverflow(engine::TextOverflow::Shrink);
    title_->setTextColor({255, 255, 255, 255});
    title_->enableOutline({142, 12, 30, 255}, 3);
    title_->setAnchorPoint({0.5f, 0.5f});
    title_->setPosition({568, 668});
    addChild(title_, 3);

    buildInfoBox();
    buildMenu();

    loading_ = engine::Label::create("Loading Game Data...", kCaptionFont, 100);
    loading_->setTextColor({255, 230, 0, 255});
    loading_->enableOutline({42, 20, 99, 255}, 4);
    loading_->setAnchorPoint({0.5f, 0.5f});
    loading_->setPosition({568, -50});
    loading_->setVisible(false);
    // Drawn over all the other children, whose orders run from -1 to 7.
    addChild(loading_, 1000, Tags::TAG_PLAY_PANEL);
    return true;
}

void PlayPanel::buildInfoBox() {
    auto box = engine::Node::create();
    box->setContentSize({176, 170});
    box->setScale(1.5f);
    box->setPosition({20, 20});
    auto back = pictures::sprite("play_panel/infobox.png");
    back->setPosition({88, 85});
    box->addChild(back, -1);

    auto chip = pictures::sprite(style_.infoIcon);
    chip->setPosition({40, 112});
    chip->setScale(0.58f);
    box->addChild(chip);
    auto people = pictures::sprite("misc/people.png");
    people->setPosition({40, 32});
    people->setScale(0.14f);
    box->addChild(people);
    // Anchored at the left edge, so the figure grows to the right, away from the icon, as it gains
    // digits.
    playPanelPriceLabel_ = caption("0", 35, {75, 109}, {0, 0.5f});
    box->addChild(caption(style_.priceCaption, 24, {100, 146}));
    box->addChild(playPanelPriceLabel_);
    box->addChild(caption("Players", 24, {100, 68}));
    players_ = caption("0", 35, {75, 30}, {0, 0.5f});
    box->addChild(players_);
    addChild(box, 4);
}

void PlayPanel::buildMenu() {
    auto menu = engine::Menu::create();
    auto close =
        engine::MenuItemSprite::createWithPictures("scroll_scene/cross-hd.png", "scroll_scene/cross-hd.png");
    close->setTag(kCloseItem);
    close->setPosition({1060, 560});
    close->setScale(1.6f);
    playImage_ = pictures::sprite(kPlayPicture);
    auto play = engine::MenuItemSprite::create(playImage_);
    play->setTag(kPlayItem);
    play->setPosition({568, 75});
    play->setScale(1.5f);
    // Plain pointers: the menu owns the items, so these are good only as long as the menu keeps
    // them.
    closeItem_ = close.get();
    playItem_ = play.get();
    for (const engine::MenuItemSpritePtr& item : {close, play}) {
        item->setAnchorPoint({0.5f, 0.5f});
        item->setCallback([this](engine::MenuItem& sender) {
            // The handler is read at the tap, not when the menu is built, so it may be set or
            // replaced later; without one a tap does nothing.
            if (handler_) {
                handler_(sender.tag());
            }
        });
        menu->addItem(item);
    }
    addChild(menu, 5, style_.menuTag);
}

void PlayPanel::openFor(std::string_view picture, std::string_view title, int cardCost) {
    pictures::show(*this, picture);
    // The new picture may bring its own size, so the fixed box is restored each time.
    setContentSize({1136, 640});
    title_->setString(title);
    setCardCost(cardCost);
    // Both actions take the same time, and the full turn ends at the angle it began with. The
    // growth starts from the closed scale that `init` or `closeStep` left.
    runAction(
        engine::spawn({engine::scaleTo(kSpinSeconds, kOpenScale), engine::rotateBy(kSpinSeconds, 360)}));
    // Picture, title and price have just changed, so a picture flattened earlier no longer
    // matches.
    flatMade_ = false;
    setVisible(true);
}

void PlayPanel::showUnlock(int playerLevel, int unlockLevel) {
    // Removes the pair of an earlier call, so that repeated calls do not stack several lines on
    // the panel.
    if (unlockLine_) {
        unlockLine_->removeFromParent();
    }
    if (unlockLabel_) {
        unlockLabel_->removeFromParent();
    }
    unlockLine_ = pictures::sprite("play_panel/unlock.png");
    unlockLine_->setPosition({568, 300});
    unlockLine_->setScale(1.8f);
    addChild(unlockLine_, 6, kUnlockLine);
    const std::string text = unlockLevel == kNeverUnlocks ? std::string("Locked")
                                                          : "Unlocks at level " + std::to_string(unlockLevel);
    unlockLabel_ = engine::Label::create(text, kTextFont, 50);
    unlockLabel_->setTextColor({255, 255, 255, 255});
    unlockLabel_->setAnchorPoint({0.5f, 0.5f});
    unlockLabel_->setPosition({568, 300});
    addChild(unlockLabel_, 7);

    // Reaching the level exactly is enough: level 5 opens a game that unlocks at 5, level 4 does
    // not.
    showsPlay_ = playerLevel >= unlockLevel;
    if (showsPlay_) {
        pictures::show(*playImage_, kPlayPicture);
        playImage_->setPositionX(0);
    } else {
        playImage_->setPicture(kPadlockPicture);
        // The two pictures need different offsets within the play item, so each branch sets x as
        // well as the picture.
        playImage_->setPositionX(kLockedPlayX);
    }
    // The line and its words are made in either case, but shown only while the padlock is.
    unlockLine_->setVisible(!showsPlay_);
    unlockLabel_->setVisible(!showsPlay_);
}

void PlayPanel::setCardCost(int cost) {
    playPanelPriceLabel_->setString(std::to_string(cost));
}

void PlayPanel::setPlayers(int count) {
    players_->setString(std::to_string(count));
}

void PlayPanel::showLoading(bool on) {
    loading_->setVisible(on);
}

void PlayPanel::spinShut(std::function<void()> afterwards) {
    // The panel may be shut before its opening spin has ended; the flattened picture of that spin
    // could then be out of date.
    flatMade_ = false;
    runAction(engine::spawn({engine::rotateBy(kSpinSeconds, 360),
                             engine::sequence({engine::scaleTo(kSpinSeconds, kClosedScale),
                                               engine::callFunc([this, afterwards = std::move(afterwards)] {
                                                   // Runs when the shrinking ends, before `afterwards`,
                                                   // so that callback finds the panel hidden and reset.
                                                   closeStep();
                                                   if (afterwards) {
                                                       afterwards();
                                                   }
                                               })})}));
}

void PlayPanel::closeStep() {
    loading_->setVisible(false);
    setVisible(false);
    if (unlockLabel_) {
        unlockLabel_->removeFromParent();
        // Reset as well as removed, so that the next `showUnlock` does not try to remove a node
        // that has already gone.
        unlockLabel_.reset();
    }
    if (unlockLine_) {
        unlockLine_->removeFromParent();
        unlockLine_.reset();
    }
    // Puts the scale where the next opening starts, whatever size the panel had when this was
    // called.
    setScale(kClosedScale);
}

// ---- Drawing while it spins ---------------------------------------------------------------------

namespace {

/// Whether every picture shown in the tree has its pixels.
bool picturesReady(const engine::Node& node) {
    // A hidden node is not drawn, so neither it nor its children can hold the flattening back.
    if (!node.isVisible()) {
        return true;
    }
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        const engine::FramePtr& frame = sprite->frame();
        // Only a texture without a handle counts as missing; a sprite without a frame or texture
        // does not delay the panel.
        if (frame && frame->texture && !frame->texture->handle()) {
            return false;
        }
    }
    for (const engine::NodePtr& child : node.children()) {
        if (!picturesReady(*child)) {
            return false;
        }
    }
    return true;
}

/// What the visible tree under `node` covers, in the space `toSpace` maps the world to.
void coverage(const engine::Node& node, const engine::Transform& toSpace, engine::Rect& box) {
    for (const engine::NodePtr& child : node.children()) {
        if (!child->isVisible()) {
            continue;
        }
        // Each child's own box is taken to world space and from there into the target space, which
        // allows for its scale and its parents'. Children outside their parent's box are still
        // counted, because the walk goes on below every visible child.
        box = box.merged((toSpace * child->nodeToWorld()).applyToRect({{0, 0}, child->contentSize()}));
        coverage(*child, toSpace, box);
    }
}

}  // namespace

// Draws the whole panel once, unturned and at scale 1, into `flat_`. Returns false when that
// cannot be done yet, and `visit` then draws the pieces as usual and tries again on its next call.
// Rotation and scale are changed only for the length of this call.
bool PlayPanel::flatten(engine::Renderer& renderer) {
    if (flatMade_) {
        return true;
    }
    // Flattening now would fix a gap into the picture for the rest of the spin.
    if (!picturesReady(*this)) {
        return false;
    }
    // The panel in its own space: what it shows once open, before it is turned and scaled. The
    // title's ribbon and the close cross stand out of its box, so the picture takes them in too.
    const float angle = rotation();
    const engine::Vec2 scale{scaleX(), scaleY()};
    setRotation(0);
    setScale(1);
    engine::Rect box{{0, 0}, contentSize()};
    // Has to come after the rotation and scale are neutral, since the inverse of the panel's world
    // transform defines the space being measured.
    coverage(*this, nodeToWorld().inverse(), box);
    box = box.merged({{0, 0}, contentSize()});
    // On whole pixels of the picture, so that it lands where the pieces would.
    const float density = renderer.pixelScale().x * kOpenScale;
    // Edges move outwards to whole pixels. At density 2, a left edge of -10.3 is pixel -20.6, goes
    // to -21 and becomes -10.5; a right edge of 100.2 then needs 221.4 pixels, rounded up to 222,
    // a width of 111.
    const float left = std::floor(box.minX() * density) / density;
    const float bottom = std::floor(box.minY() * density) / density;
    box = {{left, bottom},
           {std::ceil((box.maxX() - left) * density) / density,
            std::ceil((box.maxY() - bottom) * density) / density}};
    // The target is reused while the size stays the same; a different size needs a new one.
    if (!flat_ || flat_->contentSize() != box.size) {
        flat_ = engine::RenderTarget::create(box.size, density);
    }
    flatBox_ = box;
    const bool drawing = flat_->begin();
    if (drawing) {
        engine::DrawState own;
        // The inverse cancels the panel's own place in its parent, and the shift moves the box's
        // lower left corner to the target's origin. Parts left of or below the panel, with
        // negative coordinates, so fall inside the picture.
        own.world = engine::Transform{1, 0, 0, 1, -box.origin.x, -box.origin.y} * nodeToParent().inverse();
        // Calls the base class on purpose: the panel's own `visit` would come back into `flatten`.
        Sprite::visit(renderer, own);
    }
    // Restored before the early return, so that the running spin carries on from its true angle
    // and scale even when the target could not be drawn to.
    setRotation(angle);
    setScale(scale.x, scale.y);
    if (!drawing) {
        return false;
    }
    flat_->end();
    flatMade_ = true;
    return true;
}

void PlayPanel::visit(engine::Renderer& renderer, const engine::DrawState& parent) {
    if (!isVisible()) {
        return;
    }
    // A graphics card turns pictures at no cost; only drawing on the processor gains.
    if (!renderer.isSoftware() || runningActionCount() == 0 || !flatten(renderer)) {
        // This branch is also reached in the middle of a spin, when `flatten` fails, so the
        // picture is dropped only once no action runs.
        if (runningActionCount() == 0) {
            // Made afresh for the next spin.
            flat_.reset();
            flatMade_ = false;
        }
        Sprite::visit(renderer, parent);
        return;
    }
    // The picture holds the panel's own tint already.
    engine::DrawState state = stateUnder(parent);
    // Moves the picture back by the box's origin, so that its pieces land where they would when
    // drawn one by one. The spin's current angle and scale come from `stateUnder`.
    state.world = state.world * engine::Transform{1, 0, 0, 1, flatBox_.origin.x, flatBox_.origin.y};
    // Opacity and colour come from the parent alone; taking the panel's own as well would apply
    // them twice.
    state.opacity = parent.opacity;
    state.color = parent.color;
    flat_->draw(renderer, state);
}
