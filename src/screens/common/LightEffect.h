#pragma once

#include "engine/Engine.h"
#include "theme/Widget.h"

/// A sparkle that twinkles near its home: it jumps to a random point, grows from nothing and shrinks back.
class Sparkle : public Engine::Component {
public:
    /// Its own object, unless set.
    Engine::Handle<Engine::Object> _rect;
    float randomRange = 50;
    float minSize = 0.5f;
    float maxSize = 1;
    /// To grow, and again to shrink.
    float duration = 0.7f;
    float loopTime = 2;

protected:
    void OnAttach() override { _rect = Owner(); }

    void RememberHome();
    /// Sparkles that are placed together must not twinkle in step.
    void RandomiseTiming();
    /// Counts this frame; true when the next twinkle is due.
    bool IsTwinkleDue();
    /// Returns the shrinking half.
    Engine::Tween Twinkle(float growTime);

    float timeCounter = 10;
    Engine::Vec2 originalPos{0};
    Engine::Vec2 originalDeltaSize{0};
};

/// Twinkles for as long as its canvas is on.
class LightEffect final : public Sparkle {
public:
    /// Scatters `count` of them on a ring of that radius about the parent's centre.
    static void Scatter(Theme::Widget parent, int count, float radius, float size = 90);

    void DoAnim() { Twinkle(duration); }

    /// The nearest one above it, unless set.
    Engine::Handle<Engine::Canvas> _canvas;

private:
    void Start() override;
    void Update() override;
};

/// Twinkles once on request, and then deactivates its object.
class LightEffectNoLoop final : public Sparkle {
public:
    void Init();
    void DoAnim();

private:
    void Awake() override { RememberHome(); }
};
