#pragma once
// A pressable picture with an optional title: a normal, a pressed and a disabled picture (files or
// frames of a sheet), and, if asked, a small zoom while it is held.
//
// The button's size is its normal picture's until a size is set; the pictures are stretched over it.

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
  public:
    Button();
    bool init() override;
    static std::shared_ptr<Button> create(std::string_view normal = {}, std::string_view pressed = {},
                                          std::string_view disabled = {},
                                          PictureSource source = PictureSource::File);

    void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                      PictureSource source = PictureSource::File);
    void loadTextureNormal(std::string_view name, PictureSource source = PictureSource::File);
    void loadTexturePressed(std::string_view name, PictureSource source = PictureSource::File);
    void loadTextureDisabled(std::string_view name, PictureSource source = PictureSource::File);
    const Picture& normalPicture() const { return normal_; }
    const Picture& pressedPicture() const { return pressed_; }
    const Picture& disabledPicture() const { return disabled_; }

    /// Grows the button by `zoom` (0.1 is a tenth) while it is held.
    void setPressedActionEnabled(bool on) { pressZoom_ = on; }
    void setZoomScale(float zoom) { zoom_ = zoom; }

    void setTitleText(std::string_view text);
    std::string titleText() const { return title_ ? title_->string() : std::string(); }
    void setTitleFontName(std::string_view font);
    void setTitleFontSize(float points);
    float titleFontSize() const;
    void setTitleColor(Color4 color);
    void setTitleAlignment(TextAlign align, TextVAlign valign);
    /// The title's label, made on first use.
    Label& titleLabel();

    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override;
    std::string describeText() const override { return titleText(); }
    std::string describePicture() const override;

  protected:
    void onHighlightChanged() override {}
    void onResized() override { placeTitle(); }

  private:
    const Picture& shownPicture() const;
    void placeTitle();

    Picture normal_;
    Picture pressed_;
    Picture disabled_;
    bool pressZoom_ = false;
    float zoom_ = 0.1f;
    LabelPtr title_;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace engine
