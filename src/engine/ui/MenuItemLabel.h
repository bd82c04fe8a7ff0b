#pragma once
// A menu item that is a line of text; it grows a little while a touch is on it and greys out while
// it is disabled.

#include "engine/ui/Label.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
  public:
    MenuItemLabel();
    static std::shared_ptr<MenuItemLabel> create(LabelPtr label, MenuCallback callback = {});

    Label* label() const { return label_.get(); }
    void setString(std::string_view text);
    void setDisabledColor(Color3 color) { disabledColor_ = color; }

    std::string describeText() const override { return label_ ? label_->string() : std::string(); }

  protected:
    void onStateChanged() override;

  private:
    void fit();

    LabelPtr label_;
    Color3 disabledColor_{126, 126, 126};
};

using MenuItemLabelPtr = std::shared_ptr<MenuItemLabel>;

}  // namespace engine
