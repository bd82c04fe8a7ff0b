#pragma once
// The collections album: the player's book of collections. It shows the cities of one map at a
// time as pictures with a counter of the items collected, opens a city's grid of items, and has
// three more pages: the player's profile, the daubers and daub colours, and the awards of the
// map's collections. Five map tabs switch it to another map's collections.
//
// It opens over the screen the player is on, which hands it its input and takes it back when the
// album closes; a friend's collections open as a scene of their own. The album loads the four
// thumbnail sheets and decodes its book's pictures behind a turning circle, and builds itself once
// they are all in, so that it appears whole. When it is built
// for the player's own collections it pays every collection that has just been completed.

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RadialProgress.h"
#include "game/common/Tags.h"
#include "game/core/CitiesItems.h"
#include "game/core/CityDataManager.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PlayerProfileManager;
class VizirClient;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class Inventory : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_INVENTORY;
    static constexpr int kLayoutRootTag = 100;
    static constexpr int kCityGridTag = Tags::TAG_CITY_ITEM_GRID;
    /// Over the screen's own panels and chrome, under the popups that go on the running scene.
    static constexpr int kZOrder = 5000;
    static constexpr int kThumbnailSheetCount = 4;

    /// What the screen below the album hands over when it opens it.
    struct Opening {
        /// Start on the player's profile page rather than the collections.
        bool goToProfile = false;
        /// A map tab of another album made this one: it starts on the collections whatever it was
        /// asked, so that the tab shows the map it names.
        bool otherMapClicked = false;
        /// Runs once when the album closes, by its button or by Back: the screen opens its own input
        /// again. Empty for a screen that closed none.
        std::function<void()> giveInputBack;
    };

    /// Opens an album of the selected inventory map over a screen, as the child 10000 of its layer,
    /// and marks an album open (ScrollMap::inventoryClicked). Answers the album, or nullptr when
    /// the layer has one open already.
    static std::shared_ptr<Inventory> openOn(engine::Node& layer, Opening opening);
    static std::shared_ptr<Inventory> openOn(engine::Node& layer);
    /// The album open on a layer, or nullptr.
    static Inventory* openOnLayer(const engine::Node& layer);
    /// A friend's collections as a scene of their own; closing pops it. Set openFriendInventory first.
    static engine::ScenePtr createScene();

    Inventory();
    explicit Inventory(Opening opening);
    ~Inventory() override;
    bool init() override;
    void update(float dt) override;

    /// The Back key while the album is open: it takes away the top-most of the panels over the item
    /// popup, the item popup, or else the album itself. False when nothing could close.
    bool backPressed();
    /// What the close button does: the album goes and the screen below gets its input back. Refused
    /// (false) while the item popup or a collection-complete popup is open over it.
    bool close();

    const std::vector<CitiesItems::CITYINVENTORYDATA>& cityRecords() const { return cities; }

    /// A friend's collections are shown (set by the social screens before they push the scene).
    static bool openFriendInventory;
    /// The gift panel was closed: the next update reloads the records and the open grid's counts.
    static bool refreshInternalCityItemView;

  private:
    // ---- Building (Inventory.cpp) ----
    void loadingCompleted(const std::string& picturePath);
    void loadNew();
    /// Builds the album once its sheets and the book's pictures are all in.
    void buildWhenAllIn();
    void loadData();
    void choosePage();
    void onButtonClick(engine::Widget& sender, engine::TouchPhase phase);
    void forPannels();
    void selectTab(int tab);
    bool popupOver() const;
    void unloadSheets();

    /// The album is a scene of its own (a friend's): its close pops the scene, and it takes the
    /// Back key itself.
    void becomeOwnScene();
    bool ownScene_ = false;

    // ---- City pages (InventoryCities.cpp) ----
    void planeButtons();
    void checkIfCityUnlocked(engine::Sprite& picture, int index);
    void citiesClicked();
    void openCity(int index);
    void offerGridTutorial();
    void gridClosing();
    void gridClosed();
    void showCityPageParts(bool shown);

    // ---- Daubers and colours (InventoryDaubers.cpp) ----
    void changeColor();
    /// Wires the ten dauber buttons.
    void daubButton();
    void colorClicked(engine::Widget& sender, engine::TouchPhase phase);
    void adjustDaubView();
    void daubButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void tintDaubers(int colorIndex);
    void markOwnedDaubers(int active);
    void sendDaubChange(int dauberId, int chipsPaid);

    // ---- Map tabs and the completion check (InventoryMaps.cpp) ----
    void otherButtons();
    void otherBUttonsVisibility();
    void otherBUttonsVisibilityTrue();
    void otherButtonsClick(engine::Widget& sender, engine::TouchPhase phase);
    void checkIfRoomCompleted(float unused);

    // ---- Profile and achievements (InventoryProfile.cpp) ----
    void userProfileData();
    void createUserProgressBar();
    void refreshProfile();
    void achievementsNow();

    engine::Node& panel();
    engine::Node& page(int tag);
    /// Whose collections are shown.
    CityDataManager::INVENTORY_OWNER owner() const;
    CityDataManager::MAPNAME shownMap() const;

    Opening opening_;
    VizirClient* client;
    PlayerProfileManager* profile;
    CityDataManager* cityData;

    std::vector<CitiesItems::CITYINVENTORYDATA> cities;
    std::array<engine::Color3, 11> daubPalette{};
    engine::RadialProgress* levelBar = nullptr;
    int lastCityIndex = 0;
    int loadedSheetCount = 0;
    /// The book's own pictures, decoded before it is built so that it opens whole; held until then.
    std::vector<engine::TexturePtr> bookPictures_;
    std::size_t bookPicturesDecoded_ = 0;
    engine::Node* layoutRoot = nullptr;
    std::array<engine::Sprite*, 5> tabPictures{};
    std::vector<engine::Sprite*> unlockedCityPictures;
    engine::Vec2 touchStart;
    float touchStartX = 0;
    bool mapTapsEnabled = true;
    engine::Button* closeButton = nullptr;
    std::vector<engine::Sprite*> dauberPictures;

    engine::PageView* cityPages = nullptr;
    engine::Button* previousPage = nullptr;
    engine::Button* nextPage = nullptr;
    /// The map tabs, in the order of the maps' numbers.
    std::array<engine::Button*, 5> mapTabs{};
    /// Sheets this album registered, dropped when it goes.
    std::vector<std::string> sheetsLoaded_;
    bool closed_ = false;
};
