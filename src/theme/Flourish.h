#pragma once

#include "theme/Widget.h"

/// Motion that is only there to please the eye. Nothing of the game's logic waits for it.
namespace Theme {

// Endless movements about the widget's pivot. They cost nothing while it is not shown.

Widget Swaying(Widget widget, float degrees, float period);
Widget Breathing(Widget widget, float growth = 0.04f, float period = 1.6f);

/// The entrance of a popup's ornaments: pieces that pop up one after the other, and bursts of particles.
/// It belongs on the popup's root, and plays whenever the canvas there comes on.
class Fanfare final : public Engine::Component {
public:
    /// The piece grows from nothing to the scale that it has now.
    Widget Pop(Widget piece, float delay);
    /// These return the new child of `parent` from which the particles fly.
    Widget Confetti(Widget parent, float delay);
    Widget Sparks(Widget parent, float delay);

private:
    struct Cue {
        Engine::Handle<Engine::Object> object;
        float delay = 0;
        Engine::Vec3 scale{1};
    };

    void LateUpdate() override;
    void Play();

    std::vector<Cue> pops;
    std::vector<Cue> bursts;
    bool wasShowing = false;
};

}  // namespace Theme
