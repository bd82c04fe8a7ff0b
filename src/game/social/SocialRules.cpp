/*
 * Holds the rules behind the social screens as functions that keep no state between calls: chat
 * text and its emojis, paging, countdowns, prizes and gifts. Chat limits are checked before a
 * message is extended, and composeChatLine later turns the codes into placeholders with positions.
 * For gifts, isRealGift judges a single record, while creditOf adds up whatever it is given
 * without checking it.
 */
#include "game/social/SocialRules.h"

#include "engine/ui/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace SocialRules {

namespace {

constexpr std::size_t kLongestChatName = 12;
constexpr std::size_t kChatNameKept = 10;
constexpr int kItemsPerCity = 12;
constexpr int kSecondsPerDay = 86400;

}  // namespace

// Each code is exactly three bytes long, because composeChatLine compares three bytes at a time
// and steps over three on a match. The index in this table is what a chat line stores for an
// emoji, and letter case counts.
const std::array<Emoji, 27> kEmojis{{
    {":-|", "Straight.png", 0.35f}, {">:(", "Angry.png", 0.3f},     {"BBB", "Bye.png", 0.32f},
    {"o.O", "Confuse.png", 0.3f},   {":-B", "Cool.png", 0.3f},      {":'(", "Crying.png", 0.33f},
    {"[i]", "Idea.png", 0.3f},      {":-D", "Laugh.png", 0.3f},     {"<-3", "Love.png", 0.36f},
    {":-(", "Sad.png", 0.3f},       {"^_^", "Shy.png", 0.3f},       {":-z", "Sleeping.png", 0.38f},
    {":-)", "Smile.png", 0.3f},     {"*-)", "Thinking.png", 0.38f}, {"':(", "Tired.png", 0.3f},
    {":-p", "Tongue.png", 0.3f},    {";-)", "Winking.png", 0.25f},  {"|-o", "Yawn.png", 0.33f},
    {"[Y]", "Win.png", 0.3f},       {"[B]", "Bulb.png", 0.3f},      {"[H]", "Heart.png", 0.3f},
    {"[L]", "Lips.png", 0.3f},      {"[E]", "Mail.png", 0.3f},      {"[)]", "Moon.png", 0.3f},
    {"[M]", "Music.png", 0.3f},     {"[S]", "Stars.png", 0.3f},     {"[k]", "King.png", 0.3f},
}};

// The message is measured in bytes and the field in the letters it reports; reaching the limit by
// either measure is enough.
bool chatAtLimit(std::string_view message, std::size_t fieldLetters) {
    return message.size() >= kChatLength || fieldLetters >= kChatLength;
}

// Sizes are in bytes. A code that does not fit whole is refused rather than cut. With four bytes
// left, a three-byte code goes in and just one of its two spaces survives.
std::optional<std::string> withEmoji(std::string_view text, std::string_view code) {
    if (text.size() + code.size() > kChatLength) {
        return std::nullopt;
    }
    // Only the spaces after the code give way to the limit.
    std::string joined = std::string(text) + std::string(code) + "  ";
    joined.resize(std::min(joined.size(), kChatLength));
    return joined;
}

// Lengths are in letters, not bytes: a name of 12 stays whole, one of 13 keeps its first 10. The
// guest name goes through the same cut, so an eight-digit id shows only its first four digits.
std::string chatDisplayName(const std::string& name, const std::string& senderId) {
    const std::string shown = name.empty() ? "Guest_" + senderId : name;
    if (engine::utf8::length(shown) > kLongestChatName) {
        return std::string(engine::utf8::prefix(shown, kChatNameKept)) + "... :-  ";
    }
    return shown + " :-  ";
}

// Positions are counted in letters of the finished text, after runs of spaces have shrunk to one.
// For "Al :-  " and "hi :-)", nine letters come before the placeholder, so the emoji is stored as
// position 9, index 12.
ChatLine composeChatLine(const std::string& name, const std::string& message) {
    const std::string joined = engine::utf8::sanitize(name + message, false);
    ChatLine line;
    std::size_t letters = 0;
    for (std::size_t at = 0; at < joined.size();) {
        if (joined[at] == ' ' && !line.text.empty() && line.text.back() == ' ') {
            ++at;
            continue;
        }
        int found = -1;
        for (std::size_t e = 0; e < kEmojis.size() && found < 0; ++e) {
            // Near the end of the text substr returns fewer than three bytes, which match no code.
            if (std::string_view(joined).substr(at, 3) == kEmojis[e].code) {
                found = static_cast<int>(e);
            }
        }
        if (found >= 0) {
            line.emojis.push_back({letters, found});
            line.text += kEmojiPlaceholder;
            letters += kEmojiPlaceholder.size();
            at += 3;
            continue;
        }
        // Moves by a whole UTF-8 sequence, so a letter of several bytes is copied intact and
        // counted once.
        const std::size_t n = engine::utf8::sequenceLength(joined, at);
        line.text.append(joined, at, n);
        ++letters;
        at += n;
    }
    return line;
}

float chatFontSize(int setting) {
    return setting == 1 ? 25.0f : setting == 2 ? 30.0f : 35.0f;
}

std::string shortened(const std::string& name, std::size_t longest, std::size_t keep) {
    if (engine::utf8::length(name) > longest) {
        return std::string(engine::utf8::prefix(name, keep)) + "...";
    }
    return name;
}

