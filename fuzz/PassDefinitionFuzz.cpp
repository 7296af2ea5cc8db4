// A season pass's definition, a remote text that is checked before the pass is built from it.

#include "FuzzSupport.h"
#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "matchpass/definition/MissionPassConfig.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"

using namespace MetaLayer::MissionPass;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Log::SetEnabled(false);
    const std::string_view text = Fuzz::Text(data, size);
    for (const auto lists : {MissionPassEnums::RewardListType::FreeOnly, MissionPassEnums::RewardListType::VipOnly,
                             MissionPassEnums::RewardListType::Both}) {
        MissionPassConfig::RewardListType = lists;
        if (!MissionPassConfig::VerifyConfig(text)) continue;
        // A definition that passes the check must give a pass, or its event would be joined and then stay hidden.
        const MissionPassCheckPointManager manager(JsonRead::Parse(text).value_or(nullptr), MissionPassConfigData());
        Fuzz::Check(manager.IsInitialized(), "a definition passed the check but gave no pass");
        for (std::size_t i = 0; i < manager.GetCheckPoints().size() + 1; ++i) manager.GetCheckPointByIndex(int(i));
        manager.IsCompleteAllCheckPoint();
        manager.HasRewardToClaim();
    }
    return 0;
}
