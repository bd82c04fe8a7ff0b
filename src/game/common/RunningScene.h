#pragma once
// Looks at the popups that screens put on the running scene rather than on their own layer: the
// social-login prompt, the friends and invite panels, the daily spin.

#include "engine/scene/Node.h"

namespace running {

/// The running scene's child with the tag, or nullptr.
engine::Node* child(int tag);
/// Whether that child is there and shown.
bool shows(int tag);

}  // namespace running
