/*
 * Turns presses on a button into movement, scaling and darkening of its pictures. Start records
 * the face's resting position and the pictures' resting colours. A press or release then aims at a
 * target worked out from those and not from the current state, so quick repeated presses do not
 * add up.
 */
#include "theme/PressFeedback.h"

namespace Theme {

using namespace Engine;

void PressFeedback::Start() {
    // The parent names the button for whoever lays the screen out: its own name is often just "Button".
    if (!graphic && isShadowLike)
        Log::Error("A button without a face in {}", (Owner().Parent() ? *Owner().Parent() : Owner()).name);
    // Read once: a face that sinks comes back to this position on release, even if it was moved in
    // the meantime.
    if (graphic) originPos = graphic->AnchoredPosition();
    _button = Owner().Get<Button>();
    if (Tinted()) InitTintGraphics();
}

void PressFeedback::OnPointerDown() {
    if (!IsUsable()) {
        if (canPlaySoundInActive) PlaySound(false);
        return;
    }
    MoveFace(true);
    if (isScale) ScaleFace(true);
    if (canPlaySoundActive) PlaySound(true);
    if (canVibrate) Vibrate();
    if (Tinted()) Tint();
}

void PressFeedback::OnPointerUp() {
    if (!IsUsable()) return;
    MoveFace(false);
    if (isScale) ScaleFace(false);
    if (Tinted()) Untint();
}

void PressFeedback::InitTintGraphics() {
    auto* tinted = Tinted();
    // A list filled beforehand is kept; an empty one takes the pictures that exist at this moment.
    if (tinted && tinted->empty()) *tinted = Owner().GetAllInChildren<Graphic>();
    RememberTintColors();
}

void PressFeedback::RememberTintColors() {
    originColors.clear();
    if (const auto* tinted = Tinted()) {
        // An empty entry still gets a colour, so that both lists keep the same indices.
        for (const auto& tint : *tinted) originColors.push_back(tint ? tint->color : White);
    }
}

void PressFeedback::Tint() {
    TintTo(true);
}

void PressFeedback::Untint() {
    TintTo(false);
}

void PressFeedback::TintTo(bool pressed) {
    const auto* tinted = Tinted();
    if (!tinted) return;
    // The list can change after the colours were remembered, so the loop stops at the shorter of
    // the two.
    for (std::size_t i = 0; i < std::min(tinted->size(), originColors.size()); ++i) {
        if (!(*tinted)[i]) continue;
        Graphic& tint = (*tinted)[i];
        const Color to = pressed ? PressedColor(originColors[i]) : originColors[i];
        // Without tintsAlpha each step takes the alpha that the picture has at that moment, so a
        // fade running alongside is not disturbed.
        const auto set = [&tint, withAlpha = tintsAlpha](Color color) {
            tint.color = withAlpha ? color : color.WithAlpha(tint.color.a);
        };
        Tweens::To(
            tint, [&tint] { return tint.color; }, set, to, tintDuration)
            .RealTime();
    }
}

void PressFeedback::MoveFace(bool pressed) {
    // With y up, a face resting at (0, 11) and an offset of 22 goes to (0, -11).
    if (isShadowLike && graphic) graphic->SetAnchoredPosition(pressed ? originPos - Vec2(0, yOffset) : originPos);
}

void PressFeedback::ScaleFace(bool pressed) {
    if (!graphic) return;
    const float scale = pressed ? pressedScale : 1;
    if (scaleDuration > 0) {
        Tweens::Scale(*graphic, scale, scaleDuration).RealTime();
    } else {
        graphic->SetScale(scale);
    }
}

}  // namespace Theme
