#pragma once
// Which stored flag marks each first-run tutorial step as done. A step is done once its flag reads
// true; a flag that was never written reads false, so a fresh installation sees every step.

#include <array>
#include <string_view>

namespace tutorial {

constexpr int kStepCount = 19;

/// The flag of each step index. Several indexes share the welcome's flag, so asking about any of
/// them asks whether the welcome is done. The spellings are the stored ones.
constexpr std::array<std::string_view, kStepCount> TUTORIAL_KEYS{
    "tutorial_key_welcome",           // 0
    "tutorial_key_scroll",            // 1
    "tutorial_key_collecting_itom",   // 2
    "tutorial_key_power_ups",         // 3
    "tutorial_key_welcome",           // 4
    "tutorial_key_slot_icon",         // 5
    "tutorial_key_unlock_more_slot",  // 6
    "tutorial_key_VIP",               // 7
    "tutorial_key_LOGIN_FB",          // 8
    "tutorial_key_welcome",           // 9
    "tutorial_key_welcome",           // 10
    "tutorial_key_place_bid",         // 11
    "tutorial_collect_all_item",      // 12
    "tutorial_key_welcome",           // 13
    "tutorial_enter_view_gift",       // 14
    "tutorial_inventroy_call",        // 15
    "tutorial_leaderboard",           // 16
    "tutorial_free_chips",            // 17
    "tutorial_slots_bet",             // 18
};

/// The slots map's own flag for the step that leads into the first slot city; it lies outside the
/// table because that step's index shares the welcome's flag.
constexpr std::string_view kEnterSlotRoomKey = "tutorial_enter_slot_room";

/// Whether the step of this index is done; an index outside the table reads as done.
bool isStepDone(int index);

/// Records a step's flag as done; flags are never cleared.
void markDone(std::string_view key);

}  // namespace tutorial
