#pragma once
// The app's own side of the native bridge: the static methods that the game looks up by class,
// name and signature. The window offers them from the desktop's connectivity and the device
// identifier; a driver offers its own switchable network.

#include <functional>
#include <string>

namespace desktop {

class AppBridge {
  public:
    /// Offers "isConnected" "()Z" on engine::kConnectivityClass and "findDeviceID"
    /// "()Ljava/lang/String;" on engine::kActivityClass.
    static void offer(std::function<bool()> isConnected, std::string deviceId);
};

}  // namespace desktop
