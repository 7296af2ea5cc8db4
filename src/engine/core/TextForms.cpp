/*
 * Converts between text and numbers, booleans and code points, and offers small string helpers,
 * none of which depends on the locale. The parsers share ParseNumber and report unusable text as
 * an empty optional. The functions that deal in code points read UTF-8 through TakeCodePoint, so
 * they agree on where one ends and on how malformed bytes count. Letter case and blanks are ASCII
 * matters here, which leaves the bytes of other characters untouched.
 */
#include "engine/core/TextForms.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>

namespace Engine::TextForms {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
/// The first code point that needs two, three and four bytes.
constexpr char32_t firstOfLength[] = {0x80, 0x800, 0x10000};

// The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Parsing parsing) {
    if (parsing == Parsing::Lenient) {
        text = Trimmed(text);
        // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
        // therefore refused, where dropping it would let -5 through.
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    }
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12abc" fails. The last test turns away "inf" and "nan",
    // which from_chars accepts for floating-point types.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Gives the fewest digits that read back as the same value. Float and double need separate
// instances: 0.1f widened to double would no longer print as 0.1.
std::string ShortestText(std::floating_point auto value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::to_string(value);
}

bool IsScalarValue(char32_t codePoint) {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

/// Takes one code point off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits of the first byte give the length of the sequence: 0xE2 has three, so
    // two bytes follow. A stray continuation byte gives 0 here and is refused.
    const std::size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size()) return replacementCharacter;
    char32_t codePoint = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        // On failure only the first byte is gone, so callers' loops still advance and each
        // leftover continuation byte yields a replacement of its own.
        if ((byte & 0xC0) != 0x80) return replacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // Refuses a code point written with more bytes than it needs, such as C0 80 for 0, as well as
    // surrogates and values above 0x10FFFF.
    if (codePoint < firstOfLength[following - 1] || !IsScalarValue(codePoint)) return replacementCharacter;
    text.remove_prefix(following);
    return codePoint;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = char(c - fromA + toA);
    }
    return shifted;
}

}  // namespace

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string FloatText(float value) {
    return ShortestText(value);
}

std::string FloatText(double value) {
    return ShortestText(value);
}

std::optional<int> ParseInt(std::string_view text, Parsing parsing) {
    return ParseNumber<int>(text, parsing);
}

std::optional<std::int64_t> ParseInt64(std::string_view text, Parsing parsing) {
    return ParseNumber<std::int64_t>(text, parsing);
}

std::optional<float> ParseFloat(std::string_view text, Parsing parsing) {
    return ParseNumber<float>(text, parsing);
}

std::optional<double> ParseDouble(std::string_view text, Parsing parsing) {
    return ParseNumber<double>(text, parsing);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trimmed(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    constexpr unsigned char leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t codePoint : codePoints) {
        if (!IsScalarValue(codePoint)) codePoint = replacementCharacter;
        // Counts the thresholds that the code point reaches, which is the number of bytes after
        // the lead. 0x20AC reaches two and becomes E2 82 AC.
        auto following = std::ranges::upper_bound(firstOfLength, codePoint) - std::begin(firstOfLength);
        text += char(leads[following] | codePoint >> 6 * following);
        while (following-- > 0) text += char(0x80 | (codePoint >> 6 * following & 0x3F));
    }
    return text;
}

int CountCodePoints(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

// Cuts between code points, never inside one, and copies malformed bytes as they are. A count of 0
// or less gives an empty text, a large one the whole text.
std::string CutToCodePoints(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

// There is always at least one field: an empty text gives one empty field, and "a,,b" gives three.
// Join with the same separator restores the text.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string Join(const std::vector<std::string>& fields, std::string_view separator) {
    return fmt::to_string(fmt::join(fields, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // The search goes on behind each match, so inserted text is not searched again and replacing
    // "a" by "aa" ends. An empty `from` would match forever at 0 and so changes nothing.
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

// Works byte by byte, so a space becomes %20 and é becomes %C3%A9. It also escapes "/", "?" and
// "&", so it suits one component of an address, not a whole one.
std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string escaped;
    for (const char c : text) {
        if (unreserved.find(c) != unreserved.npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace Engine::TextForms
