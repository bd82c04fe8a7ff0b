#pragma once
// The celebration of a collection item won for the first time: its picture and name, a share of it
// and Continue. After a bingo round the room adds it over itself and Continue goes on to the
// round's results; the slot machine pushes it as a scene of its own and Continue pops it.
// The popup only shows the item: whoever opened it credits it to the collection.

#include "engine/scene/Scene.h"
#include "game/common/Tags.h"

#include <string>

namespace engine {
class Label;
}

class ItemEarnedPop : public engine::Layer {
  public:
    static constexpr int kTag = Tags::TAG_ITEM_EARNED_POPUP;
    static constexpr int kSceneTag = Tags::TAG_ITEM_EARNED_SCENE;

    static std::shared_ptr<ItemEarnedPop> create();
    /// A scene of its own, for the slot machine to push.
    static engine::ScenePtr createScene();
    bool init() override;
    ~ItemEarnedPop() override;

    /// The popup was pushed by the slot machine.
    static bool fromSlots;

    const std::string& itemFrameName() const { return itemFrameName_; }

  private:
    void continuePressed();

    engine::Node* layoutRoot_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    std::string itemFrameName_;
};
