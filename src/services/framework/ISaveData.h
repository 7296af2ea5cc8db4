#pragma once

#include <string>

#include "common/Json.h"

namespace AFramework {

/// A named record that SaveGameManager keeps in a save file.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    virtual Json GetData() const = 0;
    /// Takes the text of an earlier GetData, or "" for the defaults. It must cope with text that it cannot read.
    virtual void SetData(const std::string& json) = 0;
    /// Registers this record with the manager.
    virtual void RegisterSaveData() = 0;

    /// The record differs from what was last saved.
    bool DataChanged = false;
};

}  // namespace AFramework
