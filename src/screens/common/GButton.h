#pragma once

#include "engine/Engine.h"

/// The feel of every button: beside an Engine::Button, it sinks, darkens, clicks and buzzes under the finger.
class GButton : public Engine::Component, public Engine::PointerListener {
public:
    /// Has the widget kit put one on every button that it makes.
    static void AddToKitButtons();

    void OnPointerDown() override;
    void OnPointerUp() override;

    /// The click, or the refusal of a button that is not interactable.
    virtual void PlaySound(bool isActive);
    virtual void Vibrate();
    virtual void InitTintGraphics();
    virtual void Tint();
    virtual void Untint();

    /// The face, which moves and scales.
    Engine::Handle<Engine::Object> graphic;
    bool canVibrate = true;
    bool canPlaySoundActive = true;
    bool canPlaySoundInActive = true;
    bool isShadowLike = true;
    bool isScale = false;
    float yOffset = 22;
    bool canTintGraphics = true;
    /// Empty: every graphic on and below the button.
    std::vector<Engine::Handle<Engine::Graphic>> tints;

protected:
    static constexpr float tintDuration = 0.1f;

    Engine::Handle<Engine::Button> _button;

private:
    void Start() override;
    void ShadeTo(float brightness);

    Engine::Vec2 originPos{0};
    std::vector<Engine::Color> maskableGraphicsOriginColor;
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
