/*
 * Builds the texts for a reward, with durations broken into days, hours and minutes.
 */
#include "events/rewards/RewardData.h"

#include <fmt/format.h>

#include "engine/core/TextForms.h"

namespace PMQGameEvent::DynamicReward {

std::string RewardData::AmountText(int bonus) const {
    // Multiplied before formatting, so that minutes carry over into hours: 45 minutes with a bonus
    // of 2 reads "+1h30m".
    const int amount = Engine::SaturatingMultiply(Quantity, bonus);
    return "+" + (IsDuration() ? GetFormatTime(amount) : std::to_string(amount));
}

std::string RewardData::ToString() const {
    return fmt::format("{},{}, {}", RewardName, Quantity, Engine::TextForms::BoolText(DoubleCollect));
}

std::string GetFormatTime(int minutes) {
    // 1500 minutes give 1, 1 and 0, hence "1d1h"; 0 gives an empty text.
    const std::pair<int, char> parts[] = {{minutes / 60 / 24, 'd'}, {minutes / 60 % 24, 'h'}, {minutes % 60, 'm'}};
    std::string text;
    for (const auto& [count, unit] : parts) {
        if (count > 0) text += fmt::format("{}{}", count, unit);
    }
    return text;
}

}  // namespace PMQGameEvent::DynamicReward
