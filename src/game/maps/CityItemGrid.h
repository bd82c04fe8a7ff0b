#pragma once
// One city's collection in the album: its twelve items in a grid, locked or unlocked, with the
// cards held of each unlocked one, what completing the collection pays, and a line that tells the
// player to collect them all. Tapping an item opens the item popup; the close button hands the
// album its city pages back.
//
// The grid loads the sheet of the city's item pictures behind a turning circle and builds itself
// when it is in; the sheet's place depends on the map the album shows.

#include "engine/scene/Scene.h"
#include "engine/ui/PageView.h"
#include "game/common/Tags.h"
#include "game/core/CitiesItems.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Label;
}  // namespace engine

namespace CitiesItems {

class CityItemGrid : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_CITY_ITEM_GRID;

    /// What the album does when the grid closes: at once, and once the grid is about to go.
    struct Closing {
        std::function<void()> closing;
        std::function<void()> closed;
    };
    static constexpr float kCloseSeconds = 0.2f;

    CityItemGrid(CITYINVENTORYDATA record, Closing closing);
    ~CityItemGrid() override;
    bool init() override;
    void update(float dt) override;

    /// The sheet picture was loaded (or could not be): builds the grid the first time.
    void loadingComplete(const std::string& picturePath);
    /// Writes the count badges again from `cityRecord`, which the album has just renewed.
    void updateUI(float unused);
    /// Hands the album its city pages back: the close button, and Back.
    void closeGrid();

    CITYINVENTORYDATA cityRecord;
    CITYDATA cityRules;

  private:
    void build();
    void showRewards();
    void initItemsView();
    void collectableslicked();
    void onButtonClicked(engine::Widget& sender, engine::TouchPhase phase);

    Closing closing_;
    int sheetsLoaded = 0;
    int cellCount = 0;
    engine::Node* layoutRoot = nullptr;
    engine::PageView* itemPager = nullptr;
    std::vector<engine::Sprite*> itemCells;
    std::string sheetPicture_;
    std::string sheetRegistered_;
    bool closing = false;
};

/// A grid of the city's collection; the caller adds it to the album's layout root.
std::shared_ptr<CityItemGrid> initWthCityData(CITYINVENTORYDATA record, CityItemGrid::Closing closing = {});

}  // namespace CitiesItems
