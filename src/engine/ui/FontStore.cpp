#include "engine/ui/FontStore.h"

#include "engine/assets/AssetPath.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kInterfaceFont = "fonts/Dosis-Bold.ttf";

bool isFontFile(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

}  // namespace

struct FontStore::Impl {
    using Key = std::tuple<std::string, int, int>;
    struct Closer {
        void operator()(TTF_Font* f) const {
            if (TTF_WasInit()) {
                TTF_CloseFont(f);
            }
        }
    };
    std::map<Key, std::unique_ptr<TTF_Font, Closer>> open;
    std::set<std::string> reported;
    bool initialised = false;

    bool ensureInit() {
        if (!initialised) {
            if (!TTF_WasInit() && TTF_Init() != 0) {
                log::error("fonts unavailable: {}", TTF_GetError());
                return false;
            }
            initialised = true;
        }
        return true;
    }
};

FontStore& FontStore::shared() {
    static FontStore store;
    return store;
}

FontStore::FontStore() : impl_(std::make_unique<Impl>()) {}
FontStore::~FontStore() = default;

std::filesystem::path FontStore::resolve(std::string_view path) const {
    if (path.empty()) {
        return {};
    }
    auto full = AssetPath::resolve(path);
    std::error_code ec;
    if (!full || !std::filesystem::is_regular_file(*full, ec) || !isFontFile(*full)) {
        return {};
    }
    return *full;
}

std::string FontStore::interfaceFont() const {
    if (!resolve(kInterfaceFont).empty()) {
        return std::string(kInterfaceFont);
    }
    std::error_code ec;
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::assetRoot() / "fonts", ec)) {
        if (isFontFile(entry.path())) {
            found.push_back("fonts/" + entry.path().filename().string());
        }
    }
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front();
}

TTF_Font* FontStore::font(std::string_view path, int pixelSize, int outline) {
    if (!impl_->ensureInit()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, 2000);
    outline = std::clamp(outline, 0, 200);
    std::filesystem::path file = resolve(path);
    if (file.empty()) {
        std::string wanted(path);
        if (impl_->reported.insert(wanted).second) {
            problems::report("font " + (wanted.empty() ? std::string("(none)") : wanted));
        }
        std::string fallback = interfaceFont();
        if (fallback.empty() || fallback == path) {
            return nullptr;
        }
        file = resolve(fallback);
    }
    Impl::Key key{file.string(), pixelSize, outline};
    auto it = impl_->open.find(key);
    if (it != impl_->open.end()) {
        return it->second.get();
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        log::warn("font {} does not open: {}", file.string(), TTF_GetError());
        return nullptr;
    }
    TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    impl_->open.emplace(key, std::unique_ptr<TTF_Font, Impl::Closer>(f));
    return f;
}

void FontStore::reset() {
    impl_->open.clear();
    impl_->reported.clear();
}

}  // namespace engine
