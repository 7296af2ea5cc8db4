#pragma once

#include <string_view>

/// Lets support put one player on a level from afar. `order` reads "userId,levelIndex,flagKey"; it is carried out for
/// that user only, and once per device: the flag is a stored setting. Anything else changes nothing.
void RepairLevel(std::string_view order, std::string_view userId);
