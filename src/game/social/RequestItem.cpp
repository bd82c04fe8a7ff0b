/*
 * Lets the player ask for a gift by sharing a picture of the request. Init resolves the wished
 * item, if it is one, and fills the panel; typed text is copied into a member as it changes. Share
 * then composes a separate card from the panel's nodes, saves it as a picture and hands the saved
 * path to Facebook. The card is built from what the panel shows at that moment, so changes to the
 * panel's layout or tags reach the card too.
 */
#include "game/social/RequestItem.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextField.h"
#include "game/common/Pictures.h"
#include "game/common/PressAnimation.h"
#include "game/core/CityDataManager.h"
#include "game/social/FacebookManager.h"
#include "game/social/SharePicture.h"

namespace {

constexpr const char* kLayout = "requestItem/Scene.csb";
constexpr int kPanel = 35;
constexpr int kTitle = 36;
constexpr int kClose = 37;
constexpr int kGiftFrame = 192, kGiftIcon = 193;
/// The points an item's picture stands in, as large as the credit and power-up pictures.
constexpr float kItemIconSide = 120;
constexpr int kGreeting = 194, kFirstName = 195, kWants = 353, kGiftText = 354;
constexpr int kMessageBox = 196, kMessageField = 197;
constexpr int kShare = 352;
constexpr const char* kShareButton = "CompleteCollection/Collection/f_share.png";
constexpr const char* kCardBackground = "CHICAGO THREATER/bg.png";
constexpr const char* kCardFrame = "Send Gift/03.png";
constexpr engine::Color4 kOutline{65, 8, 8, 220};

/// Where a node of the panel stands in the root's space.
engine::Vec2 placeOf(const engine::Node& node) {
    // One parent is climbed, which is enough for a direct child of the panel. A node deeper down,
    // like the gift icon, needs one transform more for each level.
    return node.parent() ? node.parent()->nodeToParent().apply(node.position()) : node.position();
}

}  // namespace

std::shared_ptr<RequestItem> RequestItem::initWthCityData(int cityIndex, int itemIndex,
                                                          SendGift::GIFT_IDENTIFIER kind) {
    return engine::make<RequestItem>(cityIndex, itemIndex, kind);
}

RequestItem::RequestItem(int cityIndex, int itemIndex, SendGift::GIFT_IDENTIFIER kind)
    : cityData(CityDataManager::getInstance()), cityIndex(cityIndex), itemIndex(itemIndex), giftKind(kind) {}

RequestItem::~RequestItem() {
    engine::TextureStore::shared().removeUnused();
}

std::string RequestItem::giftText(SendGift::GIFT_IDENTIFIER kind, const std::string& itemName) {
    // An item is named by its own name, the other kinds by fixed texts. A value outside the four
    // cases gives an empty string.
    switch (kind) {
        case SendGift::GIFT_ONE_CREDIT:
            return "1 Free Coin";
        case SendGift::GIFT_TWO_CREDITS:
            return "2 Free";
        case SendGift::GIFT_POWERUPS:
            return "3 Free PowerUp";
        case SendGift::GIFT_ITEM:
            return itemName;
    }
    return {};
}

