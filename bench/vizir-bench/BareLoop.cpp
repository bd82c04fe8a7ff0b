/*
 * Loads a fixed scene into SDL textures and times how long it takes to draw again and again. The
 * constructor makes the textures and sets ready_ only when the scene is complete; without it, run
 * gives back no times. Otherwise run draws frame 0 unmeasured and then times drawFrame for each
 * further frame, up to and including the target's finish.
 */
#include "BareLoop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr const char* kBackground = "Highroller_bg/Highroller_bg.jpg";
constexpr const char* kSheet = "VizirBall/VizirBall.png";
constexpr const char* kFont = "fonts/arial.ttf";
constexpr int kSpriteSide = 96;  ///< pixels taken from the sheet
constexpr float kSpriteShown = 64;
constexpr int kFontPixels = 26;

}  // namespace

// Owns the textures; texts and textBoxes are filled together and share their indexes. Destroying
// an SDL renderer destroys its textures too, so the loop has to go before its DrawTarget.
struct BareLoop::Pictures {
    SDL_Texture* background = nullptr;
    SDL_Texture* sheet = nullptr;
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_FRect> textBoxes;

    ~Pictures() {
        for (SDL_Texture* t : texts) {
            SDL_DestroyTexture(t);
        }
        if (sheet) {
            SDL_DestroyTexture(sheet);
        }
        if (background) {
            SDL_DestroyTexture(background);
        }
    }
};

BareLoop::BareLoop(DrawTarget& target, const std::filesystem::path& assets) : target_(target) {
    pictures_ = std::make_unique<Pictures>();
    SDL_Renderer* sdl = target.sdl();
    // The background is scaled to the output once, as a game's picture made for the screen is.
    if (SDL_Surface* big = IMG_Load((assets / kBackground).c_str())) {
        SDL_Surface* fitted =
            SDL_CreateRGBSurfaceWithFormat(0, target.width(), target.height(), 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_BlitScaled(big, nullptr, fitted, nullptr);
        // The texture has its own copy of the pixels, so both surfaces can be freed.
        pictures_->background = SDL_CreateTextureFromSurface(sdl, fitted);
        SDL_FreeSurface(fitted);
        SDL_FreeSurface(big);
    }
    if (SDL_Surface* sheet = IMG_Load((assets / kSheet).c_str())) {
        pictures_->sheet = SDL_CreateTextureFromSurface(sdl, sheet);
        SDL_SetTextureBlendMode(pictures_->sheet, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(sheet);
    }
    if (!TTF_WasInit()) {
        TTF_Init();
    }
    TTF_Font* font = TTF_OpenFont((assets / kFont).c_str(), kFontPixels);
    if (font) {
        for (int i = 0; i < kTexts; ++i) {
            std::string text = i % 3 == 0 ? std::to_string(1000 + i * 37) : "Round " + std::to_string(i);
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
            // A text that cannot be rendered is left out, which leaves texts short of kTexts and
            // so keeps ready_ false.
            if (!s) {
                continue;
            }
            SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, s);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            pictures_->texts.push_back(t);
            // A grid of ten by ten: on a 1136x640 target, text 37 stands in column 7, row 3, at x
            // 795 and y 192.
            pictures_->textBoxes.push_back({static_cast<float>((i % 10) * target.width() / 10),
                                            static_cast<float>((i / 10) * target.height() / 10),
                                            static_cast<float>(s->w), static_cast<float>(s->h)});
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(font);
    }
    ready_ = pictures_->background && pictures_->sheet && pictures_->texts.size() == kTexts;
}

// Defined here because the unique_ptr needs the full Pictures type to delete it.
BareLoop::~BareLoop() = default;

void BareLoop::drawFrame(int index) {
    SDL_Renderer* sdl = target_.sdl();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, pictures_->background, nullptr, nullptr);
    // Sprites grow with the output's height: 64 pixels at 640, 96 at 960.
    const float scale = static_cast<float>(target_.height()) / 640.0f;
    const float side = kSpriteShown * scale;
    for (int i = 0; i < kSprites; ++i) {
        // Spread over the screen and moving a little each frame, some of them turned.
        float x = std::fmod(static_cast<float>(i * 53 + index * 3), static_cast<float>(target_.width()));
        float y = std::fmod(static_cast<float>(i * 29 + index), static_cast<float>(target_.height()));
        // Takes one of 16 cells of the sheet, four to a row: sprite 6 gets column 2, row 1, so x
        // 192 and y 96.
        SDL_Rect src{(i % 4) * kSpriteSide, (i / 4 % 4) * kSpriteSide, kSpriteSide, kSpriteSide};
        SDL_FRect dst{x - side / 2, y - side / 2, side, side};
        // Every fifth sprite turns one degree a frame; sprite 5 stands at 363 % 360 = 3 degrees in
        // frame 358.
        double angle = i % 5 == 0 ? static_cast<double>((index + i) % 360) : 0.0;
        SDL_RenderCopyExF(sdl, pictures_->sheet, &src, &dst, angle, nullptr, SDL_FLIP_NONE);
    }
    for (std::size_t i = 0; i < pictures_->texts.size(); ++i) {
        SDL_RenderCopyF(sdl, pictures_->texts[i], nullptr, &pictures_->textBoxes[i]);
    }
    target_.finish();
}

FrameTimes BareLoop::run(int frames) {
    FrameTimes times;
    if (!ready_) {
        return times;
    }
    drawFrame(0);  // the first frame uploads; it is not what a loop costs
    for (int i = 1; i <= frames; ++i) {
        Stopwatch watch;
        drawFrame(i);
        times.add(watch.milliseconds());
    }
    return times;
}

}  // namespace bench
