#pragma once
// The vector icon set (an icons.json of bodies and sizes, with aliases): read once, on first use,
// and shared by every thread of the bake. An icon goes into a picture as an <svg> element of its own,
// its ids made unique so that two icons in one drawing keep their gradients apart.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace bake {

struct Icon {
    std::string body;
    double left = 0;
    double top = 0;
    double width = 16;
    double height = 16;
};

class IconSet {
  public:
    explicit IconSet(std::filesystem::path file) : file_(std::move(file)) {}

    /// The icon of that name, aliases followed; nullptr when the set has none. Throws
    /// std::runtime_error when the set itself cannot be read.
    const Icon* find(std::string_view name) const;

    /// Where a placed icon goes, as SVG lengths; by default all of the viewport it stands in.
    struct Box {
        std::string x = "0";
        std::string y = "0";
        std::string width = "100%";
        std::string height = "100%";
    };
    /// The icon as an element filling the box, its aspect kept, centred. Ids in its body gain
    /// `idPrefix`.
    static std::string nested(const Icon& icon, std::string_view idPrefix, const Box& box);
    /// The icon as a document of its own, w by h points.
    static std::string standalone(const Icon& icon, double w, double h);

  private:
    void load() const;
    void parse(std::string_view json) const;

    std::filesystem::path file_;
    mutable std::once_flag once_;
    mutable std::string loadError_;
    mutable std::map<std::string, Icon, std::less<>> icons_;
};

}  // namespace bake
