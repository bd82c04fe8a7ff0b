/*
 * Turns the frames of one sheet line into packed pictures and their property lists. prepare()
 * settles the shared density, expands the frames and gathers the distinct drawings in drawings_,
 * with frameDrawing_ saying which frame shows which; check() and make() read these, so prepare()
 * has to run first. check() only measures, while make() draws, merges drawings with equal pixels,
 * parts the frames into sheets and writes the files. Faults of single frames are gathered as text
 * and thrown together at the end by reportFaults(), whereas a doubled name or a failed partition
 * stops the job at once.
 */
#include "bake/SheetJob.h"

#include "bake/ContentHash.h"
#include "bake/Encoders.h"
#include "bake/Expression.h"
#include "bake/NumberPattern.h"
#include "bake/PaletteReducer.h"
#include "bake/XmlText.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace bake {

namespace {

constexpr int kDefaultQuality = 85;

std::string pair(int a, int b) {
    return "{" + std::to_string(a) + "," + std::to_string(b) + "}";
}

}  // namespace

SheetJob::SheetJob(const SheetLine& line, std::vector<Frame> frames)
    : Job(line.plist, line.origin),
      line_(line),
      frames_(std::move(frames)),
      format_(line.keys.format.value_or(formatOfName(line.picture).value_or(PictureFormat::Png))) {
    line_.frames.clear();
}

std::string SheetJob::sheetName(const std::string& pattern, std::size_t index) const {
    // Sheet 0 gets the number line_.first: with first=1, index 2 becomes 3. A pattern without a
    // number field gives the same name for every index, so partition() must not make more than one
    // sheet for an unnumbered plist.
    const auto numbered = NumberPattern::find(pattern);
    return numbered ? numbered->format(line_.first + static_cast<long>(index)) : pattern;
}

std::vector<std::string> SheetJob::plannedOutputs() const {
    if (!NumberPattern::find(line_.plist)) {
        return {line_.plist, line_.picture};
    }
    std::vector<std::string> outputs;
    // Without count= the number of sheets is known only after packing, so a numbered line plans no
    // outputs here.
    for (int i = 0; i < line_.count.value_or(0); ++i) {
        outputs.push_back(sheetName(line_.plist, static_cast<std::size_t>(i)));
        outputs.push_back(sheetName(line_.picture, static_cast<std::size_t>(i)));
    }
    return outputs;
}

std::uint64_t SheetJob::prepare(const BakeContext& context) {
    std::map<std::string, Origin> names;
    for (const Frame& frame : frames_) {
        // The property list keys frames by name, so a repeated one stops the whole sheet.
        // emplace() keeps the first entry, so the message can point to the earlier frame.
        if (auto [at, fresh] = names.emplace(frame.name, frame.origin); !fresh) {
            throw BakeError(frame.origin, "the frame \"" + frame.name + "\" is already on this sheet at " +
                                              at->second.text());
        }
    }
    // A sheet has one density: the sheet line's, or else the first its frames give. A frame that
    // asks for another is left out.
    frameFaults_.clear();
    // With no density on the line and frames asking for 2, nothing and 3, the sheet takes 2, the
    // second frame follows it and the third is left out.
    std::optional<double> density = line_.keys.density;
    const Origin* densityOrigin = &origin();
    std::set<std::size_t> otherDensity;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Frame& frame = frames_[i];
        if (!frame.keys.density) {
            continue;
        }
        if (!density) {
            density = frame.keys.density;
            densityOrigin = &frame.origin;
        } else if (*density != *frame.keys.density) {
            otherDensity.insert(i);
            // The error is built for its text only and not thrown, so the other frames go on.
            frameFaults_.push_back(BakeError(frame.origin, "a sheet has one density: this frame asks for " +
                                                               Expression::format(*frame.keys.density) +
                                                               ", but " + densityOrigin->text() + " for " +
                                                               Expression::format(*density))
                                       .what());
        }
    }
    density_ = density.value_or(PictureMaker::kDefaultDensity);

    ContentHash hash;
    hash.field(kBakerVersion).field("sheet").field(line_.picture).field(line_.first).field(line_.padding);
    hash.field(line_.count.value_or(0)).field(format_ == PictureFormat::Jpg ? kJpegRecipe : "png");
    hash.field(line_.keys.colors.value_or(0)).field(line_.keys.colors ? PaletteReducer::version() : "");
    hash.field(line_.keys.quality.value_or(kDefaultQuality));
    drawings_.clear();
    frameDrawing_.clear();
    std::map<std::uint64_t, std::size_t> byKey;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Frame& frame = frames_[i];
        if (otherDensity.contains(i)) {
            // A frame left out still enters the hash by name, so the value changes once the frame
            // can be made.
            hash.field(frame.name).field("left out");
            continue;
        }
        // The frame's own parameters win over the line's; the same holds for w and h below, each
        // side on its own.
        Params params = line_.params;
        for (const auto& [key, value] : frame.params) {
            params[key] = value;
        }
        PictureKeys keys = frame.keys;
        keys.w = keys.w ? keys.w : line_.keys.w;
        keys.h = keys.h ? keys.h : line_.keys.h;
        keys.density = density_;
        try {
            PreparedPicture drawing =
                PictureMaker::prepare(context, frame.source, params, keys, density_, frame.origin);
            const std::uint64_t key = drawing.key;
            // The index is the place the drawing is about to take, so this must come before
            // push_back(). A frame with a known key shares the earlier drawing, and later faults
            // in it are reported at the first frame's origin.
            const auto [at, fresh] = byKey.emplace(key, drawings_.size());
            if (fresh) {
                drawings_.push_back(std::move(drawing));
            }
            frameDrawing_.push_back({i, at->second});
            hash.field(frame.name).field(key);
        } catch (const BakeError& fault) {
            frameFaults_.emplace_back(fault.what());
            hash.field(frame.name).field("left out");
        }
    }
    return hash.value();
}

