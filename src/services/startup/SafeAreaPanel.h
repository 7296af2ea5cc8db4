#pragma once

#include "engine/scene/Object.h"

/// Anchors a panel that fills the screen to the part that no notch covers; once, when it starts.
class SafeAreaPanel final : public Engine::Component {
public:
    /// Its own object, unless set.
    Engine::Handle<Engine::Object> m_panel;

private:
    void OnAttach() override { m_panel = Owner(); }
    void Start() override;
};