bool RequestItem::init() {
    root = &engine::addLayout(*this, kLayout);
    engine::TouchListener modal;
    modal.swallow = true;
    modal.began = [](const engine::Touch&) { return true; };
    addTouchListener(std::move(modal));

    std::string itemName;
    if (giftKind == SendGift::GIFT_ITEM) {
        cityData->loadCitiesInventoryInfo(cityRecords, CityDataManager::OWNER_SELF);
        // An index outside the list leaves the record as it was, empty, so the item check below
        // fails too and the name stays empty instead of reading past the end.
        if (cityIndex >= 0 && cityIndex < static_cast<int>(cityRecords.size())) {
            cityRecord = cityRecords[static_cast<std::size_t>(cityIndex)];
        }
        if (itemIndex >= 0 && itemIndex < static_cast<int>(cityRecord.InventoryItems.size())) {
            itemName = cityRecord.InventoryItems[static_cast<std::size_t>(itemIndex)].ItemName;
        }
        // The frame name is the folder path followed by the item's index, not its name: item 3 is
        // looked up as the path with "3.png" after it. It is kept in a member because the card
        // needs it again.
        itemFrameName = cityRecord.InventoryAssetsFolderPath + std::to_string(itemIndex) + ".png";
    }

    engine::Node& panel = root->child(kPanel);
    auto& icon = panel.child(kGiftFrame).child<engine::Sprite>(kGiftIcon);
    if (giftKind == SendGift::GIFT_ITEM) {
        icon.setFrameName(itemFrameName);
        // An item's picture is drawn for the album's large cards: here it fits the gift frame.
        pictures::fitSide(icon, kItemIconSide);
    } else {
        icon.setPicture(giftKind == SendGift::GIFT_POWERUPS ? "misc/red_powerup.png" : "misc/Vizir-icon.png");
        icon.setScale(2.5f);
    }

    // Close and Share act when the touch ends on the button, and both go through buttonClicked,
    // which tells them apart by tag.
    for (int tag : {kClose, kShare}) {
        panel.child<engine::Button>(tag).addTouchEventListener(
            [this](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    buttonClicked(sender);
                }
            });
    }
    panel.child<engine::Button>(kShare).loadTextures(kShareButton, kShareButton, kShareButton);
    panel.child(kMessageBox)
        .child<engine::TextField>(kMessageField)
        .addEventListener(
            [this](engine::TextField& field, engine::TextFieldEvent) { message = field.string(); });

    auto& name = panel.child<engine::Label>(kFirstName);
    name.setString(FacebookManager::getInstance()->ownFirstName);
    auto& wants = panel.child<engine::Label>(kWants);
    wants.setString("wants you to send");
    // The name must be set before its box is measured, since its width decides where the next
    // words begin. A name at x 100 and 80 wide puts them at 100 + 80 + 10 = 190.
    wants.setPositionX(name.position().x + name.boundingBox().size.width + 10);
    panel.child<engine::Label>(kGiftText).setString(giftText(giftKind, itemName));

    // Back closes the panel alone: it goes at the next frame, so that the screen under it, which
    // hears the same key, still finds it open and leaves its own panels be.
    addKeyListener({.released = [this](engine::Key key) {
        if (key == engine::Key::Back) {
            runAction(engine::removeSelf());
        }
    }});
    return true;
}

void RequestItem::buttonClicked(engine::Node& sender) {
    if (sender.tag() == kClose) {
        // Removal from the parent can release the last owner while this method still runs, so a
        // reference is held until it returns.
        engine::NodePtr keep = self();
        removeFromParent();
        return;
    }
    if (sender.tag() == kShare) {
        // The share is passed as the pulse's callback, whereas closing needs no animation and
        // happens at once.
        playPulse(sender, pulses::kPopupButton, [this] { shareThisItem(); });
    }
}

