#pragma once
// Asking friends for a gift by sharing a picture: a card with the player's first name, "wants you
// to send", the wished gift with its picture and a message the player types. Friends who see it
// answer, if they like, from their own send-gift panel; the server is not asked anything here.

#include "engine/scene/Scene.h"
#include "game/core/CitiesItems.h"
#include "game/social/SendGift.h"

#include <string>
#include <vector>

class CityDataManager;

class RequestItem : public engine::Layer {
  public:
    static std::shared_ptr<RequestItem> initWthCityData(int cityIndex, int itemIndex,
                                                        SendGift::GIFT_IDENTIFIER kind);

    RequestItem(int cityIndex, int itemIndex, SendGift::GIFT_IDENTIFIER kind);
    ~RequestItem() override;
    bool init() override;

    void buttonClicked(engine::Node& sender);
    /// Draws the card and saves it as the share picture; the share follows.
    void shareThisItem();
    void imageSaved(const std::string& path);

    /// The text that names the wished gift.
    static std::string giftText(SendGift::GIFT_IDENTIFIER kind, const std::string& itemName);
    /// The card as it is drawn into the share picture (made afresh by every share).
    engine::NodePtr composeCard();
    const std::string& typedMessage() const { return message; }

  private:
    std::vector<CitiesItems::CITYINVENTORYDATA> cityRecords;
    CityDataManager* cityData;
    CitiesItems::CITYINVENTORYDATA cityRecord;
    int cityIndex;
    int itemIndex;
    std::string message;
    std::string itemFrameName;
    SendGift::GIFT_IDENTIFIER giftKind;
    engine::Node* root = nullptr;
};
