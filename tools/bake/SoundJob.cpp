/*
 * Makes an mp3 from a recipe by running sox, flite and lame in a scratch folder. prepare expands
 * and parses the recipe and leaves recipe_ and key_ behind; make works from those two, so prepare
 * has to come first. A recipe of command lines is run as written by runCommands, while a recipe of
 * steps builds up a list of wav pieces that is joined, levelled and encoded. A BakeError from a
 * step is wrapped with the job's own origin on its way out.
 */
#include "bake/SoundJob.h"

#include "bake/ContentHash.h"
#include "bake/Expression.h"
#include "bake/Process.h"

#include <cmath>
#include <sstream>

namespace bake {

namespace {

/// Every piece is made in one form, so that pieces can be joined and mixed.
const std::vector<std::string> kForm = {"-r", "44100", "-c", "1", "-b", "16"};

/// The scratch folder of one recipe, gone when the recipe is done.
class Scratch {
  public:
    // The folder is named by the hash of the key and made absolute, so paths handed to the tools
    // hold whatever folder those run in.
    Scratch(const std::filesystem::path& cache, std::uint64_t key)
        : folder_(std::filesystem::absolute(cache / "sound" / ContentHash().field(key).hex())) {
        // Clears what an interrupted run may have left under the same key, so no stale piece can
        // pass for a new one.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~Scratch() {
        // The error_code form keeps a failed removal from throwing out of the destructor, which
        // would end the program.
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    // A copy would remove the folder while the other object still uses it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // Only hands out a name and creates no file; the counter keeps two pieces of one recipe from
    // sharing a name.
    std::filesystem::path fresh() { return folder_ / ("piece" + std::to_string(count_++) + ".wav"); }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    int count_ = 0;
};

// Drops trailing newlines and blanks, then keeps at most the last 300 bytes, where tools tend to
// put the reason they failed: of 1000 bytes the first 700 go.
std::string lastLines(const std::string& output) {
    std::string text = output;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    const std::size_t cut = text.size() > 300 ? text.size() - 300 : 0;
    return text.substr(cut);
}

// Any status but 0 becomes a BakeError at the given origin, so callers go on only after success.
// The output is returned because makeLoop and statistic read numbers from it.
std::string run(const std::vector<std::string>& arguments, const Scratch& scratch, const Origin& origin) {
    const ProcessResult result = Process::run(arguments, scratch.folder());
    if (result.status != 0) {
        throw BakeError(origin, arguments[0] + " failed: " + lastLines(result.output));
    }
    return result.output;
}

// The order counts: sox applies format options to the file named after them, so kForm stands right
// before the output file.
std::vector<std::string> joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Given several inputs and no combining option, sox plays them one after another. The list then
// shrinks to the joined file, so later steps treat it as a single piece. The list must not be
// empty; SoundRecipe::parse sees to that by refusing effects or loop before any sound.
std::filesystem::path concatenate(std::vector<std::filesystem::path>& pieces, Scratch& scratch,
                                  const Origin& origin) {
    if (pieces.size() == 1) {
        return pieces.front();
    }
    std::vector<std::string> arguments{"sox", "-R"};
    for (const auto& piece : pieces) {
        arguments.push_back(piece.string());
    }
    auto whole = scratch.fresh();
    run(joined(arguments, joined(kForm, {whole.string()})), scratch, origin);
    pieces = {whole};
    return whole;
}

// Takes the first line that begins with the label and reads the number after it, so "RMS lev dB
// -23.10" gives -23.1. A missing label or an unreadable number gives minus infinity, which
// makeSound has to expect.
double statistic(const std::string& stats, std::string_view label) {
    std::istringstream lines(stats);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with(label)) {
            try {
                return std::stod(line.substr(label.size()));
            } catch (const std::exception&) {
                return -INFINITY;
            }
        }
    }
    return -INFINITY;
}

// With the trailing s sox counts samples; a bare number would be taken as seconds.
std::string samples(long count) {
    return std::to_string(count) + "s";
}

/// Fades the last `fade` seconds into the first ones: the result is that much shorter and its end
/// runs on into its start.
std::filesystem::path makeLoop(const std::filesystem::path& whole, double fade, Scratch& scratch,
                               const Origin& origin) {
    const long length = std::stol(run({"sox", "--i", "-s", whole.string()}, scratch, origin));
    // 44100 has to match the rate in kForm, or the cuts below would fall in the wrong places.
    const long overlap = std::lround(fade * 44100);
    // The middle must keep at least one sample once both overlaps are cut away.
    if (overlap * 2 >= length) {
        throw BakeError(origin, "the loop's fade is longer than half the sound");
    }
    const auto middle = scratch.fresh();
    const auto tail = scratch.fresh();
    const auto head = scratch.fresh();
    const auto blend = scratch.fresh();
    auto looped = scratch.fresh();
    const std::string w = whole.string();
    // With 100000 samples and a fade of 0.5 s the overlap is 22050: the middle takes 55900 samples
    // from 22050 on, and the tail starts at 77950, just where the middle stops.
    run({"sox", "-R", w, middle.string(), "trim", samples(overlap), samples(length - 2 * overlap)}, scratch,
        origin);
    // The tail falls in a straight line over its whole length while the head rises likewise, so
    // their weights add up to one throughout.
    run({"sox", "-R", w, tail.string(), "trim", samples(length - overlap), "fade", "t", "0", samples(overlap),
         samples(overlap)},
        scratch, origin);
    run({"sox", "-R", w, head.string(), "trim", "0", samples(overlap), "fade", "t", samples(overlap)},
        scratch, origin);
    // Without explicit volumes sox would scale each input down by the number of inputs, and the
    // blend would be quieter than the middle.
    run({"sox", "-R", "-m", "-v", "1", tail.string(), "-v", "1", head.string(), blend.string()}, scratch,
        origin);
    // The blend goes last: it begins as the tail that follows the middle and ends as the head that
    // leads into the middle's first sample. The example above comes to 77950 samples.
    run({"sox", "-R", middle.string(), blend.string(), looped.string()}, scratch, origin);
    return looped;
}

/// Runs a recipe of command lines; gives the mp3 it made.
std::filesystem::path runCommands(const SoundRecipe& recipe, Scratch& scratch) {
    std::filesystem::path previous;
    std::string program;
    for (std::size_t k = 0; k < recipe.steps.size(); ++k) {
        const SoundStep& step = recipe.steps[k];
        program = step.words[0];
        auto written =
            scratch.folder() / ("line" + std::to_string(k + 1) + (program == "lame" ? ".mp3" : ".wav"));
        std::vector<std::string> arguments;
        for (const auto& word : step.words) {
            // Only a word that is exactly $out or $in is replaced. On the first line previous is
            // still empty, which is why parse refuses $in there.
            arguments.push_back(word == "$out" ? written.string() : word == "$in" ? previous.string() : word);
            // True just after the program's name was added, so -R lands directly behind sox and is
            // added once.
            if (arguments.size() == 1 && program == "sox") {
                arguments.emplace_back("-R");
            }
        }
        run(arguments, scratch, step.origin);
        previous = std::move(written);
    }
    // A recipe that ends in lame has its mp3 already; otherwise the last wav is encoded here.
    if (program != "lame") {
        const auto mp3 = scratch.folder() / "out.mp3";
        run({"lame", "--quiet", "--noreplaygain", "-m", "m", "--cbr", "-b", std::to_string(recipe.bitrate),
             previous.string(), mp3.string()},
            scratch, recipe.steps.back().origin);
        previous = mp3;
    }
    return previous;
}

}  // namespace

