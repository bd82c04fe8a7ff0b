/*
 * Plays whole rounds against the server the way clients do: enter a room, ask for its status,
 * start a game with some cards, claim a win and leave. The fixture's helpers all use map 0 and
 * city 0, and the room id from playClicked and the instance id from status tie the later calls
 * together. The tests work out the true winner from the dealt cards and balls, and move the clock
 * until that bingo can be claimed.
 */
#include "ServerFixture.h"
#include "server/BingoCard.h"

#include <set>

namespace {

struct Dealt {
    std::vector<server::CardNumbers> cards;
    server::BallOrder balls{};
};

/// Reads the cards and ball order of a start-game answer: five entries a card in each column.
Dealt readDeal(const rapidjson::Document& doc) {
    Dealt d;
    const char* columns[] = {"B", "I", "N", "G", "O"};
    const auto count = doc["B"].Size() / 5;
    d.cards.resize(count);
    for (int c = 0; c < 5; ++c) {
        const auto& list = doc[columns[c]];
        EXPECT_EQ(list.Size(), count * 5);
        for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
            // Cards are stored column by column, five cells each. For column N (c = 2), entry 7 is
            // card 1, cell 2 * 5 + 2 = 12, which is the middle of that card.
            d.cards[i / 5][c * 5 + i % 5] = std::stoi(list[i].GetString());
        }
    }
    EXPECT_EQ(doc["Balls"].Size(), 75u);
    for (rapidjson::SizeType i = 0; i < 75; ++i) {
        d.balls[i] = std::stoi(doc["Balls"][i].GetString());
    }
    return d;
}

struct RoundTest : ServerFixture {
    /// Lets time pass as in the game, where each player in the room asks for its state.
    void passTime(int total, long long room, std::initializer_list<int> players) {
        // Time moves in steps of at most five seconds: 41 becomes eight steps of 5 and one of 1. A
        // single long jump would leave the players silent for all of it, and silence costs a
        // player their session.
        for (int s = 0; s < total; s += 5) {
            seconds(std::min(5, total - s));
            for (const int p : players) {
                status(p, room);
            }
        }
    }
    rapidjson::Document status(int user, long long room) {
        return call("/Api/Room/PostStatus/", {{"mapid", "0"},
                                              {"cityid", "0"},
                                              {"roomid", std::to_string(room)},
                                              {"userid", std::to_string(user)}});
    }
    long long playClicked(int user) {
        return call("/Api/Room/PostGetRoom/",
                    {{"mapid", "0"}, {"cityid", "0"}, {"userid", std::to_string(user)}})["RoomId"]
            .GetInt64();
    }
    rapidjson::Document startGame(int user, long long room, int cards) {
        return call("/Api/Instance/PostGameStart/", {{"mapid", "0"},
                                                     {"cityid", "0"},
                                                     {"roomid", std::to_string(room)},
                                                     {"userid", std::to_string(user)},
                                                     {"cards", std::to_string(cards)}});
    }
    // card counts from 1, while the cards in Dealt count from 0.
    rapidjson::Document claim(int user, long long room, long long instance, int card) {
        return call("/Api/Win/PostWin/", {{"mapid", "0"},
                                          {"cityid", "0"},
                                          {"roomid", std::to_string(room)},
                                          {"instanceid", std::to_string(instance)},
                                          {"userid", std::to_string(user)},
                                          {"cardid", std::to_string(card)}});
    }
};

