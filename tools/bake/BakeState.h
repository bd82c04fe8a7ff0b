#pragma once
// What the last bake made, kept in a small text file beside build/assets: for every job the hash of
// its inputs and the outputs it wrote (with their size and time, to notice an output touched since).
// A job whose inputs hash the same and whose outputs are untouched is not made again.

#include "bake/Job.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct StateOutput {
    std::string path;
    std::uintmax_t size = 0;
    std::int64_t time = 0;
    std::optional<double> density;
};

struct StateEntry {
    std::uint64_t key = 0;
    std::vector<StateOutput> outputs;
};

class BakeState {
  public:
    /// The state in a file; empty when there is none or it is not readable.
    static BakeState read(const std::filesystem::path& file);
    void write(const std::filesystem::path& file) const;

    const StateEntry* find(const std::string& job) const;
    void set(const std::string& job, StateEntry entry) { entries_[job] = std::move(entry); }
    const std::map<std::string, StateEntry>& entries() const { return entries_; }

    /// The entry for outputs just written under `out`, with their size and time as they are now.
    static StateEntry describe(std::uint64_t key, const std::vector<Made>& made,
                               const std::filesystem::path& out);
    /// True when every output of the entry is still there, as it was written.
    static bool intact(const StateEntry& entry, const std::filesystem::path& out);

  private:
    std::map<std::string, StateEntry> entries_;
};

}  // namespace bake
