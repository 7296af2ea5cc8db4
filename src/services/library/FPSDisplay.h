#pragma once

#include "engine/ui/Text.h"

/// A developer's read-out of the frame rate, at the screen's top left. So that no player meets it, it removes its
/// object when it wakes.
class FPSDisplay final : public Engine::Component {
public:
    Engine::Color GetFPSColor(float fps) const;
    void Update() override;

    Engine::Color debugColorRed = Engine::Color::Hex(0xFF4040);
    Engine::Color debugColorYellow = Engine::Color::Hex(0xFFE040);
    Engine::Color debugColorGreen = Engine::Color::Hex(0x40FF40);

private:
    void OnAttach() override;
    void Awake() override { Owner().Destroy(); }

    Engine::Handle<Engine::Text> label;
    /// Smoothed.
    float deltaTime = 0;
};
