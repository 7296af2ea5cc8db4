#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Json.h"

/// The files that ship with the game, by their path under assets/, such as "Sounds/Button2.wav".
/// A path that leads out of that folder names no asset.
namespace Engine::Assets {

bool Exists(std::string_view path);

/// These three throw std::runtime_error, naming the asset, when it is missing or unreadable.
std::filesystem::path Path(std::string_view path);
std::string ReadText(std::string_view path);
Json ReadJson(std::string_view path);

/// The names of the files directly in a folder, with their extensions, sorted. None when there is no such folder.
std::vector<std::string> List(std::string_view folder);

/// A value of settings.json by its dotted path, such as "ads.appKey"; null when it is not there.
const Json& Setting(std::string_view dottedPath);
/// The same as text; empty when it is not there.
std::string SettingText(std::string_view dottedPath);

}  // namespace Engine::Assets
