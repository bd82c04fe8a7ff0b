/*
 * Puts one output in place: it compares the bytes with the file already there, and otherwise
 * writes a temporary file and renames it over the target.
 */
#include "bake/BakeContext.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace bake {

void BakeContext::write(const std::string& path, std::string_view bytes) const {
    const std::filesystem::path target = out / path;
    std::error_code error;
    // The size is compared first, so that the contents are read only when they could match. A
    // missing file sets the error and is written below.
    if (std::filesystem::file_size(target, error) == bytes.size() && !error) {
        try {
            if (readWholeFile(target) == bytes) {
                return;
            }
        } catch (const std::runtime_error&) {
            // Unreadable: write it anew.
        }
    }
    std::filesystem::create_directories(target.parent_path(), error);
    // A name of its own for every write, so that no two writes ever share a temporary file.
    static std::atomic<unsigned> serial{0};
    // The temporary file lies beside its target, since a rename cannot cross file systems.
    std::filesystem::path temporary = target;
    temporary += ".part" + std::to_string(serial++);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot write " + target.string());
    }
}

}  // namespace bake
