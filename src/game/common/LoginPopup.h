#pragma once
// Back over the social-login popup: the connect confirmation opened from it goes first, and only
// then the popup itself.

namespace loginPopup {

/// Whether the login popup is on the running scene.
bool isOpen();
/// Closes the confirmation inside the popup, or else the popup; nothing when none is open.
void closeTopmost();

}  // namespace loginPopup
