// The album's daubers page: ten daubers, bought once with chips and chosen at will, and eleven free
// daub colours. The choice lives in the profile, which the bingo cards read, and each change is
// told to the game server.

#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/AlbumRules.h"
#include "game/maps/Inventory.h"

#include <charconv>

namespace {

constexpr int kDaubersPage = 1362;
// Inside the group the colour buttons carry the tags 0 to 10, and kColourPreview follows them as
// 11, so an added colour would collide with the preview.
constexpr int kColourGroup = 1601;
constexpr int kColourPreview = 11;
constexpr int kDauberPicture = 1;
constexpr int kDauberButton = 2;
constexpr int kPriceDecoration = 0;
constexpr int kPriceText = 1;

constexpr const char* kActiveDauber = "invantory/Dauber/active.png";
constexpr const char* kOwnedDauber = "invantory/Dauber/blue.png";
constexpr const char* kUseIt = "Use It";
constexpr const char* kUseItFont = "High School USA Sans.ttf";
constexpr float kUseItSize = 30;

/// The number a price text holds; nothing when it holds none.
std::optional<int> priceOf(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one non-negative number. "250" gives 250, "1,200" is refused
    // because parsing stops at the comma, an empty text fails in from_chars, and "-5" parses but
    // is turned down by the sign check.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Run this once for a page: each call appends to dauberPictures and adds further listeners. The
// stored pointers don't own the sprites, and tintDaubers colours just the pictures gathered here.
void Inventory::changeColor() {
    engine::Node& daubers = page(kDaubersPage);
    for (int i = 0; i < PlayerProfileManager::kDauberCount; ++i) {
        dauberPictures.push_back(&daubers.child(i).child<engine::Sprite>(kDauberPicture));
    }
    daubButton();
    engine::Node& colours = daubers.child(kColourGroup);
    // The tag used to find a button is also its colour index, which colorClicked reads back from
    // the sender.
    for (int c = 0; c < PlayerProfileManager::kDaubColorCount; ++c) {
        colours.child<engine::Button>(c).addTouchEventListener(
            [this](engine::Widget& w, engine::TouchPhase p) { colorClicked(w, p); });
    }
}

void Inventory::daubButton() {
    engine::Node& daubers = page(kDaubersPage);
    for (int i = 0; i < PlayerProfileManager::kDauberCount; ++i) {
        daubers.child(i)
            .child<engine::Button>(kDauberButton)
            .addTouchEventListener(
                [this](engine::Widget& w, engine::TouchPhase p) { daubButtonClicked(w, p); });
    }
}

// An index outside the palette falls back to colour 0, so with eleven colours 10 is the last one
// taken as given. The palette must hold at least one colour.
void Inventory::tintDaubers(int colorIndex) {
    if (colorIndex < 0 || colorIndex >= static_cast<int>(daubPalette.size())) {
        colorIndex = 0;
    }
    const engine::Color3 colour = daubPalette[static_cast<std::size_t>(colorIndex)];
    for (engine::Sprite* picture : dauberPictures) {
        picture->setColor(colour);
    }
    page(kDaubersPage).child(kColourGroup).child(kColourPreview).setColor(colour);
}

void Inventory::colorClicked(engine::Widget& sender, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Began) {
        return;
    }
    const int colour = sender.tag();
    tintDaubers(colour);
    // The profile has to change before the message goes out, because sendDaubChange reads the
    // colour from there. The -1 says that no dauber is being changed.
    profile->setActiveDaubColorIndex(colour);
    sendDaubChange(-1, 0);
}

// Brings the page into line with the profile. Locked daubers are skipped and so keep their price
// on show.
void Inventory::adjustDaubView() {
    const int active = profile->getActiveDaubTag();
    engine::Node& daubers = page(kDaubersPage);
    for (int i = 0; i < PlayerProfileManager::kDauberCount; ++i) {
        if (!profile->isDaubIndexUnlocked(i)) {
            continue;
        }
        auto& button = daubers.child(i).child<engine::Button>(kDauberButton);
        // The price's decoration and text are children of the button, so hiding its children
        // clears the price from an owned dauber.
        for (const engine::NodePtr& part : button.children()) {
            part->setVisible(false);
        }
        if (i == active) {
            button.loadTextureNormal(kActiveDauber);
            button.setTitleText("");
        } else {
            button.loadTextureNormal(kOwnedDauber);
            button.setTitleText(kUseIt);
            button.setTitleFontSize(kUseItSize);
        }
    }
    tintDaubers(profile->getActiveDaubColorIndex());
}

// Puts every owned dauber back to "Use It" first and then marks the chosen one, which is how the
// previously active dauber loses its mark. The argument must be a valid dauber index, and prices
// are left alone: the purchase path has already hidden them.
void Inventory::markOwnedDaubers(int active) {
    engine::Node& daubers = page(kDaubersPage);
    for (int i = 0; i < PlayerProfileManager::kDauberCount; ++i) {
        if (!profile->isDaubIndexUnlocked(i)) {
            continue;
        }
        auto& button = daubers.child(i).child<engine::Button>(kDauberButton);
        button.loadTextureNormal(kOwnedDauber);
        button.setTitleText(kUseIt);
        button.setTitleFontName(kUseItFont);
        button.setTitleColor({0, 0, 0, 255});
        button.setTitleFontSize(kUseItSize);
    }
    auto& chosen = daubers.child(active).child<engine::Button>(kDauberButton);
    chosen.loadTextureNormal(kActiveDauber);
    chosen.setTitleText("");
}

void Inventory::daubButtonClicked(engine::Widget& sender, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Began || !sender.parent()) {
        return;
    }
    // All ten buttons share one tag, so the dauber's number comes from the node that holds the
    // button.
    const int dauber = sender.parent()->tag();
    if (dauber < 0 || dauber >= PlayerProfileManager::kDauberCount) {
        return;
    }
    // Tapping the dauber in use changes nothing on the page but still tells the server, at no
    // cost.
    if (dauber == profile->getActiveDaubTag()) {
        sendDaubChange(dauber, 0);
        return;
    }
    if (profile->isDaubIndexUnlocked(dauber)) {
        profile->setActiveDaubTag(dauber);
        markOwnedDaubers(dauber);
        sendDaubChange(dauber, 0);
        return;
    }

