#include "game/popups/TutorialLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ShapeNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/core/TouchableLayer.h"

#include <cmath>

namespace {

using namespace tutorial;

constexpr float kBounceSeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kScrollSeconds = 0.5f;
constexpr float kButtonTitlePoints = 20;
constexpr int kHoleSegments = 32;
// Marks the one action that runs on the overlay itself, so that clearScreen() can stop it; the
// popup's own actions go with the popup.
constexpr int kEntranceTag = 8113;
constexpr engine::Color4 kHoleColour{0, 255, 0, 255};

float sign(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

/// The scale a node is drawn at on screen, ignoring turns.
engine::Vec2 worldScale(const engine::Node& node) {
    // Multiplies the absolute scales up to the root: a control at 0.5 inside a list at 0.8 gives
    // 0.4.
    engine::Vec2 s{1, 1};
    for (const engine::Node* n = &node; n; n = n->parent()) {
        s.x *= std::fabs(n->scaleX());
        s.y *= std::fabs(n->scaleY());
    }
    return s;
}

engine::Vec2 centre(const engine::Rect& r) {
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

// Tests in the node's own space, where scale and turn are already undone: a picture 100 wide at
// scale 1.3 answers over 130 points. The edges count as inside.
bool contains(const engine::Node& node, engine::Vec2 world) {
    const engine::Vec2 p = node.convertToNodeSpace(world);
    const engine::Size s = node.contentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

}  // namespace

bool TutorialLayer::isBidCardSelected = false;

TutorialLayer::TutorialLayer()
    : windowSize_(engine::Engine::stage().visibleSize()),
      dialogPicture_(kDialog),
      buttonPicture_(kButtonPicture) {}

TutorialLayer::~TutorialLayer() {
    engine::log::debug("tutorial overlay gone");
    engine::TextureStore::shared().removeUnused();
}

bool TutorialLayer::init() {
    return engine::Layer::init();
}

// True means already done, so a caller shows the step on false, the reverse of what the name
// suggests. An index such as -1 or 19 also answers true.
bool TutorialLayer::canTutorialShow(int index) {
    return tutorial::isStepDone(index);
}

// Does not clear first, so it expects an overlay that shows nothing yet. Index 13 has a screen
// here although its table entry is the welcome's flag; that screen uses kEnterSlotRoomKey.
void TutorialLayer::showTutorialPopup(int index) {
    switch (index) {
        case 0:
            showWelcomePopup();
            break;
        case 2:
            collectingItems();
            break;
        case 3:
            powerUpCall();
            break;
        case 5:
            slotIconCall();
            break;
        case 6:
            unlockMoreSlotLevel();
            break;
        case 7:
            vipCall();
            break;
        case 8:
            fbPopupCall();
            break;
        case 12:
            essentialLocations();
            break;
        case 13:
            enterSlotRoom();
            break;
        case 14:
            viewGift();
            break;
        case 15:
            inventoryMenuCall();
            break;
        case 16:
            leaderboardCall();
            break;
        case 17:
            freeChipsPopupShow();
            break;
        case 18:
            slotsbetShow();
            break;
        default:
            // The place-bid step is started by the room itself; the other indexes have no screen.
            break;
    }
}

// Once off its parent the overlay may be destroyed, so callers here do this last and touch no
// member afterwards.
void TutorialLayer::removePopup() {
    removeFromParent();
}

// ---- The builders --------------------------------------------------------------------------------

void TutorialLayer::showWelcomePopup() {
    build(welcomeStep());
}

void TutorialLayer::showMoveAroundPopup() {
    clearScreen();
    build(moveAroundStep());
}

void TutorialLayer::essentialLocations() {
    build(essentialLocationsStep());
}

void TutorialLayer::collectAllTiem() {
    essentialLocations();
}

void TutorialLayer::unlockNewCities() {
    clearScreen();
    build(unlockNewCitiesStep());
}

void TutorialLayer::slotIconCall() {
    build(slotIconStep());
}

void TutorialLayer::unlockMoreSlotLevel() {
    build(moreSlotLevelsStep());
}

void TutorialLayer::vipCall() {
    build(vipStep());
}

void TutorialLayer::fbPopupCall() {
    build(facebookStep());
}

void TutorialLayer::viewGift() {
    build(giftsStep());
}

void TutorialLayer::inventoryMenuCall() {
    build(albumStep());
}

void TutorialLayer::leaderboardCall() {
    build(leaderboardStep());
}

void TutorialLayer::freeChipsPopupShow() {
    build(dailyRewardsStep());
}

void TutorialLayer::collectingItems() {
    build(collectingItemsStep());
}

void TutorialLayer::powerUpCall() {
    build(powerUpsStep());
}

void TutorialLayer::placeBid() {
    build(placeBidStep());
}

void TutorialLayer::enterSlotRoom() {
    build(enterSlotRoomStep());
}

void TutorialLayer::slotsbetShow() {
    build(slotsBetStep());
}

// ---- The ways on ---------------------------------------------------------------------------------

void TutorialLayer::inventoryCall(engine::Widget& sender, engine::TouchPhase phase) {
    cloneTouched(albumStep(), sender, phase);
}

void TutorialLayer::fbClickCall(engine::Widget& sender, engine::TouchPhase phase) {
    // The side menu's own entry opens the one login prompt a guest needs.
    cloneTouched(facebookStep(), sender, phase);
}

void TutorialLayer::slotsClickCall(engine::Widget& sender, engine::TouchPhase phase) {
    cloneTouched(slotIconStep(), sender, phase);
}

void TutorialLayer::VipClickCall(engine::Widget& sender, engine::TouchPhase phase) {
    cloneTouched(vipStep(), sender, phase);
}

void TutorialLayer::cardClick(engine::Widget& sender, engine::TouchPhase phase) {
    cloneTouched(placeBidStep(), sender, phase);
}

void TutorialLayer::giftCall(engine::Widget& sender, engine::TouchPhase phase) {
    cloneTouched(giftsStep(), sender, phase);
}

void TutorialLayer::freeChipsClick(engine::Widget& sender, engine::TouchPhase phase) {
    cloneTouched(dailyRewardsStep(), sender, phase);
}

void TutorialLayer::essentialLocationsClick() {
    unlockNewCities();
}

// Step 12 is marked here because neither of its two screens lists a flag. This comes before the
// slot icon screen is built, so step 12 stays done even if that screen is left unfinished.
void TutorialLayer::unlockNewCitiesClick() {
    clearScreen();
    markDone(TUTORIAL_KEYS[12]);
    slotIconCall();
}

// Passes the menu item rather than proxy_, because proxy_ is the menu around it and only the item
// has the control's tag.
void TutorialLayer::leaderboardClick() {
    if (wayOn_) {
        finish(leaderboardStep(), wayOn_);
    }
}

void TutorialLayer::slotsBetClick() {
    finish(slotsBetStep(), nullptr);
}

// The step functions return the same static object each time, so comparing addresses tells whether
// this step is the one on show. A touch reports several phases; only the one in actsOn finishes
// the step.
void TutorialLayer::cloneTouched(const Step& step, engine::Widget& sender, engine::TouchPhase phase) {
    if (step_ == &step && step.proxy && phase == step.proxy->actsOn) {
        finish(step, &sender);
    }
}

// The screen is asked before any flag is set, so that a refused press leaves a step with
// staysWhenRefused unmarked and on show. Without that setting a refusal makes no difference: the
// flags are set and the overlay goes. A null proxy skips the press altogether, as for the bet
// step.
void TutorialLayer::finish(const Step& step, engine::Node* proxy) {
    if (proxy && step.proxy) {
        TutorialScreen* host = screen();
        const bool taken = host && host->tutorialPress(step.proxy->control, *proxy);
        if (!taken && step.staysWhenRefused) {
            engine::log::debug("tutorial: the screen did not take the {} step's press", step.name);
            return;
        }
    }
    for (std::string_view key : step.doneOnWayOn) {
        markDone(key);
    }
    engine::log::debug("tutorial: {} done", step.name);
    removePopup();
}

// ---- The building blocks -------------------------------------------------------------------------

TutorialScreen* TutorialLayer::screen() const {
    // Gives nullptr while the overlay has no parent, or one that is not a TutorialScreen, so the
    // overlay has to be a direct child of the screen.
    return dynamic_cast<TutorialScreen*>(parent());
}

engine::Vec2 TutorialLayer::place(const Place& p) const {
    const engine::Vec2 proxy = centre(proxyBox_);
    return {p.ofWindow.x * windowSize_.width + p.points.x + p.ofProxy.x * proxy.x,
            p.ofWindow.y * windowSize_.height + p.points.y + p.ofProxy.y * proxy.y};
}

void TutorialLayer::clearScreen() {
    // The entrance runs on the overlay, so removing the children does not end it; left running, it
    // would put the old step's opacity on the next step's dim.
    stopActionByTag(kEntranceTag);
    removeAllChildren();
    // These would dangle after the removal above. Clearing step_ also makes cloneTouched() ignore
    // a late touch from the old step.
    popup_ = nullptr;
    dimLayer_ = nullptr;
    wayOn_ = nullptr;
    proxy_ = nullptr;
    step_ = nullptr;
}

void TutorialLayer::build(const Step& step) {
    // The stand-in comes first, as the hole and the ring follow it; without its control the step
    // would have no way on, so it is not shown at all.
    engine::NodePtr proxy;
    if (step.proxy) {
        proxy = makeProxy(step, *step.proxy);
        if (!proxy) {
            return;
        }
    }
    // Has to be set before the popup is built, because addButton() reads the scale and turn from
    // it.
    step_ = &step;
    engine::log::debug("tutorial: {}", step.name);
    // Marked as soon as the step is shown, so closing the game now does not bring it back.
    for (std::string_view key : step.doneOnBuild) {
        markDone(key);
    }
    if (step.opensSideMenu) {
        if (TutorialScreen* host = screen()) {
            host->tutorialOpenMenu();
        }
    }
    if (step.ring && !step.ring->overDim) {
        addRing(*step.ring);
    }
    addDim(step);
    if (step.ring && step.ring->overDim) {
        addRing(*step.ring);
    }
    addPopup(step);
    if (proxy) {
        proxy_ = proxy.get();
        // A CloneItem has already set wayOn_ to the item inside its menu, and the menu must not
        // replace it.
        if (!wayOn_) {
            wayOn_ = proxy.get();
        }
        addChild(proxy);
    }
    if (step.scrollTo) {
        if (TutorialScreen* host = screen()) {
            host->tutorialScroll(*step.scrollTo, kScrollSeconds);
        }
    }
    enter(step);
}

// The dim starts at dimFrom, and enter() sets dimTo later through dimLayer_, which points at the
// dim even when it sits inside a clip node. If the layer cannot be made, dimLayer_ stays null, and
// enter() checks for that.
void TutorialLayer::addDim(const Step& step) {
    auto dim = TouchableLayer::createLayer({0, 0, 0, step.dimFrom});
    if (!dim) {
        return;
    }
    dimLayer_ = dim.get();
    if (!step.hole) {
        addChild(dim);
        return;
    }
    // The dim is drawn everywhere but inside the shape, so the control there shows at full light;
    // touches inside the hole still stop at the dim.
    auto shape = engine::ShapeNode::create();
    const engine::Vec2 a = place(step.hole->centre);
    if (step.hole->otherCorner) {
        const engine::Vec2 b = place(*step.hole->otherCorner);
        shape->drawRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)},
                        kHoleColour);
    } else {
        shape->drawCircle(a, step.hole->radius, kHoleColour, kHoleSegments);
    }
    auto clip = engine::ClipNode::create(shape);
    clip->setInverted(true);
    clip->addChild(dim);
    addChild(clip);
}