TEST_F(RoundTest, TwoPlayersShareOneRoundAndItsWinners) {
    // Without house players the counts below are exact: two players in the room, and one winner
    // once the claim succeeds. It comes before the first sign-in so that the round starts under
    // this setting.
    changeWorld("housePlayersUpTo = 6", "housePlayersUpTo = 0");
    const auto ana = connect("Ana", "device-a");
    const auto ben = connect("Ben", "device-b");
    const long long room = playClicked(ana.id);
    ASSERT_EQ(playClicked(ben.id), room);
    auto first = status(ana.id, room);
    EXPECT_TRUE(first["gameStatus"].GetBool());
    EXPECT_EQ(first["Seconds"].GetInt(), 0);
    EXPECT_EQ(first["CurrentPlayer"].GetInt(), 2);
    const long long instance = first["InstanceId"].GetInt64();

    seconds(10);
    // The four and two cards asked for come back in one list per column, which readDeal splits up
    // again.
    const Dealt anaCards = readDeal(startGame(ana.id, room, 4));
    const Dealt benCards = readDeal(startGame(ben.id, room, 2));
    ASSERT_EQ(anaCards.cards.size(), 4u);
    ASSERT_EQ(benCards.cards.size(), 2u);
    EXPECT_EQ(anaCards.balls, benCards.balls) << "one ball order for the room";
    EXPECT_EQ(std::set<int>(anaCards.balls.begin(), anaCards.balls.end()).size(), 75u);
    for (const auto& card : anaCards.cards) {
        EXPECT_TRUE(server::isValidCard(card));
    }
    // Asking again gives the same cards, not new ones.
    EXPECT_EQ(readDeal(startGame(ana.id, room, 4)).cards, anaCards.cards);

    // The earliest true bingo of either player.
    int winner = ana.id;
    int card = 0;
    // Larger than any ball index, which runs from 0 to 74, so the first bingo found replaces it.
    int ball = 99;
    for (const auto& [who, dealt] : {std::pair{ana.id, &anaCards}, std::pair{ben.id, &benCards}}) {
        for (std::size_t c = 0; c < dealt->cards.size(); ++c) {
            const int at = server::winningBallIndex(dealt->cards[c], dealt->balls);
            // A negative index means the card never wins. The strict comparison keeps the first
            // card found when two finish on the same ball.
            if (at >= 0 && at < ball) {
                winner = who;
                card = static_cast<int>(c) + 1;
                ball = at;
            }
        }
    }
    ASSERT_LT(ball, 45);
    EXPECT_FALSE(claim(winner, room, instance, card)["Status"].GetBool()) << "no ball has been called yet";
    // Balls come five seconds apart after an opening wait, and the extra second steps past the
    // moment of the call. For ball index 20 that is 40 + 100 + 1 = 141 seconds. The limit of 45
    // above keeps the wait to 261 seconds at most, inside the five minutes of a round.
    passTime(40 + 5 * ball + 1, room, {ana.id, ben.id});
    const auto won = claim(winner, room, instance, card);
    EXPECT_TRUE(won["Status"].GetBool());
    EXPECT_EQ(won["CardId"].GetInt(), card);
    EXPECT_FALSE(claim(winner, room, instance, card)["Status"].GetBool()) << "one win per card";

    const int other = winner == ana.id ? ben.id : ana.id;
    const auto seen = status(other, room);
    EXPECT_EQ(seen["bigomade"].GetInt(), 1);
    ASSERT_EQ(seen["winnerList"].Size(), 1u);
    const auto& row = seen["winnerList"][0];
    EXPECT_EQ(row["Id"].GetInt(), winner);
    EXPECT_STREQ(row["Name"].GetString(), winner == ana.id ? "Ana" : "Ben");
    for (const char* picture : {"PlayerImage", "LocationFlag"}) {
        const std::string url = row[picture].GetString();
        const std::string prefix = "http://127.0.0.1:" + std::to_string(server->port());
        // rfind with position 0 matches only at the start, so the address must point at this very
        // server. Cutting off the prefix leaves the path that get needs.
        ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
        const auto png = client->get(url.substr(prefix.size()));
        EXPECT_EQ(png.status, 200);
        // A PNG file starts with a byte that is not text, followed by these three letters.
        EXPECT_EQ(png.body.substr(1, 3), "PNG");
    }

    // Chat belongs to the room; both see what one writes, as written.
    const std::string said = "Bravo%21+%F0%9F%8E%89+%26+%3D";
    call("/Api/Chat/PostChat/", {{"mapid", "0"},
                                 {"cityid", "0"},
                                 {"roomid", std::to_string(room)},
                                 {"senderid", std::to_string(ana.id)},
                                 {"msg", said},
                                 {"msgid", "0"}});
    const auto heard = call("/Api/Chat/PostChat/", {{"mapid", "0"},
                                                    {"cityid", "0"},
                                                    {"roomid", std::to_string(room)},
                                                    {"senderid", std::to_string(ben.id)},
                                                    {"msg", "9a9a9a9a9a"},
                                                    {"msgid", "0"}});
    // Ben's own post is not listed, so the single entry is Ana's message.
    ASSERT_EQ(heard.Size(), 1u);
    EXPECT_STREQ(heard[0]["msg"].GetString(), "Bravo! \xF0\x9F\x8E\x89 & =");
    EXPECT_STREQ(heard[0]["senderName"].GetString(), "Ana");
    EXPECT_EQ(heard[0]["senderId"].GetString(), std::to_string(ana.id));
}

TEST_F(RoundTest, ThreeRoundsInARowEachEndAndMakeWayForAFreshOne) {
    const int me = signInGuest("lone-device");
    const long long room = playClicked(me);
    long long lastInstance = 0;
    for (int round = 0; round < 3; ++round) {
        auto s = status(me, room);
        const long long instance = s["InstanceId"].GetInt64();
        EXPECT_NE(instance, lastInstance);
        EXPECT_TRUE(s["gameStatus"].GetBool());
        EXPECT_LT(s["Seconds"].GetInt(), 5);
        EXPECT_GE(s["CurrentPlayer"].GetInt(), 2) << "house players keep a lone player company";
        startGame(me, room, 1);
        int elapsed = 0;
        // The limit of 400 seconds ends the loop if a round never finishes, and the ASSERT after
        // it then reports that.
        while (s["gameStatus"].GetBool() && elapsed < 400) {
            seconds(5);
            elapsed += 5;
            s = status(me, room);
        }
        ASSERT_FALSE(s["gameStatus"].GetBool());
        EXPECT_LT(s["Seconds"].GetInt(), 300) << "a round lasts under five minutes";
        EXPECT_EQ(s["Vizir"].GetInt(), s["bigomade"].GetInt()) << "a finished round has no bingo left";
        seconds(2);
        EXPECT_FALSE(status(me, room)["gameStatus"].GetBool()) << "reported until its player leaves it";
        // Leaving is what releases the finished round. Without it the next pass would still see
        // this instance with gameStatus false, and its first checks would fail.
        call("/Api/Exit/PostInstanceExist/", {{"mapid", "0"},
                                              {"cityid", "0"},
                                              {"roomid", std::to_string(room)},
                                              {"instanceid", std::to_string(instance)},
                                              {"userid", std::to_string(me)}});
        lastInstance = instance;
    }
}

}  // namespace
