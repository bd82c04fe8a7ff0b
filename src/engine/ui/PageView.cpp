/*
 * Lays pages in a row inside the scroll view's inner container and moves that container so that
 * one page fills the view. current_ is the page shown or headed for, and it changes as soon as a
 * turn begins; reported_ is the page last told to the callback. Drags, wheel steps and
 * scrollToPage() glide to a page, and onScrollSettled() compares the two indexes to decide whether
 * a turn is reported. Changes to the page list end in layoutPages(), which restores sizes,
 * positions and a valid current_.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {

PageView::PageView() = default;

bool PageView::init() {
    if (!ScrollView::init()) {
        return false;
    }
    setDirection(ScrollDirection::Horizontal);
    setInertiaEnabled(false);
    setScrollBarEnabled(false);
    return true;
}

std::shared_ptr<PageView> PageView::create(Size view) {
    auto pages = make<PageView>();
    pages->setContentSize(view);
    return pages;
}

float PageView::pageX(std::size_t index) const {
    // The container moves left to bring later pages into view: with a width of 300, page 2 needs x
    // = -600.
    return -static_cast<float>(index) * contentSize().width;
}

void PageView::layoutPages() {
    Size view = contentSize();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Node& page = *pages_[i];
        page.setContentSize(view);
        page.setAnchorPoint({0, 0});
        page.setPosition(i * view.width, 0);
    }
    // Counting at least one page keeps the container as large as the view when the list is empty.
    setInnerContainerSize({view.width * std::max<std::size_t>(pages_.size(), 1), view.height});
    // This has to come before pageX(current_) below, since removing the last page can leave
    // current_ one past the end.
    if (current_ >= pages_.size()) {
        current_ = pages_.empty() ? 0 : pages_.size() - 1;
    }
    setInnerContainerPosition({pageX(current_), 0});
}

void PageView::onResized() {
    ScrollView::onResized();
    if (ready()) {
        layoutPages();
    }
}

void PageView::addPage(const NodePtr& page) {
    insertPage(page, pages_.size());
}

void PageView::insertPage(const NodePtr& page, std::size_t index) {
    // A page that already has a parent is refused, so it must be removed from there first.
    if (!page || page->parent()) {
        return;
    }
    index = std::min(index, pages_.size());
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), page);
    innerContainer().addChild(page);
    layoutPages();
}

void PageView::removePage(Node& page) {
    auto it = std::find_if(pages_.begin(), pages_.end(), [&](const NodePtr& p) { return p.get() == &page; });
    if (it != pages_.end()) {
        removePageAtIndex(static_cast<std::size_t>(it - pages_.begin()));
    }
}

void PageView::removePageAtIndex(std::size_t index) {
    if (index >= pages_.size()) {
        return;
    }
    // This copy keeps the page alive after the erase, which may drop the last other reference to
    // it.
    NodePtr page = pages_[index];
    pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(index));
    page->removeFromParent();
    // Keeps the same page in view when an earlier one goes: with current_ at 3, removing page 1
    // makes it 2. Removing the current page itself leaves the index, so the following page takes
    // its place.
    if (current_ > index) {
        --current_;
    }
    layoutPages();
}

void PageView::removeAllPages() {
    for (auto& p : pages_) {
        p->removeFromParent();
    }
    pages_.clear();
    current_ = 0;
    reported_ = 0;
    layoutPages();
}

void PageView::scrollToPage(std::size_t index) {
    if (index >= pages_.size()) {
        return;
    }
    current_ = index;
    scrollTo({pageX(index), 0}, kTurnSeconds);
}

void PageView::setCurrentPageIndex(std::size_t index) {
    if (index >= pages_.size()) {
        return;
    }
    current_ = index;
    setInnerContainerPosition({pageX(index), 0});
    // There is no glide here, so the turn is reported directly, before this method returns.
    onScrollSettled();
}

void PageView::onDragEnded(Vec2 velocity) {
    float width = contentSize().width;
    if (pages_.empty() || width <= 0) {
        return;
    }
    // How far the content has moved from the page the drag left, in pages (positive: towards the next).
    float moved = (pageX(current_) - innerContainerPosition().x) / width;
    std::size_t target = current_;
    bool forward = moved > kTurnShare || velocity.x < -kFlingSpeed;
    bool back = moved < -kTurnShare || velocity.x > kFlingSpeed;
    // A long drag one way released with a fling the other way sets both flags, which cancel out
    // and leave the target unchanged.
    if (forward && !back && current_ + 1 < pages_.size()) {
        target = current_ + 1;
    } else if (back && !forward && current_ > 0) {
        target = current_ - 1;
    }
    // Called even when the target is the current page, because the drag may have left the
    // container between pages.
    scrollToPage(target);
}

void PageView::onScrollSettled() {
    if (current_ != reported_) {
        // Updated before the call, so a callback that itself changes the page does not get the
        // same turn reported again.
        reported_ = current_;
        if (onTurn_) {
            // Calling a copy keeps the running function alive if it replaces the callback through
            // setPageTurnCallback().
            auto call = onTurn_;
            call(*this);
        }
    }
}

bool PageView::onWheel(Vec2 delta) {
    // Horizontal movement takes precedence; a vertical delta is negated, so a negative y turns
    // forward. At either end, or with no movement, the result is false.
    float turn = delta.x != 0 ? delta.x : -delta.y;
    if (turn > 0 && current_ + 1 < pages_.size()) {
        scrollToPage(current_ + 1);
        return true;
    }
    if (turn < 0 && current_ > 0) {
        scrollToPage(current_ - 1);
        return true;
    }
    return false;
}

}  // namespace engine
