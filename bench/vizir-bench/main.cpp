// vizir-bench: how fast the game draws, thinks, starts and opens its screens, and how much memory
// it holds, each figure beside a floor taken in the same run on the same renderer.

#include "BareLoop.h"
#include "BenchScreens.h"
#include "DrawTarget.h"
#include "Launch.h"
#include "Memory.h"
#include "Session.h"
#include "drive/Screens.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/PictureMemory.h"
#include "engine/scene/Stage.h"
#include "game/maps/ScrollMap.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Ratios are limits against a floor measured in the same run; the millisecond and MiB limits are
// absolute. kGrowth compares the game with itself, early and late.
constexpr double kDrawRatio = 1.25;
constexpr double kLogicP99Millis = 0.5;
constexpr double kLaunchRatio = 2.5;
constexpr double kOpeningMillis = 50;
constexpr double kTitleMiB = 200;
constexpr double kAnywhereMiB = 350;
constexpr double kGrowth = 1.05;

// Shared by the whole run: each missed target or failed measurement adds a line, and main prints
// them at the end.
std::vector<std::string> missed;

// Has a side effect although it is called inside print arguments: a failed target is recorded in
// missed. Call it once for each target, or the closing list names it twice.
const char* verdict(bool ok, const std::string& what) {
    if (!ok) {
        missed.push_back(what);
    }
    return ok ? "ok" : "MISSED";
}

double mib(long kib) {
    return static_cast<double>(kib) / 1024.0;
}

// A non-empty VIZIR_ASSETS wins unchecked. Otherwise the folder lies two levels above the
// program's own: build/bench/vizir-bench/ leads to build/assets. The relative path serves only
// when the program's link cannot be read.
std::filesystem::path assetFolder() {
    if (const char* env = std::getenv("VIZIR_ASSETS"); env && *env) {
        return env;
    }
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("build/assets") : exe.parent_path() / ".." / ".." / "assets";
}

// Takes a copy because it sorts. With an even count it gives the upper of the two middle values,
// so {1, 2, 3, 4} gives 3; an empty list gives 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void launches(const std::string& self, int runs) {
    fmt::print("\nlaunch, median of {} fresh processes\n", runs);
    std::vector<double> bare;
    std::vector<double> game;
    long bareKiB = 0;
    long titleKiB = 0;
    std::string why;
    // Bare and game children take turns, so a slow spell of the machine weighs on both. A failed
    // child is left out, and its kind's median then rests on fewer runs. Times are reduced to a
    // median, but memory keeps the highest peak of any run.
    for (int i = 0; i < runs; ++i) {
        if (auto r = bench::runChild(self, bench::ChildKind::BareWindow, 30, why); r && !r->figures.empty()) {
            bare.push_back(r->seconds);
            bareKiB = std::max(bareKiB, r->figures[0]);
        }
        if (auto r = bench::runChild(self, bench::ChildKind::Game, 60, why); r && !r->figures.empty()) {
            game.push_back(r->seconds);
            titleKiB = std::max(titleKiB, r->figures[0]);
        }
    }
    // One good run of each kind is enough to go on. With none, there is no floor or nothing to
    // compare, and the launch counts as missed.
    if (bare.empty() || game.empty()) {
        fmt::print("  could not be measured: {}\n", why);
        missed.push_back("launch (not measured)");
        return;
    }
    const double floor = median(bare);
    const double took = median(game);
    fmt::print("  {:<44} {:8.3f} s\n", "a bare SDL window's first frame", floor);
    // The limit scales with the floor: a bare window at 0.4 s allows the game 1.0 s.
    fmt::print("  {:<44} {:8.3f} s  {:5.2f}x   target <= {}x    {}\n", "the game to the title's artwork",
               took, took / floor, kLaunchRatio,
               verdict(took <= kLaunchRatio * floor, "launch to the title"));
    fmt::print("\npeak memory at that first frame\n");
    fmt::print("  {:<44} {:8.1f} MiB\n", "a bare SDL window", mib(bareKiB));
    fmt::print("  {:<44} {:8.1f} MiB            target < {} MiB  {}\n", "the game on its title",
               mib(titleKiB), kTitleMiB, verdict(mib(titleKiB) < kTitleMiB, "memory on the title"));
}

// What one screen gave. When missing holds a reason, rest was never measured and keeps its
// defaults, so the tables must test missing first; openings may still hold what was passed on the
// way.
struct ScreenFigures {
    std::string name;
    std::optional<std::string> missing;
    bench::AtRest rest;
    std::vector<bench::Opening> openings;
};

