/*
 * Lets a developer read and overwrite one setting by typing its key. The chosen type,
 * currentValueType, decides both how the stored value is shown and how new text is parsed. A
 * change of type and an edit both end in UpdateStoredValue, so the display comes from the settings
 * and not from what was typed.
 */
#include "services/library/StoredSettingsEditor.h"

#include "engine/core/TextForms.h"
#include "engine/storage/Settings.h"

using namespace Engine;
using namespace TextForms;
using enum StoredValueType;

namespace {

std::string NameOf(StoredValueType type) {
    return type == STRING ? "STRING" : type == INT ? "INT" : type == FLOAT ? "FLOAT" : std::to_string(int(type));
}

std::string TextOf(const Settings::Value& value, StoredValueType type) {
    const std::string otherType = "NO DATA!!!";
    switch (type) {
        // The alternative is checked first because std::get throws on another one: a stored int 5
        // viewed as STRING gives the placeholder.
        case STRING: return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : otherType;
        case INT: return std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : otherType;
        case FLOAT: return std::holds_alternative<float>(value) ? FloatText(std::get<float>(value)) : otherType;
    }
    return "DATA NOT FOUND!!!";
}

}  // namespace

void StoredSettingsEditor::UpdateStoredValue() {
    if (const auto value = Settings::Get(inputKey->Value()))
        inputCurrentValue->SetValue(TextOf(*value, currentValueType));
}

void StoredSettingsEditor::OnEditValue() {
    const std::string& key = inputKey->Value();
    const std::string& text = inputValue->Value();
    if (text.empty()) return;
    switch (currentValueType) {
        case STRING: Settings::SetString(key, text); break;
        case INT:
            // Text that does not parse leaves the setting as it was, yet the display is still
            // refreshed below.
            if (const auto number = ParseInt(text, Parsing::Lenient)) Settings::SetInt(key, *number);
            break;
        case FLOAT:
            if (const auto number = ParseFloat(text, Parsing::Lenient)) Settings::SetFloat(key, *number);
            break;
        default: return;
    }
    UpdateStoredValue();
}

void StoredSettingsEditor::UpdateValueType() {
    // The slider's number is the enumerator's position, so 1 means INT; reordering the enum
    // changes what each step selects.
    currentValueType = StoredValueType(Narrow(_slider->Value()));
    txtCurrentValueType->text = NameOf(currentValueType);
    UpdateStoredValue();
}
