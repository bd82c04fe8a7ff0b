/*
 * Holds up to three child nodes and shows the one that fits the item's enabled and selected state.
 * The setters go through place(), which swaps the child in a slot and then has onStateChanged()
 * work out visibility again. shown() makes the choice for both the visibility pass and
 * describePicture(), so the picture described is the one made visible.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/render/Sprite.h"

namespace engine {

namespace {

NodePtr pictureNode(std::string_view name, PictureSource source) {
    // Null, rather than a node with no picture, is what lets shown() fall back to another image
    // for this state.
    if (name.empty()) {
        return nullptr;
    }
    return source == PictureSource::Frame ? NodePtr(Sprite::createWithFrame(name))
                                          : NodePtr(Sprite::create(name));
}

}  // namespace

MenuItemSprite::MenuItemSprite() = default;

std::shared_ptr<MenuItemSprite> MenuItemSprite::create(NodePtr normal, NodePtr selected, NodePtr disabled,
                                                       MenuCallback callback) {
    auto item = make<MenuItemSprite>();
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selected));
    item->setDisabledImage(std::move(disabled));
    item->setCallback(std::move(callback));
    return item;
}

std::shared_ptr<MenuItemSprite> MenuItemSprite::createWithPictures(std::string_view normal,
                                                                   std::string_view selected,
                                                                   std::string_view disabled,
                                                                   MenuCallback callback,
                                                                   PictureSource source) {
    return create(pictureNode(normal, source), pictureNode(selected, source), pictureNode(disabled, source),
                  std::move(callback));
}

void MenuItemSprite::place(NodePtr& slot, NodePtr node) {
    // The old node must leave the tree before its slot is overwritten, or it would stay a child
    // that onStateChanged() no longer reaches to hide.
    if (slot) {
        slot->removeFromParent();
    }
    slot = std::move(node);
    if (slot) {
        slot->setAnchorPoint({0, 0});
        slot->setPosition(0, 0);
        addChild(slot);
    }
    onStateChanged();
}

void MenuItemSprite::setNormalImage(NodePtr node) {
    place(normal_, std::move(node));
    // Only the normal image sizes the item; clearing it keeps the last size.
    if (normal_) {
        setContentSize(normal_->contentSize());
    }
}

void MenuItemSprite::setSelectedImage(NodePtr node) {
    place(selected_, std::move(node));
}

void MenuItemSprite::setDisabledImage(NodePtr node) {
    place(disabled_, std::move(node));
}

Node* MenuItemSprite::shown() const {
    // Disabled wins over selected, but a disabled item without a disabled image can still show its
    // selected one.
    if (!isEnabled() && disabled_) {
        return disabled_.get();
    }
    if (isSelected() && selected_) {
        return selected_.get();
    }
    return normal_.get();
}

void MenuItemSprite::onStateChanged() {
    Node* show = shown();
    for (Node* n : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (n) {
            n->setVisible(n == show);
        }
    }
}

std::string MenuItemSprite::describePicture() const {
    Node* show = shown();
    return show ? show->describePicture() : std::string();
}

}  // namespace engine
