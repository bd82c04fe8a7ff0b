#include "desktop/AppBridge.h"

#include "desktop/Connectivity.h"
#include "engine/platform/NativeBridge.h"

namespace desktop {

void AppBridge::offer(std::shared_ptr<Connectivity> connectivity, std::string deviceId) {
    auto& bridge = engine::NativeBridge::shared();
    bridge.offerBool(engine::kConnectivityClass, "isConnected",
                     [c = std::move(connectivity)] { return c->isConnected(); });
    bridge.offerString(engine::kActivityClass, "findDeviceID", [id = std::move(deviceId)] { return id; });
}

}  // namespace desktop
