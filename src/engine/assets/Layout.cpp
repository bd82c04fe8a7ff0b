/*
 * Passes each request to a LayoutReader made for that one call, and hands back a node tree, a
 * timeline template or a child already added to its parent.
 */
#include "engine/assets/Layout.h"

#include "engine/assets/LayoutFactory.h"
#include "engine/assets/LayoutReader.h"

namespace engine {

NodePtr Layout::load(std::string_view path) {
    return load(path, LayoutFactory::standard());
}

NodePtr Layout::load(std::string_view path, const LayoutFactory& factory) {
    return LayoutReader(factory).build(path);
}

TimelinePtr Layout::loadTimeline(std::string_view path) {
    auto data = LayoutReader(LayoutFactory::standard()).timeline(path);
    // Absent data gives a null pointer here, before a Timeline is made from it.
    return data ? std::make_shared<Timeline>(std::move(data)) : nullptr;
}

Node& addLayout(Node& parent, std::string_view path) {
    NodePtr root = Layout::load(path);
    if (!root) {
        root = Node::create();
        root->setSource(std::string(path));
    }
    return parent.addChild(root);
}

}  // namespace engine
