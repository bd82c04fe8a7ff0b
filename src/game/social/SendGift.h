#pragma once
// Sending a gift to friends who play: one free chip, two free chips, three free power-ups (each
// on its own wait, which the server keeps) or one card of a collection item. The friends come from
// the social manager's list, twenty a page; the player ticks some and sends, and the server's
// answer tells the player how it went.
//
// An item never goes out more often than the player holds it, however many sends the panel makes,
// and only to the friends ticked on the page shown: ticks are cleared when the page changes.

#include "engine/scene/Scene.h"
#include "engine/ui/CheckBox.h"
#include "game/core/CitiesItems.h"

#include <string>
#include <vector>

class CityDataManager;
class FacebookManager;
class VizirClient;
namespace engine {
class Sprite;
class Label;
}  // namespace engine

class SendGift : public engine::Layer {
  public:
    enum GIFT_IDENTIFIER : int {
        GIFT_ONE_CREDIT = 0,
        GIFT_TWO_CREDITS = 1,
        GIFT_POWERUPS = 2,
        GIFT_ITEM = 3
    };

    static constexpr int kPanelsPerPage = 20;

    static std::shared_ptr<SendGift> initWthCityData(int cityIndex, int itemIndex, GIFT_IDENTIFIER kind);

    SendGift(int cityIndex, int itemIndex, GIFT_IDENTIFIER kind);
    ~SendGift() override;
    bool init() override;

    void buttonClicked(engine::Node& sender);
    void imagesClicked();
    void imagePopulating(float dt);
    void selectedEvent(bool selectAll);
    /// A tap on panel `j` ticks or unticks its friend.
    void panelTapped(int j);
    void send();
    void viewMore();

    /// The text that names the gift.
    static std::string kindText(GIFT_IDENTIFIER kind, const std::string& itemName);

    const std::vector<int>& selected() const { return selection; }
    int shownPage() const { return page; }
    /// Cards of the item the panel may still send.
    int itemsLeft() const { return stock_; }

  private:
    /// The friend that panel `j` of the page shows, or -1.
    int friendAt(int j) const;
    void paintPage();
    void clearTicks();

    int panelsPerPage = kPanelsPerPage;
    bool allFriendsShown = false;
    std::vector<CitiesItems::CITYINVENTORYDATA> cityRecords;
    FacebookManager* socialManager;
    VizirClient* client;
    CityDataManager* cityData;
    CitiesItems::CITYINVENTORYDATA cityRecord;
    int cityIndex;
    int itemIndex;
    bool firstPictureRequested = false;
    std::vector<int> selection;
    int page = 0;
    bool stockMessageShown = false;
    engine::Node* root = nullptr;
    std::vector<engine::CheckBox*> checkBoxes;
    engine::CheckBox* selectAllBox = nullptr;
    std::vector<engine::Sprite*> panels;
    GIFT_IDENTIFIER giftKind;
    int stock_ = 0;
    std::vector<bool> pictureRequested_;
};
