#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace MetaLayer::SupportLib {

/// The press of a button of the pass: its graphic sinks or shrinks, its pictures darken, with the button's sound and
/// a light tap. A press on a button that cannot be used only sounds "ui_decline".
class CustomButton : public Engine::UiElement, public Engine::PointerListener {
public:
    static constexpr float ANIMATION_DURATION = 0.1f;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void InitTintGraphics();
    void DoColorTint(bool animIn);
    void DoScale(bool animIn);

    Engine::Handle<Engine::Object> graphic;
    bool canVibrate = true;
    bool canPlaySoundActive = true;
    bool canPlaySoundInActive = true;
    bool isShadowLike = true;
    bool isColorTint = true;
    bool isScale = false;
    float yOffset = 22;
    std::vector<Engine::Handle<Engine::Graphic>> maskableGraphics;
    std::vector<Engine::Color> maskableGraphicsOriginColor;
    std::vector<Engine::Color> maskableGraphicsHoverColor;

private:
    void Start() override;
    bool IsInteractable() const { return _button && _button->IsInteractable(); }

    Engine::Handle<Engine::Button> _button;
    Engine::Vec2 originPos{0};
};

/// Keeps a panel out of the notch and the rounded corners.
class SafeAreaPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Object> m_panel;

private:
    void Start() override;
};

}  // namespace MetaLayer::SupportLib
