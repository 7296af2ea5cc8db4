/*
 * Turns typed characters into edits of the one field that has the focus, and builds the text its
 * label shows. The focus is a single handle shared by the fields, so focusing one ends the edit of
 * another. Update feeds the characters to Type, whose edits go through SetValue, so the limit and
 * the change event apply to typing too.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/TextForms.h"
#include "engine/system/Device.h"
#include "engine/system/Input.h"

namespace Engine {
namespace {

constexpr double caretPeriod = 1;
/// A long text shows its end, where the typing is.
constexpr std::size_t maxShown = 40;

Handle<InputField> focused;

}  // namespace

void InputField::SetValue(std::string_view text) {
    std::string cut = characterLimit > 0 ? TextForms::CutToCodePoints(text, characterLimit) : std::string(text);
    if (cut == value) return;
    value = std::move(cut);
    onValueChanged.Raise(value);
}

bool InputField::IsFocused() const {
    return focused.Get() == this;
}

void InputField::Focus() {
    if (IsFocused()) return;
    if (focused) focused->Unfocus();
    focused = this;
    Device::SetTextInput(true);
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the event, so that a listener calling Unfocus again returns at once.
    focused = nullptr;
    Device::SetTextInput(false);
    onEndEdit.Raise(value);
}

void InputField::OnPointerClick() {
    if (IsInteractable()) Focus();
}

void InputField::Update() {
    for (const char32_t character : TextForms::Decode(Input::Typed())) {
        // Asked anew for each character, because Enter ends the edit and what follows it must not
        // be added.
        if (IsFocused()) Type(character);
    }
    if (IsFocused() && Input::PointerDown() && Ui::TapReceiver(Ui::Raycast(Ui::PointerPosition())) != &Owner())
        Unfocus();
}

void InputField::Type(char32_t character) {
    if (character == char32_t(Input::Key::Enter)) {
        Unfocus();
    } else if (character == char32_t(Input::Key::Backspace)) {
        SetValue(TextForms::CutToCodePoints(value, std::max(TextForms::CountCodePoints(value) - 1, 0)));
    } else if (character >= U' ') {
        SetValue(value + TextForms::Encode({&character, 1}));
    }
}

void InputField::Arrange() {
    std::u32string shown = TextForms::Decode(value);
    if (secret) shown.assign(shown.size(), U'•');
    // Of 45 code points the first 5 give way to one ellipsis.
    if (shown.size() > maxShown) shown.replace(0, shown.size() - maxShown, U"…");
    if (IsFocused() && std::fmod(Time::Elapsed(Clock::Real), caretPeriod) < caretPeriod / 2) shown += U'|';
    label->text = TextForms::Encode(shown);
    if (placeholder) placeholder->SetEnabled(value.empty() && !IsFocused());
}

}  // namespace Engine
