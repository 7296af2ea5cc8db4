#pragma once

#include <cstdint>

namespace Engine::TimeZone {

/// How far the device's zone (TZ, when that is set) is ahead of UTC at a moment, daylight saving included.
int OffsetSeconds(std::int64_t unixSeconds);

}  // namespace Engine::TimeZone
