/*
 * Polled by the waiting screens: it keeps the circle turning until the client reports the
 * collections, then opens the inventory scene on top.
 */
#include "game/social/FriendAlbum.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/common/ConnectingCircle.h"
#include "game/maps/Inventory.h"

namespace FriendAlbum {

bool openWhenArrived(ConnectingCircle* circle) {
    if (circle && circle->runningActionCount() == 0) {
        circle->setVisible(true);
        circle->spin();
    }
    VizirClient* client = VizirClient::getInstance();
    if (!client->getFriendInventoryFetchedSucess()) {
        return false;
    }
    // Taking the flag back makes one arrival open one album; left set, the next wait would end at
    // once.
    client->setFriendInventoryFetchedSucess(false);
    if (circle) {
        circle->stop();
        circle->setVisible(false);
    }
    Inventory::openFriendInventory = true;
    engine::Engine::stage().pushScene(Inventory::createScene());
    return true;
}

}  // namespace FriendAlbum
