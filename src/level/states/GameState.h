#pragma once

#include "engine/Engine.h"
#include "theme/Popup.h"

/// A full screen or a popup. StateManager finds it by its object's name, switches its canvas and calls the hooks.
class GameState : public Engine::Component {
public:
    /// Once, before it is first shown.
    void Init();
    Engine::Canvas& Canvas() const { return _canvas; }

    virtual void OnEnter(bool isAnim);
    virtual void OnExit(bool isAnim);
    virtual void GoBack();
    virtual void OnKeyBack() {}

    /// Lays out the frame of a popup on its object and wires the panel, the background and the group to it.
    Theme::Popup LayOutPopup(std::string title, Theme::PopupLook look = {});
    /// The same for a state that fills the screen. Returns the panel, which fills the safe area.
    Theme::Widget LayOutScreen(int layer);

    /// Carries the content; the transitions scale it.
    Engine::Handle<Engine::Object> moveablePanel;
    /// Behind the panel. May be empty.
    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    float durationIn = 0.4f;
    float durationOut = 0.4f;

protected:
    /// The panel's scale when a transition begins or ends.
    static constexpr float farScale = 0.9f;

    void GrowPanel();
    void RestoreAnchors();
    /// These three work on the canvas group, and each stops the fade before it.
    void ShowContent();
    void FadeContentIn();
    void FadeContentOut();

    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Vec2 _anchorMin{0};
    Engine::Vec2 _anchorMax{1};
};
