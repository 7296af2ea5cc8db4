/*
 * Lets a click act on a button or toggle only while neither the control nor an enabled group at or
 * above it forbids that.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"

namespace Engine {

bool Control::IsInteractable() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

// A "Play" below the canvas "Menu" gives "Menu/Play"; without a canvas the name stands alone.
std::string Control::Path() const {
    const std::string& name = Owner().name;
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    return !canvas || name.find('/') != std::string::npos ? name : canvas->Owner().name + "/" + name;
}

void Button::OnPointerClick() {
    if (IsInteractable()) onClick.Raise();
}

void Toggle::SetOn(bool value) {
    // Stored before the event, so listeners see the new state; setting the same value again raises
    // nothing.
    if (std::exchange(on, value) != value) onValueChanged.Raise(value);
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetOn(!on);
}

void Toggle::Arrange() {
    if (mark) mark->SetActive(on);
}

}  // namespace Engine
