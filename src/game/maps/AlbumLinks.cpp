/*
 * Keeps one shared set of links, built on first call.
 */
#include "game/maps/AlbumLinks.h"

AlbumLinks& albumLinks() {
    static AlbumLinks links;
    return links;
}
