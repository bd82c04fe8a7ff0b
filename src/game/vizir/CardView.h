#pragma once
// What one bingo card looks like: the numbers on its tiles, a daub or a mark, the blink of a called
// number, the claim button, and the overlay that covers a card once it has won or lost. The room's
// single card and every card of the cards layer are drawn by one of these, built on the nodes of
// their layouts; what happens to a card is decided by its rules (BingoCard), not here.

#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/vizir/rules/BingoCard.h"

#include <array>
#include <functional>

class CardView {
  public:
    /// The nodes of one card in its layout.
    struct Nodes {
        engine::Node* panel = nullptr;      ///< the tiles, tagged 0 to 24, are its children
        engine::Node* overlay = nullptr;    ///< shown over the card once it has won or lost
        int firstPlaceholder = 0;           ///< tag of the overlay's piece over tile 0; tile i is this + i
        int badCallTag = 0;                 ///< the overlay's picture of a false claim
        engine::Node* winParent = nullptr;  ///< where the "BINGO!" picture of a won card goes
        engine::Vec2 winPosition;
        int winTag = engine::kNoTag;
        int winZ = 3;
    };

    /// How daubs look: the player's dauber (0 to 9) in the player's colour.
    struct Dauber {
        int picture = 0;
        engine::Color3 colour;
    };

    using TileTouched = std::function<void(int tile)>;
    using ClaimPressed = std::function<void()>;

    /// Takes the card's nodes; a missing one is reported with its layout and stood in for.
    void attach(const Nodes& nodes);
    /// Writes the card's numbers on its tiles, puts the tiles in place and wires them: a touch on a
    /// tile is reported as it begins, a press of the claim button (tagged `claimTag`) when it ends.
    void build(const game::vizir::BingoCard& card, int claimTag, const TileTouched& onTile,
               const ClaimPressed& onClaim);
    bool isBuilt() const { return built_; }

    engine::Node& panel() const { return *nodes_.panel; }
    engine::Button& tile(int index) const { return *bButonsCheck_[static_cast<std::size_t>(index)]; }
    engine::MenuItemSprite* vizirButton() const { return vizirButton_.get(); }
    engine::Sprite* winSprite() const { return win_.get(); }

    /// Draws a tile as its state has it: a number, with the dauber's mark under it once daubed or
    /// marked.
    void showTile(int index, game::vizir::TileState state, const Dauber& dauber);
    /// A called number waits for its daub: the tile fades in and out until it is daubed.
    void blink(int index);
    void stopBlink(int index);

    /// The claim button can no longer win (the round's bingos are gone): grey and still.
    void retireClaim();
    void hideClaim();

    /// "BINGO!" over the card; the tiles give way to the overlay's pulsing pieces.
    void showWon();
    /// The false-claim picture over the card; the tiles give way to the overlay's pulsing pieces.
    void showLost();

  private:
    void coverTiles(engine::Color3 pieces);

    Nodes nodes_;
    std::array<engine::Button*, game::vizir::kTileCount> bButonsCheck_{};
    std::array<engine::Node*, game::vizir::kTileCount> fakeVector_{};
    engine::MenuItemSpritePtr vizirButton_;
    engine::SpritePtr win_;
    bool built_ = false;
};
