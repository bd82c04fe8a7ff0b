// The slots map and the slot room open the social panels as the day map does, and the picture of a
// big win that a player shares is the overlay the player saw.

#include "scenarios/SlotScenario.h"
#include "scenarios/Together.h"

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/DecodedImage.h"
#include "engine/scene/Stage.h"
#include "engine/storage/AtomicFile.h"
#include "game/common/LoginPopup.h"
#include "game/common/PlayerMenu.h"
#include "game/common/Tags.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Slots.h"
#include "game/slots/SlotsGamePlay.h"
#include "game/social/FBLogin.h"
#include "game/social/FacebookManager.h"
#include "game/social/Fb_Popups.h"
#include "game/social/FriendTab.h"
#include "game/social/GiftCenter.h"
#include "game/social/SharePicture.h"

#include <cstdlib>
#include <filesystem>

namespace {

using game::slots::SpinResult;
using game::slots::WinTier;

/// The friends panel's invite button.
constexpr int kInviteButton = 464;

engine::Scene& running() {
    return *engine::Engine::stage().runningScene();
}

std::optional<engine::DecodedImage> picture(const std::filesystem::path& file) {
    auto bytes = engine::AtomicFile::read(file);
    return bytes ? engine::DecodedImage::decode(*bytes) : std::nullopt;
}

/// How far two pictures of one size lie apart inside a box of their pixels: the mean difference of
/// a colour channel, 0 to 255.
double difference(const engine::DecodedImage& a, const engine::DecodedImage& b, int x0, int y0, int x1,
                  int y1) {
    double sum = 0;
    long count = 0;
    for (int y = y0; y < y1; y += 3) {
        for (int x = x0; x < x1; x += 3) {
            const engine::Color4 p = a.pixel(x, y);
            const engine::Color4 q = b.pixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            count += 3;
        }
    }
    return count ? sum / static_cast<double>(count) : 0;
}

double brightness(const engine::DecodedImage& a, int x0, int y0, int x1, int y1) {
    double sum = 0;
    long count = 0;
    for (int y = y0; y < y1; y += 3) {
        for (int x = x0; x < x1; x += 3) {
            const engine::Color4 p = a.pixel(x, y);
            sum += p.r + p.g + p.b;
            count += 3;
        }
    }
    return count ? sum / static_cast<double>(count) : 0;
}

}  // namespace

class SlotSocial : public SlotScenario {
  protected:
    /// A guest on the slots map connects through its side panel; the new sign-in leads to the day
    /// map and from there back to the slots map.
    Slots& connectFromSlotsMap(const std::string& name) {
        Slots& guestMap = *slotsMap();
        tap(guestMap.layoutRootChild(Slots::kFriendsButton));
        wait(1);
        engine::Node* connect = Together::shown(Slots::kFacebookConnect);
        EXPECT_NE(connect, nullptr) << "the side panel shows its connect button";
        if (connect) {
            tap(*connect);
            wait(1);
        }
        auto* confirmation = guestMap.findChild<Fb_Popups>(Fb_Popups::kTag);
        EXPECT_NE(confirmation, nullptr) << "the connect button asks to confirm";
        if (confirmation) {
            tap(confirmation->button(Fb_Popups::kOkButton));
            wait(1);
        }
        if (engine::Node* signIn = Together::dialogButton("Sign in")) {
            run("type " + name);
            tap(*signIn);
        } else {
            ADD_FAILURE() << "the network asks for no name";
        }
        for (int i = 0; i < 40 && !(dayMap() && FacebookManager::isLoggedIntoFacebook()); ++i) {
            wait(0.5);
        }
        EXPECT_TRUE(FacebookManager::isLoggedIntoFacebook());
        return goToSlotsMap();
    }
};

