#pragma once
// How a screen closes the collections album it opened: what lies on top goes first (the request
// and send panels of an item, then the item popup), and only then the album itself. The screens
// differ in where the album sits, under which tags, and what they give back when it goes.

#include "engine/scene/Node.h"

#include <functional>
#include <vector>

struct AlbumClosing {
    /// Where the album sits.
    engine::Node* host = nullptr;
    /// The tags it may carry there, the one looked for first first.
    std::vector<int> albumTags;
    /// Whatever else the screen resets once the album is gone (its marks, the album's map).
    std::function<void()> afterwards;
};

/// Whether the album, or a popup of it, is open.
bool albumIsOpen(const AlbumClosing& closing);
/// Closes the top-most of the album's popups, or else the album itself.
void closeAlbum(const AlbumClosing& closing);
