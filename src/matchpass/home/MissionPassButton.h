#pragma once

#include "engine/core/DateTime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "matchpass/support/GrayScaleButton.h"

namespace MetaLayer::MissionPass {

class MissionPassGameEvent;
struct MissionPassEventConfig;

/// The season's decoration of the home button: its time left, red dot, light and sparkle.
class MissionPassButtonReplaceable : public Engine::Component {
public:
    Engine::Handle<Engine::Object> ParticleEffect() const { return particleEffect; }
    Engine::Handle<Engine::Object> LightEffect() const { return lightEffect; }
    Engine::Handle<Engine::Text> TextTimeLeft() const { return textTimeLeft; }
    Engine::Handle<Engine::Object> RTRedDotButtonMissionPass() const { return rtRedDotButtonMissionPass; }

    Engine::Handle<Engine::Object> particleEffect;
    Engine::Handle<Engine::Object> lightEffect;
    Engine::Handle<Engine::Text> textTimeLeft;
    Engine::Handle<Engine::Object> rtRedDotButtonMissionPass;
};

/// The pass's button on the home screen. The event decides whether it shows and what a tap does.
class MissionPassButton : public Engine::Component {
public:
    virtual void UpdateTheme();
    virtual void SetActiveButton(bool isActive);
    virtual void UpdateTimeLeft();
    virtual void PlayAnimation() {}
    virtual void StopAnimation() {}

    void OnEnter();
    void OnExit();
    void UpdateUI();
    void ForceUpdateConfig();
    void RegisterButtonAction(Engine::Action action);
    bool IsButtonActive() const;
    void UpdateRedDotForMissionPass();
    void StopAnimationRedDotMissionPass();
    void SetActiveRedDot(bool isActive);
    void SetActiveParticle(bool isActive);
    void SetActiveLight(bool isActive);
    void SetActiveTextTime(bool isActive);
    Engine::TimeSpan GetTimeLeft() const;
    /// A test hook for a scene button: one more won level.
    void IncreaseLevel();

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<MissionPassGameEvent> missionPassGameEvent;
    static inline bool CanShowRedDot = true;

private:
    void Awake() override;
    void Update() override;
    /// Made from the season's template on first use; null without one.
    MissionPassButtonReplaceable* Replaceable();

    Engine::Handle<MissionPassButtonReplaceable> _missionPassButtonReplaceable;
    int _themeIndex = -1;
    Engine::Tween _redDotThemeSequence;
    std::shared_ptr<const MissionPassEventConfig> _missionPassEventConfig;
    float _timer = 0.5f;
    float _timePerUpdate = 0.5f;
};

/// The main panel's button that opens the shop, or shows that the pass is active.
class MissionPassButtonActive : public Engine::Component {
public:
    void UpdateUI();
    void OnButtonActiveClicked();
    void SetActiveButton(bool) {}
    bool IsButtonActive() const { return false; }

    Engine::Handle<Engine::Button> buttonActivate;
    Engine::Handle<SupportLib::GrayScaleButton> grayScaleButton;
    /// Out of season the button is grey; the lock says so to those who do not see the grey.
    Engine::Handle<Engine::Object> lockMark;
    /// Shown for the two faces: one that invites to activate, and that of an active pass.
    std::array<Engine::Handle<Engine::Object>, 2> spritesActivate;
};

}  // namespace MetaLayer::MissionPass
