#pragma once
// The leaderboards: the winners of the server's six events (the most bingos, the most coins spent,
// the most experience, each by week and by month), up to 100 ranked rows with their pictures, the
// time the event has left and the player's own rank. A row's Profile button opens that player's
// collections; the Prizes button shows what the event pays. The day map opens it over itself.

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/client/ClientRecords.h"
#include "game/common/ConnectingCircle.h"

#include <vector>

class VizirClient;

class LeaderBoardClass : public engine::Layer {
  public:
    static constexpr const char* kSheetPicture = "leaderBoard/UI/leaderBoard_ui.png";
    static constexpr const char* kSheet = "leaderBoard/UI/leaderBoard_ui.plist";
    static constexpr int kMostRows = 100;
    static constexpr float kRowHeight = 94;

    static engine::ScenePtr createScene();

    LeaderBoardClass();
    ~LeaderBoardClass() override;
    bool init() override;

    void createConnectingCircle();
    void loadingCompleted(const std::string& path);
    void buttonClicked(engine::Node& sender);
    /// Goes, and gives the day map under it its input back: the close button, and Back.
    void close();
    void checkDatFeched(float dt);
    void changeButtonsTexture();
    void changeAccToMonWeek();
    void changeList();
    void changeRemainingTime();
    void changePlayerLevel();
    void updateTime(float dt);
    void updatePlayerImages(float dt);
    void playerProfileClicked(engine::Node& sender);
    void schedulecheckIsFriendInventoryFetched(float dt);

    int kind() const { return kind_; }
    int period() const { return period_; }
    int eventType() const { return currentEventType_; }
    std::size_t rowCount() const { return rowBackgrounds_.size(); }
    int secondsLeft() const { return remainingSeconds_; }
    bool built() const { return root_ != nullptr; }

  private:
    void select(engine::Node& tab, bool on);
    void removeRows();
    engine::Node& frame();

    bool noDataShown_ = false;
    VizirClient* client_;
    int kind_ = 0;
    int period_ = 0;
    ClientRecords::LB_Event_Winner_Data current_;
    std::shared_ptr<ConnectingCircle> circle_;
    int remainingSeconds_ = 0;
    int secondsOpen_ = 0;
    int currentEventType_ = 0;
    engine::Node* root_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    std::vector<engine::NodePtr> rowBackgrounds_;
    std::vector<engine::Sprite*> rowPictures_;
    int loaded_ = 0;
};
