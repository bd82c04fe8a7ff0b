#pragma once
// A run of text drawn with a TrueType font: one line, or wrapped in a box, aligned, optionally
// shrunk until it fits, with an outline and a soft shadow.
//
// The text is rasterised at the renderer's text scale (pixels per point), so it is as sharp as the
// window allows, and only again when something that changes its pixels changes. Each character is
// a letter with a place: letterPosition() says where it sits, and letter() hands out a node for it
// that can be moved, hidden or faded on its own (a picture can then take its place).

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };
/// What happens to text larger than its box: it spills over, or the font shrinks until it fits.
enum class TextOverflow { None, Shrink };

class Label : public Node {
  public:
    Label();
    ~Label() override;

    /// A label of a font (a path under the asset folder) at a size in points. With a box width the
    /// text wraps; with a box height too, it is placed inside the box by the alignments.
    static std::shared_ptr<Label> create(std::string_view text = {}, std::string_view font = {},
                                         float size = 24, Size box = {}, TextAlign align = TextAlign::Left,
                                         TextVAlign valign = TextVAlign::Top);

    void setString(std::string_view text);
    const std::string& string() const { return text_; }
    void setFont(std::string_view path);
    const std::string& font() const { return font_; }
    /// In points.
    void setFontSize(float points);
    float fontSize() const { return fontSize_; }
    /// The size the text is drawn at: the font size, or less when it was shrunk to fit.
    float shownFontSize() const { return shownSize_; }

    /// The box the text is laid out in; a zero width means one line per paragraph, a zero height a
    /// box as high as the text.
    void setDimensions(Size box);
    Size dimensions() const { return box_; }
    /// A box of this width and the text's height.
    void setWidth(float width) { setDimensions({width, 0}); }
    void setAlignment(TextAlign align);
    void setVerticalAlignment(TextVAlign align);
    TextAlign alignment() const { return align_; }
    TextVAlign verticalAlignment() const { return valign_; }
    void setOverflow(TextOverflow overflow);
    TextOverflow overflow() const { return overflow_; }
    /// Distance between the tops of two lines, in points; 0 for the font's own.
    void setLineHeight(float points);
    float lineHeight() const { return lineHeight_; }
    /// Lets lines break anywhere in a word rather than only at spaces.
    void setBreakInsideWords(bool on);

    void setTextColor(Color4 color);
    Color4 textColor() const { return ink_.text; }
    /// An outline of `width` points around every glyph.
    void enableOutline(Color4 color, float width);
    void disableOutline();
    /// A shadow offset by `offset` points (y up), softened over `blur` points.
    void enableShadow(Color4 color = {0, 0, 0, 128}, Vec2 offset = {2, -2}, float blur = 0);
    void disableShadow();

    /// Lines of the current layout.
    std::size_t lineCount() const { return lines_.size(); }
    /// One letter per character of the text, spaces and line breaks included.
    std::size_t letterCount() const;
    /// Centre of a letter in this node's space; (0, 0) for an index past the end.
    Vec2 letterPosition(std::size_t index) const;
    /// A node standing for one letter, or nullptr past the end. From the first call on, the text is
    /// drawn letter by letter, so a letter that is moved, faded or hidden is drawn so.
    Node* letter(std::size_t index);

    const std::vector<NodePtr>& lookupChildren() const override;
    void draw(Renderer& renderer, const DrawState& state) override;
    NodePtr clone() const override;
    std::string describeText() const override { return text_; }

  protected:
    /// Copies the text and every setting onto another label.
    void copyLabelTo(Label& other) const;

  private:
    class Letter;
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float x = 0;  ///< left edge, pixels from the content's left
        float y = 0;  ///< top edge, pixels from the content's top
        float width = 0;
        bool operator==(const Line&) const = default;
    };
    struct LetterBox {
        float x = 0;  ///< pixels, as Line
        float y = 0;
        float width = 0;
        bool lineStart = false;
        bool lineEnd = false;
    };
    /// How the glyphs are inked: their colour, the outline and the shadow.
    struct Ink {
        Color4 text;
        Color4 outline;
        float outlineWidth = 0;
        bool shadow = false;
        Color4 shadowColor{0, 0, 0, 128};
        Vec2 shadowOffset{2, -2};
        float shadowBlur = 0;
        bool operator==(const Ink&) const = default;
    };
    /// Everything a raster's pixels come from.
    struct RasterKey {
        std::string text;
        std::string font;
        int pixelSize = 0;
        float scale = 0;
        std::vector<Line> lines;
        Ink ink;
        bool operator==(const RasterKey&) const = default;
    };
    RasterKey rasterKey() const;
    /// Sets the ink, rasterising again only when it changed.
    void changeInk(const Ink& ink);

    /// Sets a field that shapes the layout, laying out again when it changed.
    template <class T>
    void change(T& field, T value);
    /// Lays the text out again; the letters that were handed out start again only when the text
    /// itself changed.
    void relayout(bool textChanged);
    float currentScale() const;
    void computeLetters() const;
    void rasterise(Renderer& renderer);
    void dropLetters();
    Rect letterPiece(std::size_t index) const;

    std::string text_;
    std::string font_;
    float fontSize_ = 24;
    float shownSize_ = 24;
    Size box_;
    TextAlign align_ = TextAlign::Left;
    TextVAlign valign_ = TextVAlign::Top;
    TextOverflow overflow_ = TextOverflow::None;
    float lineHeight_ = 0;
    bool breakInsideWords_ = false;
    Ink ink_;

    // Layout, in pixels at scale_.
    float scale_ = 1;
    int pixelSize_ = 24;
    float lineSkip_ = 0;
    float fontHeight_ = 0;
    std::vector<Line> lines_;
    mutable std::vector<LetterBox> letters_;
    mutable bool lettersValid_ = false;

    // Pixels.
    TexturePtr texture_;
    bool rasterDirty_ = true;
    float rasterScale_ = 0;
    Vec2 rasterOrigin_;  ///< the texture's top-left, in pixels from the content's top-left
    float rasterPad_ = 0;
    /// What the texture was rasterised from.
    std::optional<RasterKey> rastered_;

    std::vector<std::shared_ptr<Letter>> letterNodes_;
    mutable std::vector<NodePtr> lookup_;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace engine
