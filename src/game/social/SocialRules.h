#pragma once
// The rules of the social screens, apart from the nodes that show them: how a chat line is written
// and where its emojis go, how names are shortened, how friends are paged, how the leaderboard's
// countdown reads, what a sender's gifts credit and how many of an item a panel may still send.
// Texts are counted in characters; only the chat limit also counts a message's bytes.

#include "game/client/ClientRecords.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SocialRules {

// ---- Chat ---------------------------------------------------------------------------------------

/// The most characters a chat message may have.
constexpr std::size_t kChatLength = 100;

/// Whether a message is at the limit: its bytes, or the letters the field holds, reach
/// kChatLength (a letter outside plain ASCII takes more than one byte of a message).
bool chatAtLimit(std::string_view message, std::size_t fieldLetters);
/// The field's text with an emoji's code and two spaces after it, or nothing when the whole code
/// does not fit under the limit: a code cut short would read as plain letters.
std::optional<std::string> withEmoji(std::string_view text, std::string_view code);
/// What an emoji's code becomes in the drawn line; its picture covers it.
constexpr std::string_view kEmojiPlaceholder = "-----";

/// One emoji of the chat: its three-character code, its picture's file name and the picture's
/// scale in a line drawn at 30 points.
struct Emoji {
    std::string_view code;
    std::string_view file;
    float scale;
};
extern const std::array<Emoji, 27> kEmojis;

/// The name a line starts with: the sender's name, or "Guest_" and the sender's id; longer than 12
/// characters it keeps 10 and "... :-  ", else it gets " :-  ".
std::string chatDisplayName(const std::string& name, const std::string& senderId);

/// A line of the chat as it is drawn.
struct ChatLine {
    struct Placed {
        std::size_t letter;  ///< the character where the emoji's placeholder starts
        int emoji;           ///< its index in kEmojis
    };
    std::string text;            ///< runs of blanks made one, every emoji code replaced by kEmojiPlaceholder
    std::vector<Placed> emojis;  ///< in the order they stand in the line
};
/// The line of a name and a message; codes are found left to right, also inside words.
ChatLine composeChatLine(const std::string& name, const std::string& message);

/// The points of a new chat line for a stored font setting (1, 2, anything else).
float chatFontSize(int setting);

// ---- Names and lists ----------------------------------------------------------------------------

/// A name cut to `keep` characters and "..." when it has more than `longest`.
std::string shortened(const std::string& name, std::size_t longest, std::size_t keep);

/// Pages of the friends panel, eight friends a page: 1 for up to 7 friends, else n / 8 + 1.
int friendPageCount(int friends);
/// The points of a level badge's text: 18 for one character or none, 15 for two, 13 for more.
float levelFontSize(const std::string& level);
/// The invite screen's next page of 48: back to 0 when it would start past the end.
int nextInvitePage(int page, std::size_t friends);

// ---- Leaderboards -------------------------------------------------------------------------------

/// The seconds an event has left when its answer says `remaining` and the screen has been open
/// `open` seconds: at least 1 (a text that is no number counts as 0).
int remainingSeconds(const std::string& remaining, int open);
/// "2days05:03:09", or "Event Completed!" when nothing is left.
std::string countdownText(int seconds);

/// The four prizes of an event type (0 to 5), places 1 to 4; empty texts for another type.
std::array<std::string, 4> prizes(int eventType);
/// Whether an event type's prizes are coins (else bingo chips).
bool prizesAreCoins(int eventType);

// ---- Gifts --------------------------------------------------------------------------------------

/// Gift power-ups: the kinds 0 to 7 (the joker is never a gift).
constexpr std::size_t kGiftPowerKinds = 8;

/// Whether a received gift names things that exist: `cityCount` tells how many cities a map has (0
/// for no such map); a free reward's power-ups must be kinds 0 to 7 with no negative count.
bool isRealGift(const ClientRecords::GIFT_DATA_TYPE& gift, const std::function<int(int map)>& cityCount);

/// What accepting one sender's gifts brings.
struct Credit {
    int chips = 0;
    std::array<int, kGiftPowerKinds> powers{};
    struct Item {
        int map;
        int city;
        int item;
        int quantity;
    };
    std::vector<Item> items;
    int powerTotal() const;
};
/// Adds up the gifts (a one-credit reward is one chip and a two-credit reward two, whatever the
/// amount written in them).
Credit creditOf(std::span<const ClientRecords::GIFT_DATA_TYPE> gifts);

/// Three power-ups drawn at random, as eight counts joined by ","; `draw` gives a kind from 0 to 7.
std::string drawnPowerUps(const std::function<int()>& draw);

}  // namespace SocialRules
