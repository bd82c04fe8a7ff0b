#pragma once
// Pictures by path, decoded once and shared.
//
// Loading can run in the background: decoding happens on a worker thread and the completion comes
// on the main thread at the start of a frame. A load of a picture that is already held, or that does
// not exist, completes inside the call. Emptying the store never harms a picture that a sprite or
// frame still holds, and asking for such a picture again hands back the same one without decoding.
//
// While there is a renderer, even a picture asked for at once is decoded in the background: it
// comes with its size and draws nothing until its pixels arrive, a few frames later, so building a
// screen never stalls a frame. A large one is decoded only once it is drawn near the view. Art
// finer than the renderer's output is held at the output's pixels per point.

#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextureStore {
  public:
    static TextureStore& shared();

    /// The picture at an asset path (or an absolute path in the writable folder); nullptr, with a
    /// problem reported, when there is none. Its pixels may come later (see above). Without a stage
    /// renderer the picture has its size but draws nothing.
    TexturePtr load(std::string_view path);
    /// The same, in the background. `done` gets nullptr for a missing picture. With an owner, the
    /// completion is dropped once the owner is gone.
    void loadAsync(std::string_view path, std::function<void(TexturePtr)> done,
                   std::weak_ptr<const void> owner = {});
    /// Makes a picture known for a later screen without decoding it yet: the completion comes at
    /// the next frame with the picture at its size, and its pixels are decoded once it is first
    /// drawn near the view or asked for with load(). A picture already held, or missing, completes
    /// inside the call.
    void preload(std::string_view path, std::function<void(TexturePtr)> done,
                 std::weak_ptr<const void> owner = {});
    /// Adds a picture made at run time (a download, a snapshot) under a key.
    void add(std::string_view key, TexturePtr texture);
    TexturePtr find(std::string_view path) const;
    bool contains(std::string_view path) const;

    void remove(std::string_view path);
    /// Forgets every picture; those still shown stay alive with their sprites.
    void removeAll();
    /// Forgets the pictures that nothing else holds.
    void removeUnused();
    /// One line per held picture, for the log.
    std::string describe() const;

    /// Runs the completions of finished background loads (the stage calls this every frame).
    void deliver();
    /// Waits for every background load and delivers it (the driver's frames do).
    void finishPending();
    /// Whether pictures are being decoded or wait to be delivered.
    bool isBusy() const;
    /// Waits up to `seconds` for a background load that a caller waits for to finish decoding, so
    /// that the host can start the frame that delivers it at once; answers whether one did.
    bool awaitArrival(double seconds);
    /// A picture is about to be drawn, or nearly: one that waits for that is decoded now.
    void wanted(const Texture& texture);

    /// Forgets everything, renderer included (between tests).
    void reset();

    struct Impl;

  private:
    TextureStore();
    void hook();
    ~TextureStore();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
