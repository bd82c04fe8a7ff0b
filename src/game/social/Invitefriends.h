#pragma once
// Inviting friends who do not play yet: the social manager's invitable friends, 48 a page, each
// with a box to tick; a select-all button ticks the page and the send button invites the chosen.
// The choice lives in the social manager, so it outlives the screen. The friends panel opens it
// under the tag TAG_INVITE_FRIENDS, by which the maps' Back key finds and closes it.

#include "engine/scene/Scene.h"
#include "engine/ui/CheckBox.h"

#include <vector>

class FacebookManager;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class Invitefriends : public engine::Layer {
  public:
    static constexpr int kCellsPerPage = 48;
    static constexpr std::size_t kMostInvited = 50;

    static std::shared_ptr<Invitefriends> create();

    Invitefriends();
    ~Invitefriends() override;
    bool init() override;

    void buttonClicked(engine::Node& sender);
    void RefreshListCallback();
    void FriendCalculation();
    void ImagePopulating(float dt);
    void selectedVariousEvent(engine::CheckBox& box, bool ticked);
    void selectedPlayersDetails(bool selected, int cell);
    void selectAll();

    int page() const { return currentPage; }
    int selectedTotal() const { return selectedCount; }
    bool pageBuilt() const { return pageBuilt_; }

  private:
    void updateSendButton();
    void setSelectionLabel(bool none);

    FacebookManager* manager;
    engine::Node* root = nullptr;
    engine::Node* panel_ = nullptr;
    int currentPage = 0;
    int selectedCount = 0;
    std::vector<engine::CheckBox*> checkBoxes;
    std::vector<engine::Label*> nameLabels;
    std::vector<engine::Sprite*> pictureCells;
    engine::CheckBox* selectAllState = nullptr;
    bool pageBuilt_ = false;
};
