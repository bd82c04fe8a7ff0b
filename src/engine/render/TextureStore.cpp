#include "engine/render/TextureStore.h"

#include "engine/render/PictureArrivals.h"

#include "engine/assets/AssetPath.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/WorkCounts.h"
#include "engine/render/JpegDecoding.h"
#include "engine/render/PictureCoverage.h"
#include "engine/render/PictureDensities.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/PictureMemory.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resampling.h"
#include "engine/scene/Stage.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Decoding threads: enough to decode a screen's pictures in a few frames, few enough that the
/// frames keep a processor of their own.
unsigned workerCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 2 ? cores - 2 : 1u, 2u, 6u);
}
/// Art baked finer than the window shows is held at the window's pixels per point, unless it is
/// this close to them already.
constexpr float kResampleSlack = 1.05f;
/// Pictures this large (in pixels held) are decoded only once they are drawn near what can be
/// seen: the long backgrounds of a map, most of which is out of view.
constexpr long kSleepingPixels = 1L << 20;
/// Pixels handed to the renderer in one frame; the rest waits for the next, so that many pictures
/// finishing at once do not make one long frame.
constexpr long kUploadPixelsPerFrame = 2L << 20;
/// A large picture goes on in further bands of the same frame while the frame's hand-over has
/// taken less than this at the least: once its texture is there, a band is a plain copy.
constexpr double kBandSeconds = 0.004;
/// What a frame keeps for its own logic and drawing when it gives the rest of its interval to bands.
constexpr double kFrameReserve = 0.004;

/// Time for the bands of a large picture in this frame: at least kBandSeconds, more when the last
/// frame left much of its interval unused (a loading screen, the title while it waits).
double bandSeconds() {
    const Stage& stage = Engine::stage();
    return std::max(kBandSeconds, stage.frameInterval() - stage.frameWork() - kFrameReserve);
}
/// Textures of this many bytes and more have their memory brought in ahead, on the software renderer.
constexpr std::size_t kPreparedBytes = std::size_t{4} << 20;
/// Threads that decode one large picture when it is the only one being decoded: all but two of
/// the processors, up to eight.
unsigned bandThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 2 ? cores - 2 : 1u, 1u, 8u);
}

/// Decodes a picture into the pixel format textures are made from, held at `scale` of its
/// pixels, on up to `threads` threads; safe on any thread. `opaque` becomes true for a JPEG, which
/// has no transparent pixel.
SDL_Surface* decode(const fs::path& file, float scale, Size& filePixels, unsigned threads, bool& opaque) {
    WorkCounts::shared().picturesDecoded.fetch_add(1, std::memory_order_relaxed);
    // A JPEG comes straight in the texture's pixel format, and at the size it is held at.
    if (SDL_Surface* held = decodeJpeg(file, scale, filePixels, threads)) {
        opaque = true;
        return held;
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        return nullptr;
    }
    filePixels = {static_cast<float>(loaded->w), static_cast<float>(loaded->h)};
    const Uint32 format = loaded->format->format;
    // The resampler reads either order of the channels, so a decoded picture needs no converted
    // copy of its full size.
    if (scale >= 1 || (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        loaded = converted;
    }
    if (scale >= 1 || !loaded) {
        return loaded;
    }
    SDL_Surface* held = resampled(loaded, scale);
    SDL_FreeSurface(loaded);
    return held;
}

/// The share of its pixels a picture of a density is held at for the renderer's output.
float heldScale(float density) {
    const Renderer* renderer = Engine::stage().renderer();
    if (!renderer) {
        return 1;
    }
    const float needed = renderer->textScale();
    return density > needed * kResampleSlack ? needed / density : 1.0f;
}

bool isFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool hasOwner(const std::weak_ptr<const void>& owner) {
    std::weak_ptr<const void> none;
    return owner.owner_before(none) || none.owner_before(owner);
}

}  // namespace

struct TextureStore::Impl {
    struct Job {
        std::string key;
        std::string path;
        fs::path file;
        float density = 1;  ///< of the file
        float scale = 1;    ///< of the file's pixels held
        unsigned generation = 0;
        /// Drawn in software: its texture's pixels are a block SDL takes from the picture memory.
        bool software = false;
    };
    struct Result {
        Job job;
        SDL_Surface* surface = nullptr;
        Size filePixels;
        /// Where the picture is opaque and where it shows, measured while decoding.
        std::optional<PictureCoverage> coverage;
    };
    struct Waiter {
        std::function<void(TexturePtr)> done;
        std::weak_ptr<const void> owner;
        bool owned = false;
    };

