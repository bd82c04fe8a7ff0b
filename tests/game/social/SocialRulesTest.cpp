// The rules of the social screens, by tables: chat lines and their emojis, names cut by
// characters, friend pages, the leaderboard's clock and prizes, and what a sender's gifts credit.

#include "engine/ui/Utf8.h"
#include "game/social/SocialRules.h"

#include <gtest/gtest.h>

using namespace SocialRules;
using Gift = ClientRecords::GIFT_DATA_TYPE;

// Up to twelve characters stay whole; a longer name keeps ten and gains three dots. The guest name
// is built before the cut: Guest_123456789 has fifteen characters and becomes Guest_1234... with
// the separator added after it.
TEST(ChatRules, ANameIsCutByCharactersAndAGuestIsNamedByItsId) {
    const struct {
        std::string name, id, shown;
    } cases[] = {
        {"", "57", "Guest_57 :-  "},
        {"Twelve chars", "1", "Twelve chars :-  "},
        {"Thirteen char", "1", "Thirteen c... :-  "},
        // Accented letters count once each: twelve of them stay whole, a thirteenth cuts.
        {"Zoé-Élodie-à", "1", "Zoé-Élodie-à :-  "},
        {"Zoé-Élodie-àé", "1", "Zoé-Élodie... :-  "},
        {"", "123456789", "Guest_1234... :-  "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chatDisplayName(c.name, c.id), c.shown) << c.name;
    }
}

// Each three-character code becomes a placeholder of five hyphens, and runs of blanks shrink to
// one, also where name and message meet. In the first case "A :- " takes letters 0 to 4, so the
// first emoji stands at 5 and the second at 5 + 5 + 1 = 11.
TEST(ChatRules, EmojiCodesBecomePlaceholdersAtTheirLetters) {
    const struct {
        std::string name, message, text;
        std::vector<std::pair<std::size_t, int>> emojis;  // letter, emoji
    } cases[] = {
        {"A :-  ", ":-) :-)", "A :- ----- -----", {{5, 12}, {11, 12}}},
        {"A :-  ", "goodBBByes", "A :- good-----yes", {{9, 2}}},
        // After accented letters the emojis still stand at their letters, not their bytes.
        {"Zoë :-  ", "ça été [H] très <-3", "Zoë :- ça été ----- très -----", {{14, 20}, {25, 8}}},
        {"A :-  ", "no code :- here", "A :- no code :- here", {}},
        {"A :-  ", "   many    blanks   ", "A :- many blanks ", {}},
        {"A :-  ", ":-D:-p[k]", "A :- ---------------", {{5, 7}, {10, 15}, {15, 26}}},
    };
    for (const auto& c : cases) {
        const ChatLine line = composeChatLine(c.name, c.message);
        EXPECT_EQ(line.text, c.text) << c.message;
        std::vector<std::pair<std::size_t, int>> got;
        for (const auto& e : line.emojis) {
            got.emplace_back(e.letter, e.emoji);
            // The letter is where the placeholder stands in the drawn text.
            const auto boundaries = engine::utf8::boundaries(line.text);
            ASSERT_LT(e.letter, boundaries.size());
            // The emoji's position counts letters while substr counts bytes, so boundaries turns
            // one into the other. In the Zoë line four two-byte letters come before letter 14,
            // which therefore starts at byte 18. The assertion above keeps the index in range.
            EXPECT_EQ(line.text.substr(boundaries[e.letter], kEmojiPlaceholder.size()), kEmojiPlaceholder);
        }
        EXPECT_EQ(got, c.emojis) << c.message;
    }
}

