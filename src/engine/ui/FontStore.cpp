/*
 * Turns font paths into open SDL_ttf faces and keeps both the path lookups and the faces. A
 * request picks a name, resolves it to a file, falls back to the interface font if there is none,
 * and then finds or opens the face for that file, size and outline. Lookups hold for one asset
 * folder and are dropped when it changes. The store owns the faces it hands out, so callers must
 * not close them.
 */
#include "engine/ui/FontStore.h"

#include "engine/assets/AssetPath.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kInterfaceFont = "fonts/Dosis-Bold.ttf";

bool isFontFile(const std::filesystem::path& p) {
    // The extension is compared in lower case, so "Title.TTF" counts as a font too.
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

}  // namespace

struct FontStore::Impl {
    using Key = std::tuple<std::string, int, int>;
    struct Closer {
        void operator()(TTF_Font* f) const {
            // The store is a static and may be destroyed after SDL_ttf has shut down, when closing
            // a face is no longer allowed.
            if (TTF_WasInit()) {
                TTF_CloseFont(f);
            }
        }
    };
    std::map<Key, std::unique_ptr<TTF_Font, Closer>> open;
    std::set<std::string> reported;
    bool initialised = false;
    // What paths name, for the asset folder they were looked up in: labels ask often.
    std::filesystem::path root;
    // The transparent comparison lets a string_view be looked up without building a string. Paths
    // that name no font are kept too, as empty values.
    std::map<std::string, std::filesystem::path, std::less<>> resolved;
    std::optional<std::string> interface;

    // Open faces are kept when the folder changes, because their keys hold the resolved file and
    // not the asset path.
    void followRoot() {
        if (root != Engine::assetRoot()) {
            root = Engine::assetRoot();
            resolved.clear();
            interface.reset();
            reported.clear();
        }
    }

    bool ensureInit() {
        if (!initialised) {
            // A failed start leaves the flag unset, so the next request tries again.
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
    impl_->followRoot();
    if (auto known = impl_->resolved.find(path); known != impl_->resolved.end()) {
        return known->second;
    }
    auto full = AssetPath::resolve(path);
    std::error_code ec;
    std::filesystem::path file;
    if (full && std::filesystem::is_regular_file(*full, ec) && isFontFile(*full)) {
        file = *full;
    }
    // Misses are remembered as well, so a font file added later is not seen until reset or a
    // change of the asset folder.
    impl_->resolved.emplace(std::string(path), file);
    return file;
}

std::string FontStore::interfaceFont() const {
    impl_->followRoot();
    if (!impl_->interface) {
        impl_->interface = findInterfaceFont();
    }
    return *impl_->interface;
}

std::string FontStore::findInterfaceFont() const {
    if (!resolve(kInterfaceFont).empty()) {
        return std::string(kInterfaceFont);
    }
    std::error_code ec;
    std::vector<std::string> found;
    // With an error code, a missing fonts folder gives an empty loop where it would otherwise
    // throw.
    for (const auto& entry : std::filesystem::directory_iterator(Engine::assetRoot() / "fonts", ec)) {
        if (isFontFile(entry.path())) {
            found.push_back("fonts/" + entry.path().filename().string());
        }
    }
    // Directory order is unspecified; sorting makes the choice the same on every run.
    std::sort(found.begin(), found.end());
    if (found.empty()) {
        problems::report(fmt::format("font {} (and no other font in fonts/)", kInterfaceFont));
        return {};
    }
    return found.front();
}

TTF_Font* FontStore::font(std::string_view path, int pixelSize, int outline) {
    if (!impl_->ensureInit()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, 2000);
    outline = std::clamp(outline, 0, 200);
    std::string chosen = path.empty() ? interfaceFont() : std::string(path);  // no name: the interface font
    std::filesystem::path file = resolve(chosen);
    if (file.empty()) {
        // insert tells whether the name is new, which limits the report to once per name.
        if (!chosen.empty() && impl_->reported.insert(chosen).second) {
            problems::report("font " + chosen);
        }
        std::string fallback = interfaceFont();
        if (fallback.empty() || fallback == chosen) {
            return nullptr;
        }
        file = resolve(fallback);
    }
    // The key uses the file really found, so a missing font shares its face with the interface
    // font.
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
    // The outline is a setting of the face itself and changes what it measures and renders, which
    // is why it is part of the key.
    TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    impl_->open.emplace(key, std::unique_ptr<TTF_Font, Impl::Closer>(f));
    return f;
}

// Closes the faces, so pointers handed out earlier are dead afterwards and must be asked for
// again.
void FontStore::reset() {
    impl_->open.clear();
    impl_->reported.clear();
    impl_->resolved.clear();
    impl_->interface.reset();
}

}  // namespace engine
