/*
 * Builds the surface or the window that frames are drawn on, with the SDL renderer and the
 * engine's renderer on top. Both factories give nullptr when the surface, window or SDL renderer
 * cannot be made, and the destructor frees whatever had been made by then. Each frame ends with
 * finish, so that queued drawing is carried out before its time is taken.
 */
#include "DrawTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace bench {

namespace {

constexpr engine::Size kDesign{1136, 640};
/// The share of the usable screen that the game's first window takes.
constexpr double kScreenShare = 0.9;

bool videoUp() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        return true;
    }
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

}  // namespace

bool DrawTarget::hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset. Without either, SDL's video is not even
    // started.
    if (!(x11 && *x11) && !(wayland && *wayland)) {
        return false;
    }
    if (!videoUp()) {
        return false;
    }
    // SDL's video can also come up on a driver that shows nothing, so the driver's name decides.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver != "dummy" && driver != "offscreen";
}

void DrawTarget::windowSize(int& width, int& height) {
    width = static_cast<int>(kDesign.width);
    height = static_cast<int>(kDesign.height);
    SDL_Rect usable{};
    if (hasDisplay() && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The tighter side decides, which keeps the design's shape: for 1920x1080 the factors are
        // 1.521 and 1.519, so the window becomes 1725x972.
        double scale =
            std::min(kScreenShare * usable.w / kDesign.width, kScreenShare * usable.h / kDesign.height);
        width = static_cast<int>(std::lround(kDesign.width * scale));
        height = static_cast<int>(std::lround(kDesign.height * scale));
    }
}

std::unique_ptr<DrawTarget> DrawTarget::surface(int width, int height) {
    std::unique_ptr<DrawTarget> t(new DrawTarget());
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    t->sdl_ = t->surface_ ? SDL_CreateSoftwareRenderer(t->surface_) : nullptr;
    if (!t->sdl_) {
        return nullptr;
    }
    t->width_ = width;
    t->height_ = height;
    t->renderer_ = std::make_unique<engine::Renderer>(t->sdl_, kDesign);
    t->renderer_->setOutputSize(width, height);
    t->description_ =
        "software renderer on a " + std::to_string(width) + "x" + std::to_string(height) + " surface";
    return t;
}

std::unique_ptr<DrawTarget> DrawTarget::window(int width, int height) {
    if (!hasDisplay()) {
        return nullptr;
    }
    std::unique_ptr<DrawTarget> t(new DrawTarget());
    t->window_ = SDL_CreateWindow("vizir-bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_ALLOW_HIGHDPI);
    if (!t->window_) {
        return nullptr;
    }
    // The game waits for the screen's refresh; a measurement must not, or every frame takes one.
    t->sdl_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!t->sdl_) {
        t->sdl_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!t->sdl_) {
        return nullptr;
    }
    // With high DPI the output can have more pixels than the window size asked for, so the real
    // size replaces it.
    SDL_GetRendererOutputSize(t->sdl_, &t->width_, &t->height_);
    t->renderer_ = std::make_unique<engine::Renderer>(t->sdl_, kDesign);
    t->renderer_->setOutputSize(t->width_, t->height_);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(t->sdl_, &info);
    t->description_ = std::string(info.name ? info.name : "?") + " renderer in a " +
                      std::to_string(t->width_) + "x" + std::to_string(t->height_) + " window";
    return t;
}

DrawTarget::~DrawTarget() {
    // The order matters: the engine's renderer was made on the SDL one, and that one draws on the
    // surface or window freed last.
    renderer_.reset();
    if (sdl_) {
        SDL_DestroyRenderer(sdl_);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
}

void DrawTarget::finish() {
    if (window_) {
        SDL_RenderPresent(sdl_);
        SDL_PumpEvents();
    } else {
        // SDL gathers draw calls into batches; without the flush a frame's time could leave out
        // drawing still waiting.
        SDL_RenderFlush(sdl_);
    }
}

}  // namespace bench
