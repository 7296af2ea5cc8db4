/*
 * Turns texts such as "L,5" and "C,3,apple" into missions that count towards a target. A derived
 * constructor verifies its text before Read takes the kind and target from it. A text that fails
 * leaves the kind at None, which IsValid reports.
 */
#include "matchpass/definition/Mission.h"

#include <fmt/core.h>

#include <regex>

#include "engine/core/TextForms.h"

namespace MetaLayer::MissionPass {

using namespace Engine;

namespace {

std::optional<int> ParseAmount(std::string_view text) {
    const auto fields = TextForms::Split(text, ',');
    return fields.size() > 1 ? TextForms::ParseInt(fields[1]) : std::nullopt;
}

}  // namespace

bool IsNameAndAmount(const std::string& text) {
    static const std::regex regexPattern("^[a-zA-Z0-9]{1,20}[,][0-9]{1,20}$");
    // The pattern lets twenty digits through, so the parse must succeed as well: "L,99999999999"
    // has the form but no usable amount.
    return std::regex_match(text, regexPattern) && ParseAmount(text);
}

int AmountOf(std::string_view text) {
    return ParseAmount(text).value_or(0);
}

MissionType Mission::GetMissionType(std::string_view token) {
    return token == "L" ? MissionType::Level : token == "C" ? MissionType::Collect : MissionType::None;
}

// Without a comma, find gives npos and the whole text is the first field, so "L" alone is Level.
MissionType Mission::GetMissionType2(std::string_view missionText) {
    return GetMissionType(missionText.substr(0, missionText.find(',')));
}

// Also pulls back a value that SetCurrentValue put past the target: at 7 of 5, adding 1 gives 5.
void Mission::IncreaseValue(int value) {
    _currentValue = std::min(_targetValue, SaturatingAdd(_currentValue, value));
}

// Negative once the value is past the target: 5 - 7 is -2.
int Mission::GetRemainingValue() const {
    return SaturatingSubtract(_targetValue, _currentValue);
}

std::string Mission::ToString() const {
    // Indexed by the enum's number, so the order must follow MissionType.
    constexpr const char* names[] = {"None", "Level", "Collect"};
    return fmt::format("Mission: {}, Target: {}", names[int(_missionType)], _targetValue);
}

void Mission::Read(const std::string& text) {
    _missionType = GetMissionType2(text);
    _targetValue = AmountOf(text);
}

LevelMission::LevelMission(const std::string& text) {
    if (Verify(text)) Read(text);
}

bool LevelMission::Verify(const std::string& data) {
    return IsNameAndAmount(data);
}

CollectMission::CollectMission(const std::string& text) {
    if (!Verify(text)) return;
    Read(text);
    // After Verify there are exactly two commas, so the last one precedes the item: "C,3,apple"
    // gives "apple".
    _itemType = text.substr(text.rfind(',') + 1);
}

bool CollectMission::Verify(const std::string& data) {
    static const std::regex regexPattern("^[a-zA-Z0-9]{1,20}[,][0-9]{1,20}[,][a-zA-Z0-9]{1,20}$");
    return std::regex_match(data, regexPattern) && ParseAmount(data);
}

void CollectMission::IncreaseValue(int value, std::string_view itemType) {
    if (itemType == _itemType) IncreaseValue(value);
}

std::string CollectMission::ToString() const {
    return Mission::ToString() + ", Item type: " + _itemType;
}

}  // namespace MetaLayer::MissionPass