void TutorialLayer::addRing(const Ring& ring) {
    auto sprite = engine::Sprite::create(kRingPicture);
    sprite->setPosition(place(ring.centre));
    // Makes the picture as wide as the ring's diameter: radius 240 with a picture 400 wide gives
    // 480 / 400 = 1.2. The check avoids dividing by a width of 0.
    if (const float width = sprite->contentSize().width; width > 0) {
        sprite->setScale(2 * ring.radius / width);
    }
    sprite->setOpacity(0);
    sprite->runAction(engine::fadeIn(ring.fadeSeconds));
    addChild(sprite);
}

// Starts at scale 0 and opacity 0, from where enter() brings the popup in; cascading opacity lets
// the label and button fade with it. popup_ must be set before addLabel() and addButton(), which
// measure it and add to it.
void TutorialLayer::addPopup(const Step& step) {
    auto popup = engine::Sprite::create(step.picture);
    popup->setPosition(place(step.popupAt));
    popup->setRotation(step.rotation);
    popup->setScale(0);
    popup->setOpacity(0);
    popup->setCascadeOpacity(true);
    popup_ = popup.get();
    addChild(popup);
    if (step.doubledPicture) {
        auto inner = engine::Sprite::create(step.picture);
        const engine::Size s = popup->contentSize();
        inner->setPosition(s.width / 2, s.height / 2);
        popup->addChild(inner);
    }
    addLabel(step);
    if (step.button) {
        addButton(*step.button);
    }
}

