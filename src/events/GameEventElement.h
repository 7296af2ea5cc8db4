#pragma once

#include <optional>
#include <string>

#include "common/Json.h"
#include "engine/scene/Component.h"

namespace PMQGameEvent {

/// A component that loads its templates and data by path.
class GameEventElement : public Engine::Component {
public:
    std::string PrefabFolderPath;
    /// Under assets/.
    std::string ConfigFilesFolderPath;
};

namespace FolderPathExtensions {

inline std::string GetConfigFilePath(const GameEventElement& element, const std::string& configFileName) {
    return element.ConfigFilesFolderPath + "/" + configFileName;
}

inline std::string GetVariantPrefabPath(const GameEventElement& element, const std::string& name) {
    return element.PrefabFolderPath + "/" + name + "_Variant";
}

}  // namespace FolderPathExtensions

/// The content of assets/<path>.json; empty when there is no such file.
std::optional<Json> LoadDataAsset(const std::string& path);

}  // namespace PMQGameEvent
