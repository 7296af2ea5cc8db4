#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Numbers.h"

/// How values are written as text and read back. Text is UTF-8, and nothing here depends on the locale.
namespace Engine::TextForms {

/// "True" or "False".
std::string BoolText(bool value);
/// The shortest text that reads back as the same number: "3", "0.1", "1e+20", "NaN", "-Infinity".
std::string FloatText(float value);
std::string FloatText(double value);

/// Strict is an optional minus and the number, nothing else. Lenient also allows blanks around it and a plus.
enum class Parsing { Strict, Lenient };

/// Empty for anything but a decimal number that fits.
std::optional<int> ParseInt(std::string_view text, Parsing parsing = Parsing::Strict);
std::optional<std::int64_t> ParseInt64(std::string_view text, Parsing parsing = Parsing::Strict);
/// A point and an exponent are allowed; the result is always finite.
std::optional<float> ParseFloat(std::string_view text, Parsing parsing = Parsing::Strict);
std::optional<double> ParseDouble(std::string_view text, Parsing parsing = Parsing::Strict);
/// "true" or "false" in any case, with blanks around it or not.
std::optional<bool> ParseBool(std::string_view text);

/// Each byte that is not part of a valid sequence reads as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
int CountCodePoints(std::string_view text);
/// The first `count` code points, or all when there are fewer.
std::string CutToCodePoints(std::string_view text, int count);

/// Empty fields are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& fields, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// These three know the letters A to Z only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Percent-escapes every byte but letters, digits and "-_.~". A space becomes "%20".
std::string EscapeUrl(std::string_view text);

}  // namespace Engine::TextForms