    // The decoration may be missing, while the text is needed for the price. Both are hidden
    // before the purchase is decided and shown again if it is refused.
    engine::Node* decoration = sender.findChild(kPriceDecoration);
    auto& priceText = sender.child<engine::Label>(kPriceText);
    if (decoration) {
        decoration->setVisible(false);
    }
    priceText.setVisible(false);
    const int chips = profile->getVizirCredits();
    const std::optional<int> price = priceOf(priceText.string());
    if (!price) {
        engine::problems::report("the price of dauber " + std::to_string(dauber) + " is not a number: \"" +
                                 priceText.string() + "\"");
    }
    // A price that can't be read is refused like one that is too high. The empty test must stay
    // first, since the second half dereferences the price.
    if (!price || !album::canBuyDauber(chips, *price)) {
        engine::MessageBox::show("Can't purchase not enough bingo", "Out of Vizir chips");
        if (decoration) {
            decoration->setVisible(true);
        }
        priceText.setVisible(true);
        return;
    }
    // The profile is brought fully up to date before the page and the server message, as both read
    // from it. With 500 chips and a price of 200, the profile keeps 300 and the server is sent
    // -200.
    profile->setVizirCredits(chips - *price);
    profile->setDaubIndexUnlocked(dauber);
    profile->setActiveDaubTag(dauber);
    markOwnedDaubers(dauber);
    sendDaubChange(dauber, *price);
}

void Inventory::sendDaubChange(int dauberId, int chipsPaid) {
    VizirClient::PLAYER_SERVER_PROFILE_DATA change;
    change.userid = profile->getPlayerUserID();
    // This is a change in chips, not a balance: a free choice sends 0.
    change.chips = -chipsPaid;
    change.daubId = dauberId;
    change.colorActive = profile->getActiveDaubColorIndex();
    // A colour change leaves the dauber out by sending -1 here too.
    change.daubActive = dauberId < 0 ? -1 : profile->getActiveDaubTag();
    client->updatePlayerProfileDataToServer(change, client->statusTypes.gamePlay);
}
