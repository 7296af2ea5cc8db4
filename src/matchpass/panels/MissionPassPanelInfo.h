#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MetaLayer::MissionPass {

/// How the pass works, in pictures that pop in one after another.
class MissionPassPanelInfo : public Engine::Component {
public:
    static constexpr float AnimationDuration = 0.2f;

    void Init();
    void SetActiveOverlay(bool isActive);
    void OnEnter();
    void PlayAnimation();
    void StopAnimation();
    void OnExit();

    Engine::Handle<Engine::Image> imageOverlay;
    std::vector<Engine::Handle<Engine::Object>> images;
    std::vector<Engine::Handle<Engine::Graphic>> maskableGraphics;
    Engine::Handle<Engine::Object> textDescription;

private:
    void Awake() override { Init(); }
};

/// Stands in for the pass while the player's level is too low.
class MissionPassPopupNotEnoughLevel : public Engine::Component {
public:
    void Init() { SetActiveLight(false); }
    void OnEnter();
    void SetActiveLight(bool isActive);
    void OnButtonClicked();
    void OnExit();

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Object> panel;
    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::Text> _textMission;
    Engine::Handle<Engine::Object> _light;

private:
    void Awake() override;
    void OnDestroy() override { SetActiveLight(false); }
};

}  // namespace MetaLayer::MissionPass
