#pragma once

#include <filesystem>

#include "engine/core/Bitmap.h"

namespace Engine {

/// Throws when the file cannot be written.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace Engine
