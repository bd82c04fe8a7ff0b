/*
 * Fills a settings struct from a TOML file, driven by one table that pairs a key name with the
 * kind of value it takes and a function that stores it. Loading parses the whole file, then for
 * each entry looks up the key, checks the value against its kind and stores it, in that order. The
 * first problem ends the load, and its message is returned in place of any settings.
 */
#include "desktop/HostSettings.h"

#include "desktop/WebAddress.h"
#include "desktop/XdgFolders.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace desktop {

namespace {

enum class Kind { WebAddress, Text, Flag };

struct Key {
    Kind kind;
    // Unwraps the value without a test, so it may run only after checkValue has passed the node
    // for this kind.
    std::function<void(HostSettings&, const toml::node&)> store;
};

const std::map<std::string, Key, std::less<>>& keys() {
    auto text = [](std::string HostSettings::*field) {
        return [field](HostSettings& s, const toml::node& n) { s.*field = *n.value<std::string>(); };
    };
    // Built on the first call and shared afterwards; std::less<> lets find take the parser's
    // string view without building a std::string.
    static const std::map<std::string, Key, std::less<>> table = {
        {"server", {Kind::WebAddress, text(&HostSettings::server)}},
        {"probe", {Kind::WebAddress, text(&HostSettings::probe)}},
        {"contact_url", {Kind::WebAddress, text(&HostSettings::contactUrl)}},
        {"privacy_url", {Kind::WebAddress, text(&HostSettings::privacyUrl)}},
        {"free_chips_link", {Kind::Text, text(&HostSettings::freeChipsLink)}},
        {"free_coins_link", {Kind::Text, text(&HostSettings::freeCoinsLink)}},
        {"store_link", {Kind::Text, text(&HostSettings::storeLink)}},
        {"phone", {Kind::Flag, [](HostSettings& s, const toml::node& n) { s.phone = *n.value<bool>(); }}},
    };
    return table;
}

/// Why a value does not fit its key, or nothing when it does.
std::optional<std::string> checkValue(Kind kind, const toml::node& node) {
    if (kind == Kind::Flag) {
        return node.is_boolean() ? std::nullopt : std::optional<std::string>("must be true or false");
    }
    // Comes before the read below, because as_string() gives null for a node of another type.
    if (!node.is_string()) {
        return "must be a quoted text";
    }
    const std::string& text = node.as_string()->get();
    // Taken as unsigned char so that UTF-8 bytes of 0x80 and up, negative where char is signed,
    // are not mistaken for control characters.
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
        return "must not hold control characters";
    }
    // An empty address passes: it is how a file says that none is set.
    if (kind == Kind::WebAddress && !text.empty() && !WebAddress::parse(text)) {
        return fmt::format("must be an http or https address, not \"{}\"", text);
    }
    return std::nullopt;
}

std::string oneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

}  // namespace

std::filesystem::path HostSettings::defaultFile() {
    return XdgFolders::config() / "vizir-tarv" / "settings.toml";
}

std::variant<HostSettings, std::string> HostSettings::load(const std::filesystem::path& file) {
    HostSettings settings;
    std::error_code ec;
    // An error while looking, not just absence, also gives the defaults.
    if (!std::filesystem::exists(file, ec)) {
        return settings;
    }
    toml::table doc;
    try {
        doc = toml::parse_file(file.string());
    } catch (const toml::parse_error& e) {
        const auto& at = e.source().begin;
        return oneLine(fmt::format("{}:{}:{}: {}", file.string(), at.line, at.column, e.description()));
    }
    for (const auto& [name, node] : doc) {
        auto key = keys().find(name.str());
        if (key == keys().end()) {
            return fmt::format("{}: unknown key \"{}\"", file.string(), name.str());
        }
        if (auto why = checkValue(key->second.kind, node)) {
            return oneLine(fmt::format("{}: key \"{}\" {}", file.string(), name.str(), *why));
        }
        key->second.store(settings, node);
    }
    return settings;
}

}  // namespace desktop