// The code is followed by two spaces and the whole is held to 100 bytes. The spaces may be cut but
// the code may not: 95 + 5 fits exactly, 96 leaves room for one space, 97 for none, and 98 gives
// nothing back.
TEST(ChatRules, AnEmojiGoesInWholeOrNotAtAllAndTheLimitCountsBytes) {
    const std::string twoByte = std::string(74, 'a') + "\xC3\xA9\xC3\xA9";  // 76 letters, 78 bytes
    struct Case {
        std::string text;
        std::optional<std::string> joined;
    };
    const std::vector<Case> cases = {
        {"", ":-)  "},
        {std::string(95, 'a'), std::string(95, 'a') + ":-)  "},
        {std::string(97, 'a'), std::string(97, 'a') + ":-)"},  // the spaces give way
        {std::string(96, 'a'), std::string(96, 'a') + ":-) "},
        {std::string(98, 'a'), std::nullopt},                       // two of three letters would be lost
        {std::string(94, 'a') + "\xC3\xA9\xC3\xA9", std::nullopt},  // 96 letters but 98 bytes
        {twoByte, twoByte + ":-)  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withEmoji(c.text, ":-)"), c.joined) << c.text.size();
    }
    // The second argument is a count checked beside the bytes of the text; either one reaching 100
    // is enough. Fifty accented letters make 100 bytes with a count of 50, and an empty text with
    // a count of 100 is at the limit too.
    EXPECT_FALSE(chatAtLimit(std::string(99, 'a'), 99));
    EXPECT_TRUE(chatAtLimit(std::string(100, 'a'), 100));
    std::string accented;
    for (int i = 0; i < 50; ++i) {
        accented += "\xC3\xA9";
    }
    EXPECT_TRUE(chatAtLimit(accented, 50)) << "the bytes reach it first";
    EXPECT_TRUE(chatAtLimit("", 100));
}

// Choices 1 and 2 have their own size; the other values tried, zero and a negative among them,
// fall back to 35.
TEST(ChatRules, TheFontSizeOfNewLines) {
    EXPECT_EQ(chatFontSize(1), 25);
    EXPECT_EQ(chatFontSize(2), 30);
    for (int other : {0, 3, 4, -1}) {
        EXPECT_EQ(chatFontSize(other), 35);
    }
}

TEST(ListRules, NamesPagesAndLevels) {
    // The first number is the longest length left whole, the second how many characters a longer
    // name keeps. Eleven letters are cut to seven, ten stay as they are, and accented letters
    // count once.
    EXPECT_EQ(shortened("Alexandrina", 10, 7), "Alexand...");
    EXPECT_EQ(shortened("Alexandria", 10, 7), "Alexandria");
    EXPECT_EQ(shortened("Zoé-Éléonore", 10, 7), "Zoé-Élé...");

    // The counts follow friends / 8 + 1 in whole numbers: 7 gives 1, 8 gives 2, 15 still 2 and 16
    // gives 3. No friends still make one page.
    const std::pair<int, int> pages[] = {{0, 1}, {1, 1}, {7, 1}, {8, 2}, {15, 2}, {16, 3}};
    for (const auto& [friends, count] : pages) {
        EXPECT_EQ(friendPageCount(friends), count) << friends;
    }
    // The size shrinks as the level gains digits, and an empty level is treated like a single
    // digit.
    EXPECT_EQ(levelFontSize(""), 18);
    EXPECT_EQ(levelFontSize("7"), 18);
    EXPECT_EQ(levelFontSize("42"), 15);
    EXPECT_EQ(levelFontSize("120"), 13);

    // 100 invitable friends: pages 0, 1, 2 and round again; 30 fit on page 0 alone.
    EXPECT_EQ(nextInvitePage(0, 100), 1);
    EXPECT_EQ(nextInvitePage(1, 100), 2);
    EXPECT_EQ(nextInvitePage(2, 100), 0);
    EXPECT_EQ(nextInvitePage(0, 30), 0);
    // 96 friends fit on two pages where 100 need a third, so page 1 leads back to 0 here and on to
    // 2 above.
    EXPECT_EQ(nextInvitePage(0, 96), 1);
    EXPECT_EQ(nextInvitePage(1, 96), 0);
}

TEST(LeaderboardRules, TheClockAndThePrizes) {
    // The time left comes as text, and the seconds gone since are taken off: 125 - 2 = 123. A
    // result below one, or text that is no number, becomes 1, because a countdown of zero or less
    // shows the closing words instead of a clock.
    EXPECT_EQ(remainingSeconds("125", 2), 123);
    EXPECT_EQ(countdownText(122), "0days00:02:02");
    EXPECT_EQ(countdownText(2 * 86400 + 5 * 3600 + 3 * 60 + 9), "2days05:03:09");
    EXPECT_EQ(remainingSeconds("3", 10), 1) << "an event already over has a second left";
    EXPECT_EQ(remainingSeconds("soon", 0), 1);
    EXPECT_EQ(countdownText(0), "Event Completed!");
    EXPECT_EQ(countdownText(-4), "Event Completed!");

    EXPECT_EQ(prizes(ClientRecords::COINS_SPEND_WEEKLY),
              (std::array<std::string, 4>{"10000", "50000", "2000", "100"}));
    EXPECT_EQ(prizes(ClientRecords::EXPERIENCE_MONTHLY),
              (std::array<std::string, 4>{"1000", "500", "300", "20"}));
    // A kind without prizes gives four empty strings, so a caller can still read all four places.
    EXPECT_EQ(prizes(6), (std::array<std::string, 4>{}));
    EXPECT_TRUE(prizesAreCoins(ClientRecords::COINS_SPEND_MONTHLY));
    EXPECT_FALSE(prizesAreCoins(ClientRecords::VIZIR_WEEKLY));
}

