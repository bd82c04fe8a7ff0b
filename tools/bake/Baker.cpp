/*
 * Turns the assets folder into the outputs of one bake. The manifests and the layouts folder are
 * first read into a list of jobs, and jobs that claim an output already taken are held back. The
 * rest run on a thread pool, where each compares its key and outputs with the last bake's state
 * and is made only if something differs. Back on one thread, the results are gathered into the
 * report and a new state, outputs no longer wanted are removed, and the density list and the state
 * are written. In check mode the jobs are only checked and the function returns before any of that
 * clearing and writing.
 */
#include "bake/Baker.h"

#include "bake/BakeContext.h"
#include "bake/BakeState.h"
#include "bake/CopyJob.h"
#include "bake/Expression.h"
#include "bake/Manifest.h"
#include "bake/NumberPattern.h"
#include "bake/PictureJob.h"
#include "bake/SheetJob.h"
#include "bake/SoundJob.h"
#include "bake/SvgRenderer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace bake {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLayouts = "layouts";
// The list of output densities, written under the output folder at the end of a bake. Its name is
// taken from the start, so no job can claim it.
constexpr std::string_view kDensities = "densities.txt";

using Jobs = std::vector<std::unique_ptr<Job>>;

/// Every file below `folder`, as sorted relative paths; hidden files and editor leftovers skipped.
std::vector<std::string> filesBelow(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code error;
    // A folder that is not there gives an empty list, so a tree without layouts is no error.
    if (!fs::is_directory(folder, error)) {
        return found;
    }
    for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".") || name.ends_with("~")) {
            if (it->is_directory(error)) {
                // Without this, the files inside a skipped folder would still be visited.
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_regular_file(error)) {
            found.push_back(it->path().lexically_relative(folder).generic_string());
        }
    }
    // Folders are listed in no fixed order; sorting makes the plan the same from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

/// One entry for each number of a line's range (or the line alone), with ${i} and ${t} set.
template <typename Each>
void forEachNumber(const OutputLine& line, Each each) {
    if (!line.range) {
        each(line.output, line.params);
        return;
    }
    // A line with a range must have a number pattern in its output, which is filled in with each
    // number below.
    const auto pattern = NumberPattern::find(line.output);
    const Range range = *line.range;
    for (int i = range.first; i <= range.last; ++i) {
        // A fresh copy for every number, so that the line's own parameters stay as they were read.
        Params params = line.params;
        params["i"] = std::to_string(i);
        // t runs from 0 to 1 over the range: 3 to 5 gives 0, 0.5 and 1. A range of a single number
        // gives 0, as the division would be by zero.
        params["t"] =
            Expression::format(range.last == range.first ? 0.0
                                                         : static_cast<double>(i - range.first) /
                                                               static_cast<double>(range.last - range.first));
        each(pattern->format(i), params);
    }
}

// Adds one job for every output the line stands for, so a line with the range 1 to 4 adds four
// jobs, each keyed and remade by itself. A copied file's path is taken from the assets folder,
// while a font's path is passed on as it stands.
void addOutputJobs(const OutputLine& line, const fs::path& assets, Jobs& jobs) {
    forEachNumber(line, [&](const std::string& output, const Params& params) {
        switch (line.source.kind) {
            case SourceKind::Template:
            case SourceKind::Icon:
                jobs.push_back(
                    std::make_unique<PictureJob>(output, line.origin, line.source, params, line.keys));
                break;
            case SourceKind::Sound:
                jobs.push_back(std::make_unique<SoundJob>(output, line.origin, line.source.path, params));
                break;
            case SourceKind::Font:
                jobs.push_back(
                    std::make_unique<CopyJob>(output, line.origin, line.source.path,
                                              "; install the font package that has it (packages.txt)"));
                break;
            case SourceKind::Copy:
                jobs.push_back(std::make_unique<CopyJob>(output, line.origin, assets / line.source.path, ""));
                break;
        }
    });
}

// Makes a single job from all the frames of a sheet, so a change to one frame makes the whole
// sheet again. A frame line with a range adds a frame for each number, in the order of the lines.
std::unique_ptr<Job> sheetJob(const SheetLine& line) {
    std::vector<SheetJob::Frame> frames;
    for (const OutputLine& frame : line.frames) {
        forEachNumber(frame, [&](const std::string& name, const Params& params) {
            frames.push_back({name, frame.origin, frame.source, params, frame.keys});
        });
    }
    return std::make_unique<SheetJob>(line, std::move(frames));
}

