#pragma once
// The picture a widget shows: a file under the asset folder or a frame of a loaded sheet, kept by
// name so that a copy of the widget and the driver can tell which one it is.
//
// A missing file or frame is reported by the stores and leaves the picture empty: it draws nothing.

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>

namespace engine {

/// Where a picture's name points.
enum class PictureSource { File, Frame };

class Picture {
  public:
    Picture() = default;
    Picture(std::string_view name, PictureSource source) { load(name, source); }

    /// Loads a picture; an empty name empties it.
    void load(std::string_view name, PictureSource source);
    void clear();
    /// Shows a frame that is already at hand (a sprite's), under a name for describing it.
    void setFrame(FramePtr frame, std::string name);

    bool empty() const { return !frame_; }
    const std::string& name() const { return name_; }
    PictureSource source() const { return source_; }
    const FramePtr& frame() const { return frame_; }
    /// The picture's size in points (its untrimmed size for a frame).
    Size size() const;

    /// Draws the picture stretched over (0, 0, quad).
    void draw(Renderer& renderer, Size quad, const Transform& world, Color4 tint) const;
    /// Draws only the part of the picture inside `part`, a rectangle in fractions of its size
    /// (0 to 1, origin bottom left), still laid over (0, 0, quad) as the whole would be.
    void drawPart(Renderer& renderer, Rect part, Size quad, const Transform& world, Color4 tint) const;

  private:
    std::string name_;
    PictureSource source_ = PictureSource::File;
    FramePtr frame_;
};

}  // namespace engine
