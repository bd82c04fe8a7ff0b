#pragma once
// Where a piece of the bake comes from (a manifest line, a template line, a source file) and the
// error that names it. Every message the baker prints starts with such a place.

#include <stdexcept>
#include <string>

namespace bake {

struct Origin {
    std::string file;  ///< as the user knows it, e.g. "assets/kit/ui.manifest"
    int line = 0;      ///< 0 when the whole file is meant

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

class BakeError : public std::runtime_error {
  public:
    BakeError(const Origin& where, const std::string& what)
        : std::runtime_error(where.text() + ": " + what) {}
    /// Several faults at once, each message naming its own place, one a line.
    explicit BakeError(const std::string& messages) : std::runtime_error(messages) {}
    /// A further place on the way to the fault, e.g. the manifest line that asked for a broken template.
    BakeError(const BakeError& inner, const Origin& via)
        : std::runtime_error(std::string(inner.what()) + " (from " + via.text() + ")") {}
};

}  // namespace bake
