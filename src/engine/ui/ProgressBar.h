#pragma once
// A loading bar: its picture shown up to a percentage, filling from the left or from the right.

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class BarDirection { LeftToRight, RightToLeft };

class ProgressBar : public Widget {
  public:
    ProgressBar();
    static std::shared_ptr<ProgressBar> create(std::string_view picture = {}, float percent = 0,
                                               PictureSource source = PictureSource::File);

    void loadTexture(std::string_view name, PictureSource source = PictureSource::File);
    const Picture& picture() const { return picture_; }
    /// 0 to 100; values outside are brought inside.
    void setPercent(float percent);
    float percent() const { return percent_; }
    void setDirection(BarDirection direction) { direction_ = direction; }
    BarDirection direction() const { return direction_; }

    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override;
    std::string describePicture() const override { return picture_.name(); }

  private:
    Picture picture_;
    float percent_ = 0;
    BarDirection direction_ = BarDirection::LeftToRight;
};

using ProgressBarPtr = std::shared_ptr<ProgressBar>;

}  // namespace engine
