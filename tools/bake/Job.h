#pragma once
// One piece of the bake: the outputs that come from one manifest line (or one sheet, or one copied
// file). A job first reads its inputs and says what they add up to; only when that differs from the
// last bake does it make its outputs.

#include "bake/BakeContext.h"
#include "bake/BakeError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// An output a job wrote; pictures carry their density.
struct Made {
    std::string path;
    std::optional<double> density;
};

class Job {
  public:
    Job(std::string id, Origin origin) : id_(std::move(id)), origin_(std::move(origin)) {}
    virtual ~Job() = default;

    /// Names the job in the state file: its first output.
    const std::string& id() const { return id_; }
    const Origin& origin() const { return origin_; }

    /// The outputs known before making anything (numbered sheets add theirs when made).
    virtual std::vector<std::string> plannedOutputs() const { return {id_}; }

    /// Reads and checks the inputs, and hashes them. Throws BakeError.
    virtual std::uint64_t prepare(const BakeContext& context) = 0;
    /// Checks what can be checked without making the outputs (after prepare).
    virtual void check(const BakeContext&) {}
    /// Makes the outputs (after prepare). Throws BakeError.
    virtual std::vector<Made> make(const BakeContext& context) = 0;

  private:
    std::string id_;
    Origin origin_;
};

}  // namespace bake
