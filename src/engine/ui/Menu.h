#pragma once
// Holds menu items and follows one touch across them: the item under the touch is selected, and
// the one it ends on is activated. The menu keeps the touches it takes from the nodes below. It
// covers the screen and stands at the origin, so its items' positions are screen positions.

#include "engine/ui/MenuItem.h"

#include <initializer_list>

namespace engine {

class Menu : public Node {
  public:
    Menu();
    bool init() override;
    static std::shared_ptr<Menu> create(std::initializer_list<MenuItemPtr> items = {});

    void addItem(const MenuItemPtr& item) { addChild(item); }
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    /// The top-most item that can be activated under a point on screen.
    MenuItem* itemAt(Vec2 world) const;

  private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled();

    bool enabled_ = true;
    std::weak_ptr<Node> selected_;
};

using MenuPtr = std::shared_ptr<Menu>;

}  // namespace engine
