#pragma once
// A box that a tap ticks and unticks: a box picture, a tick picture drawn over it while selected,
// and pictures for the disabled state if it has them.

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace engine {

class CheckBox : public Widget {
  public:
    CheckBox();
    bool init() override;
    static std::shared_ptr<CheckBox> create(std::string_view box, std::string_view tick,
                                            PictureSource source = PictureSource::File);

    void loadTextures(std::string_view box, std::string_view tick, std::string_view boxDisabled = {},
                      std::string_view tickDisabled = {}, PictureSource source = PictureSource::File);

    bool isSelected() const { return selected_; }
    /// Changes the state without telling the listener.
    void setSelected(bool on) { selected_ = on; }
    /// Told after a tap changed the state; the argument is the new state.
    void addEventListener(std::function<void(CheckBox&, bool selected)> callback) {
        onChange_ = std::move(callback);
    }

    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override;
    std::string describePicture() const override;

  protected:
    void onClicked() override;

  private:
    Picture box_;
    Picture tick_;
    Picture boxDisabled_;
    Picture tickDisabled_;
    bool selected_ = false;
    std::function<void(CheckBox&, bool)> onChange_;
};

using CheckBoxPtr = std::shared_ptr<CheckBox>;

}  // namespace engine