/// Draws one small picture with text before the threads start, so that the font machinery under
/// librsvg sets itself up once, on one thread.
void warmUp() {
    try {
        SvgRenderer::render(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><text y=\"6\" "
            "font-family=\"sans-serif\" font-size=\"6\">a</text></svg>",
            fs::temp_directory_path() / "warm.svg", 8, 8);
    } catch (const std::exception&) {
        // A real drawing will report the fault with its place.
    }
}

/// Holds the bake to one at a time over one state file (./play and ./check may start together).
class StateLock {
  public:
    // Waits until any other bake holding the lock is done. The lock sits on a file of its own
    // because the state file is replaced by a rename, and a lock on it would stay with the old
    // file.
    explicit StateLock(const fs::path& state) {
        std::error_code error;
        fs::create_directories(state.parent_path(), error);
        fs::path file = state;
        file += ".lock";
        // O_CLOEXEC keeps programs started during the bake from inheriting the descriptor, which
        // would hold the lock after this process is done with it.
        descriptor_ = ::open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
        if (descriptor_ >= 0) {
            ::flock(descriptor_, LOCK_EX);
        }
    }
    // Closing the descriptor lets go of the lock. The lock file itself stays for the next bake.
    ~StateLock() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    // A copy would close the same descriptor twice.
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

  private:
    int descriptor_ = -1;
};

}  // namespace

