#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// A component that wants touches. They go to the listeners of the nearest object, at or above the graphic that was
/// hit, that has any. Points are in canvas units.
class PointerListener {
public:
    virtual void OnPointerDown() {}
    /// Also when the finger slid off, or a drag took over.
    virtual void OnPointerUp() {}
    /// After OnPointerUp, when the finger lifted where it touched.
    virtual void OnPointerClick() {}
    /// The finger that touched this object left it, or came back.
    virtual void OnPointerExit() {}
    virtual void OnPointerEnter() {}

protected:
    ~PointerListener() = default;
};

class DragListener {
public:
    virtual void OnDragBegin() {}
    virtual void OnDrag(Vec2 point, Vec2 moved) = 0;
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragListener() = default;
};

/// The passes over all canvases.
namespace Ui {

struct PlacedGraphic {
    const Graphic* graphic = nullptr;
    Placement placement;
};

/// Every enabled graphic on a showing canvas, back to front, the invisible ones too. Good for this frame.
std::vector<PlacedGraphic> Collect();

/// The object of the topmost graphic that catches a tap at this canvas point, or null.
Object* Raycast(const std::vector<PlacedGraphic>& graphics, Vec2 canvasPoint);
Object* Raycast(Vec2 canvasPoint);
/// The object whose listeners hear of a tap on `hit`, or null.
Object* TapReceiver(Object* hit);
/// The finger's position in canvas units.
Vec2 PointerPosition();

/// Lays out the object and all below it now, for code that needs the result before the frame's end.
void Arrange(Object& root);

// For the main loop.
void RoutePointer();
/// Ends the touch in progress without a click.
void CancelPointer();
void ArrangeAll();

}  // namespace Ui
}  // namespace Engine
