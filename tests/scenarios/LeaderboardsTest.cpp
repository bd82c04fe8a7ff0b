// The leaderboards with two players who spent coins: both stand on the coins board in the order
// of what they spent, a row's Profile opens that player's album, and the prizes show the board's.

#include "scenarios/Together.h"

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/Inventory.h"
#include "game/maps/ScrollMap.h"
#include "game/social/LeaderBoardClass.h"
#include "game/social/PrizeScreen.h"

namespace {

constexpr int kShopPanel = 335;
constexpr int kMiddlePack = 3;    // 2500 coins
constexpr int kSmallestPack = 4;  // 1000 coins
constexpr int kCoinsTab = 125;
constexpr int kPrizes = 140;
constexpr int kOwnRank = 170;
constexpr int kClock = 49;
constexpr int kList = 149;
constexpr int kProfileButton = 1;
constexpr int kClose = 35;

// Looks two levels down: the leaderboard is found as a child of one of the scene's own children,
// not as a direct child of the scene. It returns null when no scene is running or no board is up,
// so it can serve as a polling condition and as proof that the board has gone.
LeaderBoardClass* board() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    if (!scene) {
        return nullptr;
    }
    for (const engine::NodePtr& child : scene->children()) {
        for (const engine::NodePtr& inner : child->children()) {
            if (auto* found = dynamic_cast<LeaderBoardClass*>(inner.get())) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

class LeaderboardsTogether : public Together {
  protected:
    // Leaves the shop closed again, so the caller gets the map back ready for its next touch. The
    // helper returns void because the ASSERT macros need that.
    void buyPack(ScrollMap& map, int pack) {
        map.powerShop().open();
        wait(1);
        tap(*shownBelow(map.powerShop().root().child(kShopPanel), pack));
        wait(1);
        // Exactly one box is expected, so a message left over from an earlier step would fail the
        // count here.
        const auto told = engine::MessageBox::dismissAll();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].title, "Congrats!!!");
        map.powerShop().close();
        wait(1);
    }
};

TEST_F(LeaderboardsTogether, BothPlayersStandOnTheCoinsBoardAndOpenEachOthersAlbum) {
    turn(ann);
    buyPack(connect("Ann"), kMiddlePack);
    // Read while Ann still has the turn; the album check further down compares against it during
    // Zoë's.
    const int annsId = PlayerProfileManager::getInstance()->getPlayerUserID();

    turn(zoe);
    ScrollMap& map = connect("Zoë");
    buyPack(map, kSmallestPack);
    map.leaderBoardMenuClicked();
    // Both halves are needed: the board can be on the scene before it is built, and before that
    // there is none to ask.
    ASSERT_TRUE(waitFor([] { return board() && board()->built(); }, 5));
    wait(1);
    // The bingo board is empty: nobody has won a round yet.
    EXPECT_EQ(engine::MessageBox::dismissAll().size(), 1u);
    tap(*shown(kCoinsTab));
    wait(2);
    shot("leaderboard-coins");
    LeaderBoardClass& lb = *board();
    EXPECT_EQ(lb.eventType(), ClientRecords::COINS_SPEND_WEEKLY);
    ASSERT_EQ(lb.rowCount(), 2u) << "Ann and Zoë spent coins this week";
    // Ann spent 2500 coins and Zoë 1000, so the player whose turn it is stands second and Ann's
    // row comes first.
    EXPECT_EQ(static_cast<engine::Label*>(shown(kOwnRank))->string(), "2") << "Zoë spent less";
    const std::string clock = static_cast<engine::Label*>(shown(kClock))->string();
    EXPECT_NE(clock.find("days"), std::string::npos) << clock;

    tap(*shown(kPrizes));
    wait(0.5);
    auto* prizes = engine::Engine::stage().runningScene()->findChild<PrizeScreen>(Tags::TAG_PRIZE_POPUP);
    ASSERT_NE(prizes, nullptr);
    EXPECT_EQ(prizes->PrizeDetailsLocal, (std::array<std::string, 4>{"10000", "50000", "2000", "100"}));
    shot("prizes");
    prizes->buttonClicked();
    wait(0.5);

    // The first row is Ann's: its Profile opens her album.
    engine::Node* list = shown(kList);
    ASSERT_NE(list, nullptr);
    tap(list->child(0).child(kProfileButton));
    ASSERT_TRUE(waitFor(
        [] { return engine::Engine::stage().runningScene()->findChild<Inventory>(Tags::TAG_INVENTORY); }, 10))
        << "the album opens over the board";
    EXPECT_TRUE(Inventory::openFriendInventory);
    EXPECT_EQ(VizirClient::getInstance()->friendInventoryUserId, std::to_string(annsId));
    wait(2);
    shot("friends-album");
    // A missing title compares as an empty string, which fails the check instead of dereferencing
    // null.
    EXPECT_EQ(shown(90) ? static_cast<engine::Label*>(shown(90))->string() : "", "Ann's Collections");

    // The album pops back to the board, and the board's close gives the map back whole.
    ASSERT_TRUE(engine::Engine::stage().runningScene()->findChild<Inventory>(Tags::TAG_INVENTORY)->close());
    // The board is looked up afresh after the album closes; the reference taken earlier is not
    // used past this point.
    ASSERT_TRUE(waitFor([] { return board() != nullptr; }, 5));
    EXPECT_FALSE(Inventory::openFriendInventory);
    tap(*shown(kClose));
    wait(1);
    EXPECT_EQ(board(), nullptr);
    EXPECT_TRUE(ScrollMap::buttonclickAble);
    EXPECT_TRUE(map.cityScrollView().isTouchEnabled());
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
