#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A stretch of text with one look. What is not set is the label's.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool underlined = false;
    std::string link;
};

/// Splits text at the tags that Text::markup lists. Anything else, a malformed tag too, stays in the text.
std::vector<TextSpan> ParseMarkup(std::string_view text);

}  // namespace Engine
