/*
 * Turns the finger's state in a frame into messages to listeners. RoutePointer starts a touch with
 * Press, follows it with Move and ends it with Release; the one touch in progress is kept in a
 * variable that they share with CancelPointer. A touch begins as a press and may become a drag,
 * which ends the press, so that a drag never clicks.
 */
#include "engine/core/Log.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
#include "engine/ui/Ui.h"

namespace Engine::Ui {
namespace {

/// How far a finger moves, in canvas units, before a press turns into a drag.
constexpr float dragThreshold = 24;

struct Touch {
    Handle<Object> pressed;
    Handle<Object> draggable;
    Vec2 last{0};
    bool inside = true;
    bool dragging = false;
} touch;

template <class Listener>
std::vector<Listener*> ListenersOn(const Object& object) {
    std::vector<Listener*> listeners;
    for (const auto& component : object.Components()) {
        auto* listener = dynamic_cast<Listener*>(component.get());
        if (listener && component->IsEnabled()) listeners.push_back(listener);
    }
    return listeners;
}

template <class Listener>
Object* NearestWith(Object* object) {
    while (object && ListenersOn<Listener>(*object).empty()) object = object->Parent();
    return object;
}

// The listeners are gathered before the first is called, so one that is added by a message waits
// for the next message.
template <class Listener, class... Args>
void Send(Handle<Object> receiver, void (Listener::*message)(Args...), Args... args) {
    if (!receiver) return;
    for (Listener* listener : ListenersOn<Listener>(*receiver)) Guarded([&] { (listener->*message)(args...); });
}

void Press(Vec2 point) {
    Object* hit = Raycast(point);
    touch = {.pressed = TapReceiver(hit), .draggable = NearestWith<DragListener>(hit), .last = point};
    Send(touch.pressed, &PointerListener::OnPointerDown);
}

void Move(Vec2 point) {
    // Until a drag begins, the last point stays where the finger touched, so slow movement adds
    // up: three steps of 10 one way make 30 and pass the threshold.
    if (!touch.dragging && touch.draggable && glm::distance(point, touch.last) > dragThreshold) {
        touch.dragging = true;
        Send(std::exchange(touch.pressed, nullptr), &PointerListener::OnPointerUp);
        Send(touch.draggable, &DragListener::OnDragBegin);
    }
    // The first message of a drag carries the whole way since the touch, so what is dragged does
    // not lag behind the finger.
    if (touch.dragging) Send(touch.draggable, &DragListener::OnDrag, point, point - std::exchange(touch.last, point));
    if (!touch.pressed) return;

    const bool inside = TapReceiver(Raycast(point)) == touch.pressed.Get();
    if (inside == std::exchange(touch.inside, inside)) return;
    Send(touch.pressed, inside ? &PointerListener::OnPointerEnter : &PointerListener::OnPointerExit);
}

void Release() {
    // Must be read before CancelPointer, which empties the touch and sends OnPointerUp ahead of
    // the click.
    const Handle<Object> clicked = touch.inside ? touch.pressed : nullptr;
    CancelPointer();
    Send(clicked, &PointerListener::OnPointerClick);
}

}  // namespace

Object* TapReceiver(Object* hit) {
    return NearestWith<PointerListener>(hit);
}

Vec2 PointerPosition() {
    return Screen::ToCanvas(Input::PointerPosition());
}

void RoutePointer() {
    const Vec2 point = PointerPosition();
    if (Input::PointerDown()) {
        Press(point);
    } else if (Input::PointerHeld() || Input::PointerUp()) {
        Move(point);
    }
    // Not an else: a finger that touches and lifts within one frame is pressed above and released
    // here, and still clicks.
    if (Input::PointerUp()) Release();
    if (Input::Wheel() != 0) Send(NearestWith<DragListener>(Raycast(point)), &DragListener::OnWheel, Input::Wheel());
}

void CancelPointer() {
    // The touch is emptied before anyone is told, so a listener that calls CancelPointer again
    // finds nothing to end twice.
    const Touch ended = std::exchange(touch, {});
    Send(ended.pressed, &PointerListener::OnPointerUp);
    if (ended.dragging) Send(ended.draggable, &DragListener::OnDragEnd);
}

}  // namespace Engine::Ui
