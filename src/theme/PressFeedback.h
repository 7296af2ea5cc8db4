#pragma once

#include "engine/Engine.h"

namespace Theme {

/// How a button answers the finger, for every button of the game, its library and its pass: while it is held its
/// face sinks (or shrinks) and its pictures darken, and it sounds and taps as it goes down. A press on a button that
/// cannot be used only sounds the refusal and changes nothing. Each kind of button says how it sounds and taps, which
/// pictures it darkens and how.
class PressFeedback : public Engine::Component, public Engine::PointerListener {
public:
    void OnPointerDown() override;
    /// A button that went out of use while held keeps its pressed look until a release finds it usable again.
    void OnPointerUp() override;

    /// The click, or the refusal of a button that cannot be used.
    virtual void PlaySound(bool isActive) = 0;
    virtual void Vibrate() = 0;
    /// Remembers the colours of the pictures that darken; when none are listed, of every picture on and below the
    /// button, hidden ones too, so that a badge shown later darkens with the rest.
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

protected:
    static constexpr float tintDuration = 0.1f;

    /// The pictures that darken, or null when this button keeps its colours.
    virtual std::vector<Engine::Handle<Engine::Graphic>>* Tinted() = 0;
    virtual Engine::Color PressedColor(Engine::Color rest) const { return rest.Shaded(0.6f); }
    bool IsUsable() const { return _button && (heedsGroups ? _button->IsInteractable() : _button->interactable); }
    void RememberTintColors();
    void MoveFace(bool pressed);
    void ScaleFace(bool pressed);

    Engine::Handle<Engine::Button> _button;
    /// How small a shrinking face gets, and in how long; 0 is at once.
    float pressedScale = 0.9f;
    float scaleDuration = 0;
    /// Whether the pressed colour's alpha is tweened too. The game's own buttons leave it alone, because a screen may
    /// be fading the same pictures in or out.
    bool tintsAlpha = false;
    /// Whether a canvas group that takes no taps makes the button unusable too. The game's and the library's buttons
    /// read their own switch alone, so that one held while its popup leaves comes back up when it is let go.
    bool heedsGroups = false;

private:
    void Start() override;
    void TintTo(bool pressed);

    Engine::Vec2 originPos{0};
    std::vector<Engine::Color> originColors;
};

}  // namespace Theme
