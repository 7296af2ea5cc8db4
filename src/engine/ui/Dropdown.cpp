/*
 * Keeps the chosen index within the options and reports changes of it.
 */
#include "engine/ui/Dropdown.h"

namespace Engine {

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compares after the clamping: with 3 options and value 2, asking for 7 raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The lower bound comes last, so an empty list gives 0 and not -1.
    value = std::max(std::min(index, int(options.size()) - 1), 0);
}

std::string Dropdown::SelectedText() const {
    return std::size_t(value) < options.size() ? options[std::size_t(value)] : "";
}

void Dropdown::OnPointerClick() {
    if (IsInteractable()) onOpen.Raise();
}

}  // namespace Engine
