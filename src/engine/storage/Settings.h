#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

/// The stored settings: integers, floats and strings by key, for the main thread. They are read from memory, and all
/// that a frame changed reaches the disk together or not at all. While no folder is open they live in memory alone.
namespace Engine::Settings {

using Value = std::variant<int, float, std::string>;

/// `fallback` when the key is missing or holds another type.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
std::optional<Value> Get(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Set(std::string_view key, Value value);

/// Adds to an integer that starts at `fallback`, stopping at the limits of int, and returns the new value.
int AddInt(std::string_view key, int amount, int fallback = 0);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();
/// Sorted.
std::vector<std::string> Keys();

/// Runs `action` once everything set so far is on the disk: at the end of this frame, unless the disk is full.
/// This is when an outside service may be told that a purchase or a reward has been delivered.
void AfterCommit(Action action);

// For the main loop.

/// Writes the frame's changes as one transaction; with none, it does not touch the disk. It never throws: a failure
/// is reported once (see Storage::Problems), and the changes wait for the next call.
void Commit();

}  // namespace Engine::Settings
