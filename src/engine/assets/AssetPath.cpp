/*
 * Turns a path given by a caller into a canonical file, or refuses it with a report. read goes
 * through resolve, which tidies the path, follows links and compares the result with the canonical
 * folder. The only state kept between calls is a short list of canonical folders for each thread.
 */
#include "engine/assets/AssetPath.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// weakly_canonical follows links in the part of the path that exists and tidies the rest, so the
// file itself may be missing. On an error only the spelling is tidied and links stay unfollowed.
fs::path canonicalOf(const fs::path& p) {
    std::error_code ec;
    fs::path out = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : out;
}

void refuse(std::string_view path) {
    problems::report(fmt::format("file {} (outside the asset folder)", path));
}

/// The folder, canonical and without a trailing separator. The asset and writable folders are
/// asked about for every file, so the last few answers are kept.
fs::path canonicalFolder(const fs::path& folder) {
    thread_local std::vector<std::pair<fs::path, fs::path>> known;
    for (const auto& [given, canonical] : known) {
        if (given == folder) {
            return canonical;
        }
    }
    fs::path f = canonicalOf(folder);
    // A trailing separator counts as an empty last component, which no file inside the folder
    // would match in startsWith.
    if (!f.empty() && f.filename().empty()) {
        f = f.parent_path();  // a trailing separator
    }
    if (known.size() >= 4) {
        known.erase(known.begin());
    }
    known.emplace_back(folder, f);
    return f;
}

// Compares whole components, not characters: "/data/assets2/a.png" does not start with
// "/data/assets". The folder itself does count as inside.
bool startsWith(const fs::path& p, const fs::path& f) {
    auto [fi, pi] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return fi == f.end();
}

}  // namespace

bool AssetPath::isInside(const fs::path& path, const fs::path& folder) {
    return startsWith(canonicalOf(path), canonicalFolder(folder));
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
    // Normalising moves any ".." that climbs out to the front, so the first component is enough to
    // check: "a/../../b" becomes "../b".
    if (relative.empty() || *relative.begin() == "..") {
        refuse(path);
        return std::nullopt;
    }
    fs::path full = canonicalOf(Engine::assetRoot() / relative);
    // A link inside the folder may still point out of it.
    if (!startsWith(full, canonicalFolder(Engine::assetRoot()))) {
        refuse(path);
        return std::nullopt;
    }
    return full;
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
