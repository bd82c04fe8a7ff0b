/*
 * Works on values alone: the caller stores the state returned, and neither a touch nor a call
 * moves a tile out of Daubed.
 */
#include "game/vizir/rules/TileState.h"

namespace game::vizir {

TileTouch touchTile(TileState state) {
    switch (state) {
        case TileState::Called:
            // The one path that reports a daub, so a tile earns experience once.
            return {TileState::Daubed, true};
        case TileState::NotCalled:
            return {TileState::PreMarked};
        case TileState::PreMarked:
            return {TileState::NotCalled};
        case TileState::Daubed:
            break;
    }
    return {TileState::Daubed};
}

TileState callTile(TileState state) {
    return state == TileState::Daubed ? TileState::Daubed : TileState::Called;
}

}  // namespace game::vizir
