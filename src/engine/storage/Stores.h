#pragma once

#include <filesystem>

// How the parts of this folder drive each other. Not for use outside it.

namespace Engine::Storage {
void RaiseProblems();
}

namespace Engine::Settings {
void Open(const std::filesystem::path& folder);
void Close();
}  // namespace Engine::Settings

namespace Engine::SecretStore {
void Open(const std::filesystem::path& folder);
void Close();
}  // namespace Engine::SecretStore
