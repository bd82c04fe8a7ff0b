#include "engine/assets/AssetPath.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path canonicalOf(const fs::path& p) {
    std::error_code ec;
    fs::path out = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : out;
}

void refuse(std::string_view path) {
    problems::report(fmt::format("file {} (outside the asset folder)", path));
}

}  // namespace

bool AssetPath::isInside(const fs::path& path, const fs::path& folder) {
    fs::path p = canonicalOf(path);
    fs::path f = canonicalOf(folder);
    if (!f.empty() && f.filename().empty()) {
        f = f.parent_path();  // a trailing separator
    }
    auto [fi, pi] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return fi == f.end();
}

std::string AssetPath::normalise(std::string_view path) {
    return fs::path(path).lexically_normal().generic_string();
}

std::optional<fs::path> AssetPath::resolve(std::string_view path) {
    fs::path given(path);
    if (given.empty()) {
        problems::report("file (no name)");
        return std::nullopt;
    }
    if (given.is_absolute()) {
        if (isInside(given, Engine::writablePath()) || isInside(given, Engine::assetRoot())) {
            return canonicalOf(given);
        }
        refuse(path);
        return std::nullopt;
    }
    fs::path relative = given.lexically_normal();
    if (relative.empty() || *relative.begin() == "..") {
        refuse(path);
        return std::nullopt;
    }
    fs::path full = Engine::assetRoot() / relative;
    // A link inside the folder may still point out of it.
    if (!isInside(full, Engine::assetRoot())) {
        refuse(path);
        return std::nullopt;
    }
    return canonicalOf(full);
}

std::optional<std::string> AssetPath::read(std::string_view path) {
    auto file = resolve(path);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::error_code ec;
    if (!in || fs::is_directory(*file, ec)) {
        problems::report(fmt::format("file {}", path));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace engine
