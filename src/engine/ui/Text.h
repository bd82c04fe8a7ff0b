#pragma once
// A label that is a widget: it can be touched, disabled and found among widgets, and it keeps its
// size to its text (or to the box it wraps in).

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text : public Widget {
  public:
    Text();
    bool init() override;
    static std::shared_ptr<Text> create(std::string_view text = {}, std::string_view font = {},
                                        float size = 24);

    void setString(std::string_view text);
    const std::string& string() const { return label_->string(); }
    void setFontName(std::string_view font);
    void setFontSize(float points);
    float fontSize() const { return label_->fontSize(); }
    void setTextColor(Color4 color) { label_->setTextColor(color); }
    /// A box to wrap in; zero for one line.
    void setTextAreaSize(Size box);
    void setTextHorizontalAlignment(TextAlign align);
    void setTextVerticalAlignment(TextVAlign align);
    /// The label that draws the text, for outline, shadow and the rest.
    Label& label() { return *label_; }
    /// Takes the label's size again after it was changed through label().
    void refreshSize();

    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override;
    std::string describeText() const override { return label_->string(); }

  protected:
    void onResized() override;

  private:
    LabelPtr label_;
    bool sizing_ = false;
};

using TextPtr = std::shared_ptr<Text>;

}  // namespace engine
