#pragma once
// What a tile of a bingo card can be, and how a touch or a called ball changes it.

namespace game::vizir {

enum class TileState {
    NotCalled,  ///< its number has not been called
    Called,     ///< called and blinking, waiting for the daub
    Daubed,     ///< daubed; the free centre starts so
    PreMarked,  ///< marked by the player before its number was called; does not count
};

struct TileTouch {
    TileState state;
    /// The touch was a daub of a called number: it earns experience and moves the meter.
    bool daub = false;
};

/// The player touches a tile: a called number is daubed, any other number is marked or unmarked.
TileTouch touchTile(TileState state);

/// The tile's number is called. A pre-marked tile must still be daubed to count.
TileState callTile(TileState state);

}  // namespace game::vizir
