#pragma once
// One mp3 made from a sound recipe: the pieces made and joined in a scratch folder, brought to the
// recipe's loudness without clipping, then encoded by lame.

#include "bake/Job.h"
#include "bake/Manifest.h"
#include "bake/SoundRecipe.h"

namespace bake {

class SoundJob : public Job {
  public:
    SoundJob(std::string output, Origin origin, std::string recipe, Params params);

    std::uint64_t prepare(const BakeContext& context) override;
    std::vector<Made> make(const BakeContext& context) override;

  private:
    std::vector<Made> makeSound(const BakeContext& context);

    std::string recipePath_;
    Params params_;
    SoundRecipe recipe_;
    std::uint64_t key_ = 0;
};

}  // namespace bake
