/*
 * init starts all the loading and returns; each picture goes through load, whose completion calls
 * LoadNextScene, which counts it and opens FrontScene once the count is full. Two of the pictures
 * also have a sheet, registered when the picture arrives. The title's own picture and the sounds
 * are requested outside load, so they are not counted and do not hold the scene back.
 */
#include "game/core/LoadingScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Engine.h"
#include "engine/render/FrameStore.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "game/core/FrontScene.h"

#include <array>

namespace {

// The picture paths serve twice, as what to load and as what LoadNextScene compares with, so a
// picture and its sheet are matched by the exact string.
constexpr const char* kPrinceBackground = "princeResources/prince_bg.jpg";
constexpr const char* kPrinceSheet = "princeResources/prince_bg.plist";
constexpr const char* kItemEarned = "itemEarned/ItemEarnedUi.png";
constexpr const char* kItemEarnedSheet = "itemEarned/ItemEarnedUi.plist";

}  // namespace

engine::ScenePtr LoadingScene::createScene() {
    return engine::Scene::with(engine::make<LoadingScene>());
}

bool LoadingScene::init() {
    // The title's own sheet goes first, so that the title shows its artwork the moment it opens.
    engine::TextureStore::shared().loadAsync(FrontScene::kSheetPicture, nullptr);
    // The night sky of the title screen that follows, so that the game opens on its own colours.
    addChild(engine::GradientLayer::create({75, 35, 153, 255}, {26, 10, 64, 255}));
    auto label = engine::Label::create("LOADING GAME DATA...", "fonts/arial.ttf", 40);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(568, 320);
    addChild(label);
    // Starts invisible because the cycle opens with a fade-in; one full pulse takes a second.
    label->setOpacity(0);
    label->runAction(engine::repeatForever(engine::sequence({engine::fadeIn(0.5f), engine::fadeOut(0.5f)})));
    addKeyListener({.released = [](engine::Key) { engine::Engine::stage().end(); }});
    // The calls to load must add up to kTextureCount: 2 here, 18 in loadInventory, 9 in
    // loadVizirFolder and 10 in loadPLayMenuFolder make 39. With fewer, the title would not open;
    // with more, it could open before the rest had arrived.
    load(kPrinceBackground);
    load(kItemEarned);
    loadInventory();
    loadVizirFolder();
    loadPLayMenuFolder();
    loadSounds();
    return true;
}

void LoadingScene::load(const std::string& path) {
    // The callback holds the scene weakly, so a picture that arrives after the scene has gone is
    // ignored instead of keeping it alive. shared_from_this needs a shared_ptr that already owns
    // the scene, which rules out calling load from the constructor.
    std::weak_ptr<LoadingScene> self = std::static_pointer_cast<LoadingScene>(shared_from_this());
    // For the screens after the title: known now, decoded when first shown.
    engine::TextureStore::shared().preload(
        path,
        [self, path](engine::TexturePtr) {
            if (auto scene = self.lock()) {
                scene->LoadNextScene(path);
            }
        },
        self);
}

void LoadingScene::loadInventory() {
    for (const char* path : {"4panel/arrows.png", "4panel/newpannel.png", "4panel/card/Bad-call.png",
                             "4panel/card/Vizir_cards_new1.png"}) {
        load(path);
    }
    for (int dauber = 0; dauber < 10; ++dauber) {
        load("65/" + std::to_string(dauber) + ".png");
    }
    for (const char* path : {"chat_pannels/cross-button.png",
                             "invantory/Interfaced - Collectibles/Interfaced---Collectibles_05.png",
                             "invantory/Interfaced - Collectibles/Interfaced---Collectibles_08.png",
                             "invantory/city_compose/complete-bar.png"}) {
        load(path);
    }
}

void LoadingScene::loadVizirFolder() {
    for (const char* path : {"vizir/349.png", "vizir/back.png", "vizir/vizir-GridBG-iPad-hd.png",
                             "vizir/Bingopad-hd.png", "vizir/Friend-iPad-hd.png", "vizir/red_cover-hd.png",
                             "vizir/reload12g.png", "vizir/Tile-hd.png", "vizir/tileBG-hd.png"}) {
        load(path);
    }
}

void LoadingScene::loadPLayMenuFolder() {
    for (const char* path :
         {"play_menu/Card Selection/Card-Selection_03.png", "play_menu/Card Selection/Card-Selection_06.png",
          "play_menu/Card Selection/Card-Selection_10.png", "play_menu/Card Selection/Card-Selection_14.png",
          "play_menu/Card Selection/Card-Selection_17.png", "play_menu/circle2.png",
          "play_menu/single-daub.png", "play_menu/Tile-hd.png", "play_menu/gameOver/daub-hd.png",
          "play_menu/gameOver/round-over-hd.png"}) {
        load(path);
    }
}

void LoadingScene::loadSounds() {
    auto& sounds = engine::SoundPlayer::shared();
    static constexpr std::array<char, 5> kColumns{'B', 'I', 'N', 'G', 'O'};
    for (int i = 1; i <= 15; ++i) {
        for (int column = 0; column < 5; ++column) {
            // Each column holds 15 numbers in a row: i = 7 in column 3 gives 7 + 45 = 52, the file
            // NumberVoice/G52.mp3. Both loops together cover 75 files, B1 to O75.
            const int number = i + 15 * column;
            sounds.preloadEffect("NumberVoice/" + std::string(1, kColumns[column]) + std::to_string(number) +
                                 ".mp3");
        }
    }
    for (const char* path :
         {"sounds/Bad Vizir Glass Breaking Sound.mp3", "sounds/VIZIR.mp3", "sounds/Number Daub Sound.mp3",
          "sounds/SlotBigWinSoundEffect.mp3", "sounds/Slot Spin Music.mp3"}) {
        sounds.preloadEffect(path);
    }
}

void LoadingScene::LoadNextScene(const std::string& path) {
    ++count_;
    auto& frames = engine::FrameStore::shared();
    if (path == kPrinceBackground) {
        frames.addSheet(kPrinceSheet);
    } else if (path == kItemEarned) {
        frames.addSheet(kItemEarnedSheet);
    }
    // Counting and registering come before this test, so the last picture to arrive can be one of
    // the two with a sheet and still open the title in the same call.
    if (count_ == kTextureCount && frames.hasSheet(kItemEarnedSheet) && frames.hasSheet(kPrinceSheet)) {
        engine::Engine::stage().replaceScene(FrontScene::createScene());
    }
}