TEST_F(SlotSocial, TheSlotsMapAndTheSlotRoomOpenTheGiftCentreTheFriendsAndTheLogin) {
    // A guest's gift button asks to connect; closing the prompt gives the map back.
    Slots& guestMap = enterSlotsMap();
    tap(guestMap.layoutRootChild(Slots::kGiftButton));
    wait(0.5);
    ASSERT_TRUE(loginPopup::isOpen()) << "a guest's gift button opens the login prompt";
    EXPECT_FALSE(Slots::buttonclickAble);
    tap(*Together::shown(FBLogin::kCloseButton));
    wait(0.5);
    EXPECT_FALSE(loginPopup::isOpen());
    EXPECT_TRUE(Slots::buttonclickAble) << "the map takes taps again";
    EXPECT_FALSE(guestMap.layoutRootChild(Slots::kDimLayer).isVisible());

    Slots& map = connectFromSlotsMap("Ann");

    // The gift button turns, then opens the gift centre; its close gives the map back.
    tap(map.layoutRootChild(Slots::kGiftButton));
    wait(2);
    ASSERT_TRUE(map.giftCentre().isVisibleOnScreen()) << "the gift button opens the gift centre";
    shot("slots-map-gifts");
    tap(map.giftCentre().closeButton());
    wait(0.5);
    EXPECT_FALSE(map.giftCentre().isVisible());
    EXPECT_TRUE(Slots::buttonclickAble);

    // The friends button opens the friends panel; Back slides it away.
    tap(map.layoutRootChild(Slots::kFriendsButton));
    wait(2);
    EXPECT_NE(running().findChild(FriendTab::kTag), nullptr) << "the friends button opens the friends";
    shot("slots-map-friends");
    run("back");
    wait(1.5);
    EXPECT_EQ(running().findChild(FriendTab::kTag), nullptr);
    EXPECT_TRUE(Slots::buttonclickAble);
    // Invite tapped while Back slides the panel away opens nothing that would stay without it.
    tap(map.layoutRootChild(Slots::kFriendsButton));
    wait(2);
    engine::Node* friends = running().findChild(FriendTab::kTag);
    ASSERT_NE(friends, nullptr);
    engine::Node* invite = Together::shownBelow(*friends, kInviteButton);
    ASSERT_NE(invite, nullptr);
    run("back");
    wait(0.1);
    tap(*invite);
    wait(1.5);
    EXPECT_EQ(running().findChild(FriendTab::kTag), nullptr);
    EXPECT_EQ(running().findChild(Tags::TAG_INVITE_FRIENDS), nullptr) << "no invite screen alone";
    EXPECT_TRUE(Slots::buttonclickAble);

    // The player menu's mail box opens the gift centre, and Back closes it before the menu; the
    // Facebook entry offers to disconnect, and Back closes the offer first.
    tap(map.layoutRootChild(Slots::kMenuButton));
    wait(1);
    tap(map.playerMenu().root().child(PlayerMenu::kContainer).child(PlayerMenu::kMailBox));
    wait(0.5);
    EXPECT_TRUE(map.giftCentre().isVisibleOnScreen()) << "the mail box opens the gift centre";
    EXPECT_GT(map.giftCentre().zOrder(), map.playerMenu().root().zOrder()) << "over the menu";
    shot("slots-map-menu-gifts");
    run("back");
    wait(0.5);
    EXPECT_FALSE(map.giftCentre().isVisible());
    EXPECT_TRUE(map.playerMenu().isVisible());
    tap(map.playerMenu().root().child(PlayerMenu::kContainer).child(PlayerMenu::kFacebook));
    wait(0.5);
    EXPECT_NE(map.findChild(Fb_Popups::kTag), nullptr) << "the Facebook entry offers to disconnect";
    run("back");
    wait(1);
    EXPECT_EQ(map.findChild(Fb_Popups::kTag), nullptr);
    run("back");
    wait(1);

    // In the slot room the menu's mail box opens the room's gift centre, and Back closes it.
    ASSERT_NE(&enterCity(0), nullptr);
    PlaySlots* room = slotRoom();
    tap(room->roomMenuButton());
    wait(1);
    tap(room->playerMenu()->root().child(PlayerMenu::kContainer).child(PlayerMenu::kMailBox));
    wait(1);
    ASSERT_TRUE(room->roomGiftCenter()->isVisibleOnScreen()) << "the mail box opens the gift centre";
    shot("slot-room-gifts");
    run("back");
    wait(0.5);
    EXPECT_FALSE(room->roomGiftCenter()->isVisible());
    EXPECT_TRUE(room->playerMenu()->isVisible()) << "Back closes the gift centre alone";
    run("back");
    wait(1);
    EXPECT_FALSE(room->playerMenu()->isVisible());
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(SlotSocial, ABigWinSharesAPictureOfItsOverlay) {
    enterSlotsMap();
    connectFromSlotsMap("Ann");
    ASSERT_NE(&enterCity(0), nullptr);
    ASSERT_TRUE(arrangeNextSpin(
        [](const SpinResult& r) { return game::slots::winTier(r.win, r.stake.total()) == WinTier::Big; }));
    press(SlotsGamePlay::kSpinButton);
    for (int i = 0; i < 40 && !machine()->winOverlay(); ++i) {
        wait(0.25);
    }
    ASSERT_NE(machine()->winOverlay(), nullptr);
    wait(1);
    const auto dir =
        std::filesystem::temp_directory_path() / ("vizir-slot-share-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    run("shot " + (dir / "overlay.png").string());

    tap(*machine()->shareItem());
    wait(0.5);
    shot("slot-share-dialog");
    engine::Node* share = Together::dialogButton("Share");
    ASSERT_NE(share, nullptr) << "the network asks whether to share";
    tap(*share);
    wait(1);
    const auto told = engine::MessageBox::dismissAll();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].title, "Share Success");
    EXPECT_TRUE(machine()->continueItem()->isVisibleOnScreen()) << "the buttons come back";
    EXPECT_FALSE(machine()->shareItem()->isEnabled()) << "an overlay shares once";

    tap(*machine()->continueItem());
    wait(1);
    settle();
    run("shot " + (dir / "machine.png").string());

    auto shared = picture(engine::Engine::writablePath() / SharePicture::kFile);
    auto overlay = picture(dir / "overlay.png");
    auto plain = picture(dir / "machine.png");
    ASSERT_TRUE(shared && overlay && plain);
    ASSERT_EQ(shared->width(), overlay->width());
    ASSERT_EQ(shared->height(), overlay->height());
    const int w = shared->width();
    const int h = shared->height();
    // Round the animation in the middle, the shared picture is the screen under the overlay's
    // shade, and darker than the machine without it.
    EXPECT_LT(difference(*shared, *overlay, 0, 0, w, h / 5), 12.0) << "the top as the player saw it";
    EXPECT_LT(brightness(*shared, 0, 0, w, h / 5), 0.8 * brightness(*plain, 0, 0, w, h / 5))
        << "the shade of the overlay";
    // In the middle, the animation: the picture is not the plain machine there.
    EXPECT_GT(difference(*shared, *plain, w / 3, h / 3, 2 * w / 3, 2 * h / 3), 30.0) << "the animation";
    if (const char* shots = std::getenv("VIZIR_SHOTS")) {
        std::filesystem::copy_file(engine::Engine::writablePath() / SharePicture::kFile,
                                   std::filesystem::path(shots) / "slot-share-picture.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
