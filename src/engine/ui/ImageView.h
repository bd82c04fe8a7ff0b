#pragma once
// A widget that shows one picture, stretched over its size; touches pass through unless enabled.

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
  public:
    ImageView();
    static std::shared_ptr<ImageView> create(std::string_view picture = {},
                                             PictureSource source = PictureSource::File);

    /// Shows a picture; the size becomes the picture's unless a size was set.
    void loadTexture(std::string_view name, PictureSource source = PictureSource::File);
    const Picture& picture() const { return picture_; }

    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override;
    std::string describePicture() const override { return picture_.name(); }

  private:
    Picture picture_;
};

using ImageViewPtr = std::shared_ptr<ImageView>;

}  // namespace engine
