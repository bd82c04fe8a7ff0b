#pragma once
// Static methods that the host offers by class, name and signature, the way a phone app's own
// side would: connectivity, the device identifier. A method that is not offered is found missing,
// and callers handle that.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The classes of the app's own side that the host offers methods on.
inline constexpr std::string_view kConnectivityClass = "org/vizirtarv/app/Connectivity";
inline constexpr std::string_view kActivityClass = "org/vizirtarv/app/GameActivity";

class NativeBridge {
  public:
    static NativeBridge& shared();

    using BoolMethod = std::function<bool()>;
    using StringMethod = std::function<std::string()>;

    /// Offers a method; signature "()Z" for a bool, "()Ljava/lang/String;" for a text.
    void offerBool(std::string_view className, std::string_view method, BoolMethod fn);
    void offerString(std::string_view className, std::string_view method, StringMethod fn);
    void withdraw(std::string_view className, std::string_view method);

    /// Calls a method; nothing when the class has no such method with that signature.
    std::optional<bool> callBool(std::string_view className, std::string_view method,
                                 std::string_view signature) const;
    std::optional<std::string> callString(std::string_view className, std::string_view method,
                                          std::string_view signature) const;
    void reset();

  private:
    NativeBridge() = default;
    using Method = std::variant<BoolMethod, StringMethod>;
    /// Keyed by class and method name; the signature follows from the kind of method.
    std::map<std::pair<std::string, std::string>, Method, std::less<>> methods_;
};

}  // namespace engine
