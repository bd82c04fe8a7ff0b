#pragma once
// Drawing without a window, for tests and the driver: an SDL software renderer on a surface of a
// chosen pixel size, made the stage's renderer for the object's lifetime.
//
// Construction and destruction empty the texture and frame stores, so fixtures can make and drop
// one after another. Pixels are looked up in design points (origin bottom left).

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <functional>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace support {

class Headless {
  public:
    /// With an asset folder, it becomes the engine's asset root.
    explicit Headless(int pixelWidth = 1136, int pixelHeight = 640, std::filesystem::path assetRoot = {});
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    engine::Renderer& renderer() { return *renderer_; }
    SDL_Renderer* sdl() const { return sdl_; }
    int pixelWidth() const;
    int pixelHeight() const;

    /// Clears to `background` and draws the stage's current frame.
    void renderStage(engine::Color4 background = {0, 0, 0, 255});
    /// The output pixel that covers a design point.
    engine::Color4 pixelAt(float designX, float designY) const;
    bool savePng(const std::filesystem::path& file) const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
};

/// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

  private:
    std::filesystem::path path_;
};

/// Writes a PNG whose pixel (x, y), y down from the top row, is `pixel(x, y)`; folders are made.
bool writePicture(const std::filesystem::path& file, int width, int height,
                  const std::function<engine::Color4(int x, int y)>& pixel);
/// Writes a PNG of one colour.
bool writePicture(const std::filesystem::path& file, int width, int height, engine::Color4 fill);
/// Writes a text file; folders are made.
bool writeText(const std::filesystem::path& file, std::string_view text);

}  // namespace support
