#pragma once
// The small panel that the friends button slides in for a player without a social session: it asks
// them to connect, with the words "Send & Receive" over a connect button. The day map and the menu
// bar each have one in their layout; where it lies, where it slides and what it locks are the
// screen's `SidePanelParts`.

#include "engine/scene/Node.h"
#include "game/common/ScreenLock.h"

#include <functional>

struct SidePanelParts {
    engine::Node* friendsSidePanel = nullptr;  ///< what slides
    engine::Node* facebookBlock = nullptr;     ///< the connect block shown once the panel is in
    engine::Node* caption = nullptr;           ///< the block's words
    engine::Node* friendsButton = nullptr;     ///< hidden while the panel is in
    engine::Vec2 in;
    engine::Vec2 out;
    /// The block goes as the panel starts to slide out (else once it is out).
    bool hideBlockAtOnce = false;
};

struct SidePanelHooks {
    ScreenLock lock;
    std::function<void()> showCover;
    std::function<void()> hideCover;
    /// Runs once the panel is out again.
    std::function<void()> afterClosed;
};

class GuestSidePanel {
  public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.3f;

    GuestSidePanel(SidePanelParts parts, SidePanelHooks hooks);

    void open();
    void close();
    /// In, or on its way in or out.
    bool isOpen() const;

  private:
    SidePanelParts parts_;
    SidePanelHooks hooks_;
    bool moving_ = false;
};
