#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Json.h"

/// Reads JSON that was stored or came from outside. Nothing here throws or overflows, whatever the shape of the value.
namespace JsonRead {

/// Empty for text that is not JSON, or that nests so deeply that copying or writing it would exhaust the stack.
std::optional<Json> Parse(std::string_view text, int maxDepth = 64);
/// Compact text. Bytes that are not UTF-8 become U+FFFD.
std::string Dump(const Json& value);

/// Null when `object` is no object or lacks the key, so that calls can be chained.
const Json& Member(const Json& object, std::string_view key);
/// The member when it is an array; otherwise an empty array.
const Json& Array(const Json& object, std::string_view key);

/// A number, or a text that holds just one; empty otherwise and when it does not fit. Integers drop a fraction.
std::optional<int> AsInt(const Json& value);
std::optional<std::int64_t> AsInt64(const Json& value);
std::optional<float> AsFloat(const Json& value);
std::optional<double> AsDouble(const Json& value);
/// A boolean, a number (true unless 0), or the text "true", "True", "false" or "False".
std::optional<bool> AsBool(const Json& value);
/// A text as it is, a number or a boolean as JSON writes it.
std::optional<std::string> AsString(const Json& value);

/// A member read as above; `fallback` when it is missing or unfit.
int Int(const Json& object, std::string_view key, int fallback = 0);
std::int64_t Int64(const Json& object, std::string_view key, std::int64_t fallback = 0);
float Float(const Json& object, std::string_view key, float fallback = 0);
double Double(const Json& object, std::string_view key, double fallback = 0);
bool Bool(const Json& object, std::string_view key, bool fallback = false);
std::string String(const Json& object, std::string_view key, std::string_view fallback = {});

}  // namespace JsonRead
