#pragma once

#include "engine/core/Bitmap.h"

namespace Engine {

/// A colour glyph of the emoji font, 136 x 128 pixels. Any thread may call it.
/// Throws when the font, or the glyph in it, is missing.
Bitmap LoadEmoji(char32_t codePoint);
bool HasEmoji(char32_t codePoint);

}  // namespace Engine
