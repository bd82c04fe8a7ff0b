/*
 * Lays text out into lines and draws it from one texture. Settings that affect the layout run
 * relayout at once, so the content size is right when the setter returns; ink settings only mark
 * the raster as stale, and draw makes the pixels when it next runs. Character boxes are computed
 * on demand, and once letter nodes exist they draw pieces of the texture in the label's place.
 * Lines, boxes and the raster origin are in pixels with y growing downwards; dividing by scale_
 * and subtracting from the content height gives node units.
 */
#include "engine/ui/Label.h"

#include "engine/base/Engine.h"
#include "engine/base/WorkCounts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/FontStore.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRaster.h"
#include "engine/ui/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

MeasureText measureWith(TTF_Font* font) {
    return [font](std::string_view run) {
        if (run.empty()) {
            return 0.0f;
        }
        int w = 0;
        int h = 0;
        // The run is copied because SDL_ttf reads up to a terminating zero, which a view into the
        // middle of a text does not have.
        TTF_SizeUTF8(font, std::string(run).c_str(), &w, &h);
        return static_cast<float>(w);
    };
}

Transform translated(const Transform& t, Vec2 by) {
    Transform m;
    m.tx = by.x;
    m.ty = by.y;
    return t * m;
}

SDL_Color opaque(Color4 c) {
    // Glyphs are rendered at full alpha; the colour's own alpha is applied to the finished surface
    // by textraster::fade.
    return SDL_Color{c.r, c.g, c.b, 255};
}

Color4 tintOf(const DrawState& state) {
    return Color4(state.color, state.opacity);
}

}  // namespace

/// One character of a label that draws its own piece of the label's picture.
class Label::Letter : public Node {
  public:
    explicit Letter(std::size_t index) : index_(index) { setAnchorPoint({0.5f, 0.5f}); }

    void draw(Renderer& renderer, const DrawState& state) override {
        // A letter works only as a child of its label and after the label's draw has made the
        // texture; otherwise it draws nothing.
        auto* label = dynamic_cast<Label*>(parent());
        if (!label || !label->texture_ || index_ >= label->letters_.size()) {
            return;
        }
        const LetterBox& box = label->letters_[index_];
        Rect piece = label->letterPiece(index_);
        if (piece.size.width <= 0 || piece.size.height <= 0) {
            return;
        }
        float s = label->scale_;
        float contentH = label->contentSize().height;
        // Where the piece and this letter's own box sit in the label's space.
        Vec2 pieceAt{(label->rasterOrigin_.x + piece.origin.x) / s,
                     contentH - (label->rasterOrigin_.y + piece.origin.y + piece.size.height) / s};
        Vec2 boxAt{box.x / s, contentH - (box.y + label->fontHeight_) / s};
        // The node stands for the character's box, while the piece may also hold outline and
        // shadow around it. The difference moves the piece back into place: one that starts 3
        // pixels left of the box is shifted by -1.5 at scale 2. Wherever the letter has been moved
        // to is already in the world transform.
        renderer.drawTexture(*label->texture_, piece, piece.size / s,
                             translated(state.world, pieceAt - boxAt), tintOf(state));
    }

  private:
    std::size_t index_;
};

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
    // Letters fade and tint with their label.
    setCascadeOpacity(true);
    setCascadeColor(true);
}

Label::~Label() = default;

std::shared_ptr<Label> Label::create(std::string_view text, std::string_view font, float size, Size box,
                                     TextAlign align, TextVAlign valign) {
    auto label = make<Label>();
    // The fields are written directly so that one relayout serves them all, where each setter
    // would run its own.
    label->text_ = utf8::sanitize(text, true);
    label->font_ = std::string(font);
    label->fontSize_ = std::max(size, 1.0f);
    label->box_ = box;
    label->align_ = align;
    label->valign_ = valign;
    label->relayout(true);
    return label;
}

