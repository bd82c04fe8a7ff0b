#pragma once
// The friends panel: the friends who play, their level and whether they are online, eight a page.
// A tap on a friend opens the friend's card, from which the player joins the room the friend plays
// in (bingo or slots) or looks at the friend's collections; the invite button opens the invitations.
// The maps open it for a player with a social session and lock their own input meanwhile; its
// close button gives that input back.

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/Tags.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class FacebookManager;
class VizirClient;
namespace engine {
class Label;
}

class FriendTab : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_FRIENDS_PANEL;
    static constexpr int kRoot = 1211;
    static constexpr int kPanel = 462;
    static constexpr int kClose = 463;
    static constexpr int kDetails = 569;
    static constexpr float kPageHeight = 358;

    /// The slot cities' display names, by index.
    static constexpr std::array<std::string_view, 10> kSlotCityNames{
        "Chinese New Years",     "Day of the dead", "Harbin in China", "Rio Carnival", "Hearts",
        "White Nights Festival", "Seventies",       "Planets",         "Route 66",     "Flowers"};

    /// Set just before the scene switcher is asked for the friend's room.
    static bool joiningFriendRoom;

    static std::shared_ptr<FriendTab> create();

    FriendTab();
    ~FriendTab() override;
    bool init() override;

    void createPlayerImage(float dt);
    void playerClicked();
    void checkIfFriendsOnline(float dt);
    void imagePopulating(float dt);
    void buttonClicked(engine::Node& sender);
    void joinSelectedFriendInGame();
    void scheduleCheckFriendRoomJoinData(float dt);
    void showFriendCollections();
    void schedulecheckIsFriendInventoryFetched(float dt);
    void createConnectingCircle();
    /// A tap on the row of friend `index`.
    void rowTapped(int index);
    void nextPage();
    void previousPage();
    /// Slides the panel out and gives the opener its input back.
    void close();

    int selected() const { return selectedFriend; }
    int pages() const { return pageCount; }
    int page() const { return currentPage; }
    engine::Node& rowOf(int index) { return *rows.at(static_cast<std::size_t>(index)); }
    std::size_t rowCount() const { return rows.size(); }

  private:
    /// The game user id of the friend of a row, from the last online answer; "" when none.
    std::string gameUserIdOf(int index) const;
    engine::Node& rowsContainer();
    engine::Sprite* rowPicture(int index) const;
    engine::Label* rowLevel(int index) const;
    bool inviteOpen() const;
    /// The panel is closing: its close pressed, or blinked and slid away by the Back key.
    bool isGoing() const;
    void playPress(engine::Node& button, std::function<void()> then);

    VizirClient* client;
    FacebookManager* socialManager;
    bool picturesRequested = false;
    bool picturesWanted_ = false;
    int selectedFriend = -1;
    std::shared_ptr<ConnectingCircle> connectingCircle;
    engine::Sprite* detailsPicture = nullptr;
    engine::Label* detailsLevel = nullptr;
    engine::Node* root = nullptr;
    std::vector<engine::Node*> rows;
    float touchStartHeight = 0;
    int pageCount = 1;
    int currentPage = 1;
    bool closing_ = false;
};
