#include "game/social/FriendTab.h"

bool FriendTab::joiningFriendRoom = false;