// Box and position are fractions of the popup before mirroring. In a popup scaled (1, -1), a label
// placed at height 0.47 therefore appears at 0.53: the lettering is turned back, its place is not.
void TutorialLayer::addLabel(const Step& step) {
    const engine::Size s = popup_->contentSize();
    auto label = engine::Label::create(step.text.text, kFont, step.text.points,
                                       {step.text.box.x * s.width, step.text.box.y * s.height},
                                       engine::TextAlign::Center, engine::TextVAlign::Center);
    label->setOverflow(engine::TextOverflow::Shrink);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(step.text.at.x * s.width, step.text.at.y * s.height);
    label->setTextColor({0, 0, 0, 255});
    // Mirrored or turned back the way the popup is, so that it reads normally.
    label->setScale(sign(step.endScale.x), sign(step.endScale.y));
    label->setRotation(-step.rotation);
    popup_->addChild(label, 1);
}

// The menu sits at the popup's origin, so the item's position is measured in the popup, as the
// label's is. The same sign and opposite turn keep the button upright.
void TutorialLayer::addButton(const tutorial::Button& button) {
    const engine::Size s = popup_->contentSize();
    auto pressed = button.pressed;
    auto item = engine::MenuItemSprite::createWithPictures(
        buttonPicture_, buttonPicture_, {}, [this, pressed](engine::MenuItem&) { (this->*pressed)(); });
    item->setPosition(button.at.x * s.width, button.at.y * s.height);
    item->setScale(sign(step_->endScale.x), sign(step_->endScale.y));
    item->setRotation(-step_->rotation);
    item->setCascadeOpacity(true);
    auto title = engine::Label::create(button.title, kFont, kButtonTitlePoints);
    title->setAnchorPoint({0.5f, 0.5f});
    const engine::Size b = item->contentSize();
    title->setPosition(b.width / 2, b.height / 2);
    item->addChild(title, 1);
    wayOn_ = item.get();
    auto menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    menu->setCascadeOpacity(true);
    popup_->addChild(menu, 2);
}

