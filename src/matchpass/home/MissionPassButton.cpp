/*
 * Runs the pass's button on the home screen and the main panel's activate button. The home
 * button's decoration is made from the season's template when first needed; a change of theme
 * destroys it and the next access makes the new one. ForceUpdateConfig takes over the shared event
 * config, and UpdateTheme and GetTimeLeft work from that held copy. The button has to be shown
 * before its red dot is updated, as the dot stays off on a hidden button. While the button is
 * visible, Update rewrites the time left about twice a second.
 */
#include "matchpass/home/MissionPassButton.h"

#include "engine/core/Log.h"
#include "engine/core/TextForms.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tweens.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/event/MissionPassGameEvent.h"
#include "matchpass/panels/MissionPassPopup.h"
#include "matchpass/popup/MissionPassEventPopup.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"
#include "matchpass/support/Motion.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using Holder = MissionPassGameEventDataManager;
using TextForms::BoolText;

namespace {

constexpr float wobbleStart = 1.2f;
constexpr float wobbleRest = 1;

struct Swing {
    float degrees;
    float seconds;
};
// The first swing covers 28 degrees from upright in 0.0875 s and the second 56 degrees in 0.175 s,
// so both turn at the same speed. The last one ends at 0, where the next round starts.
constexpr Swing wobble[] = {{-28, 0.0875f}, {28, 0.175f}, {-24, 0.175f}, {15, 0.175f}, {0, 0.175f}};

}  // namespace

void MissionPassButton::Awake() {
    _missionPassEventConfig = nullptr;
}

// Before UpdateTheme has set a theme the index is -1, which falls back to theme 0. The result is
// null without a button or a template, so callers check it as well as the handles inside it.
MissionPassButtonReplaceable* MissionPassButton::Replaceable() {
    if (_missionPassButtonReplaceable) return &*_missionPassButtonReplaceable;
    if (!_button) return nullptr;
    const Template source =
        Templates::Load(MissionPassEventPopup::ThemedPath("MissionPassButtonReplaceable", std::max(_themeIndex, 0)));
    if (!source) return nullptr;
    Object& made = source.Instantiate(_button->Owner());
    _missionPassButtonReplaceable = made.GetInChildren<MissionPassButtonReplaceable>();
    return _missionPassButtonReplaceable ? &*_missionPassButtonReplaceable : nullptr;
}

void MissionPassButton::UpdateTheme() {
    if (!_missionPassEventConfig) return;
    const int theme = _missionPassEventConfig->GetThemeIndex();
    if (theme == _themeIndex) return;
    Log::Info("UpdateTheme - Set new theme: {}", theme);
    Log::Info("UpdateTheme - Current season: {}", _missionPassEventConfig->GetSeason());
    // Has to be set before the calls below, because Replaceable picks the new template by this
    // index.
    _themeIndex = theme;
    if (_missionPassButtonReplaceable) _missionPassButtonReplaceable->Owner().Destroy();
    _missionPassButtonReplaceable = nullptr;
    // The new decoration takes over from the old one on a button that is shown, the light turning from the start.
    if (!_button || !_button->Owner().IsActive()) return;
    SetActiveParticle(true);
    SetActiveLight(true);
    SetActiveTextTime(true);
}

void MissionPassButton::OnEnter() {
    Log::Info("MissionPassButton - OnEnter");
    ForceUpdateConfig();
    UpdateTheme();
}

// The theme goes before the red dot: a swap destroys the dot that a running wobble turns, and the
// red dot step then kills that wobble and works on the new dot.
void MissionPassButton::UpdateUI() {
    ForceUpdateConfig();
    UpdateTheme();
    UpdateRedDotForMissionPass();
    PlayAnimation();
}

void MissionPassButton::OnExit() {
    StopAnimationRedDotMissionPass();
    SetActiveButton(false);
}

void MissionPassButton::ForceUpdateConfig() {
    _missionPassEventConfig = Holder::EventConfig;
}

void MissionPassButton::SetActiveButton(bool isActive) {
    Log::Info("Match pass button set active: {}", BoolText(isActive));
    if (isActive) {
        if (_button) _button->Owner().SetActive(true);
        SetActiveParticle(true);
        SetActiveLight(true);
        SetActiveTextTime(true);
    } else {
        // The time text is not switched off here, as it goes out of sight with the button that
        // carries the decoration.
        SetActiveParticle(false);
        SetActiveLight(false);
        if (_button) _button->Owner().SetActive(false);
    }
}

// Also false while a parent is hidden, unlike the check in UpdateTheme, which asks for the
// button's own switch.
bool MissionPassButton::IsButtonActive() const {
    return _button && _button->Owner().IsActiveInHierarchy();
}

void MissionPassButton::RegisterButtonAction(Action action) {
    if (_button)
        Listen(_button->onClick, [action = std::move(action)] {
            if (action) action();
        });
}

void MissionPassButton::SetActiveParticle(bool isActive) {
    auto* decoration = Replaceable();
    if (decoration && decoration->particleEffect) decoration->particleEffect->SetActive(isActive);
}