SoundJob::SoundJob(std::string output, Origin origin, std::string recipe, Params params)
    : Job(std::move(output), std::move(origin)), recipePath_(std::move(recipe)), params_(std::move(params)) {}

std::uint64_t SoundJob::prepare(const BakeContext& context) {
    std::string text;
    try {
        // The false turns markup off, so parameter values enter the recipe without XML escaping.
        text = context.expander.expandFile(recipePath_, params_, false);
        recipe_ = SoundRecipe::parse(text, context.sources.origin(recipePath_, 1));
    } catch (const BakeError& fault) {
        throw BakeError(fault, origin());
    }
    ContentHash hash;
    // Hashing the expanded text makes the key follow parameters and included fragments as well as
    // the recipe file itself.
    hash.field(kBakerVersion).field("sound").field(text);
    for (const SoundStep& step : recipe_.steps) {
        if (step.kind == SoundStep::Kind::File) {
            // Asked before reading, so that the fault names the recipe line and, around it, the
            // job.
            if (!context.sources.exists(step.words[0])) {
                throw BakeError(
                    BakeError(step.origin, "there is no file " + context.sources.shown(step.words[0])),
                    origin());
            }
            // The text holds only the path, so the content is hashed too; an edited sound file
            // then changes the key.
            hash.field(*context.sources.read(step.words[0]));
        }
    }
    key_ = hash.value();
    return key_;
}

std::vector<Made> SoundJob::make(const BakeContext& context) {
    try {
        return makeSound(context);
    } catch (const BakeError& fault) {
        throw BakeError(fault, origin());
    }
}

