/*
 * Fills three callbacks of the shared album links; each call builds a new gift, request or login
 * panel, and both item panels are always given the item kind.
 */
#include "game/social/SocialLinks.h"

#include "game/maps/AlbumLinks.h"
#include "game/social/FBLogin.h"
#include "game/social/RequestItem.h"
#include "game/social/SendGift.h"

void linkSocialScreens() {
    AlbumLinks& links = albumLinks();
    links.sendGift = [](int city, int item) -> engine::NodePtr {
        return SendGift::initWthCityData(city, item, SendGift::GIFT_ITEM);
    };
    links.requestItem = [](int city, int item) -> engine::NodePtr {
        return RequestItem::initWthCityData(city, item, SendGift::GIFT_ITEM);
    };
    links.socialLogin = []() -> engine::NodePtr { return FBLogin::create(); };
}
