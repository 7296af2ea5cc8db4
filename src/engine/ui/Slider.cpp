/*
 * Turns a pointer position into a value between min and max; a drag reaches the knob through
 * SetValue and then Arrange.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace Engine {

void Slider::SetValue(float wanted) {
    // Clamped after rounding, so rounding cannot leave the range.
    wanted = std::clamp(wholeNumbers ? std::round(wanted) : wanted, min, max);
    if (std::exchange(value, wanted) != wanted) onValueChanged.Raise(wanted);
}

void Slider::OnDrag(Vec2 point, Vec2) {
    if (!IsInteractable()) return;
    const Box box = Owner().LocalBox();
    SetValue(Lerp(min, max, Clamp01((Owner().ToLocal(Vec3(point, 0)).x - box.min.x) / box.Size().x)));
}

void Slider::Arrange() {
    knob->rect.anchorMin.x = knob->rect.anchorMax.x = Clamp01((value - min) / (max - min));
}

}  // namespace Engine
