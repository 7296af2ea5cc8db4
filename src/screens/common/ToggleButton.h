#pragma once

#include "engine/Engine.h"

/// A button that shows a switch of the player's as one of two pictures.
class ToggleButton : public Engine::Component {
public:
    virtual void UpdateStatus(bool isOn) { status->sprite = isOn ? onSprite : offSprite; }
    virtual void OnClicked() {}
    /// Shows the switch as it is stored.
    virtual void UpdateStatus() {}

    Engine::Handle<Engine::Image> status;
    Engine::Sprite onSprite;
    Engine::Sprite offSprite;
};

class ButtonSound final : public ToggleButton {
public:
    using ToggleButton::UpdateStatus;
    void OnClicked() override;
    void UpdateStatus() override;
};

class ButtonVibrate final : public ToggleButton {
public:
    using ToggleButton::UpdateStatus;
    void OnClicked() override;
    void UpdateStatus() override;
};

class ButtonMusic final : public ToggleButton {};
