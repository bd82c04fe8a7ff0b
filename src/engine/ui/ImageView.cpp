/*
 * Loads one picture, offers its size to the widget through adoptPictureSize, and draws it over
 * whatever content size results, tinted with the colour and opacity passed down in the draw state.
 */
#include "engine/ui/ImageView.h"

namespace engine {

ImageView::ImageView() = default;

std::shared_ptr<ImageView> ImageView::create(std::string_view picture, PictureSource source) {
    auto image = make<ImageView>();
    image->loadTexture(picture, source);
    return image;
}

void ImageView::loadTexture(std::string_view name, PictureSource source) {
    picture_.load(name, source);
    adoptPictureSize(picture_.size());
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    picture_.draw(renderer, contentSize(), state.world, Color4(state.color, state.opacity));
}

NodePtr ImageView::clone() const {
    return cloneAs<ImageView>([this](ImageView& copy) { copy.picture_ = picture_; });
}

}  // namespace engine
