#pragma once
// A widget that holds others: it can fill its rectangle with a colour, a gradient or a picture,
// and can cut its children to that rectangle (touches on the cut-off parts miss them too).

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class PanelBackground { None, Solid, Gradient };

class Panel : public Widget {
  public:
    Panel();
    static std::shared_ptr<Panel> create(Size size = {});

    void setBackgroundColorType(PanelBackground type) { background_ = type; }
    PanelBackground backgroundColorType() const { return background_; }
    /// The solid fill; its alpha is the background's opacity.
    void setBackgroundColor(Color4 color);
    /// A gradient from `from` to `to` along a direction (0, -1 runs top to bottom).
    void setBackgroundGradient(Color4 from, Color4 to, Vec2 along = {0, -1});
    void setBackgroundImage(std::string_view name, PictureSource source = PictureSource::File);
    const Picture& backgroundImage() const { return image_; }

    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override;
    std::string describePicture() const override { return image_.name(); }

  private:
    PanelBackground background_ = PanelBackground::None;
    Color4 color_{255, 255, 255, 255};
    Color4 gradientFrom_{255, 255, 255, 255};
    Color4 gradientTo_{0, 0, 0, 255};
    Vec2 gradientAlong_{0, -1};
    Picture image_;
    bool clipping_ = false;
};

using PanelPtr = std::shared_ptr<Panel>;

}  // namespace engine