std::vector<Made> SoundJob::makeSound(const BakeContext& context) {
    // Jobs with the same recipe text share key_; adding the id keeps one job's Scratch from
    // deleting the folder of another.
    Scratch scratch(context.cache, ContentHash().field(key_).field(id()).value());
    if (recipe_.commands) {
        const auto mp3 = runCommands(recipe_, scratch);
        try {
            context.write(id(), readWholeFile(mp3));
        } catch (const std::runtime_error& fault) {
            throw BakeError(recipe_.steps.back().origin, fault.what());
        }
        return {{id(), std::nullopt}};
    }
    std::vector<std::filesystem::path> pieces;
    for (const SoundStep& step : recipe_.steps) {
        const auto piece = scratch.fresh();
        switch (step.kind) {
            case SoundStep::Kind::Speak: {
                std::string said;
                for (const auto& word : step.words) {
                    // The words become one argument, since flite takes its text as a single string
                    // after -t.
                    said += (said.empty() ? "" : " ") + word;
                }
                const auto spoken = scratch.fresh();
                run({"flite", "-voice", step.voice, "--setf",
                     "duration_stretch=" + Expression::format(step.stretch), "-t", said, "-o",
                     spoken.string()},
                    scratch, step.origin);
                // Brings the speech from the voice's own rate to kForm, as sox refuses to join
                // inputs whose rates differ.
                run(joined({"sox", "-R", spoken.string()}, joined(kForm, {piece.string()})), scratch,
                    step.origin);
                break;
            }
            case SoundStep::Kind::Synth:
                run(joined(joined({"sox", "-R", "-n"}, joined(kForm, {piece.string(), "synth"})), step.words),
                    scratch, step.origin);
                break;
            case SoundStep::Kind::File: {
                // The first word is the path; the rest are effects, which sox expects after the
                // output file.
                std::vector<std::string> effects(step.words.begin() + 1, step.words.end());
                run(joined(joined({"sox", "-R", context.sources.absolute(step.words[0]).string()},
                                  joined(kForm, {piece.string()})),
                           effects),
                    scratch, step.origin);
                break;
            }
            case SoundStep::Kind::Silence:
                // The null input has no end, so trim sets the length.
                run(joined({"sox", "-R", "-n"},
                           joined(kForm, {piece.string(), "trim", "0", Expression::format(step.seconds)})),
                    scratch, step.origin);
                break;
            case SoundStep::Kind::Effects: {
                const auto whole = concatenate(pieces, scratch, step.origin);
                run(joined(joined({"sox", "-R", whole.string()}, joined(kForm, {piece.string()})),
                           step.words),
                    scratch, step.origin);
                pieces = {piece};
                // Effects and loop have already replaced the whole list, so they skip the layering
                // and appending below.
                continue;
            }
            case SoundStep::Kind::Loop:
                pieces = {
                    makeLoop(concatenate(pieces, scratch, step.origin), step.seconds, scratch, step.origin)};
                continue;
            case SoundStep::Kind::Command:
                throw BakeError(step.origin, "a command line among steps");
        }
        // Mixes the new piece with the last one only. After effects or loop that last one is
        // everything so far. parse guarantees that a piece is there.
        if (step.layered) {
            const auto mixed = scratch.fresh();
            run(joined({"sox", "-R", "-m", "-v", "1", pieces.back().string(), "-v", "1", piece.string()},
                       joined(kForm, {mixed.string()})),
                scratch, step.origin);
            pieces.back() = mixed;
        } else {
            pieces.push_back(piece);
        }
    }
    const Origin& last = recipe_.steps.back().origin;
    const auto whole = concatenate(pieces, scratch, last);

    // Even loudness: reach the mean level unless that would push a peak past the limit.
    const std::string stats = run({"sox", whole.string(), "-n", "stats"}, scratch, last);
    const double rms = statistic(stats, "RMS lev dB");
    const double peak = statistic(stats, "Pk lev dB");
    // The smaller gain wins. At a mean of -26 and a peak of -5, with the defaults -20 and -1, it
    // is min(6, 4) = 4, so the mean stops at -22.
    double gain = std::min(recipe_.loudness - rms, recipe_.peak - peak);
    // Digital silence has both levels at minus infinity, which makes the gain infinite; it is then
    // left as it is.
    if (!std::isfinite(gain)) {
        gain = 0;
    }
    const auto levelled = scratch.fresh();
    run({"sox", "-R", whole.string(), levelled.string(), "gain", Expression::format(gain)}, scratch, last);
    const auto mp3 = scratch.folder() / "out.mp3";
    run({"lame", "--quiet", "--noreplaygain", "-m", "m", "--cbr", "-b", std::to_string(recipe_.bitrate),
         levelled.string(), mp3.string()},
        scratch, last);
    try {
        context.write(id(), readWholeFile(mp3));
    } catch (const std::runtime_error& fault) {
        throw BakeError(recipe_.steps.front().origin, fault.what());
    }
    return {{id(), std::nullopt}};
}

}  // namespace bake
