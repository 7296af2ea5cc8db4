/*
 * Passes each line to the listener first and then, unless the log is off, to standard error. One
 * mutex guards the settings and the sink, which does no locking of its own. It is held while the
 * listener runs, so a listener must not call back into the log.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <mutex>

namespace Engine::Log {
namespace {

struct State {
    std::mutex mutex;
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
    bool enabled = true;
    bool verbose = std::getenv("OAKEN_VERBOSE") != nullptr;
};

State& TheLog() {
    static State state;
    return state;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match that enumeration.
    constexpr spdlog::level::level_enum severities[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                        spdlog::level::critical};
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (log.listener) log.listener(level, line);
    if (log.enabled || log.verbose || level == Level::Fault) log.logger.log(severities[int(level)], line);
}

void SetEnabled(bool enabled) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().enabled = enabled;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().listener = std::move(listener);
}

}  // namespace Engine::Log
