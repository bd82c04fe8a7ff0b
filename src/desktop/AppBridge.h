#pragma once
// The app's own side of the native bridge: the static methods that the game looks up by class,
// name and signature, offered here from the desktop's connectivity and device identifier.

#include <memory>
#include <string>
#include <string_view>

namespace desktop {

class Connectivity;

class AppBridge {
  public:
    /// The app's classes, in the slash-separated form that the bridge names them by.
    static constexpr std::string_view kConnectivityClass = "org/vizirtarv/app/NetworkState";
    static constexpr std::string_view kActivityClass = "org/vizirtarv/app/GameActivity";

    /// Offers "isConnected" "()Z" and "findDeviceID" "()Ljava/lang/String;".
    static void offer(std::shared_ptr<Connectivity> connectivity, std::string deviceId);
};

}  // namespace desktop
