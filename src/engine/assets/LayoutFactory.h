#pragma once
// The kinds of node a layout file can name, each with the function that builds one.
//
// A builder makes the node from the element's own attributes (a sprite's picture, a label's text);
// the loader then applies the attributes every node has (tag, position, scale ...) and builds the
// children. A kind whose children belong somewhere other than the node itself (a scroll view's
// content) gives an adopter as well.

#include "engine/assets/LayoutElement.h"
#include "engine/scene/Node.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class LayoutFactory {
  public:
    /// Makes the node, or reports a problem on the element and answers nullptr.
    using Build = std::function<NodePtr(LayoutElement&)>;
    /// Puts a built child into a node of this kind; false when this kind cannot hold it.
    using Adopt = std::function<bool(Node& parent, const NodePtr& child)>;

    struct Kind {
        Build build;
        Adopt adopt;  ///< empty: the node's own addChild
    };

    /// Adds a kind, or replaces the one of that name.
    void add(std::string name, Build build, Adopt adopt = {});
    const Kind* find(std::string_view name) const;
    /// The kinds' names, for messages.
    std::string names() const;

    /// The engine's kinds: node, sprite, colorlayer, gradient and the widgets. A screen with kinds
    /// of its own can start from a copy of it.
    static const LayoutFactory& standard();

  private:
    void addDrawingKinds();
    void addWidgetKinds();

    std::map<std::string, Kind, std::less<>> kinds_;
};

}  // namespace engine
