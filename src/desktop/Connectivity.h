#pragma once
// Whether the network is up, as a phone's connectivity check would say. A game server on this
// machine is always reachable; for one elsewhere a probe address is asked now and then, in the
// background, and the last answer is what the game hears.

#include <memory>
#include <string>

namespace desktop {

class Connectivity : public std::enable_shared_from_this<Connectivity> {
  public:
    /// `server` empty means the server runs inside the game. An empty `probe` asks the server.
    static std::shared_ptr<Connectivity> create(std::string server, std::string probe);

    bool isConnected() const { return connected_; }
    /// True when the answer comes from probing rather than from the server being local.
    bool probes() const { return !probe_.empty(); }
    /// Called every frame with the time; sends a probe when one is due and none is on its way.
    void onFrame(double now);

    static constexpr double kProbeInterval = 15;

  private:
    Connectivity() = default;
    std::string probe_;
    bool connected_ = true;  // a phone's check answers at once; the first probe corrects it
    bool asking_ = false;
    double nextAt_ = 0;
};

}  // namespace desktop
