// Rooms and rounds: getting a room, buying cards, following the round, claiming, leaving.
#include "server/Game.h"
#include "server/JsonOut.h"

namespace server {

namespace {

// The index here is also the column index of a card: column c covers card[c * 5] to card[c * 5 +
// 4], so the order of the letters must match the layout of the numbers.
constexpr const char* kColumns[] = {"B", "I", "N", "G", "O"};

Response refusedRoom() {
    return Response::json(JsonOut().beginObject().key("RoomId").null().endObject().text());
}

}  // namespace

// Finds a room in the chosen city and answers with its id. The level check comes before
// hall_.assign, so a player who is turned away is given no room.
Response Game::playClicked(const Request&, const FormFields& form) {
    const int map = form.integer("mapid");
    const int city = form.integer("cityid");
    const Place& place = requirePlace(map, city);
    Transaction t(db_);
    const Account a = requirePlayer(form.integer("userid"));
    // The unlock level itself is enough: where a place opens at 5, level 4 gets a null RoomId and
    // level 5 gets a room.
    if (levelOf(a) < place.unlockLevel) {
        // The game's own refusal: no room id, so the player stays where they are.
        return refusedRoom();
    }
    const std::int64_t room = hall_.assign(a.id, map, city, now());
    t.commit();
    return Response::json(JsonOut().beginObject().field("RoomId", room).endObject().text());
}

// Seats the player in the room, deals the cards and answers with the card numbers and the balls of
// the round. Each column is one flat array, card after card: with two cards, "B" holds ten
// numbers, the first five from the first card.
Response Game::startGame(const Request&, const FormFields& form) {
    Room& room = requireRoom(form);
    const Account a = requirePlayer(form.integer("userid"));
    const int cards = form.integer("cards");
    if (cards < 1 || cards > 4) {
        throw Refusal(400, "one to four cards");
    }
    if (room.isSlotRoom()) {
        throw Refusal(409, "a slot room plays no bingo");
    }
    // A player who already holds cards may ask again after the room has stopped taking players;
    // only a first deal depends on joinable(). A holding without cards counts as not dealt, hence
    // the test on its contents and not just on its presence.
    const auto known = room.round().holdings.find(a.id);
    const bool dealt = known != room.round().holdings.end() && !known->second.cards.empty();
    if (!dealt && !room.joinable(now())) {
        throw Refusal(409, "this round takes no more cards");
    }
    hall_.join(a.id, room, now());
    // The answer below is built from the holding that deal() returns, not from the number of cards
    // asked for.
    const Room::Holding& holding = room.deal(a.id, cards, random_);
    JsonOut out;
    out.beginObject();
    for (int c = 0; c < 5; ++c) {
        out.key(kColumns[c]).beginArray();
        for (const CardNumbers& card : holding.cards) {
            for (int r = 0; r < 5; ++r) {
                // Numbers lie column by column: c = 2 and r = 3 read card[13], the fourth number
                // under "N".
                out.value(std::to_string(card[c * 5 + r]));
            }
        }
        out.endArray();
    }
    out.key("Balls").beginArray();
    for (const int ball : room.round().balls) {
        out.value(std::to_string(ball));
    }
    out.endArray().endObject();
    return Response::json(out.text());
}

// The instance sent must be that of the room's current round. A device still asking about an
// earlier round gets a 409 instead of balls that belong to another game.
Response Game::pendingBalls(const Request&, const FormFields& form) {
    Room& room = requireRoom(form);
    if (form.integer("Instanceid") != room.round().instance || room.isSlotRoom()) {
        throw Refusal(409, "that round is over");
    }
    JsonOut out;
    out.beginObject().key("number").beginArray();
    // The first five balls stay as the player holds them; the rest follow in the room's order.
    for (int i = 5; i < kBallCount; ++i) {
        // Indexes 5 to kBallCount - 1 are sent, so the answer holds kBallCount - 5 numbers.
        out.value(room.round().balls[i]);
    }
    out.endArray().endObject();
    return Response::json(out.text());
}

// Answers the state of a bingo room and joins the player to it on the way, so a status request is
// more than a read.
Response Game::roomStatus(const Request& request, const FormFields& form) {
    const int map = form.integer("mapid");
    const int city = form.integer("cityid");
    requirePlace(map, city);
    const std::int64_t roomId = form.integer("roomid");
    const Account a = requireAccount(form.integer("userid"));
    checkSession(request, a, {});
    // The id alone is not enough: map and city must fit the room as well, so an id from another
    // city gets the "Exit" answer and not the state of a foreign room.
    Room* room = hall_.room(roomId);
    if (!room || room->map() != map || room->city() != city || room->isSlotRoom()) {
        // The game's own word for a room that is gone: nobody in it, nothing running, so the
        // player's room starts over and gives back what it took for cards.
        return Response::json(JsonOut()
                                  .beginObject()
                                  .field("CurrentPlayer", 0)
                                  .field("Vizir", 0)
                                  .field("Seconds", 0)
                                  .field("bigomade", 0)
                                  .field("gameStatus", false)
                                  .field("InstanceId", 0)
                                  .field("Message", "Exit")
                                  .key("winnerList")
                                  .beginArray()
                                  .endArray()
                                  .endObject()
                                  .text());
    }
    // Joining comes before seats() is read, so that a seat taken by this call is in the count.
    hall_.join(a.id, *room, now());
    JsonOut out;
    out.beginObject()
        .field("CurrentPlayer", static_cast<int>(room->seats().size()))
        .field("Vizir", room->bingos(now()))
        .field("Seconds", room->secondsIn(now()))
        .field("bigomade", room->claimed())
        .field("gameStatus", room->running())
        .field("InstanceId", room->round().instance)
        .field("Message", "OK");
    out.key("winnerList").beginArray();
    for (const Room::Winner& w : room->round().winners) {
        nameOf(w.user);
        // A winner who has no flag is shown with the one the world gives to new players.
        const auto& person = people_[w.user];
        out.beginObject()
            .field("Id", w.user)
            .field("Name", person.name)
            .field("PlayerImage", playerPicture(request, w.user))
            .field("LocationFlag",
                   flagPicture(request, person.flag.empty() ? world_.newPlayer.flag : person.flag))
            .endObject();
    }
    out.endArray().endObject();
    return Response::json(out.text());
}

// Claims a bingo on one card. A claim that does not hold is an ordinary answer with Status false,
// not an error; only a card number outside 1 to 4 is refused here.
Response Game::win(const Request&, const FormFields& form) {
    Room& room = requireRoom(form);
    const int card = form.integer("cardid");
    if (card < 1 || card > 4) {
        throw Refusal(400, "cards are numbered 1 to 4");
    }
    const std::int64_t instance = form.integer("instanceid");
    Transaction t(db_);
    Account a = requirePlayer(form.integer("userid"));
    // Devices count cards from 1 and claim() from 0, so cardid 4 becomes index 3. The instance is
    // compared first: with an old one, claim() is not called at all and the current round stays
    // untouched.
    const bool won = instance == room.round().instance && room.claim(a.id, card - 1, now());
    if (won) {
        // The account's own count and the leaderboard tally belong to one transaction, so the two
        // cannot drift apart if one write fails.
        a.bingos += 1;
        store_.save(a);
        store_.tally(a.id, Board::Bingos, 1, now());
        t.commit();
    }
    return Response::json(
        JsonOut().beginObject().field("Status", won).field("CardId", card).endObject().text());
}

Response Game::lobbyCount(const Request&, const FormFields& form) {
    const int map = form.integer("mapid");
    const int city = form.integer("cityid");
    requirePlace(map, city);
    return Response::json(
        JsonOut().beginObject().field("totalplayerincity", hall_.playersIn(map, city)).endObject().text());
}

// Marks the player as gone from the round but keeps the holding, so startGame still finds the
// cards as dealt if the player returns in the same round. An old instance or a player without a
// holding changes nothing and is still answered with true.
Response Game::exitRound(const Request&, const FormFields& form) {
    Room& room = requireRoom(form);
    const Account a = requireAccount(form.integer("userid"));
    if (form.integer("instanceid") == room.round().instance) {
        if (auto h = room.round().holdings.find(a.id); h != room.round().holdings.end()) {
            h->second.left = true;
        }
    }
    return Response::json(JsonOut().beginObject().field("status", true).endObject().text());
}

Response Game::exitRoom(const Request&, const FormFields& form) {
    const int map = form.integer("mapid");
    const int city = form.integer("cityid");
    requirePlace(map, city);
    const Account a = requireAccount(form.integer("userid"));
    // The player leaves only a room in the city named by the request. A late exit from one city
    // therefore does not pull the player out of a room since taken in another.
    if (Room* room = hall_.roomOf(a.id); room && room->map() == map && room->city() == city) {
        hall_.leave(a.id);
    }
    return Response::json(JsonOut().beginObject().field("status", true).endObject().text());
}

// Follows a friend into the room they are in, and answers with map, city and room id so that the
// device can go there. A friend without a room, or the player's own id, gets a message and status
// false.
Response Game::joinFriend(const Request&, const FormFields& form) {
    const Account a = requirePlayer(form.integer("userid"));
    int friendId = 0;
    if (!FormFields::parseInteger(form.text("frienduserid", 16), friendId)) {
        throw Refusal(400, "frienduserid is not a number");
    }
    requireAccount(friendId);
    Room* room = hall_.roomOf(friendId);
    JsonOut out;
    out.beginObject();
    if (!room || friendId == a.id) {
        out.field("status", false)
            .field("message", "Your friend is not in a room right now.")
            .field("messageHeader", "Can't Join friend's Game");
    } else {
        hall_.join(a.id, *room, now());
        out.field("status", true)
            .field("userid", friendId)
            .field("mapid", room->map())
            .field("cityid", room->city())
            .field("roomid", room->id())
            .field("message", "")
            .field("messageHeader", "");
    }
    return Response::json(out.endObject().text());
}

}  // namespace server
