// Shares on the local network: a cancelled share keeps nothing, a confirmed one is kept by the
// server, and the picture each popup shares is a picture of that popup.

#include "scenarios/Together.h"

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/DecodedImage.h"
#include "engine/scene/Stage.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Dialog.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/maps/CollectionComplete.h"
#include "game/maps/ItemEarnedPop.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/CongratsScreen.h"
#include "game/popups/LevelUp.h"
#include "game/social/GiftCenter.h"
#include "game/social/RequestItem.h"
#include "game/social/SendGift.h"
#include "game/social/SharePicture.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kGiftButton = 201;
constexpr int kSendTab = 4;
constexpr int kAskOneChip = 1127;
constexpr int kRequestShare = 352;
constexpr int kCollectionShare = 3924;

std::size_t keptShares(const std::filesystem::path& serverFolder) {
    std::error_code ec;
    std::size_t n = 0;
    for (auto it = std::filesystem::directory_iterator(serverFolder / "shares", ec);
         !ec && it != std::filesystem::directory_iterator(); ++it) {
        n += it->path().extension() == ".png" ? 1 : 0;
    }
    return n;
}

/// The size of the share picture, in pixels.
std::pair<int, int> sharedPictureSize() {
    auto bytes = engine::AtomicFile::read(engine::Engine::writablePath() / SharePicture::kFile);
    auto picture = bytes ? engine::DecodedImage::decode(*bytes) : std::nullopt;
    return picture ? std::pair{picture->width(), picture->height()} : std::pair{0, 0};
}

/// With pictures asked for, keeps a copy of the share picture beside them, to be compared with the
/// popup's.
void keepSharedPicture(const std::string& name) {
    if (const char* folder = std::getenv("VIZIR_SHOTS")) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::filesystem::copy_file(engine::Engine::writablePath() / SharePicture::kFile,
                                   std::filesystem::path(folder) / (name + "-picture.png"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
}

}  // namespace

class SharesTogether : public Together {
  protected:
    /// The box that asks whether to share, answered with its button.
    void answerShare(const std::string& button) {
        ASSERT_TRUE(waitFor([] { return dialogButton("Share") != nullptr; }, 3)) << "the network asks";
        tap(*dialogButton(button));
        wait(1);
    }
};

TEST_F(SharesTogether, ACancelledShareKeepsNothingAndAConfirmedOneIsKept) {
    turn(ann);
    ScrollMap& map = connect("Ann");
    tap(map.layoutRootChild(kGiftButton));
    wait(2);
    tap(*shownBelow(map.giftCenter().root(), kSendTab));
    wait(0.5);
    tap(*shownBelow(map.giftCenter().root(), kAskOneChip));
    wait(0.5);
    auto* request = engine::Engine::stage().runningScene()->findChild<RequestItem>(Tags::TAG_GIFT_POPUP);
    ASSERT_NE(request, nullptr);
    tap(*shownBelow(*request, 197));
    run("type Un petit coup de pouce, s'il vous plaît ? Merci !");
    EXPECT_EQ(request->typedMessage(), "Un petit coup de pouce, s'il vous plaît ? Merci !");
    shot("share-item-request-panel");
    tap(*shownBelow(*request, kRequestShare));
    wait(1);
    shot("share-request-dialog");
    answerShare("Cancel");
    auto told = engine::MessageBox::dismissAll();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].title, "Share Cancel");
    EXPECT_EQ(keptShares(root / "server"), 0u) << "a cancelled share keeps nothing";

    tap(*shownBelow(*request, kRequestShare));
    wait(1);
    answerShare("Share");
    told = engine::MessageBox::dismissAll();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].title, "Share Success");
    EXPECT_EQ(keptShares(root / "server"), 1u);
    keepSharedPicture("share-item-request");
    // The card is the panel's size: nothing of the screen around it.
    const auto [width, height] = sharedPictureSize();
    EXPECT_GT(width, 0);
    EXPECT_LT(width, 1136 * 2);
    EXPECT_LT(height, 640 * 2);
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(SharesTogether, EachPopupSharesAPictureOfItself) {
    turn(ann);
    connect("Ann");
    engine::Scene& scene = *engine::Engine::stage().runningScene();
    // Chicago's item pictures, which the room would have loaded for the item-earned popup.
    SceneManager::GameSceneManager::getInstance()->giftCenterLazyLoadTexture(
        {CityDataManager::getInstance()->getCityData(0).CityName}, [] {});
    wait(1);

    struct Case {
        const char* name;
        std::function<engine::NodePtr()> open;
        int card;  ///< the node the picture shows; -1: the popup's layout root
        int share;
        double settle;
    };
    const std::vector<Case> cases{
        {"level-up", [] { return LevelUp::create(); }, 81, 169, 6},
        {"congratulations", [] { return CongratsScreen::initWithRank(1); }, 90, 214, 1},
        {"item-earned",
         [] {
             // The round's item of Chicago.
             CityDataManager::getInstance()->setCurrentShadowCardIndex(3);
             ScrollMap::cityTag = 0;
             return ItemEarnedPop::create();
         },
         -1, 128, 2},
        {"item-request-of-an-item", [] { return RequestItem::initWthCityData(0, 3, SendGift::GIFT_ITEM); },
         35, 352, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::NodePtr popup = c.open();
        ASSERT_NE(popup, nullptr);
        scene.addChild(popup, 50000);
        wait(c.settle);
        engine::Node* card = c.card >= 0 ? shownBelow(*popup, c.card) : popup->children().back().get();
        ASSERT_NE(card, nullptr);
        shot(std::string("share-") + c.name + "-popup");
        tap(*shownBelow(*card, c.share));
        wait(0.3);
        const engine::Rect area = SharePicture::coveredArea(*card, true);
        wait(1);
        shot(std::string("share-") + c.name);
        keepSharedPicture(std::string("share-") + c.name);
        const auto [width, height] = sharedPictureSize();
        // The picture covers the card, at the screen's pixels a point; the buttons are left out.
        EXPECT_NEAR(width / area.size.width, height / area.size.height, 0.05) << "the card's proportions";
        answerShare("Share");
        const auto told = engine::MessageBox::dismissAll();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].title, "Share Success");
        popup->removeFromParent();
        wait(0.5);
    }

    // The collection-complete popup shares the whole screen as it stands, the popup on the map.
    ScrollMap::cityTag = 0;
    auto complete = CollectionComplete::create();
    scene.addChild(complete, 50000, Tags::TAG_COLLECTION_COMPLETE);
    wait(2);
    shot("share-collection-complete-popup");
    tap(*shownBelow(*complete, kCollectionShare));
    wait(1);
    shot("share-collection-complete");
    keepSharedPicture("share-collection-complete");
    const auto [width, height] = sharedPictureSize();
    EXPECT_NEAR(static_cast<float>(width) / static_cast<float>(height), 1136.0f / 640.0f, 0.01f);
    answerShare("Share");
    const auto told = engine::MessageBox::dismissAll();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].title, "Share Success");
    complete->removeFromParent();
    wait(0.5);

    EXPECT_EQ(keptShares(root / "server"), cases.size() + 1);
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
