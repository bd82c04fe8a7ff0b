#pragma once
// What every job of one bake shares: where things are, the sources read so far, the icon set, the
// worker threads, and the one way outputs get written.

#include "bake/IconSet.h"
#include "bake/SourceFiles.h"
#include "bake/TemplateExpander.h"
#include "bake/ThreadPool.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

/// Raise when a change to the baker changes what it makes: every output is then made again.
inline constexpr std::string_view kBakerVersion = "1";

struct BakeContext {
    const SourceFiles& sources;
    const IconSet& icons;
    const TemplateExpander& expander;
    ThreadPool& pool;
    std::filesystem::path out;    ///< build/assets
    std::filesystem::path cache;  ///< build/cache: scratch space for jobs
    bool verbose = false;

    /// Writes an output under `out` by way of a temporary file, so that a crash leaves no half
    /// file; identical bytes already there are left alone.
    void write(const std::string& path, std::string_view bytes) const;
};

}  // namespace bake
