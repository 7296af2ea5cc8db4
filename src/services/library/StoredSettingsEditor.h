#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

enum class StoredValueType { STRING, INT, FLOAT };

/// A developer's tool that shows and changes one stored setting. So that no player meets it, it removes its object
/// when it starts.
class StoredSettingsEditor final : public Engine::Component {
public:
    /// Shows the value under the key; nothing changes when there is no such key.
    void UpdateStoredValue();
    /// Stores the new value, if it is one of the chosen type.
    void OnEditValue();
    void UpdateValueType();

    Engine::Handle<Engine::InputField> inputKey;
    Engine::Handle<Engine::InputField> inputCurrentValue;
    Engine::Handle<Engine::InputField> inputValue;
    Engine::Handle<Engine::Slider> _slider;
    Engine::Handle<Engine::Text> txtCurrentValueType;
    StoredValueType currentValueType = StoredValueType::STRING;

private:
    void Start() override { Owner().Destroy(); }
};

/// Makes `root` the editor: the key, the value stored under it, a slider for its type and a field for a new value,
/// which is stored when the edit ends.
void LayOutStoredSettingsEditor(Engine::Object& root);
