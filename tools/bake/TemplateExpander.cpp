/*
 * Expands templates: placeholders written ${...}, and the directives #default and #include.
 * expandFile and expandText set up a Run and pass it to expandSource, which first gathers the
 * defaults into its scope, then writes the output, calling itself for each included fragment. The
 * scope is copied on the way down, so a fragment cannot change the parameters of the file that
 * includes it. The Run is shared by the whole expansion, for the icon count and the chain of open
 * files. Faults end up as BakeError with the line of the placeholder or directive.
 */
#include "bake/TemplateExpander.h"

#include "bake/Expression.h"
#include "bake/XmlText.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <stdexcept>
#include <vector>

namespace bake {

namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr std::string_view kInclude = "<!--#include";
constexpr std::string_view kDefault = "<!--#default";
constexpr std::string_view kIconPrefix = "icon:";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The first character must be a letter or an underscore; digits, '-' and '.' may follow. So "a-b"
// is a possible name, which matters where a placeholder could also be a subtraction.
bool isParamName(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool more = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && !(i > 0 && more)) {
            return false;
        }
    }
    return true;
}

// Counts the newlines before pos: after two of them, with firstLine 1, the line is 3. It scans
// from the start of the text on each call, so it is kept for faults and includes.
int lineAt(std::string_view text, std::size_t pos, int firstLine) {
    return firstLine +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}

/// The attributes of a directive: name="value", name='value' or name=value, in order.
std::vector<std::pair<std::string, std::string>> parseAttributes(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
        if (i >= text.size()) {
            return out;
        }
        const std::size_t eq = text.find('=', i);
        // The name must touch the equals sign: in name ="x" the blank becomes part of the name and
        // the directive is refused.
        if (eq == std::string_view::npos || !isParamName(text.substr(i, eq - i))) {
            throw std::invalid_argument("a directive takes name=\"value\" pairs, not \"" +
                                        std::string(text.substr(i)) + "\"");
        }
        std::string name(text.substr(i, eq - i));
        i = eq + 1;
        std::string value;
        // A quoted value may hold blanks and the other kind of quote; a bare one ends at the next
        // blank. So a=1 b="2 3" gives 1 and "2 3".
        if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
            const char quote = text[i];
            const std::size_t close = text.find(quote, i + 1);
            if (close == std::string_view::npos) {
                throw std::invalid_argument("a quote in a directive is not closed");
            }
            value = text.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < text.size() && !isBlank(text[i])) {
                value += text[i++];
            }
        }
        out.emplace_back(std::move(name), std::move(value));
    }
}

/// Where the ${ at `open` closes, nested ${...} counted.
std::size_t closingBrace(std::string_view text, std::size_t open) {
    // In ${a${b}} the depth goes to 1 at position 0 and 2 at 3, back to 1 at 6 and to 0 at 7,
    // which is the answer. A lone { is not counted.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text.compare(i, 2, "${") == 0) {
            ++depth;
            ++i;
        } else if (text[i] == '}' && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The whole value has to be a number, so "12px" is refused. inline_ catches the fault and adds the
// line.
double number(const Params& scope, const std::string& name) {
    const auto found = scope.find(name);
    if (found == scope.end()) {
        throw std::invalid_argument("unknown parameter \"" + name + "\"");
    }
    double value = 0;
    const auto& text = found->second;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("parameter " + name + " is not a number: \"" + text + "\"");
    }
    return value;
}

}  // namespace

// State that nested fragments share by reference: whether parameter values are escaped for XML,
// how many icons were placed, and which files are being expanded, outermost first.
struct TemplateExpander::Run {
    bool markup = true;
    int icons = 0;
    std::vector<std::string> including;
};

std::string TemplateExpander::expandFile(const std::string& path, const Params& params, bool markup) const {
    std::shared_ptr<const std::string> text;
    try {
        text = files_.read(path);
    } catch (const std::runtime_error& fault) {
        throw BakeError(files_.origin(path), fault.what());
    }
    // The file itself opens the chain, so a fragment that includes it again is caught.
    Run run{.markup = markup, .including = {path}};
    return expandSource(*text, files_.origin(path, 1), params, run);
}

