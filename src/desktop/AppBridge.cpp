/*
 * Registers two callables with the shared native bridge: the caller's connectivity check, and one
 * returning a copy of the identifier it captured.
 */
#include "desktop/AppBridge.h"

#include "engine/platform/NativeBridge.h"

namespace desktop {

void AppBridge::offer(std::function<bool()> isConnected, std::string deviceId) {
    auto& bridge = engine::NativeBridge::shared();
    bridge.offerBool(engine::kConnectivityClass, "isConnected", std::move(isConnected));
    bridge.offerString(engine::kActivityClass, "findDeviceID", [id = std::move(deviceId)] { return id; });
}

}  // namespace desktop
