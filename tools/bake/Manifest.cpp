/*
 * Turns manifest text into output lines and sheets with their frames, one text line at a time.
 * readManifest cuts the text with splitLines and each line with splitWords, then hands the words
 * to small parsers for keys, sources and names. Those parsers report a fault by throwing
 * std::invalid_argument; readManifest catches it per line, records it with the file and line
 * number, and goes on. The sheet that indented lines add their frames to is carried from line to
 * line.
 */
#include "bake/Manifest.h"

#include "bake/NumberPattern.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bake {

namespace {

// The carriage return counts as blank so that lines ending in \r\n leave none in their last word.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Digits, - and . are refused only as the first character: x2=1 has a key, 2x=1 has none.
bool isKeyChar(char c, bool first) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    return letter || (!first && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
}

/// The key of a key=value word, or empty when the word is not one.
std::string_view keyOf(std::string_view word) {
    // The first = ends the key, so a value may hold more of them: title=a=b has the key title and
    // the value a=b.
    const auto eq = word.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        return {};
    }
    for (std::size_t i = 0; i < eq; ++i) {
        if (!isKeyChar(word[i], i == 0)) {
            return {};
        }
    }
    // The result points into the caller's word, which has to outlive it.
    return word.substr(0, eq);
}

// from_chars stops at the first character that does not fit, so the end is compared too; otherwise
// 12px would pass as 12. It also reads inf and nan, which the isfinite test turns away.
double parseNumber(std::string_view key, std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw std::invalid_argument(std::string(key) + "= wants a number, not \"" + std::string(text) + "\"");
    }
    return value;
}

// A fraction such as 1.5 fails because reading stops at the point, and a number too large for an
// int comes back as an error code.
int parseInteger(std::string_view key, std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(std::string(key) + "= wants a whole number, not \"" + std::string(text) +
                                    "\"");
    }
    return value;
}

double parsePositive(std::string_view key, std::string_view text) {
    const double value = parseNumber(key, text);
    if (value <= 0) {
        throw std::invalid_argument(std::string(key) + "= must be above 0");
    }
    return value;
}

// Both ends belong to the range and either may be negative: -2..3 is six numbers.
Range parseRange(std::string_view text) {
    const auto dots = text.find("..");
    if (dots == std::string_view::npos) {
        throw std::invalid_argument("range= is written A..B, e.g. range=0..67");
    }
    Range range{parseInteger("range", text.substr(0, dots)), parseInteger("range", text.substr(dots + 2))};
    if (range.last < range.first) {
        throw std::invalid_argument("range= must not run backwards");
    }
    // The difference is one less than the count, so 0..99999 passes and 0..100000 is refused.
    if (range.last - range.first >= 100000) {
        throw std::invalid_argument("range= is too long");
    }
    return range;
}

PictureFormat parseFormat(std::string_view text) {
    if (text == "png") {
        return PictureFormat::Png;
    }
    if (text == "jpg" || text == "jpeg") {
        return PictureFormat::Jpg;
    }
    throw std::invalid_argument("format= is png or jpg");
}

/// Takes a picture key into `keys`; false when the key is not one of them.
bool takePictureKey(std::string_view key, std::string_view value, PictureKeys& keys) {
    // A known key with a bad value throws, so false can only mean an unknown key, which
    // readManifest then takes as a setting of its own or a parameter. A key given twice keeps the
    // later value.
    if (key == "w") {
        keys.w = parsePositive(key, value);
    } else if (key == "h") {
        keys.h = parsePositive(key, value);
    } else if (key == "density") {
        keys.density = parsePositive(key, value);
    } else if (key == "format") {
        keys.format = parseFormat(value);
    } else if (key == "quality") {
        const int quality = parseInteger(key, value);
        if (quality < 1 || quality > 100) {
            throw std::invalid_argument("quality= runs from 1 to 100");
        }
        keys.quality = quality;
    } else if (key == "colors") {
        const int colors = parseInteger(key, value);
        if (colors < 2 || colors > 256) {
            throw std::invalid_argument("colors= runs from 2 to 256");
        }
        keys.colors = colors;
    } else {
        return false;
    }
    return true;
}

