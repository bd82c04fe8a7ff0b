/*
 * Keeps the record of the last bake as lines of text split by tabs, and tells whether a job's
 * outputs are still as they were written. A "job" line holds the key and the id, and the "out"
 * lines after it belong to that job. describe() takes the size and time of outputs after they are
 * written, and intact() later compares them with the files on disk. The two must stamp files in
 * the same way, which is why they share one helper.
 */
#include "bake/BakeState.h"

#include "bake/Expression.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace bake {

namespace {

// read() wants this exact line first and otherwise returns an empty state, so that every job is
// made again. A change to the line format needs a new header here.
constexpr std::string_view kHeader = "bake-state 1";

// Gives size and write time, or nothing when either cannot be had. The time is a raw tick count of
// the file clock, good for telling equal from different and not for showing as a date.
std::optional<std::pair<std::uintmax_t, std::int64_t>> stamp(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    const auto time = std::filesystem::last_write_time(file, error);
    if (error) {
        return std::nullopt;
    }
    return std::pair{size, static_cast<std::int64_t>(time.time_since_epoch().count())};
}

/// Splits a state line at tabs; the last field (a path) may hold anything but a tab or newline.
std::vector<std::string> fields(const std::string& line) {
    // An "out" line without density splits into five fields: "out", "5", "9", "-", "a.png". An
    // empty line gives one empty field.
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) {
            return out;
        }
        start = tab + 1;
    }
}

// The whole text must be a number: "12" passes, while "12x" and an empty text fail.
template <typename T>
bool parse(const std::string& text, T& value, int base = 10) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

BakeState BakeState::read(const std::filesystem::path& file) {
    BakeState state;
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        return state;
    }
    // Points at the entry of the latest "job" line. Adding to a std::map does not move its
    // entries, so the pointer holds while more jobs are read.
    StateEntry* current = nullptr;
    while (std::getline(in, line)) {
        const auto parts = fields(line);
        if (parts.size() == 3 && parts[0] == "job") {
            StateEntry entry;
            if (!parse(parts[1], entry.key, 16)) {
                // One bad line drops everything read so far: making too much again is better than
                // relying on half a record.
                return {};
            }
            current = &state.entries_[parts[2]];
            *current = std::move(entry);
        } else if (parts.size() == 5 && parts[0] == "out" && current != nullptr) {
            StateOutput output{.path = parts[4]};
            double density = 0;
            if (!parse(parts[1], output.size) || !parse(parts[2], output.time)) {
                return {};
            }
            // A dash stands for an output without a density, which differs from a density of 0.
            if (parts[3] != "-") {
                auto [end, ec] = std::from_chars(parts[3].data(), parts[3].data() + parts[3].size(), density);
                if (ec != std::errc()) {
                    return {};
                }
                output.density = density;
            }
            current->outputs.push_back(std::move(output));
        } else {
            return {};
        }
    }
    return state;
}

void BakeState::write(const std::filesystem::path& file) const {
    std::ostringstream text;
    text << kHeader << '\n';
    for (const auto& [job, entry] : entries_) {
        // A 64-bit key takes at most 16 hex digits. to_chars sets no end mark, so the length comes
        // from the returned pointer; a key of 255 is written as "ff".
        char key[17];
        auto end = std::to_chars(key, key + 16, entry.key, 16).ptr;
        text << "job\t" << std::string_view(key, static_cast<std::size_t>(end - key)) << '\t' << job << '\n';
        for (const auto& output : entry.outputs) {
            text << "out\t" << output.size << '\t' << output.time << '\t'
                 << (output.density ? Expression::format(*output.density) : "-") << '\t' << output.path
                 << '\n';
        }
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Written beside the old file and renamed over it, so that the old record stays whole while
    // the new one is being written.
    auto temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << text.str();
    }
    std::filesystem::rename(temporary, file, error);
}

const StateEntry* BakeState::find(const std::string& job) const {
    const auto found = entries_.find(job);
    return found == entries_.end() ? nullptr : &found->second;
}

StateEntry BakeState::describe(std::uint64_t key, const std::vector<Made>& made,
                               const std::filesystem::path& out) {
    StateEntry entry{.key = key};
    for (const Made& output : made) {
        // An output that is not there is noted with size and time 0, and intact() fails for it as
        // long as the file is missing.
        const auto now = stamp(out / output.path);
        entry.outputs.push_back({output.path, now ? now->first : 0, now ? now->second : 0, output.density});
    }
    return entry;
}

bool BakeState::intact(const StateEntry& entry, const std::filesystem::path& out) {
    for (const auto& output : entry.outputs) {
        const auto now = stamp(out / output.path);
        if (!now || now->first != output.size || now->second != output.time) {
            return false;
        }
    }
    // An entry without outputs never counts as intact, so its job is made again in every bake.
    return !entry.outputs.empty();
}

}  // namespace bake
