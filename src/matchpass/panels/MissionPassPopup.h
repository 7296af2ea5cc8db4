#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MetaLayer::MissionPass {

class MissionPassButtonActive;
class MissionPassBonusBank;
class MissionPassProgressView;
class MissionPassScrollView;
class MissionPassCheckPointWidget;

/// The pass's main panel: the list of stages with their rewards, the bar of the current stage, the bonus bank, the
/// button that activates the pass and the time left in the season. Each opening spends the wins that wait on the
/// missions and shows the advance, while an overlay keeps fingers off.
class MissionPassPopup : public Engine::Component {
public:
    static constexpr std::string_view AutoShowPopupBuy = "AutoShowPopupBuyMissionPass";
    static constexpr float UpdateEverySeconds = 0.5f;
    /// The rows are rebuilt at the next opening.
    static inline bool InitCheckPoint = false;
    static inline const bool kept = Engine::RunStatics::Keep(InitCheckPoint);

    void Init();
    void OnEnter();
    void OnExit();
    void OnCloseClicked();
    void OnInfoClicked();
    void OpenShop();
    void CheckProgress();
    void CheckPointProgress();
    /// Spends the waiting wins on the missions from `currentCheckPointIndex` on, and moves it along.
    int GetTargetIndex(int& currentCheckPointIndex);
    void UpdateCheckPoints(bool hasAnimation);
    void UpdateUIButtonActive();
    void UpdateUIBonusBank(bool isCompleteAllCheckPoint);
    void SetAsLastSiblingBonusBank();
    Engine::Handle<Engine::Object> GetTransformBonusBank();
    bool ClaimBonusBankReady();
    void PlayAnimationBonusBank();
    void StopAnimationBonusBank();
    void InitDataProgressView();
    void PlayAnimationIncrease(int startIndex, int currentCheckPointIndex, bool skipAnimationProgress,
                               Engine::Action action);
    void CenterOnItem(Engine::Handle<Engine::Object> transformCenter, float duration, float delay);
    void PlayAnimation();
    void StopAnimation();
    void SetActiveParticle(bool isActive);
    void InitCheckPointProgress();
    int GetCheckPointCount() const;
    std::string GetKeyAutoShow() const;
    /// Zero when the season has no end.
    Engine::TimeSpan GetTimeLeft() const;
    /// "Finished", "3 DAYS", "1 DAY" or "05:07:09".
    static std::string TimeLeftText(Engine::TimeSpan left);

    bool WillOpenPopupBuy() const { return _willOpenPopupBuy; }
    void SetWillOpenPopupBuy(bool value) { _willOpenPopupBuy = value; }

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Object> panel;
    Engine::Handle<Engine::Image> background;
    Engine::Handle<MissionPassButtonActive> missionPassButtonActive;
    Engine::Handle<MissionPassBonusBank> missionPassBonusBank;
    Engine::Handle<MissionPassProgressView> missionPassProgressView;
    Engine::Handle<MissionPassScrollView> missionPassScrollView;
    Engine::Handle<Engine::Text> textTimeLeft;
    std::vector<Engine::Handle<MissionPassCheckPointWidget>> missionPassCheckPointWidgets;
    std::vector<Engine::Handle<Engine::Object>> spawnedPrefabs;
    Engine::Handle<Engine::Object> _transformScrollParent;
    Engine::Handle<Engine::Object> particle;

private:
    void Awake() override;
    void Update() override;
    void GenerateCheckPoint();
    Engine::Handle<MissionPassCheckPointWidget> CreateUICheckPoint(int index);
    Engine::Handle<Engine::Object> SpawnCheckPoint(const Engine::Template& source);
    Engine::Handle<Engine::Object> ParenPreventTouch();
    Engine::Handle<Engine::Object> Row(int index) const;
    /// The line steps of the progress, which read the row before the start row.
    void ShowLine(int row, bool isLeft, bool animate, bool show);
    void AfterFill(int start, int current);

    Engine::Handle<Engine::Object> _parenPreventTouch;
    Engine::Template _prefabCheckPoint;
    bool _isShowing = false;
    /// From the start of the bar's advance until touch is given back, a while after its end.
    bool _isAdvancing = false;
    int _openCount = 0;
    bool _willOpenPopupBuy = false;
    float _timer = 0;
};

}  // namespace MetaLayer::MissionPass
