#pragma once
// The bake as a whole: reads every manifest under assets/ (and the layouts folder), works out the
// jobs, makes those whose inputs changed on all threads, removes what no manifest asks for any more,
// and writes the density list and the state for next time.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace bake {

struct BakeOptions {
    std::filesystem::path assets = "assets";
    std::filesystem::path out = "build/assets";
    std::filesystem::path cache = "build/cache";
    std::filesystem::path state = "build/bake-state.txt";
    std::filesystem::path icons = "build/cache/icons/icons.json";
    int jobs = 0;                      ///< threads; 0 for one per core
    bool checkOnly = false;            ///< read and check everything, write nothing
    std::ostream* progress = nullptr;  ///< one line per output made, when given
    std::ostream* status = nullptr;    ///< now and then, how far a long bake has come
};

struct BakeReport {
    int made = 0;      ///< jobs that made their outputs
    int upToDate = 0;  ///< jobs whose outputs stood as they were
    int checked = 0;   ///< jobs checked (--check)
    int removed = 0;   ///< old outputs that nothing asks for any more
    std::vector<std::string> madeOutputs;
    std::vector<std::string> errors;  ///< each names its manifest line or source file

    bool ok() const { return errors.empty(); }
};

BakeReport bake(const BakeOptions& options);

}  // namespace bake
