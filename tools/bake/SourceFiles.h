#pragma once
// The files under assets/, read at most once a bake and shared between threads, and the names by
// which errors show them.

#include "bake/BakeError.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace bake {

class SourceFiles {
  public:
    /// `shownRoot` is how messages name the root, e.g. "assets".
    SourceFiles(std::filesystem::path root, std::string shownRoot);

    /// The content of a file under the root. Throws std::runtime_error when it cannot be read.
    std::shared_ptr<const std::string> read(const std::string& path) const;
    bool exists(const std::string& path) const;

    std::filesystem::path absolute(const std::string& path) const { return root_ / path; }
    std::string shown(const std::string& path) const { return shownRoot_ + "/" + path; }
    Origin origin(const std::string& path, int line = 0) const { return {shown(path), line}; }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
    std::string shownRoot_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::shared_ptr<const std::string>> cache_;
};

/// The whole content of a file; throws std::runtime_error naming it.
std::string readWholeFile(const std::filesystem::path& file);

}  // namespace bake
