#pragma once
// The desktop host: reads the flags and settings, claims the data folder, sets up the engine's
// services, opens the window and runs the frame loop until the game ends or the window closes.
//
// Exit codes: 0 for a clean end, 1 when the game cannot start (a bad setting, no display, the
// data folder taken), 2 for a bad flag.

namespace desktop {

class Host {
  public:
    static int run(int argc, char** argv);
};

}  // namespace desktop