void SheetJob::reportFaults(std::vector<std::string> faults) const {
    if (faults.empty()) {
        return;
    }
    std::string message;
    for (const auto& fault : faults) {
        message += (message.empty() ? "" : "\n") + fault;
    }
    throw BakeError(message);
}

std::optional<Packing> SheetJob::packPart(const Part& part, const std::vector<Placed>& placed,
                                          const std::vector<PackSize>& sizes,
                                          std::vector<std::size_t>& partSlots) const {
    partSlots.clear();
    std::set<std::size_t> seen;
    for (std::size_t i = part.first; i < part.end; ++i) {
        // Frames that show the same picture share one place, so each slot enters once, in order of
        // first use. The places of the packing then line up with partSlots.
        if (seen.insert(placed[i].slot).second) {
            partSlots.push_back(placed[i].slot);
        }
    }
    std::vector<PackSize> padded;
    padded.reserve(partSlots.size());
    for (std::size_t slot : partSlots) {
        padded.push_back({sizes[slot].width + line_.padding, sizes[slot].height + line_.padding});
    }
    // Cells carry the whole padding, but make() trims one pixel off the sheet when the padding is
    // odd, so the packing may be that much larger: with padding 3, a packing 4097 wide gives a
    // sheet 4096 wide.
    return SheetPacker::pack(padded, kMaxSheetSide + line_.padding % 2);
}

std::vector<SheetJob::Part> SheetJob::partition(const std::vector<Placed>& placed,
                                                const std::vector<PackSize>& sizes) const {
    const std::size_t count = placed.size();
    if (count == 0) {
        // A sheet without frames is still made, empty, under each name it has.
        return std::vector<Part>(
            NumberPattern::find(line_.plist) ? static_cast<std::size_t>(line_.count.value_or(1)) : 1);
    }
    std::vector<std::size_t> scratch;
    auto fits = [&](Part part) { return packPart(part, placed, sizes, scratch).has_value(); };
    const std::string limit = std::to_string(kMaxSheetSide) + "x" + std::to_string(kMaxSheetSide);

    if (!NumberPattern::find(line_.plist)) {
        if (!fits({0, count})) {
            throw BakeError(origin(), "the frames do not fit on one sheet of " + limit +
                                          "; number the sheets (a %d field in both names) to split them");
        }
        return {{0, count}};
    }
    std::vector<Part> parts;
    if (line_.count) {
        // As many sheets as asked, each with about the same area, frames kept in manifest order.
        const auto sheets = static_cast<std::size_t>(*line_.count);
        if (count < sheets) {
            throw BakeError(origin(), "count=" + std::to_string(sheets) + " sheets, but only " +
                                          std::to_string(count) + " frames");
        }
        // area[i] is the total area of the first i frames, so a goal can be compared by position.
        // Frames that share a picture count each time.
        std::vector<double> area(count + 1, 0);
        for (std::size_t i = 0; i < count; ++i) {
            const PackSize& size = sizes[placed[i].slot];
            area[i + 1] = area[i] + static_cast<double>(size.width) * size.height;
        }
        std::size_t start = 0;
        for (std::size_t k = 1; k <= sheets; ++k) {
            std::size_t end = count;
            if (k < sheets) {
                const double goal = area[count] * static_cast<double>(k) / static_cast<double>(sheets);
                // Each sheet takes at least one frame and leaves at least one for each sheet after
                // it; count >= sheets, checked above, makes that possible. Areas 10, 10, 20, 40 on
                // two sheets: the goal is 40, end moves from 1 to 3, and the parts are [0,3) and
                // [3,4).
                end = start + 1;
                while (end < count - (sheets - k) && area[end] < goal) {
                    ++end;
                }
            }
            parts.push_back({start, end});
            start = end;
        }
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (!fits(parts[k])) {
                throw BakeError(origin(), "the frames do not fit on " + std::to_string(sheets) +
                                              " sheets of " + limit + " (sheet " + std::to_string(k) +
                                              " overflows); raise count=");
            }
        }
        return parts;
    }
    // As few sheets as will do: each takes the longest run of frames that fits.
    std::size_t start = 0;
    while (start < count) {
        if (!fits({start, start + 1})) {
            throw BakeError(frames_[placed[start].frame].origin,
                            "the frame is larger than a sheet of " + limit);
        }
        // good is an end known to fit, bad one known not to. Doubling steps probe runs of 2, 4, 8
        // frames and so on, then halving closes the gap: if 4 fit and 8 do not, 6 is tried next.
        std::size_t good = start + 1;
        std::size_t step = 1;
        std::size_t bad = count + 1;
        while (good < count) {
            const std::size_t probe = std::min(count, good + step);
            if (!fits({start, probe})) {
                bad = probe;
                break;
            }
            good = probe;
            step *= 2;
        }
        // If the doubling reached count there is nothing to halve; else this ends with bad one
        // past good. good only takes values that passed fits(), so make() can pack the same part
        // again.
        while (bad - good > 1 && good < count) {
            const std::size_t middle = good + (bad - good) / 2;
            (fits({start, middle}) ? good : bad) = middle;
        }
        parts.push_back({start, good});
        start = good;
    }
    return parts;
}

