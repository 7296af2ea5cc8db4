#pragma once

#include "engine/ui/Text.h"

/// Slides in and counts the last seconds before an ad break, so that the ad is no surprise. The level starts the ad.
class AdBreakCountDown final : public Engine::Component {
public:
    /// Sets the height at which the panel slides, and hides it.
    void UpdateY(float y);
    void ResetAll(bool anim);

    Engine::Handle<Engine::Text> text;
    /// The panel, and the markers of its two places.
    Engine::Handle<Engine::Object> transform, transformHide, transformShow;

private:
    void Update() override;
    void StartIfDue();
    void SlideTo(const Engine::Object& marker);

    /// Seconds left.
    float delta = 0;
    bool countdowning = false;
    /// Seconds since the last check.
    float timeToCheck = 0;
};
