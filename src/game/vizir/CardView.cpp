/*
 * Draws one bingo card on nodes supplied by a layout and swaps its tiles for a pulsing overlay at
 * the end. Order matters: attach fills the tile and piece pointers, build then dresses the tiles
 * and makes the claim button, and the drawing and blinking calls work through those same pointers.
 * A tile is a button carrying the number with a sprite behind it carrying the daub, so the two can
 * be recoloured apart. Touches and claims leave through the callbacks given to build.
 */
#include "game/vizir/CardView.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Menu.h"
#include "game/core/AnimationManager.h"
#include "game/vizir/rules/CardLayout.h"

#include <string>

namespace {

using game::vizir::TileState;

constexpr const char* kClearTile = "misc/transparent.png";
constexpr const char* kFreeCentre = "misc/character.png";
constexpr const char* kClaimPicture = "play_menu/vizir-button.png";
constexpr const char* kWinPicture = "misc/Vizir.png";
constexpr engine::Vec2 kClaimPosition{208, 50};
constexpr float kNumberSize = 35;
constexpr int kBlinkTag = 101;
/// The dauber's mark under a tile's number; the number itself keeps its own ink.
constexpr int kMarkTag = 2001;
constexpr engine::Color3 kWonPieces{255, 178, 30};
constexpr engine::Color3 kLostPieces{232, 120, 130};
constexpr float kBlinkHalf = 0.5f;
constexpr float kPulseHalf = 0.3f;
constexpr float kWinScale = 1.3f;
constexpr engine::Color4 kBlackInk{0, 0, 0, 255};
constexpr engine::Color4 kWhiteInk{255, 255, 255, 255};

/// Light daub colours carry a black number; every other colour a white one.
engine::Color4 numberInk(engine::Color3 daub) {
    // The match is exact on all three channels, so a colour one step away, such as {255, 255, 1},
    // gets white ink.
    constexpr engine::Color3 light[] = {{255, 255, 0}, {125, 183, 240}, {255, 192, 203}};
    for (const auto& c : light) {
        if (c.r == daub.r && c.g == daub.g && c.b == daub.b) {
            return kBlackInk;
        }
    }
    return kWhiteInk;
}

engine::ActionPtr pulse() {
    using namespace engine;
    // One cycle lasts 0.6 seconds, 0.3 down to 0.8 and 0.3 back to full size.
    return repeatForever(sequence({scaleTo(kPulseHalf, 0.8f), scaleTo(kPulseHalf, 1.0f)}));
}

}  // namespace

void CardView::attach(const Nodes& nodes) {
    nodes_ = nodes;
    for (int i = 0; i < game::vizir::kTileCount; ++i) {
        // Tiles are looked up by the tags 0 to 24 that the layout gives them; build later writes
        // the same tags back.
        bButonsCheck_[static_cast<std::size_t>(i)] = &nodes_.panel->child<engine::Button>(i);
        engine::Node& piece = nodes_.overlay->child(nodes_.firstPlaceholder + i);
        // The piece takes the position build gives tile i, so it stands in for that tile once
        // coverTiles hides it.
        piece.setPosition(game::vizir::tilePositions(i));
        fakeVector_[static_cast<std::size_t>(i)] = &piece;
    }
    nodes_.overlay->setVisible(false);
    // Without a winParent no picture is made and win_ stays null, which showWon checks for.
    if (nodes_.winParent) {
        win_ = engine::Sprite::create(kWinPicture);
        win_->setPosition(nodes_.winPosition);
        win_->setVisible(false);
        nodes_.winParent->addChild(win_, nodes_.winZ, nodes_.winTag);
    }
}

void CardView::build(const game::vizir::BingoCard& card, int claimTag, const TileTouched& onTile,
                     const ClaimPressed& onClaim) {
    using namespace game::vizir;
    // The callback is captured by copy, since the reference passed to build may not live as long
    // as the button.
    vizirButton_ = engine::MenuItemSprite::createWithPictures(kClaimPicture, kClaimPicture, {},
                                                              [onClaim](engine::MenuItem&) { onClaim(); });
    vizirButton_->setPosition(kClaimPosition);
    vizirButton_->setTag(claimTag);
    auto menu = engine::Menu::create({vizirButton_});
    menu->setPosition(0, 0);
    nodes_.panel->addChild(menu);

    for (int t = 0; t < kTileCount; ++t) {
        engine::Button& tile = *bButonsCheck_[static_cast<std::size_t>(t)];
        tile.setTag(t);
        tile.setName(ballName(card.number(t)));
        tile.setPosition(tilePositions(t));
        tile.loadTextures(kClearTile, kClearTile, {});
        tile.setTitleFontSize(kNumberSize);
        tile.setTitleColor(kBlackInk);
        tile.setTitleText(std::to_string(card.number(t)));
        // The daub colour tints the dauber, never the number on it; a blink fades both.
        tile.setCascadeColor(false);
        tile.setCascadeOpacity(true);
        tile.setTouchEnabled(true);
        // The index is captured by value, so each listener keeps reporting its own tile after the
        // loop has moved on.
        tile.addTouchEventListener([onTile, t](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Began) {
                onTile(t);
            }
        });
    }
    // The free tile is dressed after the loop because the loop treats it like the rest; done
    // earlier, its picture, empty title and disabled touch would be overwritten.
    engine::Button& centre = *bButonsCheck_[kFreeTile];
    centre.loadTextureNormal(kFreeCentre);
    centre.setTitleText("");
    centre.setTouchEnabled(false);
    built_ = true;
}

