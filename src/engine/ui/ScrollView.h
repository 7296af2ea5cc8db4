#pragma once

#include "engine/ui/Ui.h"

namespace Engine {

/// Moves a child inside its own rectangle by drag, fling and wheel.
/// The content must hang by its top left corner from the top left corner of this object.
class ScrollView : public UiElement, public DragListener {
public:
    /// What happens at the content's ends.
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// (0, 0) shows the content's bottom left and (0, 1) its top left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    void StopMovement() { velocity = Vec2(0); }

    void OnDragBegin() override;
    void OnDrag(Vec2 point, Vec2 moved) override;
    void OnDragEnd() override { dragging = false; }
    void OnWheel(float notches) override;

    Handle<Object> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// With the normalized position, in a frame in which the content moved.
    Event<Vec2> onValueChanged;

protected:
    void OnDisable() override { dragging = false; }

private:
    void LateUpdate() override;
    void Coast(float seconds);
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    /// How far the content can move along each axis.
    Vec2 Slack() const;
    Vec2 WithinEnds(Vec2 position) const;

    Vec2 velocity{0};
    Vec2 lastPosition{0};
    bool dragging = false;
};

}  // namespace Engine
