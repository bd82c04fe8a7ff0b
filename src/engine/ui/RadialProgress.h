#pragma once
// A sprite shown in part to show progress: as a sector that sweeps clockwise from twelve o'clock
// (a radial timer), or as a bar that grows from a midpoint.
//
// The percentage runs from 0 (nothing shown) to 100 (the whole sprite). A bar's midpoint is where
// it grows from, in fractions of the sprite ((0, y) grows from the left edge), and its change rate
// says which directions grow: (1, 0) grows across only, leaving the full height shown.

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class ProgressType { Radial, Bar };

class RadialProgress : public Node {
  public:
    RadialProgress();
    static std::shared_ptr<RadialProgress> create(SpritePtr sprite, ProgressType type = ProgressType::Radial);

    /// The sprite whose picture is shown; the node takes its size.
    void setSprite(SpritePtr sprite);
    Sprite* sprite() const { return sprite_.get(); }
    void setType(ProgressType type) { type_ = type; }
    ProgressType type() const { return type_; }
    /// 0 to 100; values outside are brought inside.
    void setPercentage(float percent);
    float percentage() const { return percent_; }
    /// A radial timer that sweeps counter-clockwise.
    void setReverseDirection(bool on) { reverse_ = on; }
    bool isReverseDirection() const { return reverse_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    Vec2 barChangeRate() const { return rate_; }

    /// The part of the sprite a bar shows, in fractions of its size (origin bottom left).
    Rect barPart() const;

    void draw(Renderer& renderer, const DrawState& state) override;
    std::string describePicture() const override;

  private:
    void drawRadial(Renderer& renderer, const DrawState& state, const Frame& frame);

    SpritePtr sprite_;
    ProgressType type_ = ProgressType::Radial;
    float percent_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    TexturePtr target_;
    struct Drawn {
        const Frame* frame = nullptr;
        float percent = -1;
        bool reverse = false;
        Vec2 midpoint;
        Size size;
        Vec2 pixelScale;
        bool operator==(const Drawn&) const = default;
    } drawn_;
};

using RadialProgressPtr = std::shared_ptr<RadialProgress>;

}  // namespace engine
