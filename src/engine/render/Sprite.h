#pragma once
// A node that shows a picture: a whole file or a frame of a sheet.
//
// A missing file or frame is reported as a problem and leaves an empty sprite, which draws nothing.

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class Sprite : public Node {
  public:
    Sprite();
    /// An empty sprite.
    static std::shared_ptr<Sprite> create();
    /// A sprite of a picture file (a path under the asset folder, or a picture in the writable folder).
    static std::shared_ptr<Sprite> create(std::string_view file);
    /// A sprite of a frame registered by a sheet.
    static std::shared_ptr<Sprite> createWithFrame(std::string_view frameName);
    static std::shared_ptr<Sprite> createWithFrame(FramePtr frame);
    static std::shared_ptr<Sprite> createWithTexture(TexturePtr texture);

    /// Shows a picture file; the content size becomes the picture's.
    void setPicture(std::string_view file);
    /// Shows a registered frame.
    void setFrameName(std::string_view frameName);
    void setFrame(FramePtr frame);
    void setTexture(TexturePtr texture);
    const FramePtr& frame() const { return frame_; }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendMode(BlendMode b) { blend_ = b; }
    BlendMode blendMode() const { return blend_; }

    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override;
    std::string describePicture() const override;

  protected:
    void copySpriteTo(Sprite& other) const;

  private:
    void show(FramePtr frame, std::string_view askedFor);

    FramePtr frame_;
    std::string pictureName_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
