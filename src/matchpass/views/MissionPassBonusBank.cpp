/*
 * Drives the bank block of the pass and the light streaks that play on it. UpdateUI picks one of
 * three faces from the player's record: locked, benefit text, or the claim panel with its
 * progress. The points come from the record and the number needed from the config; both are
 * fetched afresh on each call, and either may be absent. A claim resets the stored points first,
 * then hands the rewards to the floating burst and redraws the bar.
 */
#include "matchpass/views/MissionPassBonusBank.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/MissionPassUtilities.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using Holder = MissionPassGameEventDataManager;

namespace {

constexpr float sweepSeconds = 1.5f;
constexpr float fadeSeconds = 0.3f;
constexpr float lightAlpha = 0.4f;
constexpr float restSeconds = 3;

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern
    // cannot loop forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// X2 and X3: the bank's coins and the wins that fill it.
std::string FillBankFigures(std::string text, const MissionPassConfigData& asset) {
    // Only the first reward's quantity is quoted; an empty list reads as 0.
    const int coins = asset.BonusBankRewards.empty() ? 0 : asset.BonusBankRewards.front().Quantity;
    ReplaceAll(text, "X2", std::to_string(coins));
    ReplaceAll(text, "X3", std::to_string(asset.BonusBankValueNeededPerClaim));
    return text;
}

}  // namespace

void BlinkEffect::ResetPosition() {
    if (_imageLight) _imageLight->Owner().localPosition.x = _startXPosition;
}

void BlinkEffect::PlayAnimation() {
    // The old sequence goes first, so that a second call restarts the sweep instead of running two
    // on the same light.
    StopAnimation();
    ResetPosition();
    if (!_imageLight) return;
    Object& light = _imageLight->Owner();
    _imageLight->color.a = 0;
    // In one loop the light travels for 1.5 s, fades in over the first 0.3 s and out from 1.2 s
    // on, then rests unseen for 3 s. The callback puts it back at the start before the next loop.
    _sequence = Tweens::Sequence(*this)
                    .Append(Tweens::LocalMoveX(light, _endXPosition, sweepSeconds).Eased(Ease::Linear))
                    .Insert(0, Tweens::Fade(*_imageLight, lightAlpha, fadeSeconds).Eased(Ease::Linear))
                    .Insert(sweepSeconds - fadeSeconds, Tweens::Fade(*_imageLight, 0, fadeSeconds).Eased(Ease::Linear))
                    .AppendInterval(restSeconds)
                    .AppendCallback([this] { ResetPosition(); })
                    .Looped(Tween::Forever);
}

// The light stays where it was, at the alpha it had; PlayAnimation is what resets both.
void BlinkEffect::StopAnimation() {
    _sequence.Kill();
    _sequence = {};
    if (!_imageLight) return;
    Tweens::Kill(_imageLight->Owner());
    Tweens::Kill(*_imageLight);
}

void MissionPassBonusBank::UpdateUI(bool isCompleteAllCheckPoints) {
    const auto record = Holder::UserProgress;
    const bool active = record && record->isActivePass;
    // Without the pass, completed stages make no difference: the lock and the benefit panel stay.
    // A missing record counts as no pass.
    const bool claiming = active && isCompleteAllCheckPoints;
    if (_panelBenefit) _panelBenefit->SetActive(!claiming);
    if (_panelClaim) _panelClaim->SetActive(claiming);
    if (_imageLock) _imageLock->SetActive(!active);
    if (!active) {
        if (_textBenefit) _textBenefit->text = GetTextActiveToGetBonusBank();
    } else if (!claiming) {
        if (_textBenefit) _textBenefit->text = GetTextBenefit();
    } else {
        UpdateProgress();
        if (_textMission) _textMission->text = GetTextMission();
    }
}

void MissionPassBonusBank::UpdateProgress() {
    const auto record = Holder::UserProgress;
    const auto* asset = MissionPassGameEventManager::GetConfigData();
    if (!record || !asset) return;
    const int needed = asset->BonusBankValueNeededPerClaim;
    // Points beyond the need are not shown: a level of 12 with 10 needed reads 10/10, fills the
    // bar and enables the button.
    const int points = std::min(record->bonusBankLevel, needed);
    if (_textProgress) _textProgress->text = fmt::format("{}/{}", points, needed);
    // A need of 0 fills the bar instead of dividing by zero.
    if (_imageProgress) _imageProgress->fillAmount = needed > 0 ? float(points) / float(needed) : 1;
    const bool ready = points >= needed;
    if (_buttonClaim) _buttonClaim->interactable = ready;
    if (_grayScaleButtonClaim) ready ? _grayScaleButtonClaim->SetNormal() : _grayScaleButtonClaim->SetGrayScale();
}

bool MissionPassBonusBank::ClaimBonusBankReady() const {
    const auto record = Holder::UserProgress;
    const auto* asset = MissionPassGameEventManager::GetConfigData();
    // As the level is capped at the need, this holds exactly when the level has reached it, the
    // same rule that enables the button in UpdateProgress.
    return record && asset &&
           std::min(record->bonusBankLevel, asset->BonusBankValueNeededPerClaim) >= asset->BonusBankValueNeededPerClaim;
}

std::string MissionPassBonusBank::GetTextActiveToGetBonusBank() const {
    const auto* asset = MissionPassGameEventManager::GetConfigData();
    return asset ? asset->GetTextActiveToUnlockBonusBank() : "";
}

std::string MissionPassBonusBank::GetTextBenefit() const {
    const auto* asset = MissionPassGameEventManager::GetConfigData();
    const auto manager = Holder::CheckPointManager;
    // Until the stages are set up their number is unknown, so a fixed placeholder is returned.
    if (!asset || !manager || !manager->IsInitialized()) return "_TextBenefit";
    std::string text = asset->GetTextBonusBankBenefit();
    // Stage 0 is not counted: 31 check points read as 30.
    ReplaceAll(text, "X1", std::to_string(manager->GetCheckPoints().size() - 1));
    return FillBankFigures(std::move(text), *asset);
}

std::string MissionPassBonusBank::GetTextMission() const {
    const auto* asset = MissionPassGameEventManager::GetConfigData();
    return asset ? FillBankFigures(asset->TextBonusBankMission, *asset) : "";
}

void MissionPassBonusBank::OnClaimClicked() {
    if (!MissionPassUtilities::HasInternetConnection()) return PanelNoInternetManager::Show();
    const auto record = Holder::UserProgress;
    const auto* asset = MissionPassGameEventManager::GetConfigData();
    // The data is checked again on the click, since the button only shows how things stood at the
    // last UpdateProgress.
    if (!record || !asset || !record->isActivePass || !ClaimBonusBankReady()) return;
    const Vec3 from = transformReward ? transformReward->Position() : Owner().Position();
    // The reset is stored in the same frame in which the burst takes the rewards over.
    record->ResetBonusBankLevel();
    FloatingRewardAndClaimAllRewardManager::PlayAnimationClaim(ToRewardRecords(asset->BonusBankRewards), from, false, 1,
                                                               false);
    UpdateProgress();
}

void MissionPassBonusBank::SetAsLastSibling() {
    Owner().BringToFront();
}

void MissionPassBonusBank::PlayAnimation() {
    for (const auto& blink : _blinkEffects)
        if (blink) blink->PlayAnimation();
}

void MissionPassBonusBank::StopAnimation() {
    for (const auto& blink : _blinkEffects)
        if (blink) blink->StopAnimation();
}

}  // namespace MetaLayer::MissionPass
