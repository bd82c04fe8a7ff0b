#pragma once
// Showing another player's collections: the screens that offer it (the friends panel, the
// leaderboards) ask the client for them and wait, with a turning circle, until they are there;
// then the album goes over the screen as a scene of its own and pops itself when closed.

class ConnectingCircle;

namespace FriendAlbum {

/// One tick of the wait: turns the circle, and once the collections have come, stops it, shows
/// the album and answers true (the caller stops waiting).
bool openWhenArrived(ConnectingCircle* circle);

}  // namespace FriendAlbum