    // Main thread only.
    std::unordered_map<std::string, TexturePtr> held;
    std::unordered_map<std::string, std::weak_ptr<Texture>> known;
    std::unordered_map<std::string, std::vector<Waiter>> waiting;
    /// Pictures made known for later and not asked for since: the first ask decodes them.
    std::unordered_set<std::string> forLater;
    /// Completions of pictures made known for later, run at the next delivery.
    std::vector<std::pair<Waiter, TexturePtr>> knownLater;
    /// Pictures being decoded, by key: a second ask waits for the same decode.
    std::unordered_set<std::string> inFlight;
    /// Large pictures whose decoding waits until they are drawn.
    std::unordered_map<std::string, Job> sleeping;
    /// Decodes asked for since the last hand-over to the workers.
    std::vector<Job> toQueue;
    /// A picture larger than a frame's share, reaching the renderer a band of rows a frame.
    struct Partial {
        Result result;
        TexturePtr texture;
        Renderer* renderer = nullptr;
        SDL_Texture* pixels = nullptr;
        int rows = 0;
    };
    std::optional<Partial> partial;
    PictureDensities densities;
    bool hooked = false;

    // Shared with the workers.
    std::mutex mutex;
    std::condition_variable work;
    std::condition_variable idle;
    std::deque<Job> jobs;
    std::vector<Result> results;
    unsigned busy = 0;
    unsigned generation = 0;
    bool stopping = false;
    std::vector<std::thread> workers;

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        work.notify_all();
        for (auto& w : workers) {
            w.join();
        }
        for (auto& r : results) {
            SDL_FreeSurface(r.surface);
        }
    }

    TexturePtr cached(const std::string& key) {
        TexturePtr found;
        if (auto it = held.find(key); it != held.end()) {
            found = it->second;
        } else if (auto k = known.find(key); k != known.end()) {
            found = k->second.lock();
            if (!found) {
                known.erase(k);
            }
        }
        // One made while there was no renderer to draw with is decoded again once there is.
        if (found && !found->handle() && !found->awaiting_ && Engine::stage().renderer()) {
            held.erase(key);
            known.erase(key);
            return nullptr;
        }
        if (found) {
            held[key] = found;
        }
        return found;
    }

    void remember(const std::string& key, const TexturePtr& texture) {
        held[key] = texture;
        known[key] = texture;
    }

    void forgetDead() {
        std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    }

    /// A large picture that nobody shows any more is not decoded after all.
    void dropSleepers() {
        std::erase_if(sleeping, [&](const auto& entry) { return !known.contains(entry.first); });
        std::erase_if(forLater, [&](const std::string& key) { return !sleeping.contains(key); });
    }

    Job jobFor(const std::string& key, std::string_view path, const fs::path& file) {
        const float density = densities.of(key);
        const Renderer* renderer = Engine::stage().renderer();
        return {.key = key,
                .path = std::string(path),
                .file = file,
                .density = density,
                .scale = heldScale(density),
                .software = renderer && renderer->isSoftware()};
    }

    static float heldDensity(const Job& job) { return job.density * job.scale; }

    /// A texture held at fewer pixels than its file keeps the file's size in points.
    static void keepFileSize(Texture& texture, const Job& job, Size filePixels) {
        texture.fileScale_ = job.scale;
        if (job.scale < 1) {
            texture.setPointSize(filePixels / job.density);
        }
    }

    TexturePtr makeTexture(SDL_Surface* surface, const Job& job, Size filePixels) {
        Renderer* renderer = Engine::stage().renderer();
        // Without a renderer (a run that never draws) the picture still has its size.
        TexturePtr texture =
            renderer ? renderer->createTexture(surface, heldDensity(job), job.key)
                     : std::make_shared<Texture>(nullptr, surface->w, surface->h, heldDensity(job), job.key);
        if (texture) {
            keepFileSize(*texture, job, filePixels);
            remember(job.key, texture);
        }
        return texture;
    }

    /// A texture of the picture's size whose pixels come later; nothing when its header is unreadable.
    TexturePtr placeholder(const Job& job) {
        auto header = PictureHeader::read(job.file);
        if (!header) {
            return nullptr;
        }
        auto texture =
            std::make_shared<Texture>(nullptr, heldSide(header->width, job.scale),
                                      heldSide(header->height, job.scale), heldDensity(job), job.key);
        keepFileSize(*texture, job, {static_cast<float>(header->width), static_cast<float>(header->height)});
        texture->awaiting_ = true;
        remember(job.key, texture);
        return texture;
    }

    /// Queues a decode; the workers see it at the next hand-over, so that asking for many pictures
    /// while a screen is built takes the workers' lock once rather than once a picture.
    void enqueue(Job job) {
        if (!inFlight.insert(job.key).second) {
            return;
        }
        toQueue.push_back(std::move(job));
    }

    /// Hands the queued decodes to the workers (main thread).
    void handOver() {
        if (toQueue.empty()) {
            return;
        }
        {
            std::lock_guard lock(mutex);
            for (Job& job : toQueue) {
                job.generation = generation;
                jobs.push_back(std::move(job));
            }
            while (workers.size() < workerCount() && workers.size() < jobs.size() + busy) {
                workers.emplace_back([this] { run(); });
            }
        }
        toQueue.clear();
        work.notify_all();
    }

    void wake(const std::string& key) {
        auto it = sleeping.find(key);
        if (it == sleeping.end()) {
            return;
        }
        Job job = std::move(it->second);
        sleeping.erase(it);
        if (TexturePtr t = cached(key)) {
            t->asleep_ = false;
        }
        enqueue(std::move(job));
    }

    void run() {
        for (;;) {
            Job job;
            unsigned threads = 1;
            {
                std::unique_lock lock(mutex);
                work.wait(lock, [&] { return stopping || !jobs.empty(); });
                if (stopping) {
                    break;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
                ++busy;
                // A picture decoded alone may take more threads: the title's sheet at launch. With
                // others to decode the workers are busy enough, and the frames keep their processor.
                threads = jobs.empty() && busy == 1 ? bandThreads() : 1;
            }
            // The texture a large picture goes into has its pages brought in while it decodes, so
            // that the frame that makes the texture only fills them.
            std::jthread preparing;
            if (job.software) {
                if (auto header = PictureHeader::read(job.file)) {
                    const std::size_t bytes = std::size_t{4} * heldSide(header->width, job.scale) *
                                              heldSide(header->height, job.scale);
                    if (bytes >= kPreparedBytes) {
                        preparing = std::jthread([bytes] { preparePictureMemory(bytes); });
                    }
                }
            }
            Size filePixels;
            bool opaque = false;
            SDL_Surface* surface = decode(job.file, job.scale, filePixels, threads, opaque);
            std::optional<PictureCoverage> coverage;
            if (preparing.joinable()) {
                preparing.join();
            }
            if (surface) {
                // A JPEG's pixels need no reading to know: all of them are opaque.
                coverage =
                    opaque ? PictureCoverage::whole(surface->w, surface->h) : measureCoverage(*surface);
            }
            {
                std::lock_guard lock(mutex);
                --busy;
                if (job.generation == generation) {
                    results.push_back({std::move(job), surface, filePixels, coverage});
                } else {
                    SDL_FreeSurface(surface);
                }
            }
            idle.notify_all();
        }
        SDL_TLSCleanup();  // SDL keeps an error text per thread
    }

    /// Puts decoded pixels where they belong: into the texture that waits for them, else a new one.
    TexturePtr settle(Result& r) {
        inFlight.erase(r.job.key);
        TexturePtr texture;
        if (auto k = known.find(r.job.key); k != known.end()) {
            texture = k->second.lock();
        }
        if (texture && texture->awaiting_) {
            texture->awaiting_ = false;
            Renderer* renderer = Engine::stage().renderer();
            if (!r.surface || !renderer || !renderer->fill(texture, r.surface)) {
                log::error("cannot decode {}", r.job.path);
                problems::report(fmt::format("file {}", r.job.path));
            }
            texture->setCoverage(r.coverage);
            return texture;
        }
        texture = cached(r.job.key);
        if (!texture && !waiting.contains(r.job.key)) {
            return nullptr;  // asked for by a picture that is gone already
        }
        if (!texture && r.surface) {
            texture = makeTexture(r.surface, r.job, r.filePixels);
            if (texture) {
                texture->setCoverage(r.coverage);
            }
        } else if (!texture) {
            log::error("cannot decode {}", r.job.path);
            problems::report(fmt::format("file {}", r.job.path));
        }
        return texture;
    }

    /// Runs the completions of those that asked for a picture.
    void complete(const std::string& key, const TexturePtr& texture) {
        auto it = waiting.find(key);
        if (it == waiting.end()) {
            return;
        }
        std::vector<Waiter> waiters = std::move(it->second);
        waiting.erase(it);
        for (auto& w : waiters) {
            if (w.done && !(w.owned && w.owner.expired())) {
                w.done(texture);
            }
        }
    }

    bool hasPending() {
        std::lock_guard lock(mutex);
        return partial || !toQueue.empty() || !jobs.empty() || busy > 0 || !results.empty() ||
               !knownLater.empty();
    }

    /// The texture a large decoded picture goes into, when it is to arrive in bands: the one that
    /// waits for it, or a new one for those that asked.
    TexturePtr bandTarget(const Result& r) {
        TexturePtr texture;
        if (auto k = known.find(r.job.key); k != known.end()) {
            texture = k->second.lock();
        }
        if (texture && texture->awaiting_) {
            return texture;
        }
        if (texture || !waiting.contains(r.job.key)) {
            return nullptr;
        }
        texture =
            std::make_shared<Texture>(nullptr, r.surface->w, r.surface->h, heldDensity(r.job), r.job.key);
        keepFileSize(*texture, r.job, r.filePixels);
        texture->awaiting_ = true;
        remember(r.job.key, texture);
        return texture;
    }

    /// Sends the next band of the large picture under way; answers the pixels it sent, and true in
    /// `finished` once the picture is whole (or failed).
    long sendBand(long budget, bool& finished) {
        Partial& p = *partial;
        SDL_Surface* surface = p.result.surface;
        finished = false;
        if (Engine::stage().renderer() != p.renderer) {
            p.renderer = Engine::stage().renderer();
            p.pixels = p.renderer ? p.renderer->createPixels(surface->w, surface->h) : nullptr;
            p.rows = 0;
        }
        if (!p.pixels) {
            finished = true;
            return 0;
        }
        const int rows =
            std::clamp(static_cast<int>(budget / std::max(1, surface->w)), 1, surface->h - p.rows);
        SDL_Rect band{0, p.rows, surface->w, rows};
        SDL_UpdateTexture(p.pixels, &band,
                          static_cast<const std::uint8_t*>(surface->pixels) +
                              static_cast<std::ptrdiff_t>(p.rows) * surface->pitch,
                          surface->pitch);
        p.rows += rows;
        finished = p.rows >= surface->h;
        return static_cast<long>(rows) * surface->w;
    }
};