// Measures all chosen screens first and prints afterwards, since each table goes through the same
// figures again. It runs once for each target, with a floor of its own for each.
void screens(bench::DrawTarget& target, int frames, std::uint64_t seed, const std::string& only,
             const std::string& shots) {
    fmt::print("\n=== on the {} ===\n", target.description());
    bench::BareLoop bare(target, assetFolder());
    // Without the bare loop there is no floor to divide by, so no screen is measured on this
    // target.
    if (!bare.ready()) {
        fmt::print("  the bare loop's pictures or font are missing under {}\n", assetFolder().string());
        missed.push_back("drawing (no floor)");
        return;
    }
    const double floor = bare.run(frames).median();
    std::vector<ScreenFigures> figures;
    for (const bench::BenchScreen& screen : bench::benchScreens()) {
        // An empty filter is found in every name and lets all screens through.
        if (screen.name.find(only) == std::string::npos) {
            continue;
        }
        // Each screen gets a new game from the same seed, which ends with this pass of the loop;
        // whatever is needed later must be copied into f.
        bench::Session session(target, seed);
        ScreenFigures f{screen.name};
        f.missing = screen.reach(session);
        if (!f.missing) {
            f.rest = session.measure(frames);
            // The picture is taken after measure(), so its extra drawing and pixel reading stay
            // out of the figures. A failed save is only printed and misses no target.
            if (!shots.empty()) {
                const std::string file =
                    fmt::format("{}/{} {}x{} {}.png", shots, screen.name, target.width(), target.height(),
                                target.isWindow() ? "window" : "surface");
                if (!session.shot(file)) {
                    fmt::print("  cannot save {}\n", file);
                }
            }
        }
        // Kept for a screen that was not reached too, so the openings on the way to it are still
        // reported.
        f.openings = session.openings();
        figures.push_back(std::move(f));
    }

    fmt::print("\ndrawing a frame, median of {}\n", frames);
    fmt::print("  {:<44} {:8.2f} ms\n", "bare loop: background, 300 sprites, 100 texts", floor);
    for (const auto& f : figures) {
        if (f.missing) {
            fmt::print("  {:<44} not available yet: {}\n", f.name, *f.missing);
            continue;
        }
        // With a floor of 4 ms, a median of up to 5 ms passes.
        const double ms = f.rest.drawing.median();
        fmt::print(
            "  {:<44} {:8.2f} ms  {:5.2f}x   target <= {}x   {}\n", f.name, ms, ms / floor, kDrawRatio,
            verdict(ms <= kDrawRatio * floor, "drawing " + f.name + " (" + target.description() + ")"));
    }

    fmt::print("\ngame logic in a frame, p99 of {}; the engine's work over those frames at rest\n", frames);
    fmt::print(
        "  (the logic leaves out the in-process server's answers, which a window's game hears from\n"
        "  other threads; a text that changed, a win or a balance, is rasterised anew; one rasterised\n"
        "  again as it already was is a miss, as is any node made, picture decoded or layout read)\n");
    for (const auto& f : figures) {
        if (f.missing) {
            fmt::print("  {:<44} not available yet\n", f.name);
            continue;
        }
        const double p99 = f.rest.logic.percentile(99);
        // Unchanged rasters are part of the total: 12 rasterised with 2 unchanged means 10
        // changed. Only the unchanged ones count as needless work below, so a running balance does
        // not miss the target.
        const std::uint64_t changedTexts = f.rest.textRasters - f.rest.unchangedTextRasters;
        const bool rebuilt =
            f.rest.unchangedTextRasters + f.rest.nodesMade + f.rest.picturesDecoded + f.rest.layoutsRead > 0;
        fmt::print(
            "  {:<44} {:8.3f} ms (median {:.3f}, max {:.3f}; the server's answers: max {:.3f})  target "
            "< {} ms  {}\n",
            f.name, p99, f.rest.logic.median(), f.rest.logic.max(), f.rest.server.max(), kLogicP99Millis,
            verdict(p99 < kLogicP99Millis, "logic of " + f.name));
        fmt::print(
            "  {:<44} texts rasterised: {} changed, {} unchanged; {} nodes made, {} pictures decoded, {} "
            "layouts read  {}\n",
            "", changedTexts, f.rest.unchangedTextRasters, f.rest.nodesMade, f.rest.picturesDecoded,
            f.rest.layoutsRead, verdict(!rebuilt, "work at rest on " + f.name));
    }

    fmt::print("\nlongest frame while a scene or popup opens, logic and drawing, target < {} ms\n",
               kOpeningMillis);
    // Several screens may pass through the same opening. Only the first with that name is judged,
    // in the order of the screens, even if a later one was slower. An opening without frames is
    // not marked as seen, so a later one of its name can still be reported.
    std::vector<std::string> seen;
    for (const auto& f : figures) {
        for (const auto& o : f.openings) {
            if (std::find(seen.begin(), seen.end(), o.what) != seen.end() || o.frames == 0) {
                continue;
            }
            seen.push_back(o.what);
            fmt::print("  {:<44} {:8.1f} ms over {} frames  {}\n", o.what, o.longestFrame, o.frames,
                       verdict(o.longestFrame < kOpeningMillis, "opening " + o.what));
            fmt::print(
                "  {:<44} (that frame: logic {:.1f} ms, drawing {:.1f} ms; {} nodes made, {} layouts "
                "read, {} texts rasterised, {} of them unchanged)\n",
                "", o.logic, o.drawing, o.nodesMade, o.layoutsRead, o.textRasters, o.unchangedTextRasters);
        }
    }
}

