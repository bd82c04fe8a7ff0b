#pragma once
// The boxes the local social network opens in the game's window: the login's question for a first
// name, the share's preview, and a short notice. Each one says that it talks to the network of the
// game server on this computer, and each can be cancelled.

#include "engine/platform/SocialPlugin.h"

#include <functional>
#include <optional>
#include <string>

namespace desktop {

class SocialNetworkDialogs {
  public:
    /// The kind of box, for listing or closing them alone.
    static constexpr const char* kKind = "social";

    /// Asks for a first name, offering `previous`; `done` gets the typed name, or nothing when the
    /// player cancelled.
    static void askName(const std::string& previous, std::function<void(std::optional<std::string>)> done);
    /// Shows the picture of a share with its text and asks whether to keep it on the network.
    static void confirmShare(const engine::SocialShare& share, const std::string& png,
                             std::function<void(bool save)> done);
    static void tell(const std::string& text);
};

}  // namespace desktop
