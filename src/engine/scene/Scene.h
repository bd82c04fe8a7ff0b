#pragma once
// The root of what the stage shows. A scene covers the visible area.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
  public:
    Scene();
    static std::shared_ptr<Scene> create() { return make<Scene>(); }
    /// A new scene holding one layer (how a screen's createScene() wraps itself).
    static std::shared_ptr<Scene> with(const NodePtr& layer);
};

using ScenePtr = std::shared_ptr<Scene>;

/// A full-screen container; its position names its bottom-left corner.
class Layer : public Node {
  public:
    Layer();
    static std::shared_ptr<Layer> create() { return make<Layer>(); }
};

}  // namespace engine
