#pragma once
// The app's own side of the native bridge: the static methods that the game looks up by class,
// name and signature, offered here from the desktop's connectivity and device identifier.

#include <memory>
#include <string>

namespace desktop {

class Connectivity;

class AppBridge {
  public:
    /// Offers "isConnected" "()Z" on engine::kConnectivityClass and "findDeviceID"
    /// "()Ljava/lang/String;" on engine::kActivityClass.
    static void offer(std::shared_ptr<Connectivity> connectivity, std::string deviceId);
};

}  // namespace desktop