// The sizes are compared first because the unsigned subtraction would wrap for a text shorter than
// the ending.
bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Prefixes are tried before endings, so copy:art/logo.svg is a copy and not a template.
Source parseSource(std::string_view text) {
    auto stripped = [&](std::string_view prefix) { return std::string(text.substr(prefix.size())); };
    if (text.starts_with("icon:")) {
        if (text.size() == 5) {
            throw std::invalid_argument("icon: needs the icon's name");
        }
        return {SourceKind::Icon, stripped("icon:")};
    }
    if (text.starts_with("font:")) {
        const std::string path = stripped("font:");
        // The leading slash is dropped for the second test because isTidyRelativePath refuses
        // absolute paths. That test stops .. from climbing out of the folder, as in
        // /usr/share/fonts/../x.ttf.
        if (!path.starts_with("/usr/share/fonts/") || !isTidyRelativePath(path.substr(1))) {
            throw std::invalid_argument("font: takes a file under /usr/share/fonts/ from a font package");
        }
        return {SourceKind::Font, path};
    }
    if (text.starts_with("copy:")) {
        const std::string path = stripped("copy:");
        // This comes before the tidiness test because assets/a.png is itself a tidy path and would
        // pass it.
        if (path.starts_with("assets/")) {
            throw std::invalid_argument("copy: paths are relative to assets/; drop the leading assets/");
        }
        if (!isTidyRelativePath(path)) {
            throw std::invalid_argument("copy: takes a relative path inside assets/");
        }
        return {SourceKind::Copy, path};
    }
    const bool svg = endsWith(text, ".svg");
    if (!svg && !endsWith(text, ".snd")) {
        throw std::invalid_argument("unknown source \"" + std::string(text) +
                                    "\": a source is a .svg template, a .snd sound recipe, icon:NAME, "
                                    "font:/usr/share/fonts/... or copy:PATH");
    }
    if (!isTidyRelativePath(text)) {
        throw std::invalid_argument("a source is a relative path inside assets/");
    }
    return {svg ? SourceKind::Template : SourceKind::Sound, std::string(text)};
}

// NumberPattern::find throws on a malformed field, so a name such as 100%.png is reported as a
// fault here even though no number was meant.
bool hasNumberField(std::string_view name) {
    return NumberPattern::find(name).has_value();
}

bool isPicture(SourceKind kind) {
    return kind == SourceKind::Template || kind == SourceKind::Icon;
}

// Runs once all the keys are read, since it compares the name with range= and format=. A frame's
// name is not held to the rules for paths; it only has to be non-empty.
void checkOutputName(const OutputLine& line, bool frame) {
    if (!frame && !isTidyRelativePath(line.output)) {
        throw std::invalid_argument("the output \"" + line.output +
                                    "\" must be a relative path inside build/assets with no . or .. parts");
    }
    if (frame && line.output.empty()) {
        throw std::invalid_argument("a frame needs a name");
    }
    const bool pattern = hasNumberField(line.output);
    // Name and range must agree: a field without a range has no numbers to fill it, and a range
    // without a field would give every number the same name.
    if (pattern != line.range.has_value()) {
        throw std::invalid_argument(pattern ? "a name with a %d field needs range=A..B"
                                            : "range= needs a %d field in the name");
    }
    if (frame && !isPicture(line.source.kind)) {
        throw std::invalid_argument("a sheet's frames are made from templates or icons");
    }
    if (frame) {
        return;
    }
    if (isPicture(line.source.kind) && !line.keys.format && !formatOfName(line.output)) {
        throw std::invalid_argument("a picture's output ends in .png or .jpg (or give format=)");
    }
    if (line.source.kind == SourceKind::Sound && !endsWith(line.output, ".mp3")) {
        throw std::invalid_argument("a sound recipe's output ends in .mp3");
    }
}

}  // namespace

