#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Engine {

/// Shows one of its options, and lets the player choose another from a list.
class Dropdown : public Control {
public:
    int Value() const { return value; }
    /// Brings it into range, and raises onValueChanged when that changes the value.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// "" when there are no options.
    std::string SelectedText() const;

    void OnPointerClick() override;
    void Arrange() override { caption->text = SelectedText(); }

    std::vector<std::string> options;
    Handle<Text> caption;
    Event<int> onValueChanged;
    /// What the list looks like is the theme's business; it ends by calling SetValue.
    Event<> onOpen;

private:
    int value = 0;
};

}  // namespace Engine
