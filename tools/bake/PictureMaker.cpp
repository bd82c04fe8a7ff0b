/*
 * Makes a PreparedPicture from a source, and pixels from that. prepare() settles the SVG text, the
 * sides in points and the density, and hashes them into a key; pixelSize() and render() work from
 * that result and the context and keep no state between calls. A template whose manifest line
 * gives no sides leaves them unset, and they are then worked out from the document's own size.
 * Faults of the icon set and of SvgRenderer come out as BakeError with the manifest line's origin.
 */
#include "bake/PictureMaker.h"

#include "bake/ContentHash.h"
#include "bake/Expression.h"
#include "bake/SvgRenderer.h"

#include <cmath>
#include <fstream>

namespace bake {

namespace {

/// The file librsvg resolves relative references from: the assets folder itself, so that an
/// <image href="..."> names a path under assets/ like an include does.
std::filesystem::path baseOf(const BakeContext& context) {
    return context.sources.root() / "index.svg";
}

/// Adds the files that <image href="..."> pulls in to the key; a missing one is an error, since
/// librsvg would leave it out without a word.
void hashReferences(const BakeContext& context, const std::string& svg, const Origin& origin,
                    ContentHash& hash) {
    // The search also hits xlink:href, which ends in the same text. The document is already
    // expanded here, so references that came in through a template count too.
    for (std::size_t at = svg.find("href=\""); at != std::string::npos; at = svg.find("href=\"", at + 1)) {
        const std::size_t start = at + 6;
        const std::size_t end = svg.find('"', start);
        if (end == std::string::npos) {
            break;
        }
        const std::string target = svg.substr(start, end - start);
        // Fragments and data URIs carry their content in the document itself, which prepare() has
        // already hashed.
        if (target.empty() || target[0] == '#' || target.starts_with("data:")) {
            continue;
        }
        if (!isTidyRelativePath(target) || !context.sources.exists(target)) {
            throw BakeError(origin,
                            "the drawing refers to \"" + target + "\", which is no file under assets/");
        }
        hash.field(target).field(*context.sources.read(target));
    }
}

}  // namespace

PreparedPicture PictureMaker::prepare(const BakeContext& context, const Source& source, const Params& params,
                                      const PictureKeys& keys, double density, const Origin& origin) {
    PreparedPicture picture{
        .origin = origin, .w = keys.w, .h = keys.h, .density = keys.density.value_or(density)};
    if (source.kind == SourceKind::Icon) {
        const Icon* icon = nullptr;
        try {
            icon = context.icons.find(source.path);
        } catch (const std::runtime_error& fault) {
            throw BakeError(origin, fault.what());
        }
        if (icon == nullptr) {
            throw BakeError(origin, "the icon set has no icon named \"" + source.path + "\"");
        }
        const double aspect = icon->width / icon->height;
        // With one side given the other follows the icon's aspect: a 24x12 icon has aspect 2, so
        // h=10 gives w=20. With neither given, w is the icon's own width and h comes out as its
        // own height.
        if (!picture.w) {
            picture.w = picture.h ? *picture.h * aspect : icon->width;
        }
        if (!picture.h) {
            picture.h = *picture.w / aspect;
        }
        picture.svg = IconSet::standalone(*icon, *picture.w, *picture.h);
    } else {
        // The sides asked for reach the template as w and h, over parameters of the same names; a
        // side not given sets nothing, so a parameter's value stands.
        Params scope = params;
        if (keys.w) {
            scope["w"] = Expression::format(*keys.w);
        }
        if (keys.h) {
            scope["h"] = Expression::format(*keys.h);
        }
        try {
            picture.svg = context.expander.expandFile(source.path, scope, true);
        } catch (const BakeError& fault) {
            throw BakeError(fault, origin);
        }
        if (picture.svg.find("feDropShadow") != std::string::npos) {
            throw BakeError(BakeError(context.sources.origin(source.path),
                                      "feDropShadow makes librsvg drop the element without a word; build the "
                                      "shadow from feGaussianBlur, feOffset and feMerge"),
                            origin);
        }
    }
    ContentHash hash;
    hash.field(kBakerVersion).field(SvgRenderer::version()).field(picture.svg);
    // A side not given is hashed as -1, to tell it from one that is. The origin stays out: two
    // manifest lines that ask for the same drawing get the same key, and SheetJob relies on that
    // to draw it once.
    hash.field(picture.w.value_or(-1)).field(picture.h.value_or(-1)).field(picture.density);
    hashReferences(context, picture.svg, origin, hash);
    picture.key = hash.value();
    return picture;
}

namespace {

std::pair<int, int> pixels(const PreparedPicture& picture, double w, double h) {
    // Rounded to the nearest pixel but never down to zero: 10.3 points at density 2 make 21
    // pixels, 0.1 points make 1.
    const int width = std::max(1, static_cast<int>(std::lround(w * picture.density)));
    const int height = std::max(1, static_cast<int>(std::lround(h * picture.density)));
    if (width > PictureMaker::kMaxSide || height > PictureMaker::kMaxSide) {
        throw BakeError(picture.origin, "the picture would be " + std::to_string(width) + "x" +
                                            std::to_string(height) + " pixels; the limit is " +
                                            std::to_string(PictureMaker::kMaxSide));
    }
    return {width, height};
}

}  // namespace

std::pair<int, int> PictureMaker::pixelSize(const BakeContext& context, const PreparedPicture& picture) {
    std::optional<std::pair<double, double>> own;
    try {
        own = SvgRenderer::intrinsicSize(picture.svg, baseOf(context));
    } catch (const std::runtime_error& fault) {
        throw BakeError(picture.origin, fault.what());
    }
    if (picture.w && picture.h) {
        return pixels(picture, *picture.w, *picture.h);
    }
    if (!own) {
        throw BakeError(picture.origin, "give w= and h=: the drawing states no size of its own");
    }
    // The missing side keeps the document's aspect: 200x100 with w=50 has aspect 2 and gets h=25,
    // which is 100x50 pixels at density 2.
    const double aspect = own->first / own->second;
    if (picture.w) {
        return pixels(picture, *picture.w, *picture.w / aspect);
    }
    if (picture.h) {
        return pixels(picture, *picture.h * aspect, *picture.h);
    }
    return pixels(picture, own->first, own->second);
}

Picture PictureMaker::render(const BakeContext& context, const PreparedPicture& picture) {
    // With both sides given there is no need to read the document twice.
    const auto [width, height] =
        picture.w && picture.h ? pixels(picture, *picture.w, *picture.h) : pixelSize(context, picture);
    try {
        return SvgRenderer::render(picture.svg, baseOf(context), width, height);
    } catch (const std::runtime_error& fault) {
        // Keep the document that failed where one can look at it.
        std::error_code error;
        // The name is a hash of the document, so the same failing drawing writes the same file
        // again. Errors while writing it are ignored, so that the fault reported is the one from
        // drawing.
        const auto dump = context.cache / "failed" / (ContentHash().add(picture.svg).hex() + ".svg");
        std::filesystem::create_directories(dump.parent_path(), error);
        std::ofstream(dump) << picture.svg;
        throw BakeError(picture.origin,
                        std::string(fault.what()) + " (the expanded drawing is in " + dump.string() + ")");
    }
}

}  // namespace bake