engine::NodePtr TutorialLayer::makeProxy(const Step& step, const Proxy& proxy) {
    TutorialScreen* host = screen();
    engine::Node* real = host ? host->tutorialControl(proxy.control) : nullptr;
    if (!real) {
        engine::problems::report("the tutorial's " + std::string(step.name) +
                                 " step finds no control to point at");
        return nullptr;
    }
    // Where the control lies on screen, in the overlay's space (which is the window's).
    engine::Rect realBox = real->worldBoundingBox();
    engine::Vec2 realAt =
        real->parent() ? real->parent()->convertToWorldSpace(real->position()) : real->position();
    engine::Vec2 scale = worldScale(*real);
    if (proxy.atPositionValue) {
        realBox = real->boundingBox();
        realAt = real->position();
        scale = {std::fabs(real->scaleX()), std::fabs(real->scaleY())};
    }
    engine::NodePtr node;
    switch (proxy.kind) {
        case ProxyKind::Clone: {
            auto clone = std::dynamic_pointer_cast<engine::Widget>(real->clone());
            if (!clone) {
                engine::problems::report("the tutorial's " + std::string(step.name) +
                                         " step cannot copy its control");
                return nullptr;
            }
            // The copy takes touches whatever state the real control is in just now.
            clone->setVisible(true);
            clone->setEnabled(true);
            clone->setTouchEnabled(true);
            auto touched = proxy.touched;
            clone->addTouchEventListener([this, touched](engine::Widget& sender, engine::TouchPhase phase) {
                if (touched) {
                    (this->*touched)(sender, phase);
                }
            });
            node = clone;
            break;
        }
        case ProxyKind::CloneItem: {
            const std::string picture = real->describePicture();
            auto pressed = proxy.pressed;
            auto item = engine::MenuItemSprite::createWithPictures(picture, picture, {},
                                                                   [this, pressed](engine::MenuItem&) {
                                                                       if (pressed) {
                                                                           (this->*pressed)();
                                                                       }
                                                                   });
            item->setTag(real->tag());
            auto menu = engine::Menu::create({item});
            menu->setPosition(0, 0);
            wayOn_ = item.get();
            // The item stands in a menu at the overlay's origin; the menu is the node added.
            item->setPosition(proxy.atPositionValue ? realAt : convertToNodeSpace(realAt));
            item->setScale(scale.x, scale.y);
            item->setOpacity(proxy.opacity);
            // Returns here because the shared steps below would place and scale the menu instead
            // of its item. The proxy's at and scale fields are not read on this path.
            proxyBox_ = realBox;
            return menu;
        }
        case ProxyKind::Target:
        case ProxyKind::Copy: {
            engine::SpritePtr sprite;
            if (proxy.kind == ProxyKind::Target) {
                sprite = engine::Sprite::create(kTargetPicture);
            } else if (auto copy = std::dynamic_pointer_cast<engine::Sprite>(real->clone())) {
                // The control's own picture, shown at full light over the dim.
                copy->removeAllChildren();
                copy->stopAllActions();
                copy->setRotation(0);
                copy->setVisible(true);
                sprite = copy;
            } else {
                engine::problems::report("the tutorial's " + std::string(step.name) +
                                         " step finds no picture to copy");
                return nullptr;
            }
            sprite->setTag(real->tag());
            sprite->setName(real->name());
            engine::Sprite* self = sprite.get();
            const bool leavesOutside = proxy.kind == ProxyKind::Copy;
            const Step* owner = &step;
            // The touch has to begin on the picture. Released there, it finishes the step;
            // released elsewhere, a Target stays for another try, while a Copy closes the overlay
            // without pressing the control or marking doneOnWayOn.
            sprite->addTouchListener(
                {.began = [self](const engine::Touch& t) { return contains(*self, t.location); },
                 .ended =
                     [this, self, owner, leavesOutside](const engine::Touch& t) {
                         if (contains(*self, t.location)) {
                             finish(*owner, self);
                         } else if (leavesOutside) {
                             removePopup();
                         }
                     },
                 .swallow = false});
            node = sprite;
            break;
        }
    }
    node->setTag(real->tag());
    if (proxy.at) {
        proxyBox_ = {};
        node->setPosition(place(*proxy.at));
    } else {
        node->setPosition(proxy.atPositionValue ? realAt : convertToNodeSpace(realAt));
    }
    if (proxy.scale) {
        node->setScale(*proxy.scale);
    } else {
        node->setScale(scale.x, scale.y);
    }
    node->setOpacity(proxy.opacity);
    // A given place becomes a box without size, so its centre is the place itself: (930, 480)
    // stays (930, 480).
    proxyBox_ = proxy.at ? engine::Rect{node->position().x, node->position().y, 0, 0} : realBox;
    return node;
}

void TutorialLayer::enter(const Step& step) {
    using namespace engine;
    const float delay = step.entranceDelay;
    popup_->runAction(sequence(
        {delayTime(delay), easeBounceOut(scaleTo(kBounceSeconds, step.endScale.x, step.endScale.y))}));
    popup_->runAction(sequence({delayTime(delay), fadeIn(kFadeSeconds)}));
    const std::uint8_t dimTo = step.dimTo;
    const auto shown = step.proxy ? step.proxy->shownOpacity : std::nullopt;
    runAction(sequence({delayTime(delay), callFunc([this, dimTo, shown] {
                            if (dimLayer_) {
                                dimLayer_->setOpacity(dimTo);
                            }
                            if (proxy_ && shown) {
                                proxy_->setOpacity(*shown);
                            }
                        })}))
        .setTag(kEntranceTag);
}