// The views point into the text, which must outlive them. Empty lines are kept so that callers can
// count line numbers: "a\n\nb\n" gives a, an empty line and b.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Quotes may open and close in the middle of a word, so title="big win" comes out as the single
// word title=big win, ready for keyOf. A pair of quotes with nothing between them gives an empty
// word.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        // The # is looked for only where a word starts, so a#b stays whole and a quoted "#fff" is
        // an ordinary word.
        if (i >= line.size() || line[i] == '#') {
            break;
        }
        std::string word;
        while (i < line.size() && !isBlank(line[i])) {
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before anything but a quote or another backslash is kept as it
                // stands.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else {
                    word += c;
                }
            }
            if (!closed) {
                throw std::invalid_argument("a quote is not closed");
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

bool isTidyRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The test is <= so that a trailing slash is noticed: for a/ the second round starts at 2, the
    // size of the path, and finds an empty part.
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const auto part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        for (char c : part) {
            // Plain char may be signed; without the cast, the bytes of non-ASCII UTF-8 letters
            // would be negative and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

// Case matters: a name ending in .PNG implies no format.
std::optional<PictureFormat> formatOfName(std::string_view name) {
    if (endsWith(name, ".png")) {
        return PictureFormat::Png;
    }
    if (endsWith(name, ".jpg") || endsWith(name, ".jpeg")) {
        return PictureFormat::Jpg;
    }
    return std::nullopt;
}

// A line is added only after its checks have passed, and its first fault ends its reading, so it
// gives at most one message.
Manifest readManifest(std::string_view text, const std::string& file, std::vector<std::string>& errors) {
    Manifest manifest;
    SheetLine* sheet = nullptr;
    int number = 0;
    for (const std::string_view raw : splitLines(text)) {
        // The number goes up before the line can be skipped, so blank and comment lines count too.
        const Origin origin{file, ++number};
        try {
            const auto words = splitWords(raw);
            // Blank and comment lines leave before the sheet pointer is touched, so they may stand
            // between a sheet's frames. Past this point the raw line has at least one character,
            // which front() below needs.
            if (words.empty()) {
                continue;
            }
            const bool indented = isBlank(raw.front());
            if (indented && sheet == nullptr) {
                throw std::invalid_argument(
                    "an indented line is a sheet's frame, but no sheet line is above it");
            }
            // An unindented line closes the sheet even if it proves faulty. Frames under a
            // rejected sheet line are therefore reported as well, rather than added to the sheet
            // before it.
            if (!indented) {
                sheet = nullptr;
            }
            if (!indented && words[0] == "sheet") {
                if (words.size() < 3) {
                    throw std::invalid_argument("a sheet line is: sheet PLIST PICTURE [key=value...]");
                }
                SheetLine line{.origin = origin, .plist = words[1], .picture = words[2]};
                for (std::size_t w = 3; w < words.size(); ++w) {
                    const auto key = keyOf(words[w]);
                    if (key.empty()) {
                        throw std::invalid_argument("expected key=value, found \"" + words[w] + "\"");
                    }
                    // Skips the key and its =. The value may be empty, so title= gives an empty
                    // parameter.
                    const auto value = std::string_view(words[w]).substr(key.size() + 1);
                    if (takePictureKey(key, value, line.keys)) {
                        continue;
                    }
                    if (key == "count") {
                        line.count = parseInteger(key, value);
                        if (*line.count < 1) {
                            throw std::invalid_argument("count= must be at least 1");
                        }
                    } else if (key == "first") {
                        line.first = parseInteger(key, value);
                    } else if (key == "padding") {
                        line.padding = parseInteger(key, value);
                        if (line.padding < 0 || line.padding > 64) {
                            throw std::invalid_argument("padding= runs from 0 to 64");
                        }
                    } else if (key == "range") {
                        throw std::invalid_argument("range= belongs on a frame line, not on the sheet");
                    } else {
                        line.params[std::string(key)] = std::string(value);
                    }
                }
                for (const auto* path : {&line.plist, &line.picture}) {
                    if (!isTidyRelativePath(*path)) {
                        throw std::invalid_argument("\"" + *path +
                                                    "\" must be a relative path inside build/assets");
                    }
                }
                // Both names must agree, or several numbered sheets would share one plist or one
                // picture.
                const bool split = hasNumberField(line.plist);
                if (split != hasNumberField(line.picture)) {
                    throw std::invalid_argument(
                        "numbered sheets put a %d field in both the plist and the picture");
                }
                if (line.count && !split) {
                    throw std::invalid_argument("count= is for numbered sheets (a %d field in both names)");
                }
                if (!line.plist.ends_with(".plist")) {
                    throw std::invalid_argument("a sheet's property list ends in .plist");
                }
                if (!line.keys.format && !formatOfName(line.picture)) {
                    throw std::invalid_argument("a sheet's picture ends in .png or .jpg (or give format=)");
                }
                manifest.sheets.push_back(std::move(line));
                // Taken after the push because the vector may move its elements when it grows. The
                // pointer holds until the next sheet line, and by then it has been reset.
                sheet = &manifest.sheets.back();
                continue;
            }
            if (words.size() < 2) {
                throw std::invalid_argument(indented ? "a frame line is: NAME SOURCE [key=value...]"
                                                     : "a line is: OUTPUT SOURCE [key=value...]");
            }
            OutputLine line{.origin = origin, .output = words[0], .source = parseSource(words[1])};
            for (std::size_t w = 2; w < words.size(); ++w) {
                const auto key = keyOf(words[w]);
                if (key.empty()) {
                    throw std::invalid_argument("expected key=value, found \"" + words[w] + "\"");
                }
                const auto value = std::string_view(words[w]).substr(key.size() + 1);
                if (key == "range") {
                    line.range = parseRange(value);
                } else if (!takePictureKey(key, value, line.keys)) {
                    line.params[std::string(key)] = std::string(value);
                }
            }
            // Frames end up in one shared picture, so its encoding is set once; w=, h= and
            // density= stay allowed on a frame.
            if (indented && (line.keys.format || line.keys.quality || line.keys.colors)) {
                throw std::invalid_argument("format=, quality= and colors= belong on the sheet line");
            }
            // Indented lines without a sheet have already been thrown out, so the sheet pointer
            // can be followed below.
            checkOutputName(line, indented);
            (indented ? sheet->frames : manifest.outputs).push_back(std::move(line));
        } catch (const std::invalid_argument& fault) {
            // The BakeError is built only for its text, which joins the place and the fault; it is
            // not thrown.
            errors.push_back(BakeError(origin, fault.what()).what());
        }
    }
    return manifest;
}

}  // namespace bake
