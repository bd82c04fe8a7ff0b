#include "game/common/AlbumClosing.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/common/Tags.h"
#include "game/maps/Inventory.h"

namespace {

engine::Node* albumOn(const AlbumClosing& closing) {
    if (!closing.host) {
        return nullptr;
    }
    for (int tag : closing.albumTags) {
        if (engine::Node* album = closing.host->findChild(tag)) {
            return album;
        }
    }
    return nullptr;
}

}  // namespace

bool albumIsOpen(const AlbumClosing& closing) {
    return albumOn(closing) != nullptr;
}

void closeAlbum(const AlbumClosing& closing) {
    engine::Node* album = albumOn(closing);
    if (!album) {
        return;
    }
    // The album closes its own popups first and gives the screen its input back as it was opened
    // to; only when it goes itself does the screen reset what else it keeps.
    auto* inventory = dynamic_cast<Inventory*>(album);
    bool albumStays = inventory && inventory->backPressed() && albumOn(closing) == album;
    if (!inventory) {
        album->removeFromParent();
    }
    if (!albumStays && closing.afterwards) {
        closing.afterwards();
    }
}
