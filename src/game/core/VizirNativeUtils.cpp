/*
 * Asks the Android side for device facts through the native bridge and turns a missing answer into
 * a plain default.
 */
#include "game/core/VizirNativeUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/NativeBridge.h"
#include "game/core/Singleton.h"

VizirNativeUtils* VizirNativeUtils::getInstance() {
    return Singleton<VizirNativeUtils>::get();
}

bool VizirNativeUtils::isInternetAvailable() const {
    // The signature "()Z" means no arguments and a boolean result; without an answer the device
    // counts as offline.
    return engine::NativeBridge::shared()
        .callBool(engine::kConnectivityClass, "isConnected", "()Z")
        .value_or(false);
}

std::string VizirNativeUtils::getDeviceIdentifier() const {
    return engine::NativeBridge::shared()
        .callString(engine::kActivityClass, "findDeviceID", "()Ljava/lang/String;")
        .value_or(std::string());
}

std::string VizirNativeUtils::fetchCallingUrl() const {
    engine::log::debug("the app was opened without an address");
    return {};
}
