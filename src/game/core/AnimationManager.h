#pragma once
// The animations that several screens share: power-ups going off on card tiles, the experience
// that floats up from a daub, the waiting joker, the results of a claim and of a slot spin, and
// the chat's emojis. The caller hands over the sprite or node to animate; the manager keeps only
// the timelines it loaded and the two scenes that hold their sheets.

#include "engine/actions/Timeline.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

#include <string>

template <class T>
class Singleton;

class AnimationManager : public engine::Layer {
  public:
    enum ANIMATION_TYPE : int { EMOJI = 0, POWER = 1 };
    enum MISC_ANIMATIONS : int {
        VIZIR = 0,
        BAD_CALL = 1,
        BIG_WIN = 2,
        LATE_VIZIR = 3,
        MEGA_WIN = 4,
        SUPER_BIG_WIN = 5,
    };

    static AnimationManager* getInstance();
    static void destroyInstance();

    /// The timeline file of a name and kind.
    static std::string timelinePath(const std::string& name, ANIMATION_TYPE kind);
    /// Makes the timeline of a name and kind the current one.
    void loadAnimations(const std::string& name, ANIMATION_TYPE kind);

    /// A power-up going off on a tile's sprite, which is named by the power's kind ("0" to "8").
    /// Ignored while the sprite still runs an action.
    void runPowerAnimation(const std::string& key, engine::Sprite& sprite);
    /// "+ 10XP" rising from the middle of a daubed tile.
    void playDaubAnimation(const std::string& experience, engine::Node& node);
    void runJokerAnimation(engine::Sprite& sprite);
    void runMiscAnimations(MISC_ANIMATIONS kind, engine::Sprite& sprite, bool loop);

    void loadEmojis();
    void unloadEmojis();
    bool isEmojiLoaded() const { return emojiScene_ != nullptr; }
    void runEmojiAnimation(const std::string& emoji, engine::Sprite& sprite);

  private:
    friend class Singleton<AnimationManager>;
    AnimationManager();

    /// Plays a copy of the current timeline on the sprite; nullptr when there is none.
    engine::TimelinePtr bind(engine::Sprite& sprite, bool loop);
    /// Shows frames of sheets one after another, for ever.
    void runFrames(engine::Sprite& sprite, const std::string& sheetBase, int sheets, const char* frameFormat,
                   int frames);
    void finishPower(engine::Sprite& sprite);

    engine::NodePtr powerScene_;
    engine::TimelinePtr current_;
    engine::NodePtr emojiScene_;
};
