/*
 * Reads files under a root folder and keeps their content in a map behind a mutex, so that later
 * reads of the same path share one string.
 */
#include "bake/SourceFiles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {

std::string readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

SourceFiles::SourceFiles(std::filesystem::path root, std::string shownRoot)
    : root_(std::move(root)), shownRoot_(std::move(shownRoot)) {}

std::shared_ptr<const std::string> SourceFiles::read(const std::string& path) const {
    {
        std::lock_guard lock(mutex_);
        if (auto found = cache_.find(path); found != cache_.end()) {
            return found->second;
        }
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(root_ / path, error)) {
        throw std::runtime_error("there is no file " + shown(path));
    }
    auto content = std::make_shared<const std::string>(readWholeFile(root_ / path));
    // The lock is not held while reading from disk, so two threads may load the same file at once.
    // emplace keeps the entry that came first, and both get that one.
    std::lock_guard lock(mutex_);
    return cache_.emplace(path, std::move(content)).first->second;
}

bool SourceFiles::exists(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(root_ / path, error);
}

}  // namespace bake
