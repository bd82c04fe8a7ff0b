/*
 * Reads an icon set from JSON into a map and writes single icons out as SVG text. The first find
 * loads the file under a once flag; later calls, on any thread, use the same map or get the same
 * stored error. Aliases are resolved while loading, so a lookup is one map search. The two writers
 * need only an Icon, and build the view box through the same helper.
 */
#include "bake/IconSet.h"

#include "bake/Expression.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {

namespace {

// A member of the wrong type counts as missing.
double numberOr(const rapidjson::Value& object, const char* key, double fallback) {
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd() || !found->value.IsNumber()) {
        return fallback;
    }
    return found->value.GetDouble();
}

/// Renames every id defined in the body, and the references to it (url(#id), href="#id").
std::string prefixIds(const std::string& body, std::string_view prefix) {
    // A first pass gathers the ids the body defines, so that the second leaves references to
    // anything else alone. The blank before id keeps attributes such as data-id out.
    std::set<std::string, std::less<>> ids;
    for (std::size_t at = body.find(" id=\""); at != std::string::npos; at = body.find(" id=\"", at + 1)) {
        const std::size_t start = at + 5;
        const std::size_t end = body.find('"', start);
        if (end != std::string::npos) {
            ids.insert(body.substr(start, end - start));
        }
    }
    if (ids.empty()) {
        return body;
    }
    std::string out;
    out.reserve(body.size() + ids.size() * 8);
    std::size_t i = 0;
    while (i < body.size()) {
        // The three places an id is named: id="X", href="#X" (plain or xlink:) and url(#X).
        std::size_t nameStart = std::string::npos;
        char close = '"';
        if (body.compare(i, 5, " id=\"") == 0) {
            nameStart = i + 5;
        } else if (body.compare(i, 7, "href=\"#") == 0) {
            nameStart = i + 7;
        } else if (body.compare(i, 5, "url(#") == 0) {
            nameStart = i + 5;
            close = ')';
        }
        if (nameStart != std::string::npos) {
            const std::size_t nameEnd = body.find(close, nameStart);
            // With the prefix "a-", id="g" becomes id="a-g" and url(#g) becomes url(#a-g). Copying
            // resumes at the closing mark. A name without a close, or not defined in the body,
            // falls through and is copied character by character.
            if (nameEnd != std::string::npos &&
                ids.contains(std::string_view(body).substr(nameStart, nameEnd - nameStart))) {
                out.append(body, i, nameStart - i);
                out.append(prefix);
                out.append(body, nameStart, nameEnd - nameStart);
                i = nameEnd;
                continue;
            }
        }
        out += body[i++];
    }
    return out;
}

std::string viewBox(const Icon& icon) {
    return Expression::format(icon.left) + " " + Expression::format(icon.top) + " " +
           Expression::format(icon.width) + " " + Expression::format(icon.height);
}

}  // namespace

void IconSet::parse(std::string_view json) const {
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) {
        throw std::runtime_error(std::string("not readable JSON: ") +
                                 rapidjson::GetParseError_En(document.GetParseError()));
    }
    // The members are tested before they are indexed, because RapidJSON asserts on a missing key.
    if (!document.IsObject() || !document.HasMember("icons") || !document["icons"].IsObject()) {
        throw std::runtime_error("no \"icons\" object in it");
    }
    // The sizes at the top of the file are defaults for icons that give none, with 16 behind them.
    const double width = numberOr(document, "width", 16);
    const double height = numberOr(document, "height", 16);
    const rapidjson::Value& all = document["icons"];
    for (const auto& entry : all.GetObject()) {
        if (!entry.value.IsObject() || !entry.value.HasMember("body") || !entry.value["body"].IsString()) {
            // An entry without a usable body is passed over, so find later returns nullptr for it
            // rather than the whole set failing.
            continue;
        }
        Icon icon{.body = entry.value["body"].GetString(),
                  .left = numberOr(entry.value, "left", 0),
                  .top = numberOr(entry.value, "top", 0),
                  .width = numberOr(entry.value, "width", width),
                  .height = numberOr(entry.value, "height", height)};
        icons_.emplace(entry.name.GetString(), std::move(icon));
    }
    // An alias names its parent, which may be an alias itself; a chain that ends nowhere is left out.
    if (document.HasMember("aliases") && document["aliases"].IsObject()) {
        const auto& aliases = document["aliases"];
        for (const auto& entry : aliases.GetObject()) {
            std::string parent = entry.name.GetString();
            // Follows parents until one is a known icon. With a -> b -> c and c an icon, two hops
            // lead from a to c. The limit of 8 also ends a circle of aliases. Aliases resolved
            // earlier are already in the map and shorten later chains.
            for (int hops = 0; hops < 8 && !icons_.contains(parent); ++hops) {
                const auto found = aliases.FindMember(parent.c_str());
                if (found == aliases.MemberEnd() || !found->value.IsObject() ||
                    !found->value.HasMember("parent") || !found->value["parent"].IsString()) {
                    break;
                }
                parent = found->value["parent"].GetString();
            }
            const auto target = icons_.find(parent);
            if (target != icons_.end()) {
                Icon copy = target->second;
                // emplace does not replace, so a real icon wins over an alias of the same name.
                // The alias gets its own copy of the body and box.
                icons_.emplace(entry.name.GetString(), std::move(copy));
            }
        }
    }
}

void IconSet::load() const {
    // The failure is stored rather than thrown from inside, because call_once would count a throw
    // as not done and the next caller would read the file again.
    std::call_once(once_, [this] {
        std::ifstream in(file_, std::ios::binary);
        if (!in) {
            loadError_ = "the icon set " + file_.string() + " is not there; ./play or ./check fetches it";
            return;
        }
        std::ostringstream text;
        text << in.rdbuf();
        try {
            parse(text.str());
        } catch (const std::runtime_error& fault) {
            loadError_ = file_.string() + ": " + fault.what();
        }
    });
    // Outside the once block, so each caller gets the error and not just the first. Reading
    // without a lock works because call_once orders the load before this and nothing writes
    // afterwards.
    if (!loadError_.empty()) {
        throw std::runtime_error(loadError_);
    }
}

// The pointer stays valid as long as the set does, since the map no longer changes after loading.
const Icon* IconSet::find(std::string_view name) const {
    load();
    const auto found = icons_.find(name);
    return found == icons_.end() ? nullptr : &found->second;
}

std::string IconSet::nested(const Icon& icon, std::string_view idPrefix, const Box& box) {
    std::string out = "<svg x=\"" + box.x + "\" y=\"" + box.y + "\" width=\"" + box.width + "\" height=\"" +
                      box.height + "\" viewBox=\"" + viewBox(icon) + "\"";
    // The prefix is declared only for bodies that use it. The svg namespace itself is not, so this
    // element must stand inside an SVG document.
    if (icon.body.find("xlink:") != std::string::npos) {
        out += " xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
    }
    return out + ">" + prefixIds(icon.body, idPrefix) + "</svg>";
}

// Ids stay as they are, as no other icon shares the document. The view box scales the icon to w by
// h.
std::string IconSet::standalone(const Icon& icon, double w, double h) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
           Expression::format(w) + "\" height=\"" + Expression::format(h) + "\" viewBox=\"" + viewBox(icon) +
           "\">" + icon.body + "</svg>";
}

}  // namespace bake
