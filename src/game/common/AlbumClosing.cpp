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
    engine::Scene* scene = engine::Engine::stage().runningScene();
    if (scene && scene->findChild(Tags::TAG_ITEM_POPUP)) {
        for (int tag : {Tags::TAG_REQUEST_ITEM_POPUP, Tags::TAG_GIFT_POPUP, Tags::TAG_ITEM_POPUP}) {
            if (engine::Node* popup = scene->findChild(tag)) {
                popup->removeFromParent();
                return;
            }
        }
    }
    if (Inventory::goToProfile && closing.giveInputBack) {
        closing.giveInputBack();
    }
    if (engine::Node* album = albumOn(closing)) {
        album->removeFromParent();
    }
    Inventory::goToProfile = false;
    if (closing.afterwards) {
        closing.afterwards();
    }
}
