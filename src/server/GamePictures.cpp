// The pictures that answers point to: players' portraits, flags and invitable friends.
#include "server/Game.h"
#include "server/Picture.h"

namespace server {

namespace {

/// The part of "/Pictures/<kind>/<name>.png" between the kind and ".png", or empty.
std::string pictureName(const std::string& path, const std::string& kind) {
    const std::string prefix = "/Pictures/" + kind + "/";
    if (path.rfind(prefix, 0) != 0 || path.size() <= prefix.size() + 4 ||
        path.substr(path.size() - 4) != ".png") {
        return {};
    }
    return path.substr(prefix.size(), path.size() - prefix.size() - 4);
}

}  // namespace

Response Game::picture(const Request& request) {
    const std::string path = request.path.substr(0, request.path.find('?'));
    int number = 0;
    if (const std::string id = pictureName(path, "Player"); FormFields::parseInteger(id, number)) {
        requireAccount(number);
        return Response::bytes(Picture::portrait(static_cast<std::uint64_t>(number)).png(), "image/png");
    }
    if (const std::string id = pictureName(path, "Social"); !id.empty()) {
        // The same portrait as the player's: the one of the account that the social id names now.
        if (auto account = store_.accountBySocialId(id)) {
            return Response::bytes(Picture::portrait(static_cast<std::uint64_t>(account->id)).png(),
                                   "image/png");
        }
        return Response::error(404, "no such picture");
    }
    if (const std::string id = pictureName(path, "Invitable");
        FormFields::parseInteger(id, number) && number >= 0 &&
        number < static_cast<int>(world_.invitableFriends.size())) {
        return Response::bytes(Picture::portrait(static_cast<std::uint64_t>(number) * 7 + 3).png(),
                               "image/png");
    }
    if (const FlagDesign* flag = world_.flag(pictureName(path, "Flag"))) {
        return Response::bytes(Picture::flag(*flag).png(), "image/png");
    }
    return Response::error(404, "no such picture");
}

}  // namespace server
