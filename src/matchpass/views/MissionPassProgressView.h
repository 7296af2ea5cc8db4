#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "matchpass/definition/MissionPassCheckPoint.h"

namespace MetaLayer::MissionPass {

/// The bar of the stage that the player works on, which fills stage by stage when several are won at once.
class MissionPassProgressView : public Engine::Component {
public:
    /// The view keeps the mission's stage alive.
    void InitData(std::shared_ptr<MissionPassCheckPoint> checkPoint);
    void InitUI();
    void UpdateUI();
    void UpdateTempUI(const MissionPassMission& mission, int index);
    void PlayParticle();
    void PlayAnimationIncrease(int startIndex, int endIndex, bool skipAnimation, Engine::Action callback);

    Engine::Handle<Engine::Text> _textCurrentCheckPoint;
    Engine::Handle<Engine::Text> _textProgress;
    Engine::Handle<Engine::Image> _imageProgress;
    Engine::Handle<Engine::Object> _panelCurrentCheckPointNuber;
    Engine::Handle<Engine::Object> _particle;
    float fullProgress = 0.8f;

private:
    void Show(int progress, int target);

    std::shared_ptr<MissionPassCheckPoint> _checkPoint;
    int _target = 0;
};

using MissionPassBonusBankProgressView = MissionPassProgressView;

/// Runs its effect while it is enabled.
class UIParticleManager : public Engine::Component {
public:
    Engine::Handle<Engine::Object> _particle;

private:
    void OnEnable() override {
        if (_particle) _particle->SetActive(true);
    }
    void OnDisable() override {
        if (_particle) _particle->SetActive(false);
    }
};

}  // namespace MetaLayer::MissionPass
