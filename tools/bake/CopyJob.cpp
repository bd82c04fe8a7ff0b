/*
 * Hashes a source file's content to tell whether it changed, and writes the same bytes out under
 * the job's id. Read failures in either step are rethrown as a BakeError carrying the job's
 * origin.
 */
#include "bake/CopyJob.h"

#include "bake/ContentHash.h"

namespace bake {

CopyJob::CopyJob(std::string output, Origin origin, std::filesystem::path source, std::string hint)
    : Job(std::move(output), std::move(origin)), source_(std::move(source)), hint_(std::move(hint)) {}

std::uint64_t CopyJob::prepare(const BakeContext&) {
    std::error_code error;
    // The error_code overload reports a missing path as false instead of throwing.
    if (!std::filesystem::is_regular_file(source_, error)) {
        throw BakeError(origin(), "there is no file " + source_.string() + hint_);
    }
    try {
        // The source path is not hashed, so moving an unchanged file keeps the value.
        return ContentHash().field(kBakerVersion).field("copy").field(readWholeFile(source_)).value();
    } catch (const std::runtime_error& fault) {
        throw BakeError(origin(), fault.what());
    }
}

std::vector<Made> CopyJob::make(const BakeContext& context) {
    try {
        context.write(id(), readWholeFile(source_));
    } catch (const std::runtime_error& fault) {
        throw BakeError(origin(), fault.what());
    }
    return {{id(), std::nullopt}};
}

}  // namespace bake
