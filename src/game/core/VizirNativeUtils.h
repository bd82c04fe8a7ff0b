#pragma once
// The game's bridge to the app's own side: whether the device has a network connection and what
// its identifier is. A method that the app does not offer counts as no network or no identifier.

template <class T>
class Singleton;

#include <string>

class VizirNativeUtils {
  public:
    static VizirNativeUtils* getInstance();

    /// True only when the app's connectivity method exists and says so.
    bool isInternetAvailable() const;
    /// Empty when the app offers no identifier.
    std::string getDeviceIdentifier() const;
    bool isConnectedMobile() const { return false; }
    bool isConnectedWifi() const { return false; }
    bool isConnectedFast() const { return false; }
    /// The address the app was opened with; none on this platform.
    std::string fetchCallingUrl() const;

  private:
    friend class Singleton<VizirNativeUtils>;
    VizirNativeUtils() = default;
};
