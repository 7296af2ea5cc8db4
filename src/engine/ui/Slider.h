#pragma once

#include "engine/ui/Button.h"

namespace Engine {

/// Picks a number by a knob that slides along its rectangle's width.
class Slider : public Control, public DragListener {
public:
    float Value() const { return value; }
    /// Brings it into range, and raises onValueChanged when that changes the value.
    void SetValue(float wanted);

    void OnPointerDown() override { OnDrag(Ui::PointerPosition(), Vec2(0)); }
    void OnDrag(Vec2 point, Vec2 moved) override;
    void Arrange() override;

    Handle<Object> knob;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

private:
    float value = 0;
};

}  // namespace Engine
