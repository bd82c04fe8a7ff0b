/*
 * Draws nodes into a texture, shows that texture as a node of its own, and saves it as a PNG.
 * Drawing starts by making the texture if need be and pushing it on the renderer's target stack,
 * and ends by popping it; drawing_ is set in between and keeps a second start or a file write out.
 * A snapshot is read back and written to disk within the call itself. Its completion waits in a
 * queue that a stage frame hook empties, and is dropped if an owner was given and has died by
 * then.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Runs a function at the start of the next frame.
void nextFrame(std::function<void()> fn) {
    static std::vector<std::function<void()>> queue;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::stage().addFrameHook([] {
            std::vector<std::function<void()>> due;
            // Taken out before running, so a function that queues another one adds to the emptied
            // queue for the next frame and does not grow the vector being walked.
            due.swap(queue);
            for (auto& f : due) {
                f();
            }
        });
    }
    queue.push_back(std::move(fn));
}

// Tells "no owner was given" from "the owner is gone": both look expired, but an empty weak_ptr
// orders equal to another empty one, while an expired one still orders by its old control block.
bool hasOwner(const std::weak_ptr<const void>& owner) {
    std::weak_ptr<const void> none;
    return owner.owner_before(none) || none.owner_before(owner);
}

// Refuses "a/b", "/a" and "a/", whose last part differs from the whole, and the backslash by
// itself, since it is an ordinary character to paths on some systems.
bool isPlainFileName(const std::string& name) {
    fs::path p(name);
    return !name.empty() && p.filename() == p && name != "." && name != ".." &&
           name.find('\\') == std::string::npos;
}

}  // namespace

std::shared_ptr<RenderTarget> RenderTarget::create(Size points, float density) {
    auto target = make<RenderTarget>();
    target->setContentSize(points);
    target->setAnchorPoint({0.5f, 0.5f});
    target->density_ = density;
    return target;
}

bool RenderTarget::begin(Color4 background) {
    Renderer* renderer = Engine::stage().renderer();
    if (!renderer || drawing_) {
        return false;
    }
    // Made anew when the node was resized, or when the renderer that made the texture is gone and
    // took the handle with it.
    if (!texture_ || !texture_->handle() || texture_->size() != contentSize()) {
        texture_ = renderer->createTarget(contentSize(), density_);
        if (!texture_) {
            return false;
        }
    }
    drawing_ = renderer;
    renderer->pushTarget(texture_);
    renderer->clear(background);
    return true;
}

void RenderTarget::visit(Node& node) {
    if (drawing_) {
        node.visit(*drawing_, DrawState{});
    }
}

void RenderTarget::end() {
    if (drawing_) {
        drawing_->popTarget();
        drawing_ = nullptr;
    }
}

void RenderTarget::draw(Renderer& renderer, const DrawState& state) {
    if (texture_) {
        renderer.drawTexture(
            *texture_,
            {0, 0, static_cast<float>(texture_->pixelWidth()), static_cast<float>(texture_->pixelHeight())},
            contentSize(), state.world, Color4(state.color, state.opacity));
    }
}

bool RenderTarget::writePng(std::span<const std::uint8_t> rgba, int width, int height, const fs::path& file) {
    // Four bytes a pixel: 2 by 3 needs 24. The cast comes first so that the product is not worked
    // out in int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        return false;
    }
    // The surface borrows the caller's pixels, which must outlive it; freeing it below leaves them
    // alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return false;
    }
    bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) {
        log::error("cannot write {}: {}", file.string(), IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

std::string RenderTarget::writeToWritable(const std::string& name) {
    Renderer* renderer = Engine::stage().renderer();
    if (!isPlainFileName(name)) {
        log::error("a snapshot needs a plain file name, not {}", name);
        return {};
    }
    if (!renderer || !texture_ || !texture_->handle() || drawing_) {
        return {};
    }
    // readPixels() reads the target on top of the stack, so the texture is pushed just for the
    // reading.
    renderer->pushTarget(texture_);
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels = renderer->readPixels(w, h);
    renderer->popTarget();
    fs::path file = Engine::writablePath() / name;
    return writePng(pixels, w, h, file) ? file.string() : std::string();
}

void RenderTarget::savePng(std::string name, std::function<void(const std::string& path)> done) {
    std::string path = writeToWritable(name);
    std::weak_ptr<Node> owner = weak_from_this();
    // A target that no shared_ptr holds has no owner to watch, so its completion runs regardless.
    bool owned = !owner.expired();
    nextFrame([owner, owned, done = std::move(done), path = std::move(path)] {
        if (done && !(owned && owner.expired())) {
            done(path);
        }
    });
}

void RenderTarget::captureScreen(std::string name, std::function<void(bool ok, const std::string& path)> done,
                                 std::weak_ptr<const void> owner) {
    Stage& stage = Engine::stage();
    std::string path;
    if (Renderer* renderer = stage.renderer()) {
        auto target = create(stage.designSize());
        // Opaque black lies under the stage, so places where nothing is drawn come out black in
        // the PNG and not transparent.
        if (target->begin({0, 0, 0, 255})) {
            stage.render(*renderer);
            target->end();
            path = target->writeToWritable(name);
        }
    }
    bool owned = hasOwner(owner);
    nextFrame([owner = std::move(owner), owned, done = std::move(done), path = std::move(path)] {
        if (done && !(owned && owner.expired())) {
            done(!path.empty(), path);
        }
    });
}

}  // namespace engine