void SheetJob::check(const BakeContext& context) {
    std::vector<std::string> faults = frameFaults_;
    std::vector<std::optional<PackSize>> sizes(drawings_.size());
    for (std::size_t k = 0; k < drawings_.size(); ++k) {
        try {
            const auto [w, h] = PictureMaker::pixelSize(context, drawings_[k]);
            sizes[k] = PackSize{w, h};
        } catch (const BakeError& fault) {
            faults.emplace_back(fault.what());
        }
    }
    std::vector<Placed> placed;
    std::vector<PackSize> known;
    for (const Placed& frame : frameDrawing_) {
        if (sizes[frame.slot]) {
            placed.push_back(frame);
        }
    }
    for (const auto& size : sizes) {
        // The 1x1 entries only keep the indices in step with drawings_; no placed frame refers to
        // them.
        known.push_back(size.value_or(PackSize{1, 1}));
    }
    // Called for its throw alone; the parts are dropped. Drawings are told apart by key here,
    // while make() also merges those with equal pixels.
    partition(placed, known);
    reportFaults(std::move(faults));
}

std::vector<Made> SheetJob::make(const BakeContext& context) {
    // Draw each distinct drawing once, on every thread there is.
    std::vector<std::unique_ptr<Picture>> drawn(drawings_.size());
    std::vector<std::string> drawFaults(drawings_.size());
    {
        ThreadPool::Group group(context.pool);
        for (std::size_t k = 0; k < drawings_.size(); ++k) {
            // k is copied, since the loop moves on while the task runs. Each task writes only its
            // own entries of drawn and drawFaults, so they need no lock, and wait() comes before
            // either is read.
            group.run([&, k] {
                try {
                    drawn[k] = std::make_unique<Picture>(PictureMaker::render(context, drawings_[k]));
                } catch (const std::exception& fault) {
                    drawFaults[k] = fault.what();
                }
            });
        }
        group.wait();
    }
    std::vector<std::string> faults = frameFaults_;
    for (const auto& fault : drawFaults) {
        if (!fault.empty()) {
            faults.push_back(fault);
        }
    }
    // Drawings with other inputs may still come out alike (the first frames of an animation).
    std::vector<std::size_t> slotOfDrawing(drawn.size());
    std::vector<std::size_t> slotPicture;  // the drawing each slot shows
    std::multimap<std::uint64_t, std::size_t> byPixels;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        if (!drawn[k]) {
            // Its entry in slotOfDrawing stays 0 and means nothing; the loop over frameDrawing_
            // below skips such drawings.
            continue;
        }
        const std::uint64_t hash = drawn[k]->pixelHash();
        std::optional<std::size_t> same;
        // Equal hashes only suggest equal pictures; samePixels() decides. Unlike pictures may
        // share a hash, hence the multimap.
        for (auto [at, end] = byPixels.equal_range(hash); at != end; ++at) {
            if (drawn[slotPicture[at->second]]->samePixels(*drawn[k])) {
                same = at->second;
                break;
            }
        }
        if (!same) {
            same = slotPicture.size();
            slotPicture.push_back(k);
            byPixels.emplace(hash, *same);
        }
        slotOfDrawing[k] = *same;
    }
    std::vector<Placed> placed;
    std::vector<PackSize> sizes;
    placed.reserve(frameDrawing_.size());
    sizes.reserve(slotPicture.size());
    for (const Placed& frame : frameDrawing_) {
        if (drawn[frame.slot]) {
            // From here on a slot is an index into slotPicture and sizes, no longer into
            // drawings_.
            placed.push_back({frame.frame, slotOfDrawing[frame.slot]});
        }
    }
    for (std::size_t drawing : slotPicture) {
        sizes.push_back({drawn[drawing]->width(), drawn[drawing]->height()});
    }

    const int inset = line_.padding / 2;
    std::vector<Made> made;
    const auto parts = partition(placed, sizes);
    for (std::size_t p = 0; p < parts.size(); ++p) {
        std::vector<std::size_t> partSlots;
        // Each part has passed this same packing inside partition(), or is empty, so there is a
        // value to take.
        const Packing packing = *packPart(parts[p], placed, sizes, partSlots);
        std::map<std::size_t, PackPlace> placeOfSlot;
        // Every cell is padding wider than its frame; the frame sits `inset` in, its edges stretched out.
        const int trim = line_.padding - 2 * inset;
        // With padding 5 the inset is 2 and trim is 1: a lone frame 100 pixels wide takes a cell
        // of 105 and a sheet of 104, with 2 pixels on each side. A side is at least one pixel,
        // also when the part is empty.
        Picture sheet(std::max(1, packing.width - trim), std::max(1, packing.height - trim));
        for (std::size_t s = 0; s < partSlots.size(); ++s) {
            const PackPlace place{packing.places[s].x + inset, packing.places[s].y + inset};
            placeOfSlot[partSlots[s]] = place;
            sheet.place(*drawn[slotPicture[partSlots[s]]], place.x, place.y, inset);
        }
        const std::string plist = sheetName(line_.plist, p);
        const std::string picture = sheetName(line_.picture, p);
        std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
            "    <key>frames</key>\n    <dict>\n";
        for (std::size_t i = parts[p].first; i < parts[p].end; ++i) {
            // Frames with the same slot get entries of their own that name the same place.
            const PackPlace place = placeOfSlot.at(placed[i].slot);
            const PackSize size = sizes[placed[i].slot];
            text += "        <key>" + escapeXml(frames_[placed[i].frame].name) + "</key>\n        <dict>\n";
            text += "            <key>frame</key>\n            <string>{" + pair(place.x, place.y) + "," +
                    pair(size.width, size.height) + "}</string>\n";
            text += "            <key>offset</key>\n            <string>{0,0}</string>\n";
            text += "            <key>rotated</key>\n            <false/>\n";
            text += "            <key>sourceSize</key>\n            <string>" +
                    pair(size.width, size.height) + "</string>\n        </dict>\n";
        }
        // Taken from the folder of the property list: ui/a.plist with img/a.png gives
        // ../img/a.png.
        const auto relative =
            std::filesystem::path(picture).lexically_relative(std::filesystem::path(plist).parent_path());
        text += "    </dict>\n    <key>metadata</key>\n    <dict>\n";
        text += "        <key>density</key>\n        <real>" + Expression::format(density_) + "</real>\n";
        text +=
            "        <key>size</key>\n        <string>" + pair(sheet.width(), sheet.height()) + "</string>\n";
        text += "        <key>textureFileName</key>\n        <string>" +
                escapeXml(relative.generic_string()) + "</string>\n";
        text += "    </dict>\n</dict>\n</plist>\n";
        try {
            std::string bytes = format_ == PictureFormat::Jpg
                                    ? encodeJpeg(sheet, line_.keys.quality.value_or(kDefaultQuality))
                                    : encodePng(sheet);
            if (line_.keys.colors && format_ == PictureFormat::Png) {
                bytes = PaletteReducer::reduce(bytes, *line_.keys.colors, context.cache,
                                               ContentHash::of(picture));
            }
            // The picture goes first: if writing it throws, no property list is written for it.
            context.write(picture, bytes);
            context.write(plist, text);
        } catch (const std::runtime_error& fault) {
            throw BakeError(origin(), fault.what());
        }
        made.push_back({plist, std::nullopt});
        made.push_back({picture, density_});
    }
    // The sheet stands without the frames that failed; the bake still fails, naming each.
    reportFaults(std::move(faults));
    return made;
}

}  // namespace bake
