/*
 * Keeps an ordered list of items beside the scroll view's inner container, which holds the same
 * nodes as children. Each edit changes both and then runs refreshView(), which sizes the container
 * from the items and places them one after another. Changing the margin or gravity takes the same
 * path.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {

ListView::ListView() = default;

std::shared_ptr<ListView> ListView::create(Size view, ScrollDirection direction) {
    auto list = make<ListView>();
    list->setContentSize(view);
    // Any direction other than Horizontal becomes Vertical, as the layout runs along a single
    // axis.
    list->setDirection(direction == ScrollDirection::Horizontal ? direction : ScrollDirection::Vertical);
    return list;
}

void ListView::pushBackItem(const NodePtr& item) {
    insertItem(item, items_.size());
}

void ListView::insertItem(const NodePtr& item, std::size_t index) {
    // Refusing nodes that have a parent also keeps out duplicates, since an item in the list is
    // already a child of the inner container.
    if (!item || item->parent()) {
        return;
    }
    // An index past the end appends.
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
    innerContainer().addChild(item);
    refreshView();
}

void ListView::removeItem(std::size_t index) {
    if (index >= items_.size()) {
        return;
    }
    // This reference keeps the node alive after the erase, until it has left its parent.
    NodePtr item = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent();
    refreshView();
}

void ListView::removeLastItem() {
    if (!items_.empty()) {
        removeItem(items_.size() - 1);
    }
}

void ListView::removeAllItems() {
    for (auto& i : items_) {
        i->removeFromParent();
    }
    items_.clear();
    refreshView();
}

Node* ListView::item(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

std::size_t ListView::indexOf(const Node& item) const {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const NodePtr& i) { return i.get() == &item; });
    return static_cast<std::size_t>(it - items_.begin());
}

void ListView::setItemsMargin(float margin) {
    margin_ = std::max(margin, 0.0f);
    refreshView();
}

void ListView::setGravity(ListGravity gravity) {
    gravity_ = gravity;
    refreshView();
}

void ListView::onResized() {
    ScrollView::onResized();
    if (ready()) {
        refreshView();
    }
}

// Works in two passes: the first adds up the lengths to size the inner container, the second
// places the items in it. Sizes include the scale's magnitude, so a mirrored item still takes up
// positive room.
void ListView::refreshView() {
    Size view = contentSize();
    bool vertical = direction() != ScrollDirection::Horizontal;
    auto extent = [](const Node& n) {
        Size s = n.contentSize();
        return Size{s.width * std::abs(n.scaleX()), s.height * std::abs(n.scaleY())};
    };
    float total = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Size s = extent(*items_[i]);
        total += (vertical ? s.height : s.width) + (i > 0 ? margin_ : 0);
    }
    // The container is never shorter than the view. Two items 30 high with a margin of 10 total
    // 70, so a view 100 high keeps 100; the items' bottoms land at 70 and 30, leaving the spare
    // room below.
    Size inner = vertical ? Size{view.width, std::max(total, view.height)}
                          : Size{std::max(total, view.width), view.height};
    setInnerContainerSize(inner);
    float across = vertical ? inner.width : inner.height;
    float cursor = vertical ? inner.height : 0;  // a vertical list fills from the top
    for (auto& item : items_) {
        Size s = extent(*item);
        float size = vertical ? s.width : s.height;
        float offset = gravity_ == ListGravity::Start    ? 0
                       : gravity_ == ListGravity::Center ? (across - size) / 2
                                                         : across - size;
        // A position places the anchor point, so the anchor's share of the size is added to the
        // lower left corner; a node that ignores its anchor is placed by that corner.
        Vec2 a = item->ignoresAnchorForPosition() ? Vec2{} : item->anchorPoint();
        if (vertical) {
            // Start is the left edge.
            cursor -= s.height;
            item->setPosition(offset + a.x * s.width, cursor + a.y * s.height);
            cursor -= margin_;
        } else {
            // Start is the top edge.
            float y = inner.height - offset - s.height;
            item->setPosition(cursor + a.x * s.width, y + a.y * s.height);
            cursor += s.width + margin_;
        }
    }
}

}  // namespace engine
