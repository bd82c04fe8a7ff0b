#include "engine/ui/Picture.h"

#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"

#include <algorithm>

namespace engine {

void Picture::load(std::string_view name, PictureSource source) {
    name_ = std::string(name);
    source_ = source;
    frame_.reset();
    if (name.empty()) {
        return;
    }
    if (source == PictureSource::Frame) {
        frame_ = FrameStore::shared().frame(name);
    } else if (TexturePtr texture = TextureStore::shared().load(name)) {
        frame_ = Frame::whole(texture);
    }
}

void Picture::clear() {
    name_.clear();
    frame_.reset();
}

void Picture::setFrame(FramePtr frame, std::string name) {
    frame_ = std::move(frame);
    name_ = std::move(name);
}

Size Picture::size() const {
    return frame_ ? frame_->originalSize : Size{};
}

void Picture::draw(Renderer& renderer, Size quad, const Transform& world, Color4 tint) const {
    if (frame_) {
        renderer.drawFrame(*frame_, quad, world, tint);
    }
}

void Picture::drawPart(Renderer& renderer, Rect part, Size quad, const Transform& world, Color4 tint) const {
    if (!frame_ || !frame_->texture) {
        return;
    }
    const Frame& f = *frame_;
    Size original = f.originalSize;
    if (original.width <= 0 || original.height <= 0) {
        return;
    }
    // The trimmed picture's place inside the original, in points with the origin bottom left.
    Size trimmed = f.trimmedSize();
    float tx = (original.width - trimmed.width) / 2 + f.offset.x;
    float ty = (original.height - trimmed.height) / 2 + f.offset.y;
    // The part asked for, cut to what the sheet holds.
    float x0 = std::max(part.minX() * original.width, tx);
    float y0 = std::max(part.minY() * original.height, ty);
    float x1 = std::min(part.maxX() * original.width, tx + trimmed.width);
    float y1 = std::min(part.maxY() * original.height, ty + trimmed.height);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    float d = f.density > 0 ? f.density : 1;
    // Points inside the trimmed picture, y up.
    float u0 = x0 - tx;
    float u1 = x1 - tx;
    float v0 = y0 - ty;
    float v1 = y1 - ty;
    Frame piece = f;
    piece.offset = {};
    piece.originalSize = {x1 - x0, y1 - y0};
    // The rectangle keeps the size as shown; a rotated frame's x runs down the sheet and its y
    // (upwards) runs across it from the left.
    piece.pixels.size = {(u1 - u0) * d, (v1 - v0) * d};
    if (f.rotated) {
        piece.pixels.origin = {f.pixels.minX() + v0 * d, f.pixels.minY() + u0 * d};
    } else {
        piece.pixels.origin = {f.pixels.minX() + u0 * d, f.pixels.minY() + (trimmed.height - v1) * d};
    }
    float sx = quad.width / original.width;
    float sy = quad.height / original.height;
    Transform at;
    at.tx = x0 * sx;
    at.ty = y0 * sy;
    renderer.drawFrame(piece, {(x1 - x0) * sx, (y1 - y0) * sy}, world * at, tint);
}

}  // namespace engine
