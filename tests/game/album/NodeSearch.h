#pragma once
// Finding a node of a screen by tags, at any depth: a layout's parts sit under roots and pages that
// carry no tag of their own.

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace nodesearch {

/// The first node with the tag anywhere below `root`, searching depth first.
inline engine::Node* below(engine::Node& root, int tag) {
    for (const engine::NodePtr& child : root.lookupChildren()) {
        if (child->tag() == tag) {
            return child.get();
        }
        if (engine::Node* found = below(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

/// Each tag of the path below the one before; a missing step fails the test and ends the search.
inline engine::Node& at(engine::Node& root, std::initializer_list<int> path) {
    engine::Node* node = &root;
    for (int tag : path) {
        engine::Node* next = below(*node, tag);
        if (!next) {
            ADD_FAILURE() << "no node " << tag;
            return *node;
        }
        node = next;
    }
    return *node;
}

}  // namespace nodesearch
