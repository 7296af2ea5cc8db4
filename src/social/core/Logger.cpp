/*
 * Writes a line only if its switch is on; the instance is checked first, because the switch is
 * read through it.
 */
#include "social/core/Logger.h"

namespace SocialServices {

void Logger::Log(std::string_view line) {
    if (HasInstance() && instance->Setting->EnableInfoLog) Engine::Log::Write(Engine::Log::Level::Info, line);
}

void Logger::LogError(std::string_view line) {
    if (HasInstance() && instance->Setting->EnableErrorLog) Engine::Log::Write(Engine::Log::Level::Error, line);
}

}  // namespace SocialServices
