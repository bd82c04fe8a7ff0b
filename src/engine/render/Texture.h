#pragma once
// A decoded picture held by the renderer, and a region of one (a sheet's frame or a whole file).
//
// A picture has a density, pixels per design point, so that art baked at twice the size stays
// sharp in a large window while its size in points is what the layouts assume. A picture file may
// be held at a fraction of its own pixels when the window needs no more, and its pixels may arrive
// after the texture itself (decoded in the background); until then it has its size and draws nothing.

#include "engine/base/Geometry.h"
#include "engine/render/PictureCoverage.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Texture;

namespace engine {

class Texture {
  public:
    /// Takes ownership of the SDL texture.
    Texture(SDL_Texture* handle, int pixelWidth, int pixelHeight, float density, std::string path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// nullptr once the renderer that made it is gone; such a texture draws nothing.
    SDL_Texture* handle() const { return handle_; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    float density() const { return density_; }
    /// Size in design points.
    Size size() const { return points_; }
    /// For a render target whose pixels per point differ across and up (a stretched window).
    void setPointSize(Size points) { points_ = points; }
    const std::string& path() const { return path_; }

    /// Pixels held per pixel of the file it was decoded from (1, or less when held smaller).
    float fileScale() const { return fileScale_; }
    /// Whether its pixels are still to come from the picture file.
    bool isAwaitingPixels() const { return awaiting_; }
    /// Whether every pixel is fully opaque (known for pictures decoded from files).
    bool isOpaque() const { return opaque_; }
    /// Where its pixels are opaque and where they show (known for pictures decoded from files;
    /// otherwise nothing is taken as opaque and every pixel as shown).
    const PictureCoverage& coverage() const { return coverage_; }

  private:
    friend class Renderer;
    friend class TextureStore;

    /// What decoding measured of its pixels, or nothing known.
    void setCoverage(const std::optional<PictureCoverage>& measured);

    SDL_Texture* handle_;
    int width_;
    int height_;
    float density_;
    Size points_;
    std::string path_;
    float fileScale_ = 1;
    bool awaiting_ = false;  ///< the store fills the handle in once decoded
    bool asleep_ = false;    ///< not decoded until it is drawn near what can be seen
    bool opaque_ = false;
    PictureCoverage coverage_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A rectangle of a texture that a sprite can show.
struct Frame {
    TexturePtr texture;
    std::string name;      ///< frame name, or the file path for a whole picture
    Rect pixels;           ///< in texture pixels, origin top left; the size is the frame's as shown
    bool rotated = false;  ///< stored turned 90 degrees clockwise: it covers pixels.h x pixels.w
    Vec2 offset;           ///< of the trimmed rectangle's centre from the original's, in points, y up
    Size originalSize;     ///< untrimmed size, in points
    float density = 1;     ///< pixels per point of this frame (a sheet's own, or the texture's)

    /// A whole texture.
    static std::shared_ptr<Frame> whole(const TexturePtr& texture);
    /// Size of the trimmed picture in points, as shown (rotation undone).
    Size trimmedSize() const;
};

using FramePtr = std::shared_ptr<Frame>;

}  // namespace engine
