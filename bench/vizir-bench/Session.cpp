/*
 * Runs the game through a driver in two ways. While a screen is being reached, frame() paces each
 * step and draw to real time and, between opening() and done(), keeps the figures of the longest
 * frame in the last entry of openings_. Once there, measure() closes the opening and runs steps
 * and draws back to back without sleeping. Both read the engine's shared, running work counts
 * before and after, and keep the differences.
 */
#include "Session.h"

#include "engine/base/Engine.h"
#include "engine/base/WorkCounts.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace bench {

namespace {

constexpr double kFrameMillis = 1000.0 / 60.0;

}  // namespace

Session::Session(DrawTarget& target, std::uint64_t seed) : target_(target) {
    driver_ =
        std::make_unique<drive::Driver>(drive::DriverOptions{.seed = seed, .renderer = &target.renderer()});
}

// The stopwatch runs on from the step through the drawing, so the drawing's share is the total
// minus the logic: 20 ms in all with 6 ms of logic leaves 14 ms.
void Session::frame() {
    auto& counts = engine::WorkCounts::shared();
    const std::uint64_t nodes = counts.nodesMade;
    const std::uint64_t layouts = counts.layoutsRead;
    const std::uint64_t rasters = counts.textRasters;
    const std::uint64_t unchanged = counts.unchangedTextRasters;
    Stopwatch watch;
    driver_->step();
    const double logic = watch.milliseconds();
    driver_->render();
    target_.finish();
    double spent = watch.milliseconds();
    if (inOpening_) {
        // opening() appends its entry before it sets the flag, so back() has an entry here.
        Opening& o = openings_.back();
        if (spent > o.longestFrame) {
            o.longestFrame = spent;
            o.logic = logic;
            o.drawing = spent - logic;
            o.nodesMade = counts.nodesMade - nodes;
            o.layoutsRead = counts.layoutsRead - layouts;
            o.textRasters = counts.textRasters - rasters;
            o.unchangedTextRasters = counts.unchangedTextRasters - unchanged;
        }
        ++o.frames;
    }
    // Sleeps only for what is left of the sixtieth: a 6 ms frame waits about 10.7 ms, an overlong
    // one not at all. The wait stays out of the figures.
    if (spent < kFrameMillis) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kFrameMillis - spent));
    }
}

void Session::frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !driver_->hasEnded(); ++i) {
        frame();
    }
}

bool Session::until(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !driver_->hasEnded(); ++i) {
        if (done()) {
            return true;
        }
        frame();
    }
    return done();
}

// The frame between touch and release lets the game step with the finger down.
void Session::tap(engine::Vec2 at) {
    engine::Engine::stage().touchBegan(0, at);
    frame();
    engine::Engine::stage().touchEnded(0, at);
    frame();
}

void Session::back() {
    engine::Engine::stage().keyPressed(engine::Key::Back);
    engine::Engine::stage().keyReleased(engine::Key::Back);
    frame();
}

void Session::opening(std::string what) {
    openings_.push_back({std::move(what)});
    inOpening_ = true;
}

void Session::done() {
    inOpening_ = false;
}

AtRest Session::measure(int count) {
    done();
    AtRest r;
    auto& counts = engine::WorkCounts::shared();
    const std::uint64_t rasters = counts.textRasters;
    const std::uint64_t unchanged = counts.unchangedTextRasters;
    const std::uint64_t nodes = counts.nodesMade;
    const std::uint64_t pictures = counts.picturesDecoded;
    const std::uint64_t layouts = counts.layoutsRead;
    for (int i = 0; i < count && !driver_->hasEnded(); ++i) {
        const double serverBefore = driver_->serverSeconds();
        Stopwatch watch;
        driver_->step();
        const double step = watch.milliseconds();
        const double server = (driver_->serverSeconds() - serverBefore) * 1000.0;
        // The server's time is measured apart from the step, so the difference is held at zero or
        // above. A step of 0.9 ms with 0.6 ms of server counts as 0.3 ms of logic.
        r.logic.add(std::max(step - server, 0.0));
        r.server.add(server);
        watch.restart();
        driver_->render();
        target_.finish();
        r.drawing.add(watch.milliseconds());
    }
    r.textRasters = counts.textRasters - rasters;
    r.unchangedTextRasters = counts.unchangedTextRasters - unchanged;
    r.nodesMade = counts.nodesMade - nodes;
    r.picturesDecoded = counts.picturesDecoded - pictures;
    r.layoutsRead = counts.layoutsRead - layouts;
    return r;
}

bool Session::shot(const std::string& file) {
    driver_->render();
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba = target_.renderer().readPixels(width, height);
    target_.finish();
    return !rgba.empty() && engine::RenderTarget::writePng(rgba, width, height, file);
}

}  // namespace bench