/// Back to the title and in again as a guest: what the game builds and drops on a change of map.
bool mapChange(bench::Session& s) {
    drive::Driver& d = s.driver();
    d.run("back");
    // Looks for the guest button every quarter second of the driver's wait, up to 40 times, so
    // about 10 seconds before giving up.
    for (int i = 0; i < 40 && !drive::screens::guestButton(); ++i) {
        d.wait(0.25);
    }
    const engine::Node* guest = drive::screens::guestButton();
    if (!guest) {
        return false;
    }
    // The position is read before the tap is run, while the node just found is still current; the
    // tap may take the title down.
    engine::Vec2 at = drive::screens::middle(*guest);
    d.run(fmt::format("tap {} {}", at.x, at.y));
    // A running map is not enough: the transition must be over as well, or the next change would
    // begin in the middle of this one.
    for (int i = 0;
         i < 40 && !(drive::screens::running<ScrollMap>() && !engine::Engine::stage().isInTransition());
         ++i) {
        d.wait(0.25);
    }
    d.wait(0.5);
    return drive::screens::running<ScrollMap>() != nullptr;
}

/// The memory child: every screen that can be reached, then many changes of map. Reports the
/// resident memory after three changes and after all of them, and the peak.
int memoryChild(int reportFd, int cycles, std::uint64_t seed) {
    int width = 0;
    int height = 0;
    bench::DrawTarget::windowSize(width, height);
    auto target = bench::DrawTarget::hasDisplay() ? bench::DrawTarget::window(width, height)
                                                  : bench::DrawTarget::surface(width, height);
    if (!target) {
        return 1;
    }
    for (const bench::BenchScreen& screen : bench::benchScreens()) {
        // Each session is dropped before the next begins. The result of reach() is ignored, so a
        // screen that cannot be reached does not stop the run.
        bench::Session session(*target, seed);
        screen.reach(session);
    }
    // One game goes through all the changes, so growth between the readings is not hidden by a
    // restart.
    bench::Session session(*target, seed);
    if (!bench::enterDayMap(session)) {
        return 1;
    }
    long afterThree = 0;
    for (int i = 1; i <= cycles; ++i) {
        if (!mapChange(session)) {
            return 1;
        }
        // The third change is the baseline, leaving the first ones to fill what the game keeps.
        // The --cycles option accepts no fewer than 3, so this reading is always taken before the
        // report.
        if (i == 3) {
            afterThree = bench::residentKiB();
        }
    }
    // The order is a contract with memoryOverTime, which reads the figures by index. The peak
    // covers the whole process, the screens visited at the start included.
    bench::reportFigures(reportFd, {afterThree, bench::residentKiB(), bench::peakResidentKiB()});
    return 0;
}

void memoryOverTime(const std::string& self, int cycles) {
    fmt::print("\nmemory in a fresh game that visits every screen, then changes maps {} times\n", cycles);
    fmt::print(
        "  (the screens come first, a four-card round among them; each change goes back to the title\n"
        "  and into the day map)\n");
    std::string why;
    // The child needs the same number of cycles, as the printed lines name it. It has 600 seconds
    // for the screens and all the changes together.
    auto r = bench::runChild(self, bench::ChildKind::Memory, 600, why, {"--cycles", std::to_string(cycles)});
    // A short report is treated like a failed child, since three figures are indexed below.
    if (!r || r->figures.size() < 3) {
        fmt::print("  could not be measured: {}\n", why);
        missed.push_back("memory over time (not measured)");
        return;
    }
    const long afterThree = r->figures[0];
    const long afterAll = r->figures[1];
    const double peak = mib(r->figures[2]);
    fmt::print("  {:<44} {:8.1f} MiB\n", "after 3 changes", mib(afterThree));
    // From 300 MiB after three changes, up to 315 MiB at the end passes.
    fmt::print("  {:<44} {:8.1f} MiB  {:5.3f}x   target <= {}x  {}\n",
               fmt::format("after {} changes", cycles), mib(afterAll),
               static_cast<double>(afterAll) / static_cast<double>(afterThree), kGrowth,
               verdict(afterAll <= kGrowth * afterThree, "memory growth"));
    fmt::print("  {:<44} {:8.1f} MiB            target < {} MiB  {}\n", "peak anywhere", peak, kAnywhereMiB,
               verdict(peak < kAnywhereMiB, "peak memory"));
}

}  // namespace

