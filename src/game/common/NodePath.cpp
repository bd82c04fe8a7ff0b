/*
 * Walks down from `root`, taking one direct child for each tag.
 */
#include "game/common/NodePath.h"

engine::Node& nodeAt(engine::Node& root, const TagPath& path) {
    engine::Node* node = &root;
    for (int tag : path) {
        node = &node->child(tag);
    }
    return *node;
}
