#pragma once
// A packed sheet: its frames drawn, identical ones stored once, placed on one picture (or, when the
// manifest numbers the sheets, on as many as needed or asked for), with a property list that names
// every frame's place.

#include "bake/Job.h"
#include "bake/Manifest.h"
#include "bake/PictureMaker.h"
#include "bake/SheetPacker.h"

#include <optional>

namespace bake {

class SheetJob : public Job {
  public:
    static constexpr int kMaxSheetSide = 4096;

    struct Frame {
        std::string name;
        Origin origin;
        Source source;
        Params params;
        PictureKeys keys;
    };

    SheetJob(const SheetLine& line, std::vector<Frame> frames);

    std::vector<std::string> plannedOutputs() const override;
    std::uint64_t prepare(const BakeContext& context) override;
    void check(const BakeContext& context) override;
    std::vector<Made> make(const BakeContext& context) override;

  private:
    /// Frames [first, end) of the manifest that share one sheet.
    struct Part {
        std::size_t first = 0;
        std::size_t end = 0;
    };
    /// How the frames, each showing one of `sizes` (in pixels), are parted into sheets.
    std::vector<Part> partition(const std::vector<std::size_t>& frameSlots,
                                const std::vector<PackSize>& sizes) const;
    std::optional<Packing> packPart(const Part& part, const std::vector<std::size_t>& frameSlots,
                                    const std::vector<PackSize>& sizes,
                                    std::vector<std::size_t>& partSlots) const;
    std::string sheetName(const std::string& pattern, std::size_t index) const;

    SheetLine line_;
    std::vector<Frame> frames_;
    PictureFormat format_;
    double density_ = PictureMaker::kDefaultDensity;
    std::vector<PreparedPicture> prepared_;
    /// For each frame, the distinct drawing it shows (frames with the same inputs share one).
    std::vector<std::size_t> frameDrawing_;
    std::vector<std::size_t> drawings_;  ///< a frame index for each distinct drawing
};

}  // namespace bake
