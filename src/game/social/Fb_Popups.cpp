#include "game/social/Fb_Popups.h"

std::shared_ptr<Fb_Popups> Fb_Popups::initPopUpWithData(bool /*connect*/) {
    auto popup = engine::make<Fb_Popups>();
    popup->setTag(kTag);
    return popup;
}
