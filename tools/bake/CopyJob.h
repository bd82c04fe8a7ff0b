#pragma once
// A file taken over as it is: a font from an installed font package, a hand-written data file, or
// anything under assets/layouts/.

#include "bake/Job.h"

#include <filesystem>

namespace bake {

class CopyJob : public Job {
  public:
    /// `hint` is said when the source is missing (which package brings a font, say).
    CopyJob(std::string output, Origin origin, std::filesystem::path source, std::string hint);

    std::uint64_t prepare(const BakeContext& context) override;
    std::vector<Made> make(const BakeContext& context) override;

  private:
    std::filesystem::path source_;
    std::string hint_;
};

}  // namespace bake
