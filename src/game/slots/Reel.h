#pragma once
// One reel of the slot machine: eleven symbol pictures, one of each symbol, rolling down through a
// window three rows high. All five reels of a machine are this class; what differs is their place
// in the layout and which symbol the rules turn out of view when the reel stops by itself.
//
// The reel keeps its symbols as the rules do, bottom row first, and turns them one step at a time:
// each step brings the bottom symbol round to the top. A spin knows from its start where the reel
// will come to rest if it is left alone; the symbols that roll in over the last steps are arranged
// out of view so that it rolls onto that order without a jump. Stopped early, a reel finishes the
// step it is in and shows what it has.
//
// In a layout the reel is the kind "reel": its size is the window's, and its sprite children
// tagged 0 to 10 carry the symbols, standing one above the other from the bottom row up. The
// window stands centred on the middle row.

#include "engine/assets/LayoutFactory.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Sprite.h"
#include "game/slots/rules/Symbols.h"

#include <array>
#include <functional>
#include <string_view>

class Reel : public engine::ClipNode {
  public:
    using Symbol = game::slots::Symbol;
    using ReelStrip = game::slots::ReelStrip;
    static constexpr int kSymbolCount = game::slots::kSymbolCount;
    static constexpr int kRowCount = game::slots::kRowCount;
    static constexpr float tickInterval = 0.05f;
    static constexpr float kSymbolScale = 0.42f;

    /// Adds the kind "reel" to a layout factory.
    static void addKind(engine::LayoutFactory& factory);

    bool init() override;

    /// Shows a city's symbols: the sprite tagged i shows symbol `order[i]` of the folder and is
    /// named by it, at the height the layout gave the sprite tagged i.
    void build(std::string_view folder, const ReelStrip& order);

    using Stopped = std::function<void(Reel&)>;
    /// Turns the reel for `steps` steps; left alone it then rests showing `landing`.
    void spin(int steps, const ReelStrip& landing, Stopped stopped);
    /// Stops at the end of the step under way (at once when none has begun), as the reel stands.
    void stopEarly();

    bool isTurning() const { return turning_; }
    /// The symbols from the bottom row up; the first three are in view.
    const ReelStrip& strip() const { return strip_; }
    /// The height at which a place of the strip stands when the reel is at rest (0 is the bottom
    /// row; the places past the third wait out of view above).
    float rowY(int place) const;
    /// The sprite at a place of the strip (0 is the bottom row).
    engine::Sprite& spriteAt(int place) const;
    /// The sprite of a symbol.
    engine::Sprite& spriteOf(Symbol symbol) const { return *bySymbol_[static_cast<std::size_t>(symbol)]; }

    void update(float dt) override;

  protected:
    void onContentSizeChanged() override;

  private:
    /// One step is over: the bottom symbol goes round to the top.
    void stepDone();
    /// Puts the hidden places from `from` on in the order given first, then the rest as they stand.
    void arrangeHidden(int from, const std::array<Symbol, kRowCount>& first);
    void rest();
    void place();
    void placeWindow();

    engine::NodePtr window_;
    std::array<engine::Sprite*, kSymbolCount> bySymbol_{};
    ReelStrip strip_{};
    ReelStrip landing_{};
    float bottomY_ = 0;
    /// Where the window begins, in the reel's own space.
    float windowBottom_ = 0;
    float stepHeight_ = 0;
    float phase_ = 0;
    int stepsLeft_ = 0;
    bool turning_ = false;
    bool stopping_ = false;
    float bounce_ = -1;
    Stopped stopped_;
};