int friendPageCount(int friends) {
    return friends >= 1 && friends <= 7 ? 1 : friends / 8 + 1;
}

float levelFontSize(const std::string& level) {
    const std::size_t n = engine::utf8::length(level);
    return n <= 1 ? 18.0f : n == 2 ? 15.0f : 13.0f;
}

// Pages start at 0 and hold 48 friends; after the last one the count wraps to 0. With 96 friends,
// page 1 leads back to 0, since 2 * 48 is not below 96 and page 2 would be empty.
int nextInvitePage(int page, std::size_t friends) {
    const std::size_t next = static_cast<std::size_t>(page + 1);
    return next * 48 >= friends ? 0 : static_cast<int>(next);
}

// Takes open from the number at the start of the text and keeps the result between 1 and the
// largest int. "100" with 30 gives 70; text that does not start with a number, or one too big to
// hold, counts as 0 and gives 1 for any open of zero or more.
int remainingSeconds(const std::string& remaining, int open) {
    long long seconds = 0;
    auto [end, ec] = std::from_chars(remaining.data(), remaining.data() + remaining.size(), seconds);
    if (ec != std::errc()) {
        seconds = 0;
    }
    const long long left = seconds - open;
    if (left < 1) {
        return 1;
    }
    return left > 0x7fffffff ? 0x7fffffff : static_cast<int>(left);
}

// Days are not padded, the other fields take two digits: 93784 seconds give "1days02:03:04".
std::string countdownText(int seconds) {
    if (seconds <= 0) {
        return "Event Completed!";
    }
    const int days = seconds / kSecondsPerDay;
    const int rest = seconds % kSecondsPerDay;
    char text[48];
    std::snprintf(text, sizeof text, "%ddays%02d:%02d:%02d", days, rest / 3600, rest / 60 % 60, rest % 60);
    return text;
}

std::array<std::string, 4> prizes(int eventType) {
    switch (eventType) {
        case ClientRecords::VIZIR_WEEKLY:
        case ClientRecords::EXPERIENCE_WEEKLY:
            return {"500", "300", "150", "10"};
        case ClientRecords::VIZIR_MONTHLY:
        case ClientRecords::EXPERIENCE_MONTHLY:
            return {"1000", "500", "300", "20"};
        case ClientRecords::COINS_SPEND_WEEKLY:
            return {"10000", "50000", "2000", "100"};
        case ClientRecords::COINS_SPEND_MONTHLY:
            return {"30000", "15000", "5000", "200"};
        default:
            // An unknown event type yields four empty strings, not an empty array.
            return {};
    }
}

// Has to agree with the coin cases in prizes: a new coin event needs adding in both places.
bool prizesAreCoins(int eventType) {
    return eventType == ClientRecords::COINS_SPEND_WEEKLY || eventType == ClientRecords::COINS_SPEND_MONTHLY;
}

// A free reward passes if no count is negative and the entries past the known kinds are all zero;
// an empty list passes too. For a card, the map id is tested before cityCount is called, so the
// callback never receives a negative map.
bool isRealGift(const ClientRecords::GIFT_DATA_TYPE& gift, const std::function<int(int map)>& cityCount) {
    if (gift.isFreeReward) {
        if (gift.powerUps.size() > kGiftPowerKinds) {
            for (std::size_t k = kGiftPowerKinds; k < gift.powerUps.size(); ++k) {
                if (gift.powerUps[k] != 0) {
                    return false;
                }
            }
        }
        for (int n : gift.powerUps) {
            if (n < 0) {
                return false;
            }
        }
        return true;
    }
    return gift.mapId >= 0 && gift.cityId >= 0 && gift.cityId < cityCount(gift.mapId) && gift.itemId >= 0 &&
           gift.itemId < kItemsPerCity && gift.qty >= 1;
}

int Credit::powerTotal() const {
    int total = 0;
    for (int n : powers) {
        total += n;
    }
    return total;
}

// Cards are listed one entry per gift, without merging equal ones.
Credit creditOf(std::span<const ClientRecords::GIFT_DATA_TYPE> gifts) {
    Credit credit;
    for (const auto& gift : gifts) {
        if (!gift.isFreeReward) {
            credit.items.push_back({gift.mapId, gift.cityId, gift.itemId, gift.qty});
            continue;
        }
        // The coin fields act as flags, not amounts: any nonzero coins1 adds one chip and any
        // nonzero coins2 adds two, so a gift with both adds three.
        credit.chips += (gift.coins1 != 0 ? 1 : 0) + (gift.coins2 != 0 ? 2 : 0);
        for (std::size_t k = 0; k < gift.powerUps.size() && k < kGiftPowerKinds; ++k) {
            credit.powers[k] += gift.powerUps[k];
        }
    }
    return credit;
}

// Draws three times and writes one count per kind, in kind order with commas between. Draws of 1,
// 1 and 0 give text that begins "1,2". A draw outside the known kinds is dropped and not repeated,
// so the counts can add up to less than three.
std::string drawnPowerUps(const std::function<int()>& draw) {
    std::array<int, kGiftPowerKinds> counts{};
    for (int i = 0; i < 3; ++i) {
        const int kind = draw();
        if (kind >= 0 && kind < static_cast<int>(kGiftPowerKinds)) {
            ++counts[static_cast<std::size_t>(kind)];
        }
    }
    std::string text;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        text += (k ? "," : "") + std::to_string(counts[k]);
    }
    return text;
}

}  // namespace SocialRules
