#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Engine {

/// One line of text that the player types. A tap focuses it; Enter, or a touch elsewhere, ends the edit.
class InputField : public Control {
public:
    const std::string& Value() const { return value; }
    /// Cuts the text to characterLimit, and raises onValueChanged when that changes the value.
    void SetValue(std::string_view text);

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerClick() override;
    void Arrange() override;

    Handle<Text> label;
    /// Shown while the field is empty.
    Handle<Graphic> placeholder;
    /// In code points; 0 is no limit.
    int characterLimit = 0;
    /// Shows dots in place of the text.
    bool secret = false;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

protected:
    void OnDisable() override { Unfocus(); }

private:
    void Update() override;
    void Type(char32_t character);

    std::string value;
};

}  // namespace Engine