BakeReport bake(const BakeOptions& options) {
    BakeReport report;
    // Messages name files as the user would type them from here.
    std::error_code error;
    const fs::path here = fs::current_path(error);
    const fs::path absolute = fs::absolute(options.assets, error).lexically_normal();
    const fs::path relative = absolute.lexically_relative(here);
    // With /work as the current folder, /work/assets is shown as "assets", while /other/assets
    // lies outside it and is shown in full.
    const std::string shown =
        (relative.empty() || *relative.begin() == ".." ? absolute : relative).generic_string();
    const SourceFiles sources(options.assets, shown);
    const IconSet icons(options.icons);
    const TemplateExpander expander(sources, &icons);
    if (!fs::is_directory(options.assets, error)) {
        report.errors.push_back(options.assets.string() + ": there is no assets folder");
        return report;
    }

    // Manifests are read in the order of their paths, so that the same tree gives the same plan.
    Jobs jobs;
    // Guards the removal of old outputs further down. It turns false on faults in a manifest, on
    // two jobs with the same output and on a failed job, since the list of wanted outputs may then
    // have gaps.
    bool planComplete = true;
    for (const std::string& file : filesBelow(options.assets)) {
        // A manifest inside the layouts folder is copied like any other layout file, not read as a
        // plan.
        if (!file.ends_with(".manifest") || file.starts_with(std::string(kLayouts) + "/")) {
            continue;
        }
        std::vector<std::string> faults;
        std::string text;
        try {
            text = *sources.read(file);
        } catch (const std::runtime_error& fault) {
            // The text stays empty after a failed read, so the manifest yields no lines, and the
            // fault marks the plan as incomplete.
            faults.push_back(fault.what());
        }
        const Manifest manifest = readManifest(text, sources.shown(file), faults);
        planComplete = planComplete && faults.empty();
        report.errors.insert(report.errors.end(), faults.begin(), faults.end());
        for (const OutputLine& line : manifest.outputs) {
            addOutputJobs(line, options.assets, jobs);
        }
        for (const SheetLine& line : manifest.sheets) {
            jobs.push_back(sheetJob(line));
        }
    }
    for (const std::string& file : filesBelow(options.assets / kLayouts)) {
        const Origin origin = sources.origin(std::string(kLayouts) + "/" + file);
        if (!isTidyRelativePath(file)) {
            report.errors.push_back(origin.text() + ": a layout file's path must be plain text");
            continue;
        }
        // The output leaves out the folder's name: layouts/menu/a.txt is written as menu/a.txt.
        jobs.push_back(std::make_unique<CopyJob>(file, origin, options.assets / kLayouts / file, ""));
    }

    // Two sources for one output is a mistake in the manifests, not a race to win.
    std::map<std::string, Origin> owners{{std::string(kDensities), Origin{"the baker's density list"}}};
    std::vector<bool> skip(jobs.size(), false);
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        for (const std::string& output : jobs[j]->plannedOutputs()) {
            // emplace() leaves the first owner in place, so the earlier job is still made and the
            // message can name it. The later job is held back whole, even if only one of its
            // outputs clashes.
            const auto [at, fresh] = owners.emplace(output, jobs[j]->origin());
            if (!fresh) {
                report.errors.push_back(jobs[j]->origin().text() + ": \"" + output +
                                        "\" is already made by " + at->second.text());
                skip[j] = true;
                planComplete = false;
            }
        }
    }

    // Held until the function returns, so that reading the old state, making, removing and writing
    // the new state are one step to other bakes. A check writes no state and does not wait for the
    // lock.
    std::optional<StateLock> lock;
    if (!options.checkOnly) {
        lock.emplace(options.state);
    }
    const BakeState previous = BakeState::read(options.state);
    // hardware_concurrency() may return 0 when the number is unknown; at least one thread is used
    // then.
    const int threads =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    ThreadPool pool(threads);
    const BakeContext context{.sources = sources,
                              .icons = icons,
                              .expander = expander,
                              .pool = pool,
                              .out = options.out,
                              .cache = options.cache};
    // Must come before the first job is handed to the pool.
    warmUp();

    enum class Outcome { Failed, Skipped, Checked, UpToDate, Made };
    // These three lists get their full length before the threads start. A job writes only to its
    // own place in them, so they need no lock. Held-back jobs never run and keep the outcome
    // Skipped.
    std::vector<Outcome> outcomes(jobs.size(), Outcome::Skipped);
    std::vector<std::string> faults(jobs.size());
    std::vector<StateEntry> entries(jobs.size());
    std::mutex progressMutex;
    std::size_t finished = 0;
    auto lastStatus = std::chrono::steady_clock::now();
    // Says how far a long bake has come, at most every few seconds.
    auto finishedOne = [&] {
        // Guards the count and the time of the last message; the same mutex keeps the "made" lines
        // of different jobs from mixing.
        std::lock_guard lock(progressMutex);
        ++finished;
        const auto now = std::chrono::steady_clock::now();
        if (options.status != nullptr && now - lastStatus > std::chrono::seconds(5)) {
            lastStatus = now;
            *options.status << "bake: " << finished << " of " << jobs.size() << " done" << std::endl;
        }
    };
    // One job: make it unless its inputs and outputs are as the last bake left them.
    auto runJob = [&](std::size_t j) {
        Job& job = *jobs[j];
        try {
            // Comes first in a check as well: the key is worked out before the job is either
            // checked or made.
            const std::uint64_t key = job.prepare(context);
            if (options.checkOnly) {
                job.check(context);
                outcomes[j] = Outcome::Checked;
                return;
            }
            const StateEntry* last = previous.find(job.id());
            // Both halves are needed: the key notices a changed input, and intact() notices an
            // output that was edited or deleted while its inputs stayed the same.
            if (last != nullptr && last->key == key && BakeState::intact(*last, options.out)) {
                entries[j] = *last;
                outcomes[j] = Outcome::UpToDate;
                return;
            }
            const std::vector<Made> made = job.make(context);
            // Only after make(), as the sizes and times are read from the files on disk.
            entries[j] = BakeState::describe(key, made, options.out);
            outcomes[j] = Outcome::Made;
            if (options.progress != nullptr) {
                std::lock_guard lock(progressMutex);
                for (const Made& output : made) {
                    *options.progress << "made " << output.path << '\n';
                }
            }
        } catch (const std::exception& fault) {
            // Caught inside the job, so that one fault does not keep the others from running and a
            // single bake reports the faults of many jobs.
            outcomes[j] = Outcome::Failed;
            faults[j] = fault.what();
            // A BakeError already carries its place. Other errors get the job's origin in front,
            // so that "cannot write x" also tells which line asked for it.
            if (dynamic_cast<const BakeError*>(&fault) == nullptr) {
                faults[j] = job.origin().text() + ": " + faults[j];
            }
        }
    };
    {
        ThreadPool::Group group(pool);
        for (std::size_t j = 0; j < jobs.size(); ++j) {
            if (!skip[j]) {
                // j is copied because the loop moves on before the job runs. The references stay
                // good because the group is waited for within this block.
                group.run([&, j] {
                    runJob(j);
                    finishedOne();
                });
            }
        }
        // From here on no job is running, and the outcomes are read without a lock.
        group.wait();
    }

    BakeState state;
    // Gathered in the order of the plan, not of finishing, so the report reads the same however
    // the threads were scheduled.
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        switch (outcomes[j]) {
            case Outcome::Failed:
                report.errors.push_back(faults[j]);
                planComplete = false;
                [[fallthrough]];
            case Outcome::Skipped:
                // Keep what the last bake knew, so that the outputs are neither lost nor taken as current.
                if (const StateEntry* last = previous.find(jobs[j]->id())) {
                    state.set(jobs[j]->id(), *last);
                }
                break;
            case Outcome::Checked:
                ++report.checked;
                break;
            case Outcome::UpToDate:
                ++report.upToDate;
                state.set(jobs[j]->id(), std::move(entries[j]));
                break;
            case Outcome::Made:
                ++report.made;
                // Runs before the entry is moved into the state, which would leave its outputs
                // empty.
                for (const auto& output : entries[j].outputs) {
                    report.madeOutputs.push_back(output.path);
                }
                state.set(jobs[j]->id(), std::move(entries[j]));
                break;
        }
    }
    // A check leaves here, before anything is removed and before the density list and the state
    // are written.
    if (options.checkOnly) {
        return report;
    }
    // Numbered sheets name their outputs only once made; they too must not meet another job's.
    std::map<std::string, const Job*> makers;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        if (outcomes[j] != Outcome::Made && outcomes[j] != Outcome::UpToDate) {
            continue;
        }
        // The entry is sure to be there, as both outcomes let through above have stored one under
        // the job's id.
        for (const auto& output : state.find(jobs[j]->id())->outputs) {
            const auto [at, fresh] = makers.emplace(output.path, jobs[j].get());
            // A job that lists the same output twice does not clash with itself.
            if (!fresh && at->second != jobs[j].get()) {
                report.errors.push_back(jobs[j]->origin().text() + ": \"" + output.path +
                                        "\" is also made by " + at->second->origin().text());
                planComplete = false;
            }
        }
    }

    // What the last bake made and no job makes now goes, unless some line could not be read (its
    // outputs would look unwanted).
    std::set<std::string> current;
    // The entries kept for failed and held-back jobs count here too, so their old outputs are
    // still wanted.
    for (const auto& [id, entry] : state.entries()) {
        for (const auto& output : entry.outputs) {
            current.insert(output.path);
        }
    }
    if (planComplete) {
        for (const auto& [id, entry] : previous.entries()) {
            for (const auto& output : entry.outputs) {
                // remove() returns true only when it deleted something, so a file already gone is
                // not counted.
                if (!current.contains(output.path) && fs::remove(options.out / output.path, error)) {
                    ++report.removed;
                    // Climbs from the removed file and deletes folders left empty, stopping at the
                    // output folder or at the first folder that still holds something. If
                    // a/b/c.png was the last file below a, then b goes first and a after it.
                    for (fs::path folder = (options.out / output.path).parent_path();
                         folder != options.out && fs::is_empty(folder, error);
                         folder = folder.parent_path()) {
                        fs::remove(folder, error);
                    }
                }
            }
        }
    } else {
        // Nothing was removed, so the entries of jobs not seen this time are carried over. Without
        // them, a later bake with a complete plan would not know of those outputs and could not
        // clear them away.
        for (const auto& [id, entry] : previous.entries()) {
            if (state.find(id) == nullptr) {
                state.set(id, entry);
            }
        }
    }

    // Built from the whole state and not just from what was made now, so that outputs left as they
    // were keep their line. The map sorts by path, so the same outputs give the same bytes and
    // write() can leave the file alone.
    std::map<std::string, double> densities;
    for (const auto& [id, entry] : state.entries()) {
        for (const auto& output : entry.outputs) {
            if (output.density) {
                densities[output.path] = *output.density;
            }
        }
    }
    std::string list;
    for (const auto& [path, density] : densities) {
        list += path + "\t" + Expression::format(density) + "\n";
    }
    try {
        // The list goes first: if writing it fails, the state is not written either, and the next
        // bake starts from the old record.
        context.write(std::string(kDensities), list);
        state.write(options.state);
    } catch (const std::exception& fault) {
        report.errors.push_back(fault.what());
    }
    return report;
}

}  // namespace bake