// ---- Settings ---------------------------------------------------------------------------------

template <class T>
void Label::change(T& field, T value) {
    // An equal value costs nothing. A new one also drops the letter nodes, even for an alignment,
    // so pointers from letter() do not outlive a layout setting that changes.
    if (!(field == value)) {
        field = std::move(value);
        relayout(true);
    }
}

void Label::setString(std::string_view text) {
    change(text_, utf8::sanitize(text, true));
}

void Label::setFont(std::string_view path) {
    change(font_, std::string(path));
}

void Label::setFontSize(float points) {
    change(fontSize_, std::max(points, 1.0f));
}

void Label::setDimensions(Size box) {
    change(box_, Size{std::max(box.width, 0.0f), std::max(box.height, 0.0f)});
}

void Label::setAlignment(TextAlign align) {
    change(align_, align);
}

void Label::setVerticalAlignment(TextVAlign align) {
    change(valign_, align);
}

void Label::setOverflow(TextOverflow overflow) {
    change(overflow_, overflow);
}

void Label::setLineHeight(float points) {
    change(lineHeight_, std::max(points, 0.0f));
}

void Label::setBreakInsideWords(bool on) {
    change(breakInsideWords_, on);
}

void Label::changeInk(const Ink& ink) {
    // Ink does not move lines or change the content size, so an outline or shadow may reach
    // outside the label's bounds and no layout is needed.
    if (!(ink == ink_)) {
        ink_ = ink;
        rasterDirty_ = true;
    }
}

void Label::setTextColor(Color4 color) {
    Ink wanted = ink_;
    wanted.text = color;
    changeInk(wanted);
}

void Label::enableOutline(Color4 color, float width) {
    Ink wanted = ink_;
    wanted.outline = color;
    wanted.outlineWidth = std::max(width, 0.0f);
    changeInk(wanted);
}

void Label::disableOutline() {
    if (ink_.outlineWidth > 0) {
        ink_.outlineWidth = 0;
        rasterDirty_ = true;
    }
}

void Label::enableShadow(Color4 color, Vec2 offset, float blur) {
    Ink wanted = ink_;
    wanted.shadow = true;
    wanted.shadowColor = color;
    wanted.shadowOffset = offset;
    wanted.shadowBlur = std::max(blur, 0.0f);
    changeInk(wanted);
}

void Label::disableShadow() {
    if (ink_.shadow) {
        ink_.shadow = false;
        rasterDirty_ = true;
    }
}

// ---- Layout -----------------------------------------------------------------------------------

float Label::currentScale() const {
    Renderer* r = Engine::stage().renderer();
    // Without a renderer the layout assumes a scale of 1, and draw corrects it later. The lower
    // limit must match the one in draw, or a smaller scale would cause a new layout on every draw.
    return r ? std::max(r->textScale(), 0.25f) : 1.0f;
}

