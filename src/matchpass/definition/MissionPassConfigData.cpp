/*
 * Loads the pass's names, texts and bonus bank settings from a data asset over built-in defaults,
 * and fills the names into the texts on request. Load starts from a default object and overwrites
 * it field by field. The getters build a new string per call and leave the stored template as it
 * is, so a changed name shows in the next call.
 */
#include "matchpass/definition/MissionPassConfigData.h"

#include "common/JsonRead.h"
#include "engine/core/TextForms.h"
#include "events/GameEventElement.h"

namespace MetaLayer::MissionPass {
namespace {

using Asset = MissionPassConfigData;

// Pairs a key of the asset with the field it sets. A text field without a row here keeps its
// default whatever the asset says.
constexpr std::pair<std::string_view, std::string Asset::*> texts[] = {
    {"MissionPassName", &Asset::MissionPassName},
    {"PlayerPrefsKeyUserProgress", &Asset::PlayerPrefsKeyUserProgress},
    {"RewardPassName", &Asset::RewardPassName},
    {"BonusBankName", &Asset::BonusBankName},
    {"TextAlreadyClaimReward", &Asset::TextAlreadyClaimReward},
    {"TextActivePass", &Asset::TextActivePass},
    {"TextPassLevel", &Asset::TextPassLevel},
    {"TextCompleteAllCheckPoint", &Asset::TextCompleteAllCheckPoint},
    {"TextBonusBankBenefit", &Asset::TextBonusBankBenefit},
    {"TextBonusBankMission", &Asset::TextBonusBankMission},
    {"TextActiveToGetBonusBank", &Asset::TextActiveToGetBonusBank},
    {"TextNotEnoughLevel", &Asset::TextNotEnoughLevel},
};

// The second pass runs over the result of the first, so a "{1}" inside the first name would be
// replaced too. With one name given, a "{1}" in the text is replaced by nothing.
std::string Fill(std::string_view text, std::string_view first, std::string_view second = {}) {
    using Engine::TextForms::ReplaceAll;
    return ReplaceAll(ReplaceAll(text, "{0}", first), "{1}", second);
}

}  // namespace

std::optional<MissionPassConfigData> MissionPassConfigData::Load(const std::string& path) {
    const auto json = PMQGameEvent::LoadDataAsset(path);
    if (!json) return std::nullopt;

    Asset asset;
    // The field's present value is handed in as the fallback, which is how a default survives a
    // missing key.
    for (const auto& [key, field] : texts) asset.*field = JsonRead::String(*json, key, asset.*field);
    asset.BonusBankValueNeededPerClaim =
        JsonRead::Int(*json, "BonusBankValueNeededPerClaim", asset.BonusBankValueNeededPerClaim);
    for (const Json& reward : JsonRead::Array(*json, "BonusBankRewards")) {
        const RewardType type{JsonRead::String(reward, "RewardName"), JsonRead::String(reward, "AbbreviationName")};
        asset.BonusBankRewards.push_back({type, JsonRead::Int(reward, "Quantity")});
    }
    return asset;
}

std::string MissionPassConfigData::GetTextActivePass() const {
    return Fill(TextActivePass, RewardPassName);
}

// Here {0} is the bonus bank, whereas in the other texts it is the reward pass.
std::string MissionPassConfigData::GetTextCompleteAllCheckPoint() const {
    return Fill(TextCompleteAllCheckPoint, BonusBankName);
}

// The marks X1, X2 and X3 stay in the result for the panels to replace.
std::string MissionPassConfigData::GetTextBonusBankBenefit() const {
    return Fill(TextBonusBankBenefit, RewardPassName, BonusBankName);
}

std::string MissionPassConfigData::GetTextActiveToUnlockBonusBank() const {
    return Fill(TextActiveToGetBonusBank, RewardPassName, BonusBankName);
}

}  // namespace MetaLayer::MissionPass
