/*
 * Plays timeline and frame animations on sprites that callers hand in. loadAnimations replaces the
 * one current timeline and bind runs a copy of it on a sprite, so each load has to come directly
 * before its bind. Power animations finish in finishPower, which picks the sprite's resting look
 * from its name. The emoji scene is loaded on first use and kept until unloadEmojis releases it.
 */
#include "game/core/AnimationManager.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Label.h"
#include "game/core/Singleton.h"

#include <fmt/format.h>

namespace {

constexpr float kFrameSeconds = 0.05f;

}  // namespace

AnimationManager* AnimationManager::getInstance() {
    return Singleton<AnimationManager>::get();
}

void AnimationManager::destroyInstance() {
    Singleton<AnimationManager>::destroy();
}

AnimationManager::AnimationManager() : powerScene_(engine::Layout::load("PowerAnimation/MainScene.csb")) {}

std::string AnimationManager::timelinePath(const std::string& name, ANIMATION_TYPE kind) {
    if (kind == EMOJI) {
        return "EmojiAnimation/" + name + "_Animation/Node.csb";
    }
    // The key "DoubleXp" arrives as "DoubleXp_Power" but its folder is spelt "DoubleXP_Power";
    // other names are used as they come.
    return "PowerAnimation/" + (name == "DoubleXp_Power" ? std::string("DoubleXP_Power") : name) +
           "/Node.csb";
}

void AnimationManager::loadAnimations(const std::string& name, ANIMATION_TYPE kind) {
    current_ = engine::Layout::loadTimeline(timelinePath(name, kind));
}

engine::TimelinePtr AnimationManager::bind(engine::Sprite& sprite, bool loop) {
    // With no timeline loaded there is nothing to play, so callers test the result before setting
    // a callback on it.
    if (!current_) {
        return nullptr;
    }
    // Each sprite runs its own copy, which leaves current_ free for the next load.
    engine::TimelinePtr play = current_->copy();
    play->bindFirstTrack(sprite);
    play->play(0, loop);
    sprite.runAction(play);
    return play;
}

void AnimationManager::runPowerAnimation(const std::string& key, engine::Sprite& sprite) {
    using namespace engine;
    // Any running action blocks the start, not just a power animation, so a sprite that is still
    // looping must be stopped first.
    if (sprite.runningActionCount() > 0) {
        log::debug("the {} animation is already running", key);
        return;
    }
    loadAnimations(key + "_Power", POWER);
    sprite.setOpacity(255);
    sprite.setVisible(true);
    // The sprite grows from half to full size in 0.3 seconds while the timeline plays.
    sprite.setScale(0.5f);
    sprite.runAction(scaleTo(0.3f, 1.0f));
    if (TimelinePtr play = bind(sprite, false)) {
        Sprite* target = &sprite;
        // The manager and the sprite are captured as raw pointers, so both must still exist when
        // the last frame comes.
        play->setLastFrameCallback([this, target] {
            target->runAction(sequence({scaleTo(0.1f, 1.2f), scaleTo(0.1f, 0.5f),
                                        callFunc([this, target] { finishPower(*target); })}));
        });
    }
}

void AnimationManager::finishPower(engine::Sprite& sprite) {
    // The sprite's name must hold the kind's number as text before the animation ends. The closing
    // sequence leaves the scale at 0.5, so the branches that keep the sprite in use set their own.
    const std::string& kind = sprite.name();
    if (kind == "3") {
        sprite.setPicture("powerUp/SingleDaub.png");
        sprite.setScale(1.3f);
    } else if (kind == "7") {
        sprite.setOpacity(80);
        sprite.setScale(0.7f);
    } else if (kind == "2") {
        sprite.setOpacity(0);
        sprite.setVisible(false);
    } else if (kind == "0" || kind == "1" || kind == "6") {
        // These stay active for the round; the room shows them at its power corner.
        sprite.stopAllActions();
        sprite.setVisible(false);
        sprite.setScale(1.6f);
        sprite.setPosition(1062.28f, 567.85f);
    } else {
        sprite.setVisible(false);
    }
}

