#pragma once

#include <array>

/// How often a booster was used: a stored count, and the analytics that hang on it.
struct BoosterUsage {
    static const BoosterUsage Hint;
    static const BoosterUsage Freeze;
    static const BoosterUsage Magnet;
    static const BoosterUsage ExtraTime;

    /// Counts one use and reports it.
    void Record() const;

    const char* key = nullptr;
    const char* event = nullptr;
    /// Followed by the count, it is sent as well at each of the milestones.
    const char* milestoneEvent = nullptr;
    std::array<int, 3> milestones{};
};