void CardView::showTile(int index, TileState state, const Dauber& dauber) {
    engine::Button& tile = this->tile(index);
    if (index == game::vizir::kFreeTile) {
        return;
    }
    // The mark is made the first time a tile is drawn and found by its tag afterwards, so repeated
    // calls reuse one sprite instead of piling up children.
    auto* mark = tile.findChild<engine::Sprite>(kMarkTag);
    if (!mark) {
        auto made = engine::Sprite::create();
        made->setPosition(tile.contentSize().center());
        made->setVisible(false);
        tile.addChild(made, -1, kMarkTag);
        mark = made.get();
    }
    switch (state) {
        case TileState::NotCalled:
            mark->setVisible(false);
            tile.setTitleColor(kBlackInk);
            break;
        case TileState::Called:
            break;  // a marked tile keeps its mark until it is daubed
        case TileState::Daubed:
            // A blink can stop at any opacity and the tile passes its opacity on to the mark, so
            // full opacity is restored before the daub is drawn. PreMarked enters below this step
            // and leaves a running blink alone.
            stopBlink(index);
            [[fallthrough]];
        case TileState::PreMarked:
            // The picture is chosen by number: dauber 3 loads "65/3.png".
            mark->setPicture("65/" + std::to_string(dauber.picture) + ".png");
            mark->setColor(dauber.colour);
            mark->setVisible(true);
            tile.setTitleColor(numberInk(dauber.colour));
            break;
    }
}

void CardView::blink(int index) {
    using namespace engine;
    Button& tile = this->tile(index);
    // Clearing earlier actions keeps a second call for the same tile from running two fades
    // against each other.
    tile.stopAllActions();
    tile.runAction(repeatForever(sequence({fadeIn(kBlinkHalf), fadeOut(kBlinkHalf)}))).setTag(kBlinkTag);
}

void CardView::stopBlink(int index) {
    engine::Button& tile = this->tile(index);
    tile.stopActionByTag(kBlinkTag);
    tile.stopAllActions();
    // The fade may have been cut off halfway, so the opacity is set back by hand.
    tile.setOpacity(255);
}

void CardView::retireClaim() {
    // The button does not exist until build has run; before that, this does nothing.
    if (vizirButton_) {
        vizirButton_->setColor({128, 128, 128});
        vizirButton_->setEnabled(false);
    }
}

void CardView::hideClaim() {
    if (vizirButton_) {
        vizirButton_->setVisible(false);
        vizirButton_->setEnabled(false);
    }
}

void CardView::coverTiles(engine::Color3 pieces) {
    // The claim button goes first, so a finished card cannot be claimed again while its overlay
    // shows.
    hideClaim();
    nodes_.overlay->setVisible(true);
    for (int i = 0; i < game::vizir::kTileCount; ++i) {
        engine::Button& tile = this->tile(i);
        tile.setVisible(false);
        tile.stopAllActions();
        engine::Node& piece = *fakeVector_[static_cast<std::size_t>(i)];
        // A piece may be a button or a plain node; a button also loses its title and its touch, so
        // the overlay takes no presses through it.
        if (auto* button = dynamic_cast<engine::Button*>(&piece)) {
            button->setTitleText("");
            button->setTouchEnabled(false);
        }
        piece.setColor(pieces);
        // Stopping the old pulse first means that covering a card twice does not stack two
        // scalings on one piece.
        piece.stopAllActions();
        piece.runAction(pulse());
    }
}

void CardView::showWon() {
    coverTiles(kWonPieces);
    // The overlay serves both results, so a won card has to hide the false-claim picture that lies
    // in it.
    if (auto* bad = nodes_.overlay->findChild(nodes_.badCallTag)) {
        bad->setVisible(false);
    }
    if (win_) {
        win_->setScale(kWinScale);
        AnimationManager::getInstance()->runMiscAnimations(AnimationManager::VIZIR, *win_, false);
    }
}

void CardView::showLost() {
    coverTiles(kLostPieces);
    if (auto* bad = dynamic_cast<engine::Sprite*>(&nodes_.overlay->child(nodes_.badCallTag))) {
        AnimationManager::getInstance()->runMiscAnimations(AnimationManager::BAD_CALL, *bad, false);
    }
}
