#pragma once
// One entry of a menu: something the menu activates when a touch that it follows ends on it.
// An item reacts only while it and its ancestors are visible and it is enabled.

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

class MenuItem;
using MenuCallback = std::function<void(MenuItem& sender)>;

class MenuItem : public Node {
  public:
    MenuItem();
    static std::shared_ptr<MenuItem> create(MenuCallback callback = {});

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    bool hasCallback() const { return callback_ != nullptr; }
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    /// Visible on screen and enabled.
    bool canActivate() const { return enabled_ && isVisibleOnScreen(); }
    /// Whether a point on screen falls on the item.
    bool hitTest(Vec2 world) const;

    /// The touch is on the item, or left it.
    virtual void selected();
    virtual void unselected();
    /// Runs the callback.
    virtual void activate();

  protected:
    /// The look follows these.
    virtual void onStateChanged() {}

  private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;

}  // namespace engine
