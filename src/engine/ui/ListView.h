#pragma once
// A scroll view that stacks its items, top to bottom or left to right, a margin apart.
//
// The items are laid out again whenever one is added or removed, and on refreshView() after an item
// changed its size. A vertical list starts with its first item at the top.

#include "engine/ui/ScrollView.h"

namespace engine {

/// Where items narrower (or lower) than the list sit across it.
enum class ListGravity { Start, Center, End };

class ListView : public ScrollView {
  public:
    ListView();
    static std::shared_ptr<ListView> create(Size view = {},
                                            ScrollDirection direction = ScrollDirection::Vertical);

    void pushBackItem(const NodePtr& item);
    void insertItem(const NodePtr& item, std::size_t index);
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    Node* item(std::size_t index) const;
    const std::vector<NodePtr>& items() const { return items_; }
    /// The item's index, or items().size() when it is not an item.
    std::size_t indexOf(const Node& item) const;

    void setItemsMargin(float margin);
    float itemsMargin() const { return margin_; }
    void setGravity(ListGravity gravity);

    /// Lays the items out again.
    void refreshView();

  protected:
    void onResized() override;

  private:
    std::vector<NodePtr> items_;
    float margin_ = 0;
    ListGravity gravity_ = ListGravity::Start;
};

using ListViewPtr = std::shared_ptr<ListView>;

}  // namespace engine