int main(int argc, char** argv) {
    // The pictures' memory as the game's host has it.
    engine::usePictureMemory();
    CLI::App cli{"Measures the game's speed and memory against floors taken in the same run."};
    int frames = 300;
    int cycles = 30;
    int launchRuns = 3;
    bool noWindow = false;
    std::uint64_t seed = 1;
    std::string child;
    int reportFd = -1;
    std::string childData;
    cli.add_option("--frames", frames, "frames measured on each screen at rest")
        ->check(CLI::Range(10, 100000));
    cli.add_option("--cycles", cycles, "map changes for the memory figure")->check(CLI::Range(3, 1000));
    cli.add_option("--launches", launchRuns, "fresh processes for the launch figure")
        ->check(CLI::Range(1, 50));
    cli.add_flag("--no-window", noWindow, "measure on the surface only, even with a display");
    std::string shots;
    cli.add_option("--shots", shots, "save a picture of each screen measured into this folder")
        ->check(CLI::ExistingDirectory);
    std::string only;
    cli.add_option("--only", only,
                   "measure only the screens whose name holds this text, and neither launch nor memory");
    cli.add_option("--seed", seed, "seed of the game's random draws");
    // The empty group keeps the internal options out of the help text. They are how a new process
    // of this same program learns which child it is and where to report.
    cli.add_option("--child", child, "(internal) run as a launch child: game or bare")
        ->check(CLI::IsMember({"game", "bare", "memory"}))
        ->group("");
    cli.add_option("--report-fd", reportFd, "(internal)")->group("");
    cli.add_option("--child-data", childData, "(internal)")->group("");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    // Children branch off here, before anything is printed or measured, and their result becomes
    // the exit code.
    if (child == "memory") {
        engine::log::setLevel(engine::LogLevel::Error);
        return memoryChild(reportFd, cycles, seed);
    }
    if (!child.empty()) {
        // Memory was handled above and the option admits only three words, so what is not "game"
        // here is "bare".
        return bench::runLaunchChild(child == "game" ? bench::ChildKind::Game : bench::ChildKind::BareWindow,
                                     reportFd, childData);
    }
    engine::log::setLevel(engine::LogLevel::Error);
    std::error_code ec;
    // The program's real path, so that children run this same binary whatever the working
    // directory or the name it was called by.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();

    const bool display = bench::DrawTarget::hasDisplay();
    int width = 0;
    int height = 0;
    bench::DrawTarget::windowSize(width, height);
    fmt::print("vizir-bench: each figure beside its floor, taken in this run\n");
    fmt::print("{}\n",
               display
                   ? fmt::format("a display is present: the {}x{} surface and a real window", width, height)
                   : fmt::format("no display: the software renderer on a {}x{} surface only", width, height));
    if (!display) {
        // The launch children open their windows on SDL's window-less driver.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The last argument 0 keeps a driver already chosen in the environment. Both must be set
        // before the launches.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (only.empty()) {
        launches(self, launchRuns);
    }

    // The surface is measured with or without a display; the window comes in addition. Without a
    // surface the run ends with an error, but a window that fails to open is only printed.
    auto surface = bench::DrawTarget::surface(width, height);
    if (!surface) {
        fmt::print("no software renderer: {}\n", SDL_GetError());
        return 1;
    }
    screens(*surface, frames, seed, only, shots);
    if (display && !noWindow) {
        if (auto window = bench::DrawTarget::window(width, height)) {
            screens(*window, frames, seed, only, shots);
        } else {
            fmt::print("\nno window could be opened: {}\n", SDL_GetError());
        }
    }
    if (only.empty()) {
        memoryOverTime(self, cycles);
    }

    fmt::print("\n{}\n", missed.empty() ? std::string("every target reached") : "targets missed:");
    for (const auto& m : missed) {
        fmt::print("  - {}\n", m);
    }
    // Missed targets do not change the exit code; a script has to read the list above.
    return 0;
}
