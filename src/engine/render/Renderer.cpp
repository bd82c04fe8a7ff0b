#include "engine/render/Renderer.h"

// The drawing calls arrive with the render work; this holds the clip stack the stage needs.

namespace engine {

Renderer::Renderer(SDL_Renderer* sdl, Size designSize) : sdl_(sdl), design_(designSize) {}
Renderer::~Renderer() = default;

void Renderer::setOutputSize(int w, int h) {
    outW_ = w;
    outH_ = h;
}

void Renderer::pushClip(Rect world) {
    clips_.push_back(world);
}

void Renderer::popClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
}

}  // namespace engine
