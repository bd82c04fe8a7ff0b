#pragma once
// The first scene: while the sign-in travels to the server it preloads the game's sounds, loads
// the pictures that later screens need at once, and moves on to the title screen when the last
// picture has arrived and its two sheets are registered. Any key ends the app.

#include "engine/scene/Scene.h"

#include <string>

class LoadingScene : public engine::Layer {
  public:
    static constexpr int kTextureCount = 39;

    static engine::ScenePtr createScene();
    bool init() override;

    /// The completion of one picture's load.
    void LoadNextScene(const std::string& path);
    int loadedCount() const { return count_; }

  private:
    void load(const std::string& path);
    void loadInventory();
    void loadVizirFolder();
    void loadPLayMenuFolder();
    void loadSounds();

    int count_ = 0;
};
