#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Tokens and the device secret, kept apart from the settings and encrypted under a random key in an owner-only file.
/// A change is written at once; a failure is reported and retried. While no folder is open they live in memory alone.
namespace Engine::SecretStore {

std::optional<std::string> Get(std::string_view name);
/// The value may hold any bytes.
void Set(std::string_view name, std::string_view value);
bool Has(std::string_view name);
void Delete(std::string_view name);

}  // namespace Engine::SecretStore
