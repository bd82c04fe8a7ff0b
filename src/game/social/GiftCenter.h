#pragma once
// The gift centre: on one page the gifts that friends sent, a row a sender, all of a sender's
// accepted with one button; on the other the free gifts the player can send friends (each on its
// own wait) or ask them for.
//
// Each host screen makes one, keeps it hidden, opens it with initiateGiftCenterView() and hides it
// from the panel's close button (500 → 0 → 2), which the host wires.
//
// A sender's gifts are credited on the device once, and only when the server has accepted them:
// what the row showed is kept from the press to the answer, so that a sync in between loses
// nothing, and gifts once credited never show or count again.

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "game/client/ClientRecords.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class CityDataManager;
class FacebookManager;
class VizirClient;

class GiftCenter : public engine::Layer {
  public:
    static constexpr int kRootTag = 500;
    static constexpr int kBody = 0;
    static constexpr int kCloseButton = 2;
    static constexpr int kOpenZOrder = 1000000;  ///< Z_GIFT_CENTER_OPEN

    struct GIFT_IMAGE_BINDING {
        std::string frameName;
        engine::SpritePtr icon;
    };

    static std::shared_ptr<GiftCenter> create();

    GiftCenter();
    ~GiftCenter() override;
    bool init() override;

    /// Wires the buttons and builds the inbox again from the client's gifts.
    void initiateGiftCenterView();
    void buttonClicked(engine::Node& sender);
    void acceptClicked(engine::Node& sender);
    void initScrollViews();
    void populateGiftImages();
    void updateSenderImage(float dt);
    void checkGiftAcceptStatus(float dt);
    /// Credits what accepting a sender's gifts brought: the gifts the server says it took when it
    /// names them, else those the row showed and those a sync has added since.
    void saveGiftItemsInLocalCache(const std::string& senderId, const std::vector<int>* taken = nullptr);
    void re_adjustParentScrollView(float dt);
    /// The power-up picture's name for a kind of 0 to 7, or "".
    static std::string getPowerString(int index);

    /// The close button, for the host.
    engine::Node& closeButton();
    engine::Node& root() { return *root_; }
    /// The senders whose acceptance waits for the server.
    std::vector<std::string> pendingSenders() const;
    /// Forgets which gifts were credited (between games in one process).
    static void forgetCredited();

  private:
    /// The client's gifts that can be shown and credited: real ones, not credited before.
    std::vector<ClientRecords::GIFT_DATA_TYPE> shownGifts() const;
    /// Whether an acceptance's answer names a gift that this panel showed or the client holds.
    bool namesAny(const ClientRecords::GIFT_ACCEPT_ANSWER& answer) const;
    void showNothingToCollect();
    void hideNothingToCollect();
    void addIcon(engine::ScrollView& strip, const engine::SpritePtr& icon);
    engine::ScrollView* stripOf(const std::string& senderId);

    FacebookManager* socialManager;
    VizirClient* client;
    CityDataManager* cityData;
    engine::ScrollView* inboxList = nullptr;
    engine::Node* stripTemplate = nullptr;
    engine::Node* rowTemplate = nullptr;
    engine::Node* pictureTemplate = nullptr;
    /// The gifts each pending sender's row showed when the accept was pressed.
    std::map<std::string, std::vector<ClientRecords::GIFT_DATA_TYPE>> pendingAccepts;
    std::vector<GIFT_IMAGE_BINDING> imageBindings;
    engine::Node* root_ = nullptr;
    bool wired_ = false;

    static std::set<int> credited_;
};