void MissionPassButton::SetActiveTextTime(bool isActive) {
    auto* decoration = Replaceable();
    if (decoration && decoration->textTimeLeft) decoration->textTimeLeft->Owner().SetActive(isActive);
}

void MissionPassButton::SetActiveLight(bool isActive) {
    auto* decoration = Replaceable();
    if (!decoration || !decoration->lightEffect) return;
    SupportLib::TurnForever(*decoration->lightEffect, isActive);
}

void MissionPassButton::SetActiveRedDot(bool isActive) {
    auto* decoration = Replaceable();
    if (decoration && decoration->rtRedDotButtonMissionPass) decoration->rtRedDotButtonMissionPass->SetActive(isActive);
}

void MissionPassButton::StopAnimationRedDotMissionPass() {
    _redDotThemeSequence.Kill();
    SetActiveRedDot(false);
}

void MissionPassButton::UpdateRedDotForMissionPass() {
    _redDotThemeSequence.Kill();
    auto* decoration = Replaceable();
    if (!decoration || !decoration->rtRedDotButtonMissionPass) return;
    const bool eventReady = missionPassGameEvent && missionPassGameEvent->Initialized();
    // Readiness is tested ahead of IsNotEnoughLevel, so that a missing event is not asked for its
    // level.
    if (!CanShowRedDot || !eventReady || !IsButtonActive() || missionPassGameEvent->IsNotEnoughLevel())
        return SetActiveRedDot(false);
    const bool due = missionPassGameEvent->AnyClaimableGift(3);
    SetActiveRedDot(due);
    if (!due) return;

    Object& dot = *decoration->rtRedDotButtonMissionPass;
    // A killed wobble leaves the dot at the angle it had reached, so it is set upright before the
    // next one starts.
    dot.SetScale(1);
    dot.SetLocalEuler(Vec3(0));
    Tween sequence = Tweens::Sequence(*this);
    for (const Swing& swing : wobble)
        sequence.Append(Tweens::LocalRotate(dot, {0, 0, swing.degrees}, swing.seconds).Eased(Ease::InOutSine));
    // The five swings take 0.7875 s and the rest 1 s, so a round lasts 1.7875 s.
    _redDotThemeSequence = sequence.AppendInterval(wobbleRest).Looped(Tween::Forever).Delayed(wobbleStart);
}

// The season in the player's record goes before the config's: with 2 in the record and 3 in the
// config, the end of season 2 counts, and the result turns negative once that is past. A recorded
// season of -1 falls back to the config's season. Without a config or an end date the span is
// zero.
TimeSpan MissionPassButton::GetTimeLeft() const {
    const auto config = _missionPassEventConfig;
    if (!config) return {};
    const auto record = Holder::UserProgress;
    const int season =
        missionPassGameEvent && record && record->currentSeason != -1 ? record->currentSeason : config->GetSeason();
    const auto end = config->GetSeasonEndDate(season);
    return end ? *end - WallClock::LocalNow() : TimeSpan();
}

void MissionPassButton::UpdateTimeLeft() {
    auto* decoration = Replaceable();
    if (decoration && decoration->textTimeLeft)
        decoration->textTimeLeft->text = MissionPassPopup::TimeLeftText(GetTimeLeft());
}

void MissionPassButton::Update() {
    if (!missionPassGameEvent || !missionPassGameEvent->Initialized() || !IsButtonActive()) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    // Set anew rather than added to, so a long frame leads to one refresh and not to several in a
    // row.
    _timer = _timePerUpdate;
    UpdateTimeLeft();
}

void MissionPassButton::IncreaseLevel() {
    constexpr char key[] = "MissionPassCurrentLevel";
    // A missing key counts as level 1, so the first call stores 2; at the largest int the value
    // stays where it is.
    Settings::SetInt(key, SaturatingAdd(Settings::GetInt(key, 1), 1));
    MissionPassGameEventManager::IncreaseProgress(1);
}

// Grey and lock are cleared first, so that nothing lingers from an earlier call. After that an
// active pass shows the second face, a running event leaves the first face open to taps, and
// otherwise the first face is grey, locked and dead to taps. A missing record counts as a pass
// that is not active.
void MissionPassButtonActive::UpdateUI() {
    if (grayScaleButton) grayScaleButton->SetNormal();
    if (lockMark) lockMark->SetActive(false);
    const auto record = Holder::UserProgress;
    const auto config = Holder::EventConfig;
    const bool active = record && record->isActivePass;
    if (spritesActivate[0]) spritesActivate[0]->SetActive(!active);
    if (spritesActivate[1]) spritesActivate[1]->SetActive(active);
    if (!buttonActivate) return;
    if (active) {
        buttonActivate->interactable = false;
    } else if (config && config->IsInEvent()) {
        buttonActivate->interactable = true;
    } else {
        if (grayScaleButton) grayScaleButton->SetGrayScale();
        if (lockMark) lockMark->SetActive(true);
        buttonActivate->interactable = false;
    }
}

void MissionPassButtonActive::OnButtonActiveClicked() {
    MissionPassPopupMainManager::OpenShop();
}

}  // namespace MetaLayer::MissionPass
