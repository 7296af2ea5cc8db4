#pragma once

#include "matchpass/MissionPassInterfaces.h"

namespace MetaLayer::MissionPass {

class MissionPassEventPopup;

/// Sits with the pass popup, and gives the pass the framework's sound, haptics and pool, and the popup's panels.
/// Analytics, the status banner and the reward presentation stay with the event's bridge, which outlives popups.
class MissionPassDelegates final : public Engine::Component,
                                   public IVibrateSystem,
                                   public IObjectPool,
                                   public IAudioSystem,
                                   public IMissionPassGameEventPopup {
public:
    void LightImpact() override;
    void MediumImpact() override;
    void HeavyImpact() override;

    Engine::Handle<Engine::Object> Spawn(const Engine::Template& source) override;
    void Despawn(Engine::Handle<Engine::Object> instance) override;

    void PlaySound(const std::string& sound, bool loop) override;
    void StopSound(const std::string& sound) override;

    void Init() override;
    void OnEnter() override;
    void OnExit() override;
    void OpenInfo() override;
    void UpdateUIButtonActive() override;
    void UpdateUICheckPoints(bool hasAnimation) override;
    void OpenShop() override;
    void OnCloseShop() override;
    void UpdateUIBonusBank(bool isCompleteAllCheckPoint) override;
    void SetAsLastSiblingBonusBank() override;
    Engine::Handle<Engine::Object> GetTransformBonusBank() override;
    bool ClaimBonusBankReady() override;
    void PlayAnimationBonusBank() override;
    void StopAnimationBonusBank() override;
    void InitDataProgressView() override;
    void PlayAnimationIncrease(int startIndex, int currentCheckPointIndex, bool skipAnimationProgress,
                               Engine::Action action) override;
    void CenterOnItem(Engine::Handle<Engine::Object> transformCenter, float duration, float delay) override;
    void ShowPopupNotEnoughLevel() override;
    void Dismiss() override;
    void SetEnableBannerAds(bool enable) override;

    void ShowPopupMain();
    void HideMainPopup();

    Engine::Handle<MissionPassEventPopup> missionPassEventPopup;

private:
    void Awake() override;
    /// Calls `operation` on the popup when it is there.
    template <class Operation>
    void WithPopup(Operation operation);
};

}  // namespace MetaLayer::MissionPass
