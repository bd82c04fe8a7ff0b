#pragma once
// One picture file (PNG or JPEG) drawn from a template or an icon.

#include "bake/Job.h"
#include "bake/Manifest.h"
#include "bake/PictureMaker.h"

namespace bake {

class PictureJob : public Job {
  public:
    PictureJob(std::string output, Origin origin, Source source, Params params, PictureKeys keys);

    std::uint64_t prepare(const BakeContext& context) override;
    void check(const BakeContext& context) override;
    std::vector<Made> make(const BakeContext& context) override;

  private:
    Source source_;
    Params params_;
    PictureKeys keys_;
    PictureFormat format_;
    PreparedPicture prepared_;
};

}  // namespace bake
