#pragma once

#include <string>
#include <vector>

namespace PMQGameEvent::DynamicReward {

/// A reward as it is handed to the presentation.
struct RewardData {
    /// A name with "Time" in it is a duration in minutes.
    bool IsDuration() const { return RewardName.find("Time") != std::string::npos; }
    /// "+150", or "+1h30m" for a duration.
    std::string AmountText(int bonus = 1) const;
    std::string ToString() const;
    bool operator==(const RewardData&) const = default;

    /// The host grants by this: "C" coins, "H" hint, "F" freeze, "M" magnet, "E" extra time.
    std::string RewardName;
    int Quantity = 0;
    /// Puts a mark on the floating icon.
    bool DoubleCollect = false;
};

using RewardList = std::vector<RewardData>;

/// "1d1h1m", without the parts that are 0.
std::string GetFormatTime(int minutes);

}  // namespace PMQGameEvent::DynamicReward