void AnimationManager::playDaubAnimation(const std::string& experience, engine::Node& node) {
    using namespace engine;
    auto label = Label::create("+ " + experience + "XP", "4panel/High School USA Sans.ttf", 40);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(node.contentSize().center());
    node.addChild(label);
    label->setColor({255, 255, 0});
    // The label rises 50 points in 0.5 seconds, fades in 0.2 and then removes itself, so repeated
    // daubs leave no labels behind on the node.
    label->runAction(sequence({moveBy(0.5f, {0, 50}), fadeOut(0.2f), removeSelf()}));
}

void AnimationManager::runJokerAnimation(engine::Sprite& sprite) {
    loadAnimations("Jokercard_Power", POWER);
    sprite.setScale(1.0f);
    // Loops until the sprite's actions are stopped, and never reaches finishPower.
    bind(sprite, true);
}

void AnimationManager::runFrames(engine::Sprite& sprite, const std::string& sheetBase, int sheets,
                                 const char* frameFormat, int frames) {
    using namespace engine;
    // The sheets are numbered from 0 and must be in the store before the animation looks its
    // frames up by name.
    for (int i = 0; i < sheets; ++i) {
        FrameStore::shared().addSheet(sheetBase + std::to_string(i) + ".plist");
    }
    sprite.setContentSize({512, 512});
    std::vector<std::string> names;
    for (int i = 0; i < frames; ++i) {
        // The format is a parameter, not a compile-time constant, hence fmt::runtime. For i = 7,
        // "big win_{:05}.png" gives "big win_00007.png".
        names.push_back(fmt::format(fmt::runtime(frameFormat), i));
    }
    // At 0.05 seconds a frame, the 68 frames of BIG_WIN take 3.4 seconds a round.
    sprite.runAction(repeatForever(animate(Animation::fromFrameNames(names, kFrameSeconds))));
}

void AnimationManager::runMiscAnimations(MISC_ANIMATIONS kind, engine::Sprite& sprite, bool loop) {
    sprite.setVisible(true);
    engine::Sprite* target = &sprite;
    // The returned callback owns its copy of the frame name, because it runs long after this
    // method has returned.
    auto endOn = [target](std::string frame) {
        return [target, frame = std::move(frame)] { target->setFrameName(frame); };
    };
    // The loop flag counts only for SUPER_BIG_WIN: VIZIR and BAD_CALL play once and rest on a
    // fixed frame, while BIG_WIN and MEGA_WIN repeat forever.
    switch (kind) {
        case VIZIR:
            loadAnimations("Vizir_Animation", POWER);
            if (auto play = bind(sprite, false)) {
                play->setLastFrameCallback(endOn("vizir_00077.png"));
            }
            break;
        case BAD_CALL:
            loadAnimations("BadCall_Animation", POWER);
            if (auto play = bind(sprite, false)) {
                play->setLastFrameCallback(endOn("bad call_35.png"));
            }
            break;
        case BIG_WIN:
            runFrames(sprite, "PowerAnimation/BigWin_Animation/BigWin_Animation", 5, "big win_{:05}.png", 68);
            break;
        case MEGA_WIN:
            runFrames(sprite, "PowerAnimation/MegaWin_Animation/MegaWin_Animation", 4,
                      "mega win final_{:05}.png", 87);
            break;
        case SUPER_BIG_WIN:
            loadAnimations("SuperBigWin_Animation", POWER);
            // The sheet is added first because the next call picks a frame from it by name.
            engine::FrameStore::shared().addSheet(
                "PowerAnimation/SuperBigWin_Animation/SuperBigWin_Animation.plist");
            sprite.setFrameName("super big win_00000.png");
            bind(sprite, loop);
            break;
        // Nothing is played for this kind; the sprite is only made visible.
        case LATE_VIZIR:
            break;
    }
}

void AnimationManager::loadEmojis() {
    emojiScene_ = engine::Layout::load("EmojiAnimation/Emoji_Scene.csb");
}

void AnimationManager::unloadEmojis() {
    if (!emojiScene_) {
        return;
    }
    auto& textures = engine::TextureStore::shared();
    engine::log::debug("{}", textures.describe());
    // The scene is released before the clean-up, since textures it still held would count as used
    // and stay in memory. The two log lines show the store before and after.
    emojiScene_.reset();
    textures.removeUnused();
    engine::log::debug("{}", textures.describe());
}

void AnimationManager::runEmojiAnimation(const std::string& emoji, engine::Sprite& sprite) {
    if (!emojiScene_) {
        loadEmojis();
    }
    loadAnimations(emoji, EMOJI);
    bind(sprite, true);
}
