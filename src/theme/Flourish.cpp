/*
 * Drives ornamental motion: one component poses a widget by a sine of real time, another plays
 * timed entrances. Pieces and bursts are queued while the popup is laid out. When the canvas
 * beside the component is found newly enabled, Play resets them and starts each after its own
 * delay.
 */
#include "theme/Flourish.h"

#include <numbers>

#include "engine/ui/ParticleImage.h"
#include "theme/props/Effects.h"

namespace Theme {

using namespace Engine;

namespace {

constexpr float popTime = 0.4f;

/// Poses its object by a sine wave, from -1 to 1.
class Wave : public UiElement {
public:
    using Pose = std::function<void(Object&, float)>;
    Wave(float period, Pose pose) : period(period), pose(std::move(pose)) {}

private:
    void Arrange() override {
        // With a period of 2 seconds the wave is 1 at 0.5 s, 0 at 1 s and -1 at 1.5 s. The period
        // must not be 0.
        pose(Owner(), float(std::sin(Time::Elapsed(Clock::Real) * 2 * std::numbers::pi / period)));
    }

    float period;
    Pose pose;
};

Widget AddBurst(Widget parent, Effects::Effect effect) {
    const Widget burst = parent.Group("Burst").Pinned(Align::Centre);
    burst->Add<ParticleSystem>(std::move(effect));
    burst->Add<ParticleImage>();
    return burst;
}

}  // namespace

Widget Swaying(Widget widget, float degrees, float period) {
    widget->Add<Wave>(period, [degrees](Object& object, float wave) { object.SetLocalEuler({0, 0, degrees * wave}); });
    return widget;
}

Widget Breathing(Widget widget, float growth, float period) {
    // Sets the whole scale, from 0.96 to 1.04 at a growth of 0.04, so one given earlier by Scaled
    // is overwritten.
    widget->Add<Wave>(period, [growth](Object& object, float wave) { object.SetScale(1 + growth * wave); });
    return widget;
}

Widget Fanfare::Pop(Widget piece, float delay) {
    // The final scale is read here, so a call to Scaled belongs before this one.
    pops.push_back({piece, delay, piece->localScale});
    return piece;
}

Widget Fanfare::Confetti(Widget parent, float delay) {
    return *bursts.emplace_back(Cue{AddBurst(parent, Effects::Confetti()), delay}).object;
}

Widget Fanfare::Sparks(Widget parent, float delay) {
    return *bursts.emplace_back(Cue{AddBurst(parent, Effects::SparkleBurst()), delay}).object;
}

void Fanfare::LateUpdate() {
    const bool showing = Owner().Require<Canvas>().IsEnabled();
    // The old state is swapped out first, so Play runs on the change from hidden to shown and not
    // on the frames after it.
    if (!std::exchange(wasShowing, showing) && showing) Play();
}

void Fanfare::Play() {
    // Drops bursts still waiting from an earlier showing, which would otherwise go off during this
    // one.
    Tweens::Kill(*this);
    for (const Cue& cue : pops) {
        Tweens::Kill(*cue.object);
        cue.object->SetScale(0);
        Tweens::Scale(cue.object, cue.scale, popTime).Eased(Ease::OutBack).Delayed(cue.delay);
    }
    for (const Cue& cue : bursts) {
        auto& particles = cue.object->Require<ParticleSystem>();
        particles.Clear();
        Tweens::After(*this, cue.delay, [&particles] { particles.Play(); });
    }
}

}  // namespace Theme
