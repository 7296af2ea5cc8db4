/*
 * Builds the editor's popup row by row and puts each field's handle into the component, whose
 * handlers read them. Changes to the key and the type refresh the stored value, while a new value
 * is handled only when its edit ends.
 */
#include "services/library/StoredSettingsEditor.h"
#include "theme/Popup.h"

using namespace Engine;
using namespace Theme;

namespace {

constexpr float captionWidth = 200;
constexpr float fieldWidth = 540;

/// A row with a caption on its left; the field or slider follows.
Widget Captioned(const Widget& popup, std::string caption) {
    const Widget row = popup.Row(24);
    row.Note(std::move(caption)).Sized(captionWidth, 80).Aligned(Align::Left);
    return row;
}

}  // namespace

void LayOutStoredSettingsEditor(Object& root) {
    auto& editor = root.Add<StoredSettingsEditor>();
    const Popup popup(root, "Stored setting", {.width = 860, .spacing = 26, .layer = Layer::Overlay});

    editor.inputKey =
        Captioned(popup, "Key").Field("Key", "level", fieldWidth).Calling(&StoredSettingsEditor::UpdateStoredValue);
    editor.inputCurrentValue = Captioned(popup, "Stored").Field("CurrentValue", "", fieldWidth);

    const Widget type = Captioned(popup, "Type");
    // The slider's 340 and the 176 of the type's name make 516, which stays within the 540 of the
    // other fields.
    editor._slider = type.Slider("Type", fieldWidth - 200).Calling(&StoredSettingsEditor::UpdateValueType);
    // FLOAT is 2 and must stay the last enumerator, or later types could not be reached.
    editor._slider->max = float(StoredValueType::FLOAT);
    editor._slider->wholeNumbers = true;
    // Matches the initial currentValueType, since the label is next written when the slider calls
    // UpdateValueType.
    editor.txtCurrentValueType = type.Note("STRING").Sized(176, 80);

    editor.inputValue = Captioned(popup, "New").Field("Value", "", fieldWidth);
    editor.inputValue->onEndEdit.Bind(
        [editor = Handle<StoredSettingsEditor>(editor)](const std::string&) { editor->OnEditValue(); });
}
