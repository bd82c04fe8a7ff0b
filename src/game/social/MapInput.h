#pragma once
// Giving a map back its input when a social panel that locked it closes. Which flags and nodes
// that means depends on the map that is selected; a map that is not the running scene's layer is
// left alone.

namespace MapInput {

/// After the social-login prompt: each map opens again, unless its own player menu is still out.
void restoreAfterLoginPrompt();
/// After the friends panel: each map opens again, its shade goes and its friends button returns.
void restoreAfterFriendsPanel();
/// Whether the running scene holds a node of this tag (popups are found so).
bool sceneHas(int tag);

}  // namespace MapInput
