/*
 * Sends log lines to one stderr logger and keeps a list of distinct problems beside it. The
 * logger, the list and its mutex are function statics, so they exist from first use, even during
 * the start-up of other statics. The three problem functions take the mutex before touching the
 * list.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

spdlog::logger& logger() {
    static std::shared_ptr<spdlog::logger> instance = [] {
        auto l = spdlog::stderr_color_mt("vizir");
        l->set_pattern("%H:%M:%S.%e %L %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *instance;
}

std::mutex& problemMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::string>& problemList() {
    static std::vector<std::string> list;
    return list;
}

}  // namespace

namespace log {

void write(LogLevel level, std::string_view line) {
    switch (level) {
        case LogLevel::Debug:
            // The line is passed as an argument, so braces inside it are not read as a format.
            logger().debug("{}", line);
            break;
        case LogLevel::Info:
            logger().info("{}", line);
            break;
        case LogLevel::Warning:
            logger().warn("{}", line);
            break;
        case LogLevel::Error:
            logger().error("{}", line);
            break;
    }
}

void setLevel(LogLevel level) {
    // Indexed by LogLevel's value, so the order and number of entries must match that enum.
    static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                            spdlog::level::warn, spdlog::level::err};
    logger().set_level(kLevels[static_cast<int>(level)]);
}

}  // namespace log

namespace problems {

void report(std::string what) {
    std::lock_guard lock(problemMutex());
    auto& list = problemList();
    // Once take() has emptied the list, the same text is logged and kept again.
    if (std::find(list.begin(), list.end(), what) == list.end()) {
        log::warn("missing {}", what);
        list.push_back(std::move(what));
    }
}

std::vector<std::string> take() {
    std::lock_guard lock(problemMutex());
    std::vector<std::string> out;
    out.swap(problemList());
    return out;
}

std::vector<std::string> peek() {
    std::lock_guard lock(problemMutex());
    return problemList();
}

}  // namespace problems

}  // namespace engine
