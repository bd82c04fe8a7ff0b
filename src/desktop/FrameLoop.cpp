#include "desktop/FrameLoop.h"

#include "desktop/GameWindow.h"
#include "engine/base/Log.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"

#include <utility>

namespace desktop {

FrameLoop::FrameLoop(engine::Stage& stage, GameWindow& window)
    : stage_(stage), window_(window), input_(stage) {
    int w = 0;
    int h = 0;
    window_.sizeInPoints(w, h);
    input_.setWindowSize(w, h);
    input_.setFullscreenToggle([this] { window_.toggleFullscreen(); });
}

void FrameLoop::goBackground() {
    if (!hidden_) {
        hidden_ = true;
        input_.cancelHeld();
        engine::log::debug("window hidden: the game goes to the background");
        stage_.enterBackground();
    }
}

void FrameLoop::goForeground() {
    if (hidden_) {
        hidden_ = false;
        resumed_ = true;
        engine::log::debug("window back: the game comes to the foreground");
        stage_.enterForeground();
    }
}

void FrameLoop::windowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            goBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            goForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: {  // another screen may have another pixel density
            int w = 0;
            int h = 0;
            window_.sizeInPoints(w, h);
            input_.setWindowSize(w, h);
            window_.updateOutputSize();
            engine::log::debug("window now {}x{} points, {}x{} pixels", w, h,
                               window_.renderer().outputWidth(), window_.renderer().outputHeight());
            break;
        }
        case SDL_WINDOWEVENT_CLOSE:
            running_ = false;
            break;
        default:
            break;
    }
}

void FrameLoop::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        running_ = false;
        return;
    }
    if (e.type == SDL_WINDOWEVENT) {
        windowEvent(e.window);
    }
    input_.handle(e);
}

void FrameLoop::run() {
    const double interval = stage_.frameInterval();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = interval;  // the first frame runs at once
    bool early = false;
    engine::log::debug("frame loop: a frame every {:.4f} s", interval);
    while (running_ && !stage_.hasEnded()) {
        SDL_Event e;
        if (hidden_) {
            // Nothing to draw: sleep on the events instead of spinning.
            if (SDL_WaitEventTimeout(&e, 250)) {
                handle(e);
            }
        }
        while (running_ && SDL_PollEvent(&e)) {
            handle(e);
        }
        if (!running_ || hidden_) {
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        if (resumed_) {
            // Time spent in the background is not played back as frames.
            resumed_ = false;
            last = now;
        }
        owed += static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        int frames = 0;
        // A frame may come ahead of its time; what it takes early, the next one waits for.
        bool ahead = std::exchange(early, false) && owed < interval;
        while ((owed >= interval || ahead) && frames < kMostFramesAtOnce) {
            ahead = false;
            stage_.tick(static_cast<float>(interval));
            owed -= interval;
            ++frames;
        }
        if (owed > interval) {
            owed = 0;  // too far behind: drop the rest rather than race
        }
        if (stage_.hasEnded()) {
            break;
        }
        input_.syncTextInput();
        if (frames > 0) {
            window_.present();  // waits for the screen's refresh when vsync is on
        } else if (owed >= 0) {
            // A picture that a screen waits for, once decoded, is shown by a frame that comes at
            // once; a frame that came early already leaves the next to its time, so that the game's
            // clock never runs ahead of the real one by more than a frame.
            early = engine::TextureStore::shared().awaitArrival(interval - owed);
        } else {
            SDL_Delay(static_cast<Uint32>(std::max(1.0, std::min(interval, interval - owed) * 1000.0)));
        }
    }
}

}  // namespace desktop
