#include "desktop/GameWindow.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace desktop {

namespace {

constexpr int kDesignWidth = 1136;
constexpr int kDesignHeight = 640;
/// The share of the usable screen that the first window may take.
constexpr double kScreenShare = 0.9;
/// What shows where the game draws nothing: the deep violet of the game's frames.
constexpr engine::Color4 kBackground{0x2a, 0x14, 0x63, 0xff};

/// The design size, scaled as far as the screen comfortably allows (and down on a small one).
void firstSize(int& width, int& height) {
    double scale = 1;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        scale = std::min(kScreenShare * usable.w / kDesignWidth, kScreenShare * usable.h / kDesignHeight);
    }
    width = static_cast<int>(std::lround(kDesignWidth * scale));
    height = static_cast<int>(std::lround(kDesignHeight * scale));
}

}  // namespace

std::variant<std::unique_ptr<GameWindow>, std::string> GameWindow::open(bool fullscreen,
                                                                        const std::filesystem::path& icon) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Vizir Tarv");
    // A finger taps the moment it lands: the click that brings the window forward counts too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("XDG_RUNTIME_DIR")) {
        return std::string("no display: DISPLAY and WAYLAND_DISPLAY are not set");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return std::string("no display: ") + SDL_GetError();
    }
    // Without a display SDL falls back to drawing nowhere; that is only wanted when asked for.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return std::string("no display: neither X11 nor Wayland answers (is DISPLAY set?)");
    }
    std::unique_ptr<GameWindow> w(new GameWindow());
    int width = 0;
    int height = 0;
    firstSize(width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    w->window_ =
        SDL_CreateWindow("Vizir Tarv", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w->window_) {
        return std::string("no display: cannot open a window: ") + SDL_GetError();
    }
    SDL_SetWindowMinimumSize(w->window_, kDesignWidth / 4, kDesignHeight / 4);
    if (SDL_Surface* picture = IMG_Load(icon.c_str())) {
        SDL_SetWindowIcon(w->window_, picture);
        SDL_FreeSurface(picture);
    }

    w->sdlRenderer_ =
        SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->sdlRenderer_) {
        engine::log::info("no GPU renderer ({}); drawing in software", SDL_GetError());
        w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
        w->software_ = true;
    }
    if (!w->sdlRenderer_) {
        return std::string("cannot draw in the window: ") + SDL_GetError();
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->sdlRenderer_, &info);
    w->software_ = w->software_ || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    w->renderer_ =
        std::make_unique<engine::Renderer>(w->sdlRenderer_, engine::Size{kDesignWidth, kDesignHeight});
    w->updateOutputSize();
    SDL_ShowWindow(w->window_);
    int pw = w->renderer_->outputWidth();
    int ph = w->renderer_->outputHeight();
    w->sizeInPoints(width, height);
    engine::log::info("window {}x{} points, {}x{} pixels, drawn by {}", width, height, pw, ph, info.name);
    return w;
}

GameWindow::~GameWindow() {
    // The engine's renderer goes first: it lets go of every picture made on the SDL renderer,
    // including those the game still holds.
    if (engine::Engine::stage().renderer() == renderer_.get()) {
        engine::Engine::stage().setRenderer(nullptr);
    }
    renderer_.reset();
    // The SDL window and renderer are only hidden: this is the end of the process, and tearing the
    // GL driver down first gains nothing and loses track of what the driver keeps until exit.
    hide();
}

void GameWindow::sizeInPoints(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void GameWindow::updateOutputSize() {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) == 0) {
        renderer_->setOutputSize(w, h);
    }
}

void GameWindow::toggleFullscreen() {
    bool on = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    engine::log::debug("full screen {}", on ? "off" : "on");
}

void GameWindow::hide() {
    if (window_) {
        SDL_HideWindow(window_);
    }
}

void GameWindow::present() {
    renderer_->clear(kBackground);
    engine::Engine::stage().render(*renderer_);
    SDL_RenderPresent(sdlRenderer_);
}

}  // namespace desktop
