#pragma once

#include "engine/Engine.h"
#include "theme/PressFeedback.h"

/// The feel of every button of the game: beside an Engine::Button, it sinks, darkens, clicks and buzzes under the
/// finger, through the game's own sound and vibration switches.
class GButton : public Theme::PressFeedback {
public:
    /// Has the widget kit put one on every button that it makes.
    static void AddToKitButtons();

    void PlaySound(bool isActive) override;
    void Vibrate() override;

    bool canTintGraphics = true;
    /// Empty: every graphic on and below the button.
    std::vector<Engine::Handle<Engine::Graphic>> tints;

private:
    std::vector<Engine::Handle<Engine::Graphic>>* Tinted() override { return canTintGraphics ? &tints : nullptr; }
};

/// Hides a button's drop shadow while it is held, so that the face seems to sink onto it.
class GButtonRealShadowHelper : public Engine::Component, public Engine::PointerListener {
public:
    void OnPointerDown() override { ShowShadow(false); }
    void OnPointerUp() override { ShowShadow(true); }

    Engine::Handle<Engine::Graphic> shadow;

private:
    void ShowShadow(bool shown);
};

/// A click and a buzz for something touchable that has no GButton.
class ButtonTapSound : public Engine::Component, public Engine::PointerListener {
public:
    void OnPointerDown() override;

    bool playSoundByDefault = true;
    bool vibrateByDefault = true;
};
