/*
 * Draws the engine's stage into memory with SDL's software renderer, so tests can look at pixels
 * without a window, and provides temporary folders and small files as test input. A Headless
 * installs its renderer in the shared stage and clears the shared texture and frame stores when it
 * is made and again when it goes. Tests draw with renderStage and then read the result by pixel or
 * save it.
 */
#include "support/Headless.h"

#include "engine/base/Engine.h"
#include "engine/render/FrameStore.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace support {

namespace fs = std::filesystem;
using engine::Color4;
using engine::Engine;

Headless::Headless(int pixelWidth, int pixelHeight, fs::path assetRoot) {
    // Textures belong to the renderer that made them, so what an earlier one left in the shared
    // stores must not be drawn with the new one.
    engine::TextureStore::shared().reset();
    engine::FrameStore::shared().reset();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        // The destructor does not run when a constructor throws, so the surface has to be freed
        // here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    }
    renderer_ = std::make_unique<engine::Renderer>(sdl_, Engine::stage().designSize());
    Engine::stage().setRenderer(renderer_.get());
    if (!assetRoot.empty()) {
        Engine::setAssetRoot(std::move(assetRoot));
    }
}

Headless::~Headless() {
    // Detaches only its own renderer; a Headless made later may have put another in its place.
    if (Engine::stage().renderer() == renderer_.get()) {
        Engine::stage().setRenderer(nullptr);
    }
    // The order matters: the stores let go of their textures while the SDL renderer still exists,
    // then the wrapper around it goes, then the renderer, and last the surface it draws on.
    engine::TextureStore::shared().reset();
    engine::FrameStore::shared().reset();
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

int Headless::pixelWidth() const {
    return surface_->w;
}

int Headless::pixelHeight() const {
    return surface_->h;
}

void Headless::renderStage(Color4 background) {
    // A picture shown here is complete: what is decoding arrives first, and what the drawing
    // itself asked for (large pictures come into view) is drawn once it is there.
    auto& store = engine::TextureStore::shared();
    store.finishPending();
    for (int pass = 0; pass < 2; ++pass) {
        renderer_->clear(background);
        Engine::stage().render(*renderer_);
        // With nothing left to load the picture is complete, and the second pass is skipped.
        if (!store.isBusy()) {
            break;
        }
        store.finishPending();
    }
    // SDL may hold drawing commands back in a batch; flushing puts them into the surface's memory.
    SDL_RenderFlush(sdl_);
}

Color4 Headless::pixelAt(float designX, float designY) const {
    SDL_RenderFlush(sdl_);
    engine::Size design = renderer_->designSize();
    int x = static_cast<int>(std::floor(designX * surface_->w / design.width));
    // Design coordinates count up from the bottom, surface rows down from the top. With a design
    // height of 100 on 200 rows, a y of 25 gives row 150, and a y of 0 gives 200, which the clamp
    // below brings to 199.
    int y = static_cast<int>(std::floor((design.height - designY) * surface_->h / design.height));
    x = std::clamp(x, 0, surface_->w - 1);
    y = std::clamp(y, 0, surface_->h - 1);
    // Rows are pitch bytes apart, which can be more than the width times four.
    auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    Color4 c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool Headless::savePng(const fs::path& file) const {
    SDL_RenderFlush(sdl_);
    return IMG_SavePNG(surface_, file.c_str()) == 0;
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test runs apart and the counter keeps folders within one run
    // apart. A leftover folder under a reused id is emptied first.
    path_ = fs::temp_directory_path() /
            ("vizir-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Uses the form that reports through ec, since an exception must not leave a destructor.
    fs::remove_all(path_, ec);
}

// Asks for the colour of each pixel, row by row, and saves them as a PNG, creating the folder if
// needed.
bool writePicture(const fs::path& file, int width, int height,
                  const std::function<Color4(int x, int y)>& pixel) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color4 c = pixel(x, y);
            // Four bytes a pixel: in a picture 10 wide, pixel (2, 1) starts at (1 * 10 + 2) * 4 =
            // 48. The cast keeps large sizes from overflowing an int.
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return engine::RenderTarget::writePng(rgba, width, height, file);
}

bool writePicture(const fs::path& file, int width, int height, Color4 fill) {
    return writePicture(file, width, height, [fill](int, int) { return fill; });
}

bool writeText(const fs::path& file, std::string_view text) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Binary mode writes line ends as given. The error from creating the folder is ignored because
    // the file then fails to open and the result is false.
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace support
