#pragma once
// The engine's log and its list of problems.
//
// Diagnostics are free-form lines. A problem is a required file, frame or layout child that was
// missing: it is logged and also kept, so that tests and the driver can ask what went wrong
// without the game ever stopping for it.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

namespace log {

void write(LogLevel level, std::string_view line);
/// Lines below this level are dropped. Info by default; --verbose lowers it to Debug.
void setLevel(LogLevel level);

template <class... A>
void debug(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace log

namespace problems {

/// Records a missing required thing ("file misc/x.png", "frame a.png", "layout a.csb: child 62").
/// The same text is kept once until the next take().
void report(std::string what);
/// Everything reported since the last call, oldest first.
std::vector<std::string> take();
/// Looks without emptying.
std::vector<std::string> peek();

}  // namespace problems

}  // namespace engine
