#include "engine/system/TimeZone.h"

#include <ctime>

namespace Engine::TimeZone {

int OffsetSeconds(std::int64_t unixSeconds) {
    // The player may have travelled since the zone was last read.
    tzset();
    const std::time_t moment = unixSeconds;
    std::tm local{};
    return localtime_r(&moment, &local) ? int(local.tm_gmtoff) : 0;
}

}  // namespace Engine::TimeZone
