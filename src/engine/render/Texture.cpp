/*
 * Ties the lifetime of an SDL texture to its owner and keeps its size both in pixels and in design
 * points. A frame over the whole texture copies those measures when it is made, so later changes
 * to the texture's size do not reach it.
 */
#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

#include <SDL.h>

namespace engine {

// A density of zero or less becomes 1 before the size is divided by it; 200 x 100 pixels at
// density 2 give 100 x 50 points.
Texture::Texture(SDL_Texture* handle, int pixelWidth, int pixelHeight, float density, std::string path)
    : handle_(handle),
      width_(pixelWidth),
      height_(pixelHeight),
      density_(density > 0 ? density : 1),
      points_(pixelWidth / density_, pixelHeight / density_),
      path_(std::move(path)),
      coverage_(PictureCoverage::unknown(pixelWidth, pixelHeight)) {}

Texture::~Texture() {
    if (handle_) {
        // Told while the handle is still valid, before SDL frees it.
        Renderer::releasing(handle_);
        SDL_DestroyTexture(handle_);
    }
}

void Texture::setCoverage(const std::optional<PictureCoverage>& measured) {
    coverage_ = measured ? *measured : PictureCoverage::unknown(width_, height_);
    // Unmeasured pixels never count as opaque; measured ones must be opaque across the full width
    // and height.
    opaque_ = measured && coverage_.opaque.size.width >= static_cast<float>(width_) &&
              coverage_.opaque.size.height >= static_cast<float>(height_);
}

std::shared_ptr<Frame> Frame::whole(const TexturePtr& texture) {
    auto frame = std::make_shared<Frame>();
    if (!texture) {
        return frame;
    }
    frame->texture = texture;
    frame->name = texture->path();
    frame->pixels = {0, 0, static_cast<float>(texture->pixelWidth()),
                     static_cast<float>(texture->pixelHeight())};
    frame->density = texture->density();
    frame->originalSize = texture->size();
    return frame;
}

Size Frame::trimmedSize() const {
    float d = density > 0 ? density : 1;
    return {pixels.size.width / d, pixels.size.height / d};
}

}  // namespace engine