std::string TemplateExpander::expandText(std::string_view text, const Origin& origin, const Params& params,
                                         bool markup) const {
    // The chain starts empty, since plain text has no path by which it could be included.
    Run run{.markup = markup};
    return expandSource(text, origin, params, run);
}

std::string TemplateExpander::expandSource(std::string_view text, const Origin& origin, Params scope,
                                           Run& run) const {
    const int firstLine = std::max(origin.line, 1);
    auto originAt = [&](std::size_t pos) { return Origin{origin.file, lineAt(text, pos, firstLine)}; };

    // Substitutes ${...} in a piece of text that holds no directives.
    std::function<std::string(std::string_view, std::size_t)> inline_ = [&](std::string_view piece,
                                                                            std::size_t base) {
        // Calls itself for nested placeholders, hence the std::function. base is where the piece
        // starts in the full text, so that faults in a nested part still find their line.
        std::string out;
        std::size_t i = 0;
        while (i < piece.size()) {
            // Tested before ${, or the first $ would be copied and the rest substituted. "$${a}"
            // comes out as "${a}".
            if (piece.compare(i, 3, "$${") == 0) {
                out += "${";
                i += 3;
                continue;
            }
            if (piece.compare(i, 2, "${") != 0) {
                out += piece[i++];
                continue;
            }
            const std::size_t close = closingBrace(piece, i);
            if (close == std::string_view::npos) {
                throw BakeError(originAt(base + i), "a ${ is not closed");
            }
            // Inner placeholders go first, so they can build a name: with kind set to big,
            // ${size-${kind}} looks up size-big. This stands outside the try, so a fault in the
            // inner part keeps its own line.
            const std::string inner = inline_(piece.substr(i + 2, close - i - 2), base + i + 2);
            const std::string_view content = trim(inner);
            try {
                if (content.starts_with(kIconPrefix)) {
                    std::vector<std::string> words;
                    std::string word;
                    for (char c : content.substr(kIconPrefix.size())) {
                        if (isBlank(c)) {
                            if (!word.empty()) {
                                words.push_back(std::move(word));
                                word.clear();
                            }
                        } else {
                            word += c;
                        }
                    }
                    if (!word.empty()) {
                        words.push_back(std::move(word));
                    }
                    // A box alone, with no name before it, is an empty icon slot.
                    const bool named = !words.empty() && (words.size() == 1 || words.size() == 5);
                    // One word is a name and five are a name with its box. None or four mean that
                    // the name came out empty, as in ${icon:${name} 0 0 24 24}, and nothing is
                    // placed. Other counts are refused.
                    if (!words.empty() && !named && words.size() != 4) {
                        throw std::invalid_argument(
                            "an icon is placed as ${icon:NAME} or ${icon:NAME x y w h}");
                    }
                    if (named) {
                        if (icons_ == nullptr) {
                            throw std::invalid_argument("no icon set is at hand for icon \"" + words[0] +
                                                        "\"");
                        }
                        const Icon* icon = icons_->find(words[0]);
                        if (icon == nullptr) {
                            throw std::invalid_argument("the icon set has no icon named \"" + words[0] +
                                                        "\"");
                        }
                        // Without a box the icon fills the viewport it stands in: the picture, or an
                        // <svg x y width height> around it.
                        IconSet::Box box;
                        if (words.size() == 5) {
                            std::string* sides[] = {&box.x, &box.y, &box.width, &box.height};
                            // Each side is an expression of its own, but the words were split at
                            // blanks: "w/2" works as a side, while "w / 2" would count as three
                            // words.
                            for (std::size_t k = 0; k < 4; ++k) {
                                *sides[k] = Expression::format(Expression::evaluate(
                                    words[k + 1], [&](std::string_view name) -> std::optional<double> {
                                        if (!scope.contains(std::string(name))) {
                                            return std::nullopt;
                                        }
                                        return number(scope, std::string(name));
                                    }));
                            }
                        }
                        // The count lives in the Run, so two icons in one output get different
                        // prefixes even when they come from different fragments.
                        const std::string prefix = "icon" + std::to_string(++run.icons) + "-";
                        out += IconSet::nested(*icon, prefix, box);
                    }
                } else if (isParamName(content) && scope.contains(std::string(content))) {
                    const auto& value = scope.at(std::string(content));
                    // The value goes out as it is and is not searched for placeholders again.
                    out += run.markup ? escapeXml(value) : value;
                } else {
                    out += Expression::format(
                        Expression::evaluate(content, [&](std::string_view name) -> std::optional<double> {
                            const auto found = scope.find(std::string(name));
                            // An unknown name is left to Expression to deal with, while a known
                            // one that holds no number throws from number.
                            if (found == scope.end()) {
                                return std::nullopt;
                            }
                            return number(scope, found->first);
                        }));
                }
            } catch (const std::invalid_argument& fault) {
                throw BakeError(originAt(base + i), fault.what());
            } catch (const std::runtime_error& fault) {
                throw BakeError(originAt(base + i), fault.what());
            }
            i = close + 1;
        }
        return out;
    };

    // Defaults first, wherever they stand, so that the whole file sees them.
    for (std::size_t at = text.find(kDefault); at != std::string_view::npos;
         at = text.find(kDefault, at + 1)) {
        const std::size_t end = text.find("-->", at);
        if (end == std::string_view::npos) {
            throw BakeError(originAt(at), "a <!--#default is not closed with -->");
        }
        try {
            const std::size_t start = at + kDefault.size();
            for (auto& [name, value] : parseAttributes(text.substr(start, end - start))) {
                // A parameter that was passed in wins over the default, and so does an earlier
                // default of the same name. Since the scope grows as the loop runs, a default may
                // use those above it.
                if (!scope.contains(name)) {
                    scope[name] = inline_(value, at);
                }
            }
        } catch (const std::invalid_argument& fault) {
            throw BakeError(originAt(at), fault.what());
        }
    }

    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t include = text.find(kInclude, i);
        const std::size_t fallback = text.find(kDefault, i);
        // npos is the largest value, so the minimum is the nearer directive, or npos when neither
        // is left.
        const std::size_t next = std::min(include, fallback);
        out += inline_(text.substr(i, next == std::string_view::npos ? std::string_view::npos : next - i), i);
        if (next == std::string_view::npos) {
            break;
        }
        const std::size_t end = text.find("-->", next);
        if (end == std::string_view::npos) {
            throw BakeError(originAt(next), "a directive is not closed with -->");
        }
        i = end + 3;
        // Defaults were dealt with in the first pass and leave nothing in the output.
        if (next == fallback) {
            continue;
        }
        const Origin here = originAt(next);
        std::string file;
        // The fragment starts with everything known here, defaults included, and the directive's
        // attributes then replace or add to it. Its own defaults only fill what is still missing.
        Params inner = scope;
        try {
            const std::size_t start = next + kInclude.size();
            // Values are expanded in this file's scope and not in inner, so an attribute cannot
            // use another one set beside it. The attribute called file names the fragment and does
            // not become a parameter.
            for (auto& [name, value] : parseAttributes(text.substr(start, end - start))) {
                (name == "file" ? file : inner[name]) = inline_(value, next);
            }
        } catch (const std::invalid_argument& fault) {
            throw BakeError(here, fault.what());
        }
        if (file.empty() || !isTidyRelativePath(file)) {
            throw BakeError(here, "an include names its fragment by file=\"path under assets/\"");
        }
        // The chain holds only files still being expanded, so a fragment may be included twice in
        // a row but not from within itself.
        if (std::find(run.including.begin(), run.including.end(), file) != run.including.end()) {
            throw BakeError(here, "\"" + file + "\" includes itself");
        }
        // A file given to expandFile counts as one of the 16, which leaves 15 levels of includes
        // below it.
        if (static_cast<int>(run.including.size()) >= kMaxIncludeDepth) {
            throw BakeError(here, "includes nest too deep");
        }
        std::shared_ptr<const std::string> fragment;
        try {
            fragment = files_.read(file);
        } catch (const std::runtime_error& fault) {
            throw BakeError(here, fault.what());
        }
        run.including.push_back(file);
        try {
            out += expandSource(*fragment, files_.origin(file, 1), std::move(inner), run);
        } catch (const BakeError& fault) {
            // Wrapping adds the place of the include to the fault's own place in the fragment,
            // once for each level.
            throw BakeError(fault, here);
        }
        // Closes the fragment so that it can be included again further on. A throw skips this,
        // which does not matter because the Run ends with the failed expansion.
        run.including.pop_back();
    }
    return out;
}

}  // namespace bake
