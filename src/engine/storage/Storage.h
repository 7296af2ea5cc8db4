#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Event.h"

/// The data folder, which holds the stored settings, the secrets and whatever else the game saves.
namespace Engine::Storage {

/// Empty while no folder is open.
const std::filesystem::path& Folder();

/// Logs a fault and has Problems tell the player. For data that was lost or cannot be saved.
void Report(std::string message);
/// Raised with a sentence for the player at the end of the frame in which it was reported. What was found while
/// opening the folder comes with the first frame.
Event<std::string>& Problems();

// For the main loop.

/// Makes the folder if need be and loads what it holds in place of what is in memory. Throws std::runtime_error,
/// with a message for the player, when the folder cannot be written or another game is using it.
void Open(const std::filesystem::path& folder);
/// Commits what is pending, lets go of the folder and forgets its contents.
void Close();

}  // namespace Engine::Storage
