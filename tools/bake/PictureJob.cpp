/*
 * Draws one picture, encodes it as PNG or JPEG and writes it. prepare keeps its result in
 * prepared_, which check and make then use, so it has to run first.
 */
#include "bake/PictureJob.h"

#include "bake/ContentHash.h"
#include "bake/Encoders.h"
#include "bake/PaletteReducer.h"

namespace bake {

namespace {
// Used for both the hash and the encoding, so writing quality=85 hashes the same as leaving it
// out.
constexpr int kDefaultQuality = 85;
}

PictureJob::PictureJob(std::string output, Origin origin, Source source, Params params, PictureKeys keys)
    : Job(std::move(output), std::move(origin)),
      source_(std::move(source)),
      params_(std::move(params)),
      keys_(keys),
      format_(keys.format.value_or(formatOfName(id()).value_or(PictureFormat::Png))) {}

std::uint64_t PictureJob::prepare(const BakeContext& context) {
    prepared_ =
        PictureMaker::prepare(context, source_, params_, keys_, PictureMaker::kDefaultDensity, origin());
    // Takes in what shapes the bytes besides the drawing. The pngquant version counts only when
    // colors= is given, so updating it leaves other pictures alone.
    return ContentHash()
        .field(prepared_.key)
        .field(format_ == PictureFormat::Jpg ? kJpegRecipe : "png")
        .field(keys_.colors.value_or(0))
        .field(keys_.colors ? PaletteReducer::version() : "")
        .field(keys_.quality.value_or(kDefaultQuality))
        .value();
}

void PictureJob::check(const BakeContext& context) {
    PictureMaker::pixelSize(context, prepared_);
}

std::vector<Made> PictureJob::make(const BakeContext& context) {
    const Picture picture = PictureMaker::render(context, prepared_);
    try {
        std::string bytes = format_ == PictureFormat::Jpg
                                ? encodeJpeg(picture, keys_.quality.value_or(kDefaultQuality))
                                : encodePng(picture);
        if (keys_.colors && format_ == PictureFormat::Png) {
            // The key comes from the output's name, giving each output its own scratch folder,
            // which the reducer deletes before and after use.
            bytes = PaletteReducer::reduce(bytes, *keys_.colors, context.cache, ContentHash::of(id()));
        }
        context.write(id(), bytes);
    } catch (const std::runtime_error& fault) {
        throw BakeError(origin(), fault.what());
    }
    return {{id(), prepared_.density}};
}

}  // namespace bake
