#include "bake/PaletteReducer.h"

#include "bake/ContentHash.h"
#include "bake/Process.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace bake {

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string PaletteReducer::reduce(const std::string& png, int colors, const std::filesystem::path& cache,
                                   std::uint64_t key) {
    const std::filesystem::path folder =
        std::filesystem::absolute(cache / "palette" / ContentHash().field(key).field(colors).hex());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "full.png", std::ios::binary) << png;
    // --strip leaves out every chunk but the pixels' own, so that the bytes hold no time or name. One thread
    // each: the baker already keeps every core busy, and pngquant's own threads only slow it down then.
    const ProcessResult result =
        Process::run({"env", "OMP_NUM_THREADS=1", "pngquant", "--speed", "4", "--strip", "--force",
                      "--output", "few.png", std::to_string(colors), "--", "full.png"},
                     folder);
    std::string reduced = result.status == 0 ? readAll(folder / "few.png") : std::string();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (reduced.empty()) {
        throw std::runtime_error("pngquant could not store " + std::to_string(colors) +
                                 " colours: " + result.output);
    }
    return reduced;
}

const std::string& PaletteReducer::version() {
    static std::once_flag once;
    static std::string text;
    std::call_once(once, [] {
        const ProcessResult result = Process::run({"pngquant", "--version"}, std::filesystem::current_path());
        text = "pngquant " + (result.status == 0 ? result.output : std::string("missing"));
    });
    return text;
}

}  // namespace bake
