/*
 * Reads JSON leniently, so that a missing or oddly typed value turns into nothing or a fallback,
 * not an exception. The As functions convert one value and accept numbers written as strings; the
 * functions that take a key look the member up and add the fallback. Integers pass through 64 bits
 * and are narrowed only when they fit, so a value out of range is refused, never wrapped or
 * clamped.
 */
#include "common/JsonRead.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace JsonRead {
namespace {

// Accepts a number only when it fills the whole text: 12 is read, while 12px, a leading blank and
// an empty text are not.
template <class Number>
std::optional<Number> NumberIn(const std::string& text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

template <class Int>
std::optional<Int> IfItFits(std::integral auto number) {
    return std::in_range<Int>(number) ? std::optional(Int(number)) : std::nullopt;
}

}  // namespace

std::optional<Json> Parse(std::string_view text, int maxDepth) {
    bool tooDeep = false;
    const auto keep = [&](int depth, Json::parse_event_t, Json&) {
        // The outermost value has depth 0, so with a limit of 1 the text [[]] passes and [[1]]
        // does not. Once set, the flag makes the parser discard all that follows.
        tooDeep = tooDeep || depth > maxDepth;
        return !tooDeep;
    };
    Json value = Json::parse(text, keep, /*allow_exceptions=*/false);
    // The flag has to be checked as well, because discarded inner values would merely be absent
    // from the result.
    if (tooDeep || value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string Dump(const Json& value) {
    // Bytes that are not UTF-8 become replacement characters, where the default handler would
    // throw.
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

// Works on any value, since a find on something other than an object reaches the end. A missing
// key and a stored null look the same. The reference may point into the object, so it must not
// outlive it.
const Json& Member(const Json& object, std::string_view key) {
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

const Json& Array(const Json& object, std::string_view key) {
    static const Json empty = Json::array();
    const Json& member = Member(object, key);
    return member.is_array() ? member : empty;
}

std::optional<int> AsInt(const Json& value) {
    const auto number = AsInt64(value);
    return number ? IfItFits<int>(*number) : std::nullopt;
}

std::optional<std::int64_t> AsInt64(const Json& value) {
    // Comes first because the integer test below is also true for unsigned numbers, and those can
    // exceed the signed range.
    if (value.is_number_unsigned()) return IfItFits<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_string()) {
        // Keeps every digit of large numbers in strings: 9007199254740993 would come out one lower
        // through a double.
        if (const auto exact = NumberIn<std::int64_t>(value.get_ref<const std::string&>())) return exact;
    }
    const auto number = AsDouble(value);
    // Converting a double outside the range is undefined, so 2^63 and beyond is refused first.
    // What is left loses its fraction: 2.9 gives 2, and the string 1e3 gives 1000.
    if (!number || std::abs(*number) >= 0x1p63) return std::nullopt;
    return std::int64_t(*number);
}

std::optional<float> AsFloat(const Json& value) {
    const auto number = AsDouble(value);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return float(*number);
}

std::optional<double> AsDouble(const Json& value) {
    std::optional<double> number;
    if (value.is_number()) number = value.get<double>();
    if (value.is_string()) number = NumberIn<double>(value.get_ref<const std::string&>());
    // The strings inf and nan parse as doubles and are turned away here, which also covers the
    // integer and float readers.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> AsBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    // Only these spellings count; the string 1 gives nothing, although the number 1 is true.
    if (value == "true" || value == "True") return true;
    if (value == "false" || value == "False") return false;
    return std::nullopt;
}

std::optional<std::string> AsString(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return Dump(value);
    return std::nullopt;
}

// The fallback also covers values that do not fit: 3000000000 gives the fallback, not the largest
// int.
int Int(const Json& object, std::string_view key, int fallback) {
    return AsInt(Member(object, key)).value_or(fallback);
}

std::int64_t Int64(const Json& object, std::string_view key, std::int64_t fallback) {
    return AsInt64(Member(object, key)).value_or(fallback);
}

float Float(const Json& object, std::string_view key, float fallback) {
    return AsFloat(Member(object, key)).value_or(fallback);
}

double Double(const Json& object, std::string_view key, double fallback) {
    return AsDouble(Member(object, key)).value_or(fallback);
}

bool Bool(const Json& object, std::string_view key, bool fallback) {
    return AsBool(Member(object, key)).value_or(fallback);
}

std::string String(const Json& object, std::string_view key, std::string_view fallback) {
    return AsString(Member(object, key)).value_or(std::string(fallback));
}

}  // namespace JsonRead
