#pragma once
// A menu item that shows one of three nodes: the normal one, the selected one while a touch is on
// it, the disabled one while it is disabled (each falling back to the normal one when missing).
// MenuItemSprite::create with picture names makes the nodes from files or sheet frames.

#include "engine/ui/MenuItem.h"
#include "engine/ui/Picture.h"

namespace engine {

class MenuItemSprite : public MenuItem {
  public:
    MenuItemSprite();
    static std::shared_ptr<MenuItemSprite> create(NodePtr normal, NodePtr selected = nullptr,
                                                  NodePtr disabled = nullptr, MenuCallback callback = {});
    /// An item of pictures (files, or frames of loaded sheets); empty names leave a state out.
    static std::shared_ptr<MenuItemSprite> createWithPictures(std::string_view normal,
                                                              std::string_view selected,
                                                              std::string_view disabled = {},
                                                              MenuCallback callback = {},
                                                              PictureSource source = PictureSource::File);

    void setNormalImage(NodePtr node);
    void setSelectedImage(NodePtr node);
    void setDisabledImage(NodePtr node);
    Node* normalImage() const { return normal_.get(); }
    Node* selectedImage() const { return selected_.get(); }
    Node* disabledImage() const { return disabled_.get(); }

    std::string describePicture() const override;

  protected:
    void onStateChanged() override;

  private:
    void place(NodePtr& slot, NodePtr node);
    Node* shown() const;

    NodePtr normal_;
    NodePtr selected_;
    NodePtr disabled_;
};

using MenuItemSpritePtr = std::shared_ptr<MenuItemSprite>;

}  // namespace engine
