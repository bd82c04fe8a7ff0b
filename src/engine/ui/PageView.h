#pragma once
// Pages side by side, one filling the view at a time: a drag or a fling turns to the next or the
// previous page and the view always comes to rest on a whole page. A look-up by tag finds pages.

#include "engine/ui/ScrollView.h"

#include <functional>

namespace engine {

class PageView : public ScrollView {
  public:
    /// How far (as a share of the width) a slow drag must go to turn the page.
    static constexpr float kTurnShare = 0.15f;
    /// A release faster than this (points a second) turns the page however short the drag.
    static constexpr float kFlingSpeed = 300;
    static constexpr float kTurnSeconds = 0.3f;

    PageView();
    bool init() override;
    static std::shared_ptr<PageView> create(Size view = {});

    /// Adds a page at the end; it is given the view's size.
    void addPage(const NodePtr& page);
    void insertPage(const NodePtr& page, std::size_t index);
    void removePage(Node& page);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    const std::vector<NodePtr>& pages() const { return pages_; }
    std::size_t pageCount() const { return pages_.size(); }

    /// The page shown, or the one being turned to.
    std::size_t currentPageIndex() const { return current_; }
    /// Turns to a page over a short glide; an index past either end does nothing.
    void scrollToPage(std::size_t index);
    /// Shows a page at once.
    void setCurrentPageIndex(std::size_t index);

    /// Told when the view comes to rest on another page than before.
    void setPageTurnCallback(std::function<void(PageView&)> callback) { onTurn_ = std::move(callback); }

  protected:
    void onResized() override;
    void onDragEnded(Vec2 velocity) override;
    void onScrollSettled() override;
    bool onWheel(Vec2 delta) override;

  private:
    void layoutPages();
    float pageX(std::size_t index) const;

    std::vector<NodePtr> pages_;
    std::size_t current_ = 0;
    std::size_t reported_ = 0;
    std::function<void(PageView&)> onTurn_;
};

using PageViewPtr = std::shared_ptr<PageView>;

}  // namespace engine
