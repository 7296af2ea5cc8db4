#pragma once

#include "engine/ui/Ui.h"

namespace Engine {

/// Something that a player operates by touch.
class Control : public UiElement, public PointerListener {
public:
    /// Its own switch and those of the groups above it.
    bool IsInteractable() const;
    /// How the driver knows it: the name of its nearest canvas, "/", and its own; or just its own if that has a "/".
    std::string Path() const;

    bool interactable = true;
};

class Button : public Control {
public:
    void OnPointerClick() override;

    Event<> onClick;
};

/// A check box.
class Toggle : public Control {
public:
    bool IsOn() const { return on; }
    /// Raises onValueChanged when this changes it.
    void SetOn(bool value);
    void OnPointerClick() override;
    void Arrange() override;

    /// Active while it is on.
    Handle<Object> mark;
    Event<bool> onValueChanged;

private:
    bool on = false;
};

}  // namespace Engine
