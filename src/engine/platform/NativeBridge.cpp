/*
 * Keeps a table of host callbacks keyed by class and method name, and runs one when a caller names
 * it with the matching signature. The table stores either kind of callable in a variant, and the
 * alternative held stands for the signature. Both calls share one lookup, which turns a wrong
 * signature, an unknown name or an empty callable into nullopt.
 */
#include "engine/platform/NativeBridge.h"

namespace engine {

namespace {

constexpr std::string_view kBoolSignature = "()Z";
constexpr std::string_view kStringSignature = "()Ljava/lang/String;";

/// The method of that kind offered under the names, when the caller asks for its signature.
template <class Fn, class Methods>
const Fn* lookup(const Methods& methods, std::string_view className, std::string_view method,
                 std::string_view signature, std::string_view kindSignature) {
    if (signature != kindSignature) {
        return nullptr;
    }
    auto it = methods.find(std::pair{std::string(className), std::string(method)});
    if (it == methods.end()) {
        return nullptr;
    }
    // Null when the name was offered as the other kind, so asking for "()Z" on a text method finds
    // nothing.
    const Fn* fn = std::get_if<Fn>(&it->second);
    // Calling an empty std::function would throw, so one counts as not offered.
    return fn && *fn ? fn : nullptr;
}

}  // namespace

NativeBridge& NativeBridge::shared() {
    static NativeBridge instance;
    return instance;
}

void NativeBridge::offerBool(std::string_view className, std::string_view method, BoolMethod fn) {
    // The kind is not part of the key, so a bool offered under a text method's name replaces it.
    methods_[{std::string(className), std::string(method)}] = std::move(fn);
}

void NativeBridge::offerString(std::string_view className, std::string_view method, StringMethod fn) {
    methods_[{std::string(className), std::string(method)}] = std::move(fn);
}

void NativeBridge::withdraw(std::string_view className, std::string_view method) {
    methods_.erase({std::string(className), std::string(method)});
}

std::optional<bool> NativeBridge::callBool(std::string_view className, std::string_view method,
                                           std::string_view signature) const {
    if (const auto* fn = lookup<BoolMethod>(methods_, className, method, signature, kBoolSignature)) {
        return (*fn)();
    }
    return std::nullopt;
}

std::optional<std::string> NativeBridge::callString(std::string_view className, std::string_view method,
                                                    std::string_view signature) const {
    if (const auto* fn = lookup<StringMethod>(methods_, className, method, signature, kStringSignature)) {
        return (*fn)();
    }
    return std::nullopt;
}

void NativeBridge::reset() {
    methods_.clear();
}

}  // namespace engine
