/*
 * Holds the player's progress in one season, converts it to and from JSON text, and stores that
 * text in the settings. Load reads through Parse, and SaveData writes through ToText and SetData,
 * under playerPrefsKey, which must therefore be set before the first save. The operations that
 * change the record write all of it at once, whereas code that sets a field directly has to call
 * SaveData itself. Unspent progress is kept in tempData, with one entry for each pair of mission
 * type and item name.
 */
#include "matchpass/progress/MissionPassUserProgress.h"

#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Settings.h"
#include "matchpass/definition/MissionPassConfig.h"

namespace MetaLayer::MissionPass::Data {

using namespace Engine;

namespace {

Json Write(const RewardData& reward) {
    return {{"isUnlocked", reward.isUnlocked}, {"isClaimed", reward.isClaimed}};
}

RewardData ReadReward(const Json& json) {
    return {JsonRead::Bool(json, "isUnlocked"), JsonRead::Bool(json, "isClaimed")};
}

Json Write(const CheckPoint& entry) {
    return {{"rewardDataFree", Write(entry.rewardDataFree)},
            {"rewardDataVip", Write(entry.rewardDataVip)},
            {"progresses", entry.progresses},
            {"isTracked", entry.isTracked}};
}

CheckPoint ReadCheckPoint(const Json& json) {
    CheckPoint entry{.rewardDataFree = ReadReward(JsonRead::Member(json, "rewardDataFree")),
                     .rewardDataVip = ReadReward(JsonRead::Member(json, "rewardDataVip")),
                     .isTracked = JsonRead::Bool(json, "isTracked")};
    // An unreadable value becomes 0 instead of being skipped, because the position in the list
    // tells which mission it belongs to.
    for (const Json& value : JsonRead::Array(json, "progresses"))
        entry.progresses.push_back(JsonRead::AsInt(value).value_or(0));
    return entry;
}

Json Write(const CountableMissionData& data) {
    // The mission type is stored as its number, so renumbering the enumerators would change the
    // meaning of stored records.
    return {
        {"missionType", int(data.missionType)}, {"quantity", data.quantity}, {"customItemName", data.customItemName}};
}

CountableMissionData ReadTempData(const Json& json) {
    return {MissionType(JsonRead::Int(json, "missionType")), JsonRead::Int(json, "quantity"),
            JsonRead::String(json, "customItemName")};
}

// The overloads for single entries must stand above this template. Argument-dependent lookup does
// not search an unnamed namespace, so a later one would not be found.
template <class Entry>
Json Write(const std::vector<Entry>& entries) {
    // Starts as an array, so that an empty list is written as [] and not as null.
    Json array = Json::array();
    for (const Entry& entry : entries) array.push_back(Write(entry));
    return array;
}

// Only these types add up in tempData. For the others an entry may exist, but it reads as 0 and is
// never added to or subtracted from.
bool Counts(MissionType type) {
    return type == MissionType::Level || type == MissionType::Collect;
}

// The result is a pointer to const if the list is const. It points into the vector, so it must not
// be used after an entry is added.
auto* FindEntry(auto& tempData, MissionType type, const std::string& itemName) {
    const auto found = std::ranges::find_if(tempData, [&](const CountableMissionData& entry) {
        return entry.missionType == type && entry.customItemName == itemName;
    });
    return found == tempData.end() ? nullptr : &*found;
}

}  // namespace

void CountableMissionData::Add(int value) {
    // Stops at the limit of int instead of overflowing.
    quantity = SaturatingAdd(quantity, value);
}

int CountableMissionData::Subtract(int value) {
    // With a quantity of 3, subtracting 5 leaves 0 and returns -2, so the caller knows that 2 were
    // lacking. Subtracting 2 leaves 1 and returns 1.
    const int rest = SaturatingSubtract(quantity, value);
    quantity = std::max(0, rest);
    return rest;
}

std::shared_ptr<MissionPassUserProgress> MissionPassUserProgress::Parse(std::string_view text) {
    // Text that cannot be parsed becomes a JSON null here, so the one test below covers it as well
    // as arrays and plain values.
    const Json json = JsonRead::Parse(text).value_or(nullptr);
    if (!json.is_object()) return nullptr;

    const auto record = std::make_shared<MissionPassUserProgress>();
    record->rawData = JsonRead::String(json, "rawData");
    record->currentSeason = JsonRead::Int(json, "currentSeason");
    for (const Json& entry : JsonRead::Array(json, "checkPoints")) record->checkPoints.push_back(ReadCheckPoint(entry));
    for (const Json& entry : JsonRead::Array(json, "tempData")) record->tempData.push_back(ReadTempData(entry));
    record->bonusBankLevel = JsonRead::Int(json, "bonusBankLevel");
    record->bonusBankTempData = JsonRead::Int(json, "bonusBankTempData");
    record->isActivePass = JsonRead::Bool(json, "isActivePass");
    record->currentCheckPoint = JsonRead::Int(json, "currentCheckPoint");
    record->isCompleteAllCheckPoint = JsonRead::Bool(json, "isCompleteAllCheckPoint");
    record->levelNeedPassToClaimBonusBank = JsonRead::Int(json, "levelNeedPassToClaimBonusBank");
    record->playerPrefsKey = JsonRead::String(json, "playerPrefsKey");
    record->eventKey = JsonRead::String(json, "eventKey");
    return record;
}

std::string MissionPassUserProgress::ToText() const {
    // The keys must match those in Parse. One that differs would be read back as zero or empty
    // without any error.
    return JsonRead::Dump({
        {"rawData", rawData},
        {"currentSeason", currentSeason},
        {"checkPoints", Write(checkPoints)},
        {"tempData", Write(tempData)},
        {"bonusBankLevel", bonusBankLevel},
        {"bonusBankTempData", bonusBankTempData},
        {"isActivePass", isActivePass},
        {"currentCheckPoint", currentCheckPoint},
        {"isCompleteAllCheckPoint", isCompleteAllCheckPoint},
        {"levelNeedPassToClaimBonusBank", levelNeedPassToClaimBonusBank},
        {"playerPrefsKey", playerPrefsKey},
        {"eventKey", eventKey},
    });
}

std::shared_ptr<MissionPassUserProgress> MissionPassUserProgress::Load(const std::string& key) {
    const std::string text = Settings::GetString(key);
    // This marks the older format. The setting is removed before any parsing, so the caller gets
    // null and later loads find nothing either.
    if (text.find(MissionPassConstant::KeyConditionUnlock) != std::string::npos) {
        Log::Info("Delete key");
        Settings::Delete(key);
        return nullptr;
    }
    // Text that is no JSON object also gives null, but it stays in the settings until something
    // overwrites it.
    const auto record = Parse(text);
    // The text may have come from the cloud, which must not choose the setting that gets overwritten.
    if (record) record->playerPrefsKey = key;
    return record;
}

void MissionPassUserProgress::SaveData() const {
    const std::string text = ToText();
    Log::Info("user progress save data with key [{}]: {}", playerPrefsKey, text);
    SetData(text);
}

std::string MissionPassUserProgress::GetData() const {
    return Settings::GetString(playerPrefsKey);
}

void MissionPassUserProgress::SetData(std::string_view data) const {
    Settings::SetString(playerPrefsKey, data);
}

void MissionPassUserProgress::DeleteData() const {
    Settings::Delete(playerPrefsKey);
}

CheckPoint* MissionPassUserProgress::GetCheckPoint(int index) {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends: -1
    // becomes the largest size_t. The pointer is valid only until the list changes its size.
    return std::size_t(index) < checkPoints.size() ? &checkPoints[std::size_t(index)] : nullptr;
}

void MissionPassUserProgress::SetActivePass(bool isActive) {
    isActivePass = isActive;
    SaveData();
}

void MissionPassUserProgress::SetCurrentCheckPoint(int value) {
    currentCheckPoint = value;
    SaveData();
}

void MissionPassUserProgress::IncreaseBonusBankLevel(int levelToAdd) {
    Log::Info("bonus bank add progress level");
    if (!isActivePass) return;
    Log::Info("bonus bank add progress level1");
    // At level 8 with 10 needed, adding 5 gives 13, which is cut to 10. The saturating sum keeps a
    // huge step from wrapping to a negative level, which would pass the minimum.
    bonusBankLevel = std::min(levelNeedPassToClaimBonusBank, SaturatingAdd(bonusBankLevel, levelToAdd));
    for (const int level : {bonusBankLevel, levelNeedPassToClaimBonusBank})
        Log::Info("bonus bank add progress level:{}", level);
    SaveData();
}

void MissionPassUserProgress::ResetBonusBankLevel() {
    if (!isActivePass) return;
    bonusBankLevel = 0;
    SaveData();
}

// Replaces the value instead of adding to it, and does so whether or not the pass is active.
void MissionPassUserProgress::SetBonusBankTempData(int value) {
    bonusBankTempData = value;
    SaveData();
}

void MissionPassUserProgress::CountTempData(MissionType missionType, int quantity, const std::string& customItemName) {
    auto* entry = FindEntry(tempData, missionType, customItemName);
    // Adding may move the entries, but the pointer is null in that case and is not used again. For
    // a type that counts, 2 and then 3 give 5; for any other the first quantity stays.
    if (!entry) tempData.push_back({missionType, quantity, customItemName});
    if (entry && Counts(missionType)) entry->Add(quantity);
    SaveData();
}

int MissionPassUserProgress::GetTempMissionData(MissionType missionType, const std::string& customItemName) const {
    const auto* entry = FindEntry(tempData, missionType, customItemName);
    return entry && Counts(missionType) ? entry->quantity : 0;
}

int MissionPassUserProgress::SubtractMissionData(MissionType missionType, int quantity,
                                                 const std::string& customItemName) {
    auto* entry = FindEntry(tempData, missionType, customItemName);
    if (!entry) return NothingToSubtract;
    // NothingToSubtract is negative too, so a caller must test for it before reading a negative
    // result as the amount lacking.
    const int rest = Counts(missionType) ? entry->Subtract(quantity) : NothingToSubtract;
    SaveData();
    return rest;
}

bool MissionPassUserProgress::AnyTempMissionData() const {
    // Looks at the quantities of all types, also those that do not count, so it can be true while
    // the overload below is false for each mission.
    return std::ranges::any_of(tempData, [](const CountableMissionData& entry) { return entry.quantity > 0; });
}

bool MissionPassUserProgress::AnyTempMissionData(MissionType missionType, const std::string& customItemName) const {
    return GetTempMissionData(missionType, customItemName) > 0;
}

}  // namespace MetaLayer::MissionPass::Data
