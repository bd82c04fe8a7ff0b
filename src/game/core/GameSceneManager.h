#pragma once
// Changes the running scene between the maps, the rooms and the round results. A switch puts a
// turning circle on the scene being left, records the choice of map, loads the sprite sheets that
// the target needs (counting them as they arrive) and, when the last has arrived, replaces the
// running scene, with the 2-second transition where asked (never for the results). One switch
// runs at a time; a request made meanwhile is dropped.
//
// It also offers two loaders that fetch sheets on demand, for the gift centre and the
// leaderboard, and run a callback once the sheets are there.

#include "engine/scene/Node.h"
#include "game/core/CitiesItems.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CityDataManager;
class ConnectingCircle;
template <class T>
class Singleton;

namespace SceneManager {

class GameSceneManager {
  public:
    enum SCENE_STACK : int {
        VIZIR_MAP = 0,
        SLOTS_MAP = 1,
        HIGH_ROLLER_MAP = 2,
        VIP_MAP = 3,
        PLAY_VIZIR = 4,
        PLAY_SLOTS = 5,
        GAME_OVER = 6,
    };
    static constexpr int kTargetCount = 7;

    static GameSceneManager* getInstance();
    static void destroyInstance();

    /// Asks for a switch; dropped while one is under way. `sceneParam` is the results' city index.
    void loadScene(SCENE_STACK target, bool withTransition, int sceneParam, int sceneParam2);
    /// Puts a new turning circle on the running scene.
    void createConnectingCircle();

    /// Loads the item sheets of the named collections, then runs the callback; a name that is in
    /// no sheet table needs nothing loaded. With an owner, the callback is dropped once the owner
    /// is gone.
    void giftCenterLazyLoadTexture(std::vector<std::string> names, std::function<void()> callback,
                                   const engine::NodePtr& owner = nullptr);
    /// Loads the leaderboard's sheet, then runs the callback.
    void leaderBoardGlobalLazyLoadTexture(std::function<void()> callback,
                                          const engine::NodePtr& owner = nullptr);

    bool isLoading = false;
    int sceneParam = 0;
    int sceneParam2 = 0;
    CitiesItems::CITYINVENTORYDATA currentCollection;
    std::vector<CitiesItems::CITYINVENTORYDATA> collectionList;
    // Sheets arrived for each target's switch.
    int highRollerLoadedCount = 0;
    int vipMapLoadedCount = 0;
    int slotsMapLoadedCount = 0;
    int vizirMapLoadedCount = 0;
    int playVizirLoadedCount = 0;
    int playSlotsLoadedCount = 0;
    int gameOverLoadedCount = 0;
    /// The counter of a target's switch.
    int& loadedCount(SCENE_STACK target);
    int giftLoadedCount = 0;
    std::vector<std::string> giftSheetNames;
    int leaderBoardLoadedCount = 0;
    std::shared_ptr<ConnectingCircle> connectingCircle;
    bool withTransition = true;
    SCENE_STACK currentScene = VIZIR_MAP;

  private:
    friend class Singleton<GameSceneManager>;
    GameSceneManager();

    struct Sheet {
        std::string plist;
        std::string picture;
    };

    /// A callback that a screen gave, kept until its sheets are there.
    struct PendingCallback {
        std::function<void()> run;
        std::weak_ptr<const void> owner;
        bool owned = false;
        void operator()() const;
    };

    // The request routine of each target: what it loads, handed to requestSheets.
    void createVizirMapScene();
    void createSlotsMapScene();
    void createplayHighRollerScene();
    void createVipMapScene();
    void createplayVizirScene();
    void createPlaySlotsScene();
    void createGameOverScene();
    // The completion routine of each target: one of its pictures has arrived.
    void vizirMapSceneLoaded(std::string picture);
    void slotsSceneLoaded(std::string picture);
    void highRollerSceneLoaded(std::string picture);
    void vipMapSceneLoaded(std::string picture);
    void playVizirSceneLoaded(std::string picture);
    void playSlotsSceneLoaded(std::string picture);
    void gameOverSceneLoaded(std::string picture);
    /// The completion of one gift-centre sheet.
    void giftCenterResourcesLoaded(std::string picture);
    /// The completion of the leaderboard's sheet.
    void globalLeaderBoardSceneLoaded(std::string picture);

    std::vector<Sheet> mapSheets(SCENE_STACK map) const;
    std::vector<Sheet> roomSheets();
    std::vector<Sheet> slotRoomSheets() const;
    std::vector<Sheet> resultsSheets();
    /// Requests the sheets of the switch to `target`; completes it once all are registered.
    void requestSheets(SCENE_STACK target, const std::vector<Sheet>& sheets);
    /// Runs the target's completion routine, unless the picture belongs to a switch already done.
    void dispatchArrival(SCENE_STACK target, unsigned generation, const std::string& picture);
    void sheetArrived(SCENE_STACK target, const std::string& picture);
    void completeSwitch();
    void finishGiftLoad();

    CityDataManager* cityDataManager;
    unsigned switchGeneration_ = 0;
    std::size_t switchTotal_ = 0;
    PendingCallback giftCallback;
    unsigned giftGeneration_ = 0;
    std::size_t giftTotal_ = 0;
    bool giftPending_ = false;
    PendingCallback leaderBoardCallback;
    unsigned leaderBoardGeneration_ = 0;
};

}  // namespace SceneManager
