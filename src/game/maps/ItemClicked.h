#pragma once
// The popup of one collection item, opened from a city's grid: the item's picture and name, where
// it can be won, and buttons to give it to a friend, to ask friends for it, and to close. Two VIP
// collections show their unlocked items as looping animations from sheets of their own; every
// other item is a still picture from the city's sheet, which the grid has loaded.

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/core/CitiesItems.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class ItemClicked : public engine::Layer {
  public:
    static constexpr int kTag = 123;

    /// The popup of item `item` of city `city` of the album's map, or nullptr.
    static std::shared_ptr<ItemClicked> initWthCityData(int city, int item);

    ItemClicked(int city, int item);
    ~ItemClicked() override;
    bool init() override;
    void update(float dt) override;

    void loadingComplete(const std::string& picturePath);
    /// Plays the item's animation on its picture, for the animated VIP collections.
    void runAnimation();

    int cityIndex = 0;
    int itemIndex = 0;
    std::vector<CitiesItems::CITYINVENTORYDATA> cityRecords;
    CitiesItems::CITYINVENTORYDATA cityRecord;

  private:
    void buttonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void giftStep();
    void requestStep();
    bool panelOpen() const;
    const CitiesItems::INVENTORYITEMS& item() const;
    engine::Sprite& picture();
    std::string stillFrame() const;
    void placeHints();

    int sheetsLoaded = 0;
    int sheetsNeeded = 0;
    engine::Node* layoutRoot = nullptr;
    std::vector<std::string> animationSheets_;
    std::vector<std::string> sheetsRegistered_;
};
