#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The log, on standard error. Any thread may write to it.
namespace Engine::Log {

/// Fault is an exception that the engine caught, or a failure that the player must be told about.
enum class Level { Info, Warning, Error, Fault };

void Write(Level level, std::string_view line);

/// Switches everything but faults off or on. OAKEN_VERBOSE in the environment keeps it on.
void SetEnabled(bool enabled);

/// Has every line handed to `listener` as well, even while the log is off. An empty function ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine::Log

namespace Engine {

/// Runs a call into game code. An exception is logged and ends that call only; then the result is false.
template <class Call>
bool Guarded(Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Fault, error.what());
        return false;
    }
}

}  // namespace Engine