void Label::relayout(bool textChanged) {
    scale_ = currentScale();
    // The face is opened at the size it has on screen: 28 points at a scale of 1.5 give 42 pixels.
    int basePx = std::max(1, static_cast<int>(std::lround(fontSize_ * scale_)));
    lines_.clear();
    lettersValid_ = false;
    rasterDirty_ = true;
    // draw passes false when only the scale has changed, which keeps the letter nodes and whatever
    // the caller has done to them.
    if (textChanged) {
        dropLetters();
    }
    shownSize_ = fontSize_;
    pixelSize_ = basePx;
    TTF_Font* font = text_.empty() ? nullptr : FontStore::shared().font(font_, basePx);
    if (!font) {
        // With no text or no font there are no lines, and the size is the box, which is zero on a
        // side left free.
        setContentSize(box_);
        return;
    }
    float wrap = box_.width > 0 ? box_.width * scale_ : 0;
    float baseSkip = lineHeight_ > 0 ? lineHeight_ * scale_ : static_cast<float>(TTF_FontLineSkip(font));
    float baseHeight = static_cast<float>(TTF_FontHeight(font));

    if (overflow_ == TextOverflow::Shrink && box_.width > 0 && box_.height > 0) {
        // Widths grow with the size, so the fit is tried by scaling what the base size measures.
        MeasureText measure = measureWith(font);
        auto fits = [&](int px) {
            float k = static_cast<float>(px) / basePx;
            // Dividing the wrap width by k replaces measuring at the smaller size: for 20 pixels
            // tried against a base of 40, k is 0.5 and a width of 300 is tested as 600 at the base
            // size. No face has to be opened for a trial. The half pixel allowed below absorbs
            // rounding.
            auto trial = breakLines(text_, wrap / k, measure, breakInsideWords_);
            float widest = 0;
            for (const auto& l : trial) {
                widest = std::max(widest, l.width);
            }
            float height = ((trial.size() - 1) * baseSkip + baseHeight) * k;
            return height <= box_.height * scale_ + 0.5f && widest * k <= wrap + 0.5f;
        };
        if (!fits(basePx)) {
            int lo = 1;
            int hi = basePx - 1;
            int best = 1;
            // Binary search for the largest size that fits. If none does, best stays at 1, so the
            // text is drawn tiny and not dropped.
            while (lo <= hi) {
                int mid = (lo + hi) / 2;
                if (fits(mid)) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            // If the smaller face cannot be opened, the base face and size stay in use.
            if (TTF_Font* smaller = FontStore::shared().font(font_, best)) {
                font = smaller;
                pixelSize_ = best;
                shownSize_ = best / scale_;
            }
        }
    }

    float k = static_cast<float>(pixelSize_) / basePx;
    // A line height set by the caller shrinks with the text: 50 pixels with a base of 40 shrunk to
    // 20 become 25.
    lineSkip_ = lineHeight_ > 0 ? lineHeight_ * scale_ * k : static_cast<float>(TTF_FontLineSkip(font));
    fontHeight_ = static_cast<float>(TTF_FontHeight(font));
    // Lines are broken again with the final face, since real widths at a small size are not
    // exactly the scaled ones.
    auto broken = breakLines(text_, wrap, measureWith(font), breakInsideWords_);
    float widest = 0;
    for (const auto& l : broken) {
        widest = std::max(widest, l.width);
    }
    // The last line counts with its full height and not the line skip: three lines with a skip of
    // 30 and a height of 34 take 94.
    float blockH = broken.empty() ? 0 : (broken.size() - 1) * lineSkip_ + fontHeight_;
    // Each side is decided alone, so a box with a width and no height wraps the text and grows
    // downwards.
    Size content{box_.width > 0 ? box_.width : std::ceil(widest) / scale_,
                 box_.height > 0 ? box_.height : std::ceil(blockH) / scale_};
    float cw = content.width * scale_;
    float ch = content.height * scale_;
    // A block taller than the box gives a negative value when centred, so it sticks out equally
    // above and below.
    float top = valign_ == TextVAlign::Top      ? 0
                : valign_ == TextVAlign::Center ? (ch - blockH) / 2
                                                : ch - blockH;
    for (std::size_t i = 0; i < broken.size(); ++i) {
        const auto& l = broken[i];
        float x = align_ == TextAlign::Left     ? 0
                  : align_ == TextAlign::Center ? (cw - l.width) / 2
                                                : cw - l.width;
        // Positions are floored to whole pixels so that glyphs are not smeared over two.
        lines_.push_back({l.begin, l.end, std::floor(x), std::floor(top + i * lineSkip_), l.width});
    }
    setContentSize(content);
}

// ---- Letters ----------------------------------------------------------------------------------

std::size_t Label::letterCount() const {
    return utf8::length(text_);
}

void Label::computeLetters() const {
    if (lettersValid_) {
        return;
    }
    lettersValid_ = true;
    letters_.clear();
    TTF_Font* font = lines_.empty() ? nullptr : FontStore::shared().font(font_, pixelSize_);
    auto starts = utf8::boundaries(text_);
    // There is one more boundary than there are characters, the last being the end of the text.
    // Boxes exist even without a font, so indices stay valid.
    letters_.resize(starts.size() - 1);
    if (!font) {
        return;
    }
    MeasureText measure = measureWith(font);
    std::size_t li = 0;
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        std::size_t b = starts[k];
        std::size_t e = starts[k + 1];
        // Characters and lines both run forwards, so one pass finds the last line that begins at
        // or before each character.
        while (li + 1 < lines_.size() && lines_[li + 1].begin <= b) {
            ++li;
        }
        const Line& line = lines_[li];
        LetterBox& box = letters_[k];
        box.y = line.y;
        if (b >= line.begin && b < line.end) {
            std::string_view text = text_;
            // Prefixes are measured, not single characters, so kerning is counted. If "A" is 20
            // wide and "AV" 37, the V starts at 20 and is 17 wide, whatever it measures alone.
            float before = measure(text.substr(line.begin, b - line.begin));
            float after = measure(text.substr(line.begin, e - line.begin));
            box.x = line.x + before;
            box.width = after - before;
            box.lineStart = b == line.begin;
            box.lineEnd = e == line.end;
        } else {
            // A space where the line broke, or the break itself: no width, at the line's end.
            box.x = line.x + (b < line.begin ? 0 : line.width);
        }
    }
}

