#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "matchpass/support/GrayScaleButton.h"

namespace MetaLayer::MissionPass {

class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual void PlayAnimation() = 0;
    virtual void StopAnimation() = 0;
};

/// A streak of light that sweeps across its parent every 4.5 s.
class BlinkEffect : public Engine::Component, public IAnimation {
public:
    void PlayAnimation() override;
    void StopAnimation() override;
    void ResetPosition();

    Engine::Handle<Engine::Image> _imageLight;
    float _startXPosition = -300;
    float _endXPosition = 300;

private:
    Engine::Tween _sequence;
};

/// The block after the last stage: once all stages are complete, each win with the pass adds a point, and a full bank
/// pays its reward.
class MissionPassBonusBank : public Engine::Component {
public:
    void UpdateUI(bool isCompleteAllCheckPoints);
    void UpdateProgress();
    bool ClaimBonusBankReady() const;
    void SetAsLastSibling();
    Engine::Handle<Engine::Object> GetTransform() { return Owner(); }
    void PlayAnimation();
    void StopAnimation();
    void OnClaimClicked();

    std::string GetTextMission() const;
    std::string GetTextBenefit() const;
    std::string GetTextActiveToGetBonusBank() const;

    Engine::Handle<Engine::Object> _panelBenefit;
    Engine::Handle<Engine::Object> _panelClaim;
    Engine::Handle<Engine::Text> _textProgress;
    Engine::Handle<Engine::Button> _buttonClaim;
    Engine::Handle<Engine::Image> _imageProgress;
    Engine::Handle<Engine::Text> _textBenefit;
    Engine::Handle<Engine::Text> _textMission;
    Engine::Handle<SupportLib::GrayScaleButton> _grayScaleButtonClaim;
    Engine::Handle<Engine::Object> _imageLock;
    std::vector<Engine::Handle<BlinkEffect>> _blinkEffects;
    Engine::Handle<Engine::Object> transformReward;
};

}  // namespace MetaLayer::MissionPass
