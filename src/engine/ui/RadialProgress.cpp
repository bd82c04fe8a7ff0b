/*
 * Draws a sprite's frame in part, without drawing the sprite as a node. A bar needs just a
 * rectangle, which barPart() computes and Picture::drawPart() cuts out. A radial timer is built in
 * an offscreen target: the whole frame is drawn, the unswept sector is erased, and the result is
 * kept with a record of the values that shaped it. Later draws reuse that texture until one of
 * those values changes.
 */
#include "engine/ui/RadialProgress.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr float kArcStep = std::numbers::pi_v<float> / 18;   // ten degrees
// The hidden sector can span nearly a full turn, so it is cut into quarter-turn fans.
constexpr float kPieceSpan = std::numbers::pi_v<float> / 2;  // pieces stay convex below half a turn

// The sprite's own colour and opacity must be folded in here, since its draw() is not what puts it
// on screen.
Color4 combined(const DrawState& state, const Sprite& sprite) {
    return tinted(Color4(sprite.color(), sprite.opacity()), state.color, state.opacity);
}

}  // namespace

RadialProgress::RadialProgress() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<RadialProgress> RadialProgress::create(SpritePtr sprite, ProgressType type) {
    auto progress = make<RadialProgress>();
    progress->setSprite(std::move(sprite));
    progress->setType(type);
    return progress;
}

void RadialProgress::setSprite(SpritePtr sprite) {
    sprite_ = std::move(sprite);
    if (sprite_) {
        setContentSize(sprite_->contentSize());
    }
}

void RadialProgress::setPercentage(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

Rect RadialProgress::barPart() const {
    float p = percent_ / 100;
    auto span = [p](float mid, float rate) {
        // A rate of 0 shows the full extent at any percentage, while a rate of 1 follows the
        // percentage exactly.
        float shown = std::clamp(1 - rate + rate * p, 0.0f, 1.0f);
        // Places the span so that it grows away from mid on both sides: with mid 0.5 and half
        // shown it covers 0.25 to 0.75, and with mid 0 it starts at 0.
        float lo = mid - shown * mid;
        return std::pair{lo, shown};
    };
    Vec2 m{std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(midpoint_.y, 0.0f, 1.0f)};
    auto [x, w] = span(m.x, std::clamp(rate_.x, 0.0f, 1.0f));
    auto [y, h] = span(m.y, std::clamp(rate_.y, 0.0f, 1.0f));
    return {x, y, w, h};
}

std::string RadialProgress::describePicture() const {
    return sprite_ ? sprite_->describePicture() : std::string();
}

void RadialProgress::draw(Renderer& renderer, const DrawState& state) {
    if (!sprite_ || !sprite_->frame() || percent_ <= 0) {
        return;
    }
    const FramePtr& frame = sprite_->frame();
    if (type_ == ProgressType::Bar) {
        Picture picture;
        picture.setFrame(frame, {});
        picture.drawPart(renderer, barPart(), contentSize(), state.world, combined(state, *sprite_));
        return;
    }
    drawRadial(renderer, state, *frame);
}

void RadialProgress::drawRadial(Renderer& renderer, const DrawState& state, const Frame& frame) {
    Size size = contentSize();
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    Color4 tint = combined(state, *sprite_);
    // A full sweep hides nothing, so the frame is drawn directly and no target is needed.
    if (percent_ >= 100) {
        renderer.drawFrame(frame, size, state.world, tint);
        return;
    }
    // The sprite goes into a picture of its own, the part not yet swept is cut out of it, and the
    // rest is drawn; the cut is made again only when something that shapes it changes.
    Drawn now{&frame, percent_, reverse_, midpoint_, size, renderer.pixelScale()};
    if (!target_ || !(now == drawn_)) {
        // A new percentage, direction, midpoint or frame redraws into the existing texture; only a
        // change of size or pixel scale needs a new one.
        if (!target_ || !(drawn_.size == size) || !(drawn_.pixelScale == now.pixelScale)) {
            target_ = renderer.createTarget(size);
        }
        if (!target_) {
            return;
        }
        renderer.pushTarget(target_);
        renderer.clear({0, 0, 0, 0});
        // Drawn in plain white because the tint is applied when the target is put on screen, so
        // fading or recolouring does not force a rebuild.
        renderer.drawFrame(frame, size, Transform{}, Color4{255, 255, 255, 255});
        Vec2 centre{midpoint_.x * size.width, midpoint_.y * size.height};
        float reach = 0;
        for (Vec2 corner :
             {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}}) {
            // The farthest corner sets the radius, so the erased sector covers the picture even
            // with the midpoint off centre.
            reach = std::max(reach, corner.distance(centre));
        }
        reach *= 1.2f;  // the chords of the arc stay outside the picture
        float full = 2 * std::numbers::pi_v<float>;
        float swept = percent_ / 100 * full;
        // Angles run clockwise from twelve o'clock; the hidden part is what the sweep has not reached.
        float from = reverse_ ? 0 : swept;
        float to = reverse_ ? full - swept : full;
        auto at = [&](float a) {
            // Sine for x and cosine for y put angle 0 straight up and make growing angles run
            // clockwise.
            return Vec2{centre.x + reach * std::sin(a), centre.y + reach * std::cos(a)};
        };
        // The small margin stops rounding in the repeated additions from producing a sliver of a
        // last piece.
        for (float pieceStart = from; pieceStart < to - 1e-4f; pieceStart += kPieceSpan) {
            float pieceEnd = std::min(to, pieceStart + kPieceSpan);
            std::vector<Vec2> piece{centre};
            for (float a = pieceStart; a < pieceEnd; a += kArcStep) {
                piece.push_back(at(a));
            }
            // Adds the exact end, which the ten-degree steps may not hit, so neighbouring pieces
            // meet without a gap.
            piece.push_back(at(pieceEnd));
            // Replace writes the transparent colour over the pixels; ordinary blending with zero
            // alpha would leave the picture as it was.
            renderer.fillPolygon(Transform{}, piece, {0, 0, 0, 0}, BlendMode::Replace);
        }
        renderer.popTarget();
        // Recorded only once the target is complete, so a failed createTarget() is tried again on
        // the next draw.
        drawn_ = now;
    }
    renderer.drawTexture(
        *target_,
        {0, 0, static_cast<float>(target_->pixelWidth()), static_cast<float>(target_->pixelHeight())}, size,
        state.world, tint);
}

}  // namespace engine