Vec2 Label::letterPosition(std::size_t index) const {
    computeLetters();
    if (index >= letters_.size()) {
        return {};
    }
    const LetterBox& box = letters_[index];
    // The centre of the box, matching the letter nodes' middle anchor.
    return {(box.x + box.width / 2) / scale_, contentSize().height - (box.y + fontHeight_ / 2) / scale_};
}

Node* Label::letter(std::size_t index) {
    computeLetters();
    if (index >= letters_.size()) {
        return nullptr;
    }
    // All the letters are made at the first request, because the label stops drawing itself once
    // there are any; making just one would hide the rest of the text.
    if (letterNodes_.empty()) {
        for (std::size_t i = 0; i < letters_.size(); ++i) {
            auto node = std::make_shared<Letter>(i);
            node->setContentSize({letters_[i].width / scale_, fontHeight_ / scale_});
            node->setPosition(letterPosition(i));
            addChild(node);
            letterNodes_.push_back(std::move(node));
        }
    }
    return letterNodes_[index].get();
}

void Label::dropLetters() {
    for (auto& l : letterNodes_) {
        l->removeFromParent();
    }
    letterNodes_.clear();
}

Rect Label::letterPiece(std::size_t index) const {
    const LetterBox& box = letters_[index];
    float pad = rasterPad_;
    // Padding goes only to the first and last letters of a line, so inner neighbours do not both
    // draw the same outline or shadow. With a padding of 3 and a raster origin of -3, a first
    // letter 20 wide covers 0 to 23, and the next starts at 23. Needs a texture and computed
    // boxes.
    float left = box.x - rasterOrigin_.x - (box.lineStart ? pad : 0);
    float right = box.x + box.width - rasterOrigin_.x + (box.lineEnd ? pad : 0);
    float top = box.y - rasterOrigin_.y - pad;
    float bottom = box.y + fontHeight_ - rasterOrigin_.y + pad;
    left = std::max(left, 0.0f);
    top = std::max(top, 0.0f);
    right = std::min(right, static_cast<float>(texture_->pixelWidth()));
    bottom = std::min(bottom, static_cast<float>(texture_->pixelHeight()));
    return {std::floor(left), std::floor(top), std::ceil(right) - std::floor(left),
            std::ceil(bottom) - std::floor(top)};
}

