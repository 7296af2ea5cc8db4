#pragma once

#include "events/GameEventPopup.h"

namespace MetaLayer::MissionPass {

class MissionPassPopup;
class MissionPassPanelShop;
class MissionPassPanelInfo;
class MissionPassPopupNotEnoughLevel;

/// The pass in the framework's popup: it draws nothing itself, makes each themed panel on first use, and chooses in
/// OnShow what the player sees.
class MissionPassEventPopup : public PMQGameEvent::GameEventPopup {
public:
    void InitWithGameEvent(Engine::Handle<PMQGameEvent::GameEvent> event) override;
    void OnShow() override;
    void OnDismiss() override;

    // What the popup bridge forwards. Each makes its panel when it is missing.
    void InitUI();
    void OnEnter();
    void OnExit();
    void ShowPopupMain() { OnEnter(); }
    void HideMainPopup() { OnExit(); }
    void ShowPopupShop();
    void OnCloseShop();
    void ShowPopupInfo();
    void ShowPopupNotEnoughLevel();
    void UpdateUIButtonActive();
    void UpdateUICheckPoints(bool hasAnimation);
    void UpdateUIBonusBank(bool isCompleteAllCheckPoint);
    void SetAsLastSiblingBonusBank();
    void PlayAnimationBonusBank();
    void StopAnimationBonusBank();
    void InitDataProgressView();
    void PlayAnimationIncrease(int startIndex, int currentCheckPointIndex, bool skipAnimationProgress,
                               Engine::Action action);
    void CenterOnItem(Engine::Handle<Engine::Object> transformCenter, float duration, float delay);
    Engine::Handle<Engine::Object> GetTransformBonusBank();
    bool ClaimBonusBankReady();
    void Dismiss();

    MissionPassPopup* MissionPassPopupMain();
    MissionPassPanelShop* PanelShop();
    MissionPassPanelInfo* PanelInfo();
    MissionPassPopupNotEnoughLevel* PopupNotEnoughLevel();

    /// The themed template's path; a theme that is not shipped falls back to theme 0.
    static std::string ThemedPath(const std::string& name, int theme);

private:
    template <class T>
    T* LoadPanel(Engine::Handle<T>& field, const std::string& name);

    Engine::Handle<MissionPassPopupNotEnoughLevel> _missionPassPopupNotEnoughLevel;
    Engine::Handle<MissionPassPanelInfo> _missionPassPanelInfo;
    Engine::Handle<MissionPassPanelShop> _missionPassPanelShop;
    Engine::Handle<MissionPassPopup> _missionPassPopupMain;
};

}  // namespace MetaLayer::MissionPass
