#include "engine/render/TextureStore.h"

#include "engine/assets/AssetPath.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/WorkCounts.h"
#include "engine/render/PictureDensities.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr unsigned kWorkers = 3;

/// Decodes a picture into the pixel format textures are made from; safe on any thread.
SDL_Surface* decode(const fs::path& file) {
    WorkCounts::shared().picturesDecoded.fetch_add(1, std::memory_order_relaxed);
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return converted;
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
        float density = 1;
        unsigned generation = 0;
    };
    struct Result {
        Job job;
        SDL_Surface* surface = nullptr;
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
        if (found && !found->handle() && Engine::stage().renderer()) {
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

    TexturePtr makeTexture(SDL_Surface* surface, const Job& job) {
        Renderer* renderer = Engine::stage().renderer();
        // Without a renderer (a run that never draws) the picture still has its size.
        TexturePtr texture =
            renderer ? renderer->createTexture(surface, job.density, job.key)
                     : std::make_shared<Texture>(nullptr, surface->w, surface->h, job.density, job.key);
        if (texture) {
            remember(job.key, texture);
        }
        return texture;
    }

    void enqueue(Job job) {
        {
            std::lock_guard lock(mutex);
            job.generation = generation;
            jobs.push_back(std::move(job));
            if (workers.size() < kWorkers && workers.size() < jobs.size() + busy) {
                workers.emplace_back([this] { run(); });
            }
        }
        work.notify_one();
    }

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                work.wait(lock, [&] { return stopping || !jobs.empty(); });
                if (stopping) {
                    break;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
                ++busy;
            }
            SDL_Surface* surface = decode(job.file);
            {
                std::lock_guard lock(mutex);
                --busy;
                if (job.generation == generation) {
                    results.push_back({std::move(job), surface});
                } else {
                    SDL_FreeSurface(surface);
                }
            }
            idle.notify_all();
        }
        SDL_TLSCleanup();  // SDL keeps an error text per thread
    }

    bool hasPending() {
        std::lock_guard lock(mutex);
        return !jobs.empty() || busy > 0 || !results.empty();
    }
};

TextureStore::TextureStore() : impl_(std::make_unique<Impl>()) {}
TextureStore::~TextureStore() = default;

TextureStore& TextureStore::shared() {
    static TextureStore instance;
    return instance;
}

TexturePtr TextureStore::load(std::string_view path) {
    std::string key = AssetPath::normalise(path);
    if (TexturePtr t = impl_->cached(key)) {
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
    SDL_Surface* surface = decode(*file);
    if (!surface) {
        log::error("cannot decode {}: {}", path, IMG_GetError());
        problems::report(fmt::format("file {}", path));
        return nullptr;
    }
    TexturePtr texture =
        impl_->makeTexture(surface, {key, std::string(path), *file, impl_->densities.of(key)});
    SDL_FreeSurface(surface);
    return texture;
}

void TextureStore::loadAsync(std::string_view path, std::function<void(TexturePtr)> done,
                             std::weak_ptr<const void> owner) {
    std::string key = AssetPath::normalise(path);
    if (TexturePtr t = impl_->cached(key)) {
        if (done) {
            done(t);
        }
        return;
    }
    auto file = AssetPath::resolve(path);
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
    if (!impl_->hooked) {
        impl_->hooked = true;
        Engine::stage().addFrameHook([] { TextureStore::shared().deliver(); });
    }
    // Asking again while a picture decodes waits for the same decode.
    auto [entry, first] = impl_->waiting.try_emplace(key);
    bool owned = hasOwner(owner);
    entry->second.push_back({std::move(done), std::move(owner), owned});
    if (first) {
        impl_->enqueue({key, std::string(path), *file, impl_->densities.of(key)});
    }
}

void TextureStore::deliver() {
    std::vector<Impl::Result> ready;
    {
        std::lock_guard lock(impl_->mutex);
        ready.swap(impl_->results);
    }
    for (auto& r : ready) {
        TexturePtr texture = impl_->cached(r.job.key);
        if (!texture && r.surface) {
            texture = impl_->makeTexture(r.surface, r.job);
        } else if (!texture) {
            log::error("cannot decode {}", r.job.path);
            problems::report(fmt::format("file {}", r.job.path));
        }
        SDL_FreeSurface(r.surface);
        r.surface = nullptr;
        auto it = impl_->waiting.find(r.job.key);
        if (it == impl_->waiting.end()) {
            continue;
        }
        std::vector<Impl::Waiter> waiters = std::move(it->second);
        impl_->waiting.erase(it);
        for (auto& w : waiters) {
            if (w.done && !(w.owned && w.owner.expired())) {
                w.done(texture);
            }
        }
    }
}

void TextureStore::finishPending() {
    while (impl_->hasPending()) {
        {
            std::unique_lock lock(impl_->mutex);
            impl_->idle.wait(lock, [&] { return impl_->jobs.empty() && impl_->busy == 0; });
        }
        deliver();  // a completion may start further loads
    }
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
}

void TextureStore::removeUnused() {
    std::erase_if(impl_->held, [](const auto& entry) { return entry.second.use_count() == 1; });
    impl_->forgetDead();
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
    impl_->densities.forget();
}

}  // namespace engine