// Keeps the letter nodes out of child lookups. The list is rebuilt on each call that has letters,
// so a reference from an earlier call shows the new contents.
const std::vector<NodePtr>& Label::lookupChildren() const {
    if (letterNodes_.empty()) {
        return children();
    }
    lookup_.clear();
    for (const auto& c : children()) {
        if (!dynamic_cast<const Letter*>(c.get())) {
            lookup_.push_back(c);
        }
    }
    return lookup_;
}

// ---- Pixels -----------------------------------------------------------------------------------

Label::RasterKey Label::rasterKey() const {
    // The box and alignment are not listed because they affect the pixels only through the lines.
    return {text_, font_, pixelSize_, scale_, lines_, ink_};
}

void Label::rasterise(Renderer& renderer) {
    WorkCounts& counts = WorkCounts::shared();
    counts.textRasters.fetch_add(1, std::memory_order_relaxed);
    RasterKey key = rasterKey();
    // The comparison feeds the counter only; the pixels are made again either way.
    if (rastered_ && *rastered_ == key) {
        counts.unchangedTextRasters.fetch_add(1, std::memory_order_relaxed);
    }
    rastered_ = std::move(key);
    // Cleared before the early returns below, so a label with nothing to show, or whose canvas
    // could not be made, is not tried again on every draw.
    rasterDirty_ = false;
    rasterScale_ = scale_;
    texture_.reset();
    computeLetters();
    bool anyInk = std::any_of(lines_.begin(), lines_.end(), [](const Line& l) { return l.end > l.begin; });
    TTF_Font* fill = anyInk ? FontStore::shared().font(font_, pixelSize_) : nullptr;
    if (!fill) {
        return;
    }
    int outlinePx =
        ink_.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(ink_.outlineWidth * scale_))) : 0;
    TTF_Font* outline = outlinePx ? FontStore::shared().font(font_, pixelSize_, outlinePx) : nullptr;
    // Without an outlined face the text is drawn plain, and the padding must not reserve room for
    // the outline.
    if (!outline) {
        outlinePx = 0;
    }
    int sdx = static_cast<int>(std::lround(ink_.shadowOffset.x * scale_));
    // Shadow offsets have y upwards and the raster has it downwards, so an offset of (0, -2) falls
    // 2 pixels lower at scale 1.
    int sdy = static_cast<int>(std::lround(-ink_.shadowOffset.y * scale_));
    int blurPx = static_cast<int>(std::lround(ink_.shadowBlur * scale_));
    // One spare pixel plus the reach of outline and shadow. At scale 1, an outline of 2 with a
    // shadow at (0, -2) and a blur of 1 gives 1 + 2 + 2 + 2 = 7.
    int pad = 1 + outlinePx + (ink_.shadow ? std::max(std::abs(sdx), std::abs(sdy)) + 2 * blurPx : 0);

    float minX = lines_.front().x;
    float maxX = lines_.front().x + lines_.front().width;
    for (const auto& l : lines_) {
        minX = std::min(minX, l.x);
        maxX = std::max(maxX, l.x + l.width);
    }
    float minY = lines_.front().y;
    float maxY = lines_.back().y + fontHeight_;
    // Often negative, since the padding lies outside the text: a line at x 0 with a padding of 7
    // puts the origin at -7. Everything placed in the raster subtracts it.
    rasterOrigin_ = {std::floor(minX) - pad, std::floor(minY) - pad};
    rasterPad_ = static_cast<float>(pad);
    int width = static_cast<int>(std::ceil(maxX) - std::floor(minX)) + 2 * pad;
    int height = static_cast<int>(std::ceil(maxY) - std::floor(minY)) + 2 * pad;

    auto ink = textraster::canvas(width, height);
    auto shade = ink_.shadow ? textraster::canvas(width, height) : nullptr;
    if (!ink || (ink_.shadow && !shade)) {
        return;
    }
    for (const auto& l : lines_) {
        if (l.end <= l.begin) {
            continue;
        }
        std::string run = text_.substr(l.begin, l.end - l.begin);
        int x = static_cast<int>(std::lround(l.x - rasterOrigin_.x));
        int y = static_cast<int>(std::lround(l.y - rasterOrigin_.y));
        if (outline) {
            textraster::SurfacePtr edge(TTF_RenderUTF8_Blended(outline, run.c_str(), opaque(ink_.outline)));
            if (edge) {
                textraster::fade(*edge, ink_.outline.a);
                // An outlined glyph surface is larger by the outline on each side, so it starts
                // that much earlier for the fill to land in its middle.
                textraster::over(*ink, *edge, x - outlinePx, y - outlinePx);
            }
        }
        textraster::SurfacePtr glyphs(TTF_RenderUTF8_Blended(fill, run.c_str(), opaque(ink_.text)));
        if (glyphs) {
            textraster::fade(*glyphs, ink_.text.a);
            textraster::over(*ink, *glyphs, x, y);
        }
        if (shade) {
            // The shadow is cast by the outlined shape if there is one, so that it is not hidden
            // behind the outline.
            TTF_Font* shape = outline ? outline : fill;
            int grow = outline ? outlinePx : 0;
            textraster::SurfacePtr dark(TTF_RenderUTF8_Blended(shape, run.c_str(), opaque(ink_.shadowColor)));
            if (dark) {
                textraster::over(*shade, *dark, x - grow + sdx, y - grow + sdy);
            }
        }
    }
    if (shade) {
        // The order matters: the shadow is blurred and faded as a whole first, and the ink goes on
        // top afterwards, so the text stays sharp and keeps its own alpha.
        textraster::blur(*shade, blurPx);
        textraster::fade(*shade, ink_.shadowColor.a);
        textraster::over(*shade, *ink, 0, 0);
        ink = std::move(shade);
    }
    texture_ = renderer.createTexture(ink.get(), scale_, {});
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    float s = std::max(renderer.textScale(), 0.25f);
    if (std::abs(s - scale_) > 1e-3f) {
        relayout(false);
    }
    // This must come before the return for letter nodes, because they draw from the texture made
    // here.
    if (rasterDirty_ || rasterScale_ != scale_) {
        rasterise(renderer);
    }
    if (!texture_ || !letterNodes_.empty()) {
        return;
    }
    float w = static_cast<float>(texture_->pixelWidth());
    float h = static_cast<float>(texture_->pixelHeight());
    // The lower left corner of the raster. With a content height of 40, scale 2, origin -7 and a
    // raster 94 high, it is 40 - 87 / 2 = -3.5, just below the label's bottom edge.
    Vec2 at{rasterOrigin_.x / scale_, contentSize().height - (rasterOrigin_.y + h) / scale_};
    renderer.drawTexture(*texture_, {0, 0, w, h}, Size{w, h} / scale_, translated(state.world, at),
                         tintOf(state));
}

// ---- Copies -----------------------------------------------------------------------------------

void Label::copyLabelTo(Label& o) const {
    o.text_ = text_;
    o.font_ = font_;
    o.fontSize_ = fontSize_;
    o.box_ = box_;
    o.align_ = align_;
    o.valign_ = valign_;
    o.overflow_ = overflow_;
    o.lineHeight_ = lineHeight_;
    o.breakInsideWords_ = breakInsideWords_;
    o.ink_ = ink_;
    // Only settings are copied; the copy works out its own lines and later makes its own texture.
    o.relayout(true);
}

NodePtr Label::clone() const {
    // A derived class would come out as a plain Label and lose its own part, so it gets no copy
    // here and has to override clone.
    if (typeid(*this) != typeid(Label)) {
        return nullptr;
    }
    auto copy = std::make_shared<Label>();
    copyPropertiesTo(*copy);
    copyLabelTo(*copy);
    cloneChildrenTo(*copy);
    return copy;
}

}  // namespace engine
