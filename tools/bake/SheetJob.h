#pragma once
// A packed sheet: its frames drawn, identical ones stored once, placed on one picture (or, when the
// manifest numbers the sheets, on as many as needed or asked for), with a property list that names
// every frame's place. A frame that cannot be made is left out and reported; the rest still make
// the sheet.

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
    /// The frames that go on the sheets, in manifest order: which frame, and which picture it shows.
    struct Placed {
        std::size_t frame = 0;
        std::size_t slot = 0;
    };
    /// Entries [first, end) of the placed frames that share one sheet.
    struct Part {
        std::size_t first = 0;
        std::size_t end = 0;
    };
    /// How the placed frames, showing pictures of `sizes` (in pixels), are parted into sheets.
    std::vector<Part> partition(const std::vector<Placed>& placed, const std::vector<PackSize>& sizes) const;
    std::optional<Packing> packPart(const Part& part, const std::vector<Placed>& placed,
                                    const std::vector<PackSize>& sizes,
                                    std::vector<std::size_t>& partSlots) const;
    std::string sheetName(const std::string& pattern, std::size_t index) const;
    /// Throws the faults gathered so far, if any.
    void reportFaults(std::vector<std::string> faults) const;

    SheetLine line_;
    std::vector<Frame> frames_;
    PictureFormat format_;
    double density_ = PictureMaker::kDefaultDensity;
    std::vector<std::string> frameFaults_;  ///< frames left out while preparing
    /// The distinct drawings (frames with the same inputs share one) and the frames that show each.
    std::vector<PreparedPicture> drawings_;
    std::vector<Placed> frameDrawing_;  ///< slot = index into drawings_
};

}  // namespace bake
