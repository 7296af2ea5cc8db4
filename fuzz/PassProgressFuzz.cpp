// A season pass's progress record, as it is stored and as it comes in a cloud save. It carries the definition that
// it was earned under, from which the rewards of an event that has ended are paid.

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"

using namespace MetaLayer::MissionPass;
using Data::MissionPassUserProgress;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Log::SetEnabled(false);
    Engine::Settings::DeleteAll();
    const auto record = MissionPassUserProgress::Parse(Fuzz::Text(data, size));
    if (!record) return 0;

    // A record is stored as it reads.
    const std::string text = record->ToText();
    const auto again = MissionPassUserProgress::Parse(text);
    Fuzz::Check(again && again->ToText() == text, "a record reads back differently");

    const MissionPassConfigData asset;
    MissionPassCheckPointManager::GetCheckPointListFromConfig(*record);
    MissionPassCheckPointManager::AnyClaimableReward(*record, asset);
    MissionPassCheckPointManager::GetRewardAfterEnd(*record, asset);
    // Nothing is owed twice.
    Fuzz::Check(MissionPassCheckPointManager::GetRewardAfterEnd(*record, asset).empty(), "a reward is paid twice");

    record->GetCheckPoint(record->GetCurrentCheckPoint());
    record->IncreaseBonusBankLevel(1);
    record->SubtractMissionData(MissionType::None, 1, "");
    record->AnyTempMissionData();
    return 0;
}