// Builds a loose node tree that is never added to the scene. Its pieces are placed in the root's
// space, so each position from the panel has to be converted first, and the panel itself stays
// unchanged.
engine::NodePtr RequestItem::composeCard() {
    engine::Node& panel = root->child(kPanel);
    auto card = engine::Node::create();

    auto background = pictures::sprite(kCardBackground);
    background->setPosition(panel.position());
    background->setScale(panel.scaleX(), panel.scaleY());
    card->addChild(background);

    // The title ribbon, as the panel wears it.
    auto& titleNode = panel.child<engine::Sprite>(kTitle);
    // The clone keeps the ribbon's look but also its position in the panel, which is why that is
    // set anew. It is added at order 1 to stand over the other pieces; if the clone fails, the
    // card goes without a ribbon.
    if (auto title = std::static_pointer_cast<engine::Sprite>(titleNode.clone())) {
        title->setPosition(placeOf(titleNode));
        card->addChild(title, 1);
    }

    engine::Node& frameNode = panel.child(kGiftFrame);
    auto frame = pictures::sprite(kCardFrame);
    frame->setPosition(placeOf(frameNode));
    frame->setScale(frameNode.scaleX(), frameNode.scaleY());
    card->addChild(frame);

    engine::Node& iconNode = frameNode.child(kGiftIcon);
    engine::SpritePtr icon =
        giftKind == SendGift::GIFT_ITEM
            ? engine::Sprite::createWithFrame(itemFrameName)
            : engine::Sprite::create(giftKind == SendGift::GIFT_POWERUPS ? "misc/red_powerup.png"
                                                                         : "misc/Vizir-icon.png");
    // The icon is two levels below the panel, so its place is taken from the frame's space to the
    // panel's and then to the root's.
    icon->setPosition(panel.nodeToParent().apply(frameNode.nodeToParent().apply(iconNode.position())));
    // On the card the icon is no longer a child of the frame and does not inherit its scale, so
    // the two are multiplied: an icon at 2.5 in a frame at 0.8 is drawn at 2.0.
    icon->setScale(iconNode.scaleX() * frameNode.scaleX(), iconNode.scaleY() * frameNode.scaleY());
    card->addChild(icon);

    // The three texts as the panel shows them, outlined for the picture.
    auto copyText = [&](int tag, const std::string& text) {
        auto& source = panel.child<engine::Label>(tag);
        // Cloning carries over the font and colour of the panel's label; the text, the place and
        // the outline are then set on the copy alone. A failed clone leaves out just that text.
        auto copy = std::static_pointer_cast<engine::Label>(source.clone());
        if (!copy) {
            return;
        }
        copy->setString(text);
        copy->setPosition(placeOf(source));
        copy->enableOutline(kOutline, 5);
        card->addChild(copy);
    };
    copyText(kGreeting, panel.child<engine::Label>(kGreeting).string());
    // Name and request become one label here, such as "Anna wants you to send", so they need no
    // measuring against each other as on the panel.
    copyText(kFirstName, panel.child<engine::Label>(kFirstName).string() + " " +
                             panel.child<engine::Label>(kWants).string());
    copyText(kGiftText, panel.child<engine::Label>(kGiftText).string());

    engine::Node& boxNode = panel.child(kMessageBox);
    const engine::Size boxSize = boxNode.contentSize();
    auto box = engine::RoundedBox::create(boxSize, 16, {255, 255, 255, 255});
    box->setPosition(placeOf(boxNode));
    card->addChild(box);
    auto& giftLabel = panel.child<engine::Label>(kGiftText);
    // The words take the gift label's font and a space nine tenths of the box each way: a box of
    // 400 by 100 leaves 360 by 90. A long message is shrunk to fit that space, so it does not run
    // over the edge.
    auto words = engine::Label::create(message, giftLabel.font(), giftLabel.fontSize(),
                                       {boxSize.width * 0.9f, boxSize.height * 0.9f},
                                       engine::TextAlign::Center, engine::TextVAlign::Center);
    words->setOverflow(engine::TextOverflow::Shrink);
    words->setTextColor({0, 0, 0, 255});
    words->setAnchorPoint({0.5f, 0.5f});
    words->setPosition(placeOf(boxNode));
    card->addChild(words);
    return card;
}

void RequestItem::shareThisItem() {
    engine::NodePtr card = composeCard();
    // The path arrives through a callback, by which time the panel may be closed. The weak
    // reference does not keep it alive, and if it is gone nothing is shared.
    std::weak_ptr<engine::Node> weak = self();
    SharePicture::savePanel(*card, SharePicture::kFile, [weak](const std::string& path) {
        if (auto panel = std::static_pointer_cast<RequestItem>(weak.lock())) {
            panel->imageSaved(path);
        }
    });
}

void RequestItem::imageSaved(const std::string& path) {
    // An empty path is taken as a picture that was not saved, and the share is dropped silently.
    if (path.empty()) {
        return;
    }
    FacebookManager::getInstance()->onSharePhoto(
        path, "I just Won a item in This Amazing Vizir and Slots Game \n" + FacebookManager::storeLink());
}