TextureStore::TextureStore() : impl_(std::make_unique<Impl>()) {
#ifdef __GLIBC__
    // Left to itself the C library soon serves even blocks of many megabytes from its heaps, which
    // keep their pages once freed. Mapped each on its own, a freed picture's memory goes back to the
    // system at once; blocks under a megabyte (what drawing makes and drops every frame) stay cheap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}
TextureStore::~TextureStore() = default;

TextureStore& TextureStore::shared() {
    static TextureStore instance;
    return instance;
}

void TextureStore::hook() {
    if (!impl_->hooked) {
        impl_->hooked = true;
        Engine::stage().addFrameHook([] { TextureStore::shared().deliver(); });
    }
}

TexturePtr TextureStore::load(std::string_view path) {
    std::string key = AssetPath::normalise(path);
    if (TexturePtr t = impl_->cached(key)) {
        if (impl_->forLater.erase(key) > 0) {
            impl_->wake(key);
        }
        return t;
    }
    auto file = AssetPath::resolve(path);
    if (!file) {
        return nullptr;
    }
    if (!isFile(*file)) {
        problems::report(fmt::format("file {}", path));
        return nullptr;
    }
    Impl::Job job = impl_->jobFor(key, path, *file);
    // With a renderer to draw with, the picture takes its place at once and is decoded in the
    // background; a large one only once it is drawn near the view.
    if (Engine::stage().renderer()) {
        if (TexturePtr t = impl_->placeholder(job)) {
            hook();
            if (static_cast<long>(t->pixelWidth()) * t->pixelHeight() >= kSleepingPixels &&
                !impl_->inFlight.contains(key)) {
                t->asleep_ = true;
                impl_->sleeping.insert_or_assign(key, std::move(job));
            } else {
                impl_->enqueue(std::move(job));
            }
            return t;
        }
    }
    Size filePixels;
    bool opaque = false;
    SDL_Surface* surface = decode(*file, job.scale, filePixels, 1, opaque);
    if (!surface) {
        log::error("cannot decode {}: {}", path, IMG_GetError());
        problems::report(fmt::format("file {}", path));
        return nullptr;
    }
    TexturePtr texture = impl_->makeTexture(surface, job, filePixels);
    SDL_FreeSurface(surface);
    return texture;
}

void TextureStore::loadAsync(std::string_view path, std::function<void(TexturePtr)> done,
                             std::weak_ptr<const void> owner) {
    std::string key = AssetPath::normalise(path);
    TexturePtr t = impl_->cached(key);
    if (t && !t->awaiting_) {
        if (done) {
            done(t);
        }
        return;
    }
    std::optional<fs::path> file;
    if (!t) {
        file = AssetPath::resolve(path);
        if (file && !isFile(*file)) {
            problems::report(fmt::format("file {}", path));
            file.reset();
        }
        if (!file) {
            if (done) {
                done(nullptr);
            }
            return;
        }
    }
    hook();
    // Asking again while a picture decodes waits for the same decode.
    bool owned = hasOwner(owner);
    impl_->waiting[key].push_back({std::move(done), std::move(owner), owned});
    if (t) {
        impl_->wake(key);
    } else {
        impl_->enqueue(impl_->jobFor(key, path, *file));
    }
    // Asked for on its own: the workers may start on it before the next frame.
    impl_->handOver();
}

void TextureStore::preload(std::string_view path, std::function<void(TexturePtr)> done,
                           std::weak_ptr<const void> owner) {
    std::string key = AssetPath::normalise(path);
    TexturePtr t = impl_->cached(key);
    if (!t && Engine::stage().renderer()) {
        auto file = AssetPath::resolve(path);
        if (file && isFile(*file)) {
            Impl::Job job = impl_->jobFor(key, path, *file);
            if ((t = impl_->placeholder(job))) {
                t->asleep_ = true;
                impl_->sleeping.insert_or_assign(key, std::move(job));
                impl_->forLater.insert(key);
                hook();
                bool owned = hasOwner(owner);
                impl_->knownLater.push_back({{std::move(done), std::move(owner), owned}, std::move(t)});
                return;
            }
        }
    }
    // Held already, missing, unreadable, or nothing to draw with: as a background load goes.
    loadAsync(path, std::move(done), std::move(owner));
}

void TextureStore::wanted(const Texture& texture) {
    if (texture.asleep_) {
        impl_->wake(texture.path());
    }
}

void TextureStore::deliver() {
    impl_->handOver();
    if (!impl_->knownLater.empty()) {
        auto told = std::move(impl_->knownLater);
        impl_->knownLater.clear();
        for (auto& [w, texture] : told) {
            if (w.done && !(w.owned && w.owner.expired())) {
                w.done(texture);
            }
        }
    }
    std::vector<Impl::Result> ready;
    long pixels = 0;
    // A picture larger than a frame's share goes a band at a time; its completions come once it is
    // whole.
    if (!impl_->partial) {
        std::lock_guard lock(impl_->mutex);
        auto& results = impl_->results;
        if (!results.empty() && results.front().surface && Engine::stage().renderer() &&
            static_cast<long>(results.front().surface->w) * results.front().surface->h >
                kUploadPixelsPerFrame) {
            if (TexturePtr target = impl_->bandTarget(results.front())) {
                impl_->partial = Impl::Partial{std::move(results.front()), std::move(target)};
                results.erase(results.begin());
            }
        }
    }
    if (impl_->partial) {
        const Uint64 start = SDL_GetPerformanceCounter();
        bool finished = false;
        pixels += impl_->sendBand(kUploadPixelsPerFrame, finished);
        // Once the texture is there a band is a copy: more follow while the frame has time.
        const double budget = bandSeconds() * static_cast<double>(SDL_GetPerformanceFrequency());
        while (!finished && static_cast<double>(SDL_GetPerformanceCounter() - start) < budget) {
            pixels += impl_->sendBand(kUploadPixelsPerFrame, finished);
        }
        if (!finished) {
            return;
        }
        Impl::Partial done = std::move(*impl_->partial);
        impl_->partial.reset();
        done.texture->awaiting_ = false;
        if (done.pixels) {
            done.renderer->adoptPixels(done.texture, done.pixels);
            done.texture->setCoverage(done.result.coverage);
        } else {
            log::error("cannot decode {}", done.result.job.path);
            problems::report(fmt::format("file {}", done.result.job.path));
        }
        impl_->inFlight.erase(done.result.job.key);
        SDL_FreeSurface(done.result.surface);
        done.result.surface = nullptr;
        impl_->complete(done.result.job.key, done.texture);
    }
    {
        std::lock_guard lock(impl_->mutex);
        // At least one picture a frame, and no more than the frame's share of pixels.
        std::size_t count = 0;
        while (count < impl_->results.size() &&
               ((count == 0 && pixels == 0) || pixels < kUploadPixelsPerFrame)) {
            if (SDL_Surface* s = impl_->results[count].surface) {
                // A large one waits for a frame of its own, to go in bands.
                if (count > 0 && static_cast<long>(s->w) * s->h > kUploadPixelsPerFrame) {
                    break;
                }
                pixels += static_cast<long>(s->w) * s->h;
            }
            ++count;
        }
        ready.assign(std::make_move_iterator(impl_->results.begin()),
                     std::make_move_iterator(impl_->results.begin() + static_cast<std::ptrdiff_t>(count)));
        impl_->results.erase(impl_->results.begin(),
                             impl_->results.begin() + static_cast<std::ptrdiff_t>(count));
    }
    for (auto& r : ready) {
        TexturePtr texture = impl_->settle(r);
        SDL_FreeSurface(r.surface);
        r.surface = nullptr;
        impl_->complete(r.job.key, texture);
    }
}

void TextureStore::finishPending() {
    while (impl_->hasPending()) {
        impl_->handOver();
        {
            std::unique_lock lock(impl_->mutex);
            impl_->idle.wait(lock, [&] { return impl_->jobs.empty() && impl_->busy == 0; });
        }
        deliver();  // a completion may start further loads
    }
    // Pixels waited for are there as the caller goes on: nothing fades in.
    PictureArrivals::shared().settle();
}

bool TextureStore::awaitArrival(double seconds) {
    Impl& impl = *impl_;
    std::unique_lock lock(impl.mutex);
    return impl.idle.wait_for(lock, std::chrono::duration<double>(seconds), [&impl] {
        return std::any_of(impl.results.begin(), impl.results.end(),
                           [&impl](const Impl::Result& r) { return impl.waiting.contains(r.job.key); });
    });
}

bool TextureStore::isBusy() const {
    return impl_->hasPending();
}

void TextureStore::add(std::string_view key, TexturePtr texture) {
    if (texture) {
        impl_->remember(AssetPath::normalise(key), texture);
    }
}

TexturePtr TextureStore::find(std::string_view path) const {
    auto it = impl_->held.find(AssetPath::normalise(path));
    return it == impl_->held.end() ? nullptr : it->second;
}

bool TextureStore::contains(std::string_view path) const {
    return impl_->held.contains(AssetPath::normalise(path));
}

void TextureStore::remove(std::string_view path) {
    impl_->held.erase(AssetPath::normalise(path));
}

void TextureStore::removeAll() {
    impl_->held.clear();
    impl_->forgetDead();
    impl_->dropSleepers();
}

void TextureStore::removeUnused() {
    std::erase_if(impl_->held, [](const auto& entry) { return entry.second.use_count() == 1; });
    impl_->forgetDead();
    impl_->dropSleepers();
}

std::string TextureStore::describe() const {
    std::vector<std::string> lines;
    for (const auto& [key, t] : impl_->held) {
        lines.push_back(fmt::format("{} {}x{} px, {} px/pt, {} users", key, t->pixelWidth(), t->pixelHeight(),
                                    t->density(), t.use_count() - 1));
    }
    std::sort(lines.begin(), lines.end());
    std::string out = fmt::format("{} pictures\n", lines.size());
    for (auto& line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}

void TextureStore::reset() {
    {
        std::unique_lock lock(impl_->mutex);
        impl_->jobs.clear();
        ++impl_->generation;
        impl_->idle.wait(lock, [&] { return impl_->busy == 0; });
        for (auto& r : impl_->results) {
            SDL_FreeSurface(r.surface);
        }
        impl_->results.clear();
    }
    impl_->held.clear();
    impl_->known.clear();
    impl_->waiting.clear();
    impl_->knownLater.clear();
    impl_->forLater.clear();
    impl_->inFlight.clear();
    impl_->sleeping.clear();
    impl_->toQueue.clear();
    if (impl_->partial) {
        if (impl_->partial->pixels && Engine::stage().renderer() == impl_->partial->renderer) {
            SDL_DestroyTexture(impl_->partial->pixels);
        }
        SDL_FreeSurface(impl_->partial->result.surface);
        impl_->partial.reset();
    }
    impl_->densities.forget();
}

}  // namespace engine
