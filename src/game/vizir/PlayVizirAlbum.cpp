// The collections album over the room: opened from the status strip's level (on the player's
// profile page) or from the player menu, and closed by its own button, by Back or by the round's
// end. The album may show other maps' collections while it is open; it always closes through its
// own way out, which loads the played map's collections back, so the round's item and payout are
// those of the city being played.

#include "game/common/AlbumClosing.h"
#include "game/common/PlayerMenu.h"
#include "game/common/Tags.h"
#include "game/maps/Inventory.h"
#include "game/vizir/PlayVizir.h"

void PlayVizir::openAlbum(bool onProfile) {
    Inventory::Opening opening;
    opening.goToProfile = onProfile;
    // An album opened from the player menu leaves the menu holding the cards; the level's gives
    // them back itself.
    opening.giveInputBack = [this] {
        if (!menu || !menu->isVisible()) {
            cardTouchEnabled = true;
        }
    };
    cardTouchEnabled = false;
    if (!Inventory::openOn(*this, std::move(opening)) && !(menu && menu->isVisible())) {
        cardTouchEnabled = true;
    }
}

void PlayVizir::inventoryBackClicked() {
    // The top-most of the album's popups goes first, then the album itself.
    closeAlbum(AlbumClosing{.host = this, .albumTags = {Tags::TAG_INVENTORY}});
}

void PlayVizir::closeAlbumAtOnce() {
    // Each step takes away one thing over the album, or the album; a few suffice.
    constexpr int kMostSteps = 8;
    for (int step = 0; step < kMostSteps; ++step) {
        Inventory* album = Inventory::openOnLayer(*this);
        if (!album || !album->backPressed()) {
            break;
        }
    }
    removeChildByTag(Tags::TAG_INVENTORY);
}