TEST(GiftRules, AGiftThatNamesNothingRealIsSkipped) {
    // Map 0 has 28 cities and map 1 has 10; any other map, negative ones included, has none, so no
    // city on it is real. Cities count from 0, which makes 27 the last on map 0. Items run from 0
    // to 11, and the quantity must be at least 1.
    auto cities = [](int map) { return map == 0 ? 28 : map == 1 ? 10 : 0; };
    auto item = [](int map, int city, int itemId, int qty) {
        Gift g;
        g.mapId = map, g.cityId = city, g.itemId = itemId, g.qty = qty;
        return g;
    };
    // A reward is judged by its power-ups and not by map or city. Eight places count: a ninth is
    // accepted while it is zero and refused when it holds something, a negative count is refused,
    // and an empty list is fine.
    auto reward = [](std::vector<int> powers) {
        Gift g;
        g.isFreeReward = true;
        g.powerUps = std::move(powers);
        return g;
    };
    const struct {
        Gift gift;
        bool real;
    } cases[] = {
        {item(0, 27, 11, 1), true},
        {item(0, 28, 0, 1), false},
        {item(1, 9, 0, 1), true},
        {item(3, 0, 0, 1), false},
        {item(-1, 0, 0, 1), false},
        {item(0, 0, 12, 1), false},
        {item(0, 0, -1, 1), false},
        {item(0, 0, 0, 0), false},
        {reward({0, 2, 0, 0, 0, 0, 0, 1}), true},
        {reward({1, 0, 0, 0, 0, 0, 0, 0, 0}), true},
        {reward({0, 0, 0, 0, 0, 0, 0, 0, 1}), false},
        {reward({0, -1}), false},
        {reward({}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isRealGift(c.gift, cities), c.real) << c.gift.mapId << "/" << c.gift.cityId << "/"
                                                      << c.gift.itemId << " reward " << c.gift.isFreeReward;
    }
}

// The amounts in coins1 and coins2 do not matter, only that they are set: coins1 = 5 gives one
// chip, coins2 = 1 gives two, three in all. Power-ups add up by their place in the list, and the
// item gift goes to the items with its quantity and adds no chips.
TEST(GiftRules, ACreditIsOneOrTwoChipsWhateverTheAmountAndEveryPowerUp) {
    Gift item;
    item.mapId = 0, item.cityId = 3, item.itemId = 5, item.qty = 2;
    Gift oneChip;
    oneChip.isFreeReward = true, oneChip.coins1 = 5;
    Gift twoChips;
    twoChips.isFreeReward = true, twoChips.coins2 = 1;
    Gift powers;
    powers.isFreeReward = true, powers.powerUps = {0, 2, 0, 0, 1};
    const std::vector<Gift> gifts{item, oneChip, twoChips, powers};
    const Credit credit = creditOf(gifts);
    EXPECT_EQ(credit.chips, 3);
    EXPECT_EQ(credit.powers[1], 2);
    EXPECT_EQ(credit.powers[4], 1);
    EXPECT_EQ(credit.powerTotal(), 3);
    ASSERT_EQ(credit.items.size(), 1u);
    EXPECT_EQ(credit.items[0].quantity, 2);
}

// The draws are positions, not amounts: 1 comes twice and 4 once, so place 1 holds 2 and place 4
// holds 1. There are just three values to hand out, so the function must draw exactly three times.
TEST(GiftRules, ThreePowerUpsAreDrawnAsEightCounts) {
    std::vector<int> draws{1, 4, 1};
    std::size_t next = 0;
    EXPECT_EQ(drawnPowerUps([&] { return draws[next++]; }), "0,2,0,0,1,0,0,0");
}
