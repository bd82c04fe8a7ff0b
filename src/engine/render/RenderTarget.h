#pragma once
// An offscreen picture that nodes are drawn into: share pictures, snapshots, screen captures.
//
// Between begin() and end(), visit() draws a node (and its subtree) with the target's bottom-left
// corner as the origin. The node shows the picture at its content size. PNGs go into the writable
// folder; their completions come on the main thread at the start of a later frame, and are dropped
// when their owner is gone.

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace engine {

class RenderTarget : public Node {
  public:
    /// A target of a size in points; at the output's pixels per point unless `density` is given.
    static std::shared_ptr<RenderTarget> create(Size points, float density = 0);

    /// Starts drawing into the target, cleared to `background`; false without a renderer.
    bool begin(Color4 background = {0, 0, 0, 0});
    using Node::visit;
    /// Draws a node into the target (between begin() and end()).
    void visit(Node& node);
    void end();

    /// The picture; nullptr until the first begin().
    const TexturePtr& texture() const { return texture_; }

    /// Writes the picture as a PNG named `name` (a plain file name) in the writable folder;
    /// `done` gets its path, or "" when it could not be written.
    void savePng(std::string name, std::function<void(const std::string& path)> done);

    /// Draws the stage's current frame and writes it as a PNG named `name` in the writable folder.
    static void captureScreen(std::string name, std::function<void(bool ok, const std::string& path)> done,
                              std::weak_ptr<const void> owner = {});

    /// Writes RGBA rows, top row first, as a PNG.
    static bool writePng(std::span<const std::uint8_t> rgba, int width, int height,
                         const std::filesystem::path& file);

    void draw(Renderer& renderer, const DrawState& state) override;

  private:
    /// Writes the picture into the writable folder now; its path, or "".
    std::string writeToWritable(const std::string& name);

    float density_ = 0;
    TexturePtr texture_;
    Renderer* drawing_ = nullptr;
};

using RenderTargetPtr = std::shared_ptr<RenderTarget>;

}  // namespace engine
