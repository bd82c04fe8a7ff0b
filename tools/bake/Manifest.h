#pragma once
// One manifest file, read into its lines: every line names an output (or, under a sheet line, a
// frame), the source it is made from and the keys that shape it. Reading checks the form of each
// line; whether its sources exist is checked when the bake prepares it.

#include "bake/BakeError.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Params = std::map<std::string, std::string>;

enum class SourceKind { Template, Icon, Font, Sound, Copy };

struct Source {
    SourceKind kind = SourceKind::Template;
    /// Under assets/ for templates, sounds and copies; the icon's name; the font's absolute path.
    std::string path;
};

enum class PictureFormat { Png, Jpg };

/// Keys that shape a picture rather than fill a template.
struct PictureKeys {
    std::optional<double> w, h;
    std::optional<double> density;
    std::optional<PictureFormat> format;
    std::optional<int> quality;
    /// A PNG with a palette of at most this many colours (2 to 256), each with its own transparency.
    std::optional<int> colors;
};

struct Range {
    int first = 0;
    int last = 0;
};

struct OutputLine {
    Origin origin;
    std::string output;  ///< a path under build/assets, or a frame's name under a sheet; may hold %d
    Source source;
    PictureKeys keys;
    std::optional<Range> range;
    Params params;
};

struct SheetLine {
    Origin origin;
    std::string plist;    ///< may hold %d: then the frames are split into numbered sheets
    std::string picture;  ///< holds %d exactly when plist does
    PictureKeys keys;     ///< density, format and quality of the sheet; w and h are the frames' default
    std::optional<int> count;
    int first = 0;
    int padding = 2;
    Params params;  ///< parameters every frame starts from
    std::vector<OutputLine> frames;
};

struct Manifest {
    std::vector<OutputLine> outputs;
    std::vector<SheetLine> sheets;
};

/// Reads manifest text. `file` is the name errors give. Lines with faults are left out and reported
/// in `errors`, one message each, naming the file and line.
Manifest readManifest(std::string_view text, const std::string& file, std::vector<std::string>& errors);

/// Splits one line into words: blanks separate, double quotes keep blanks (and \" and \\ inside
/// them), and a word that starts with # begins a comment. Throws std::invalid_argument.
std::vector<std::string> splitWords(std::string_view line);

/// Splits text into its lines, without their "\n"; a last line needs none, and the text's final
/// "\n" starts no further line.
std::vector<std::string_view> splitLines(std::string_view text);

/// A path that stays inside its folder: relative, with no "." or ".." parts and no empty part.
bool isTidyRelativePath(std::string_view path);

/// The picture format an output's ending implies, if any.
std::optional<PictureFormat> formatOfName(std::string_view name);

}  // namespace bake
