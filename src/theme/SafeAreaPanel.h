#pragma once

#include "engine/scene/Object.h"

namespace Theme {

/// Anchors a panel that fills the screen to the part that no notch or rounded corner covers; once, when it starts,
/// so a later rotation is not followed. On a screen without a notch the panel is left as it was laid out.
class SafeAreaPanel final : public Engine::Component {
public:
    /// Its own object, unless set.
    Engine::Handle<Engine::Object> m_panel;

private:
    void OnAttach() override { m_panel = Owner(); }
    void Start() override;
};

}  // namespace Theme
