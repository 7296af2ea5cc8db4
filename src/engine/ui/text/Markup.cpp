/*
 * Turns marked-up text into spans by keeping a list of the tags in force. Each accepted tag,
 * opening or closing, starts a new span to which the whole list is applied in order, so the latest
 * of two colours wins. Refused tags stay in the text as plain characters.
 */
#include "engine/ui/text/Markup.h"

#include <charconv>

#include "engine/core/TextForms.h"

namespace Engine {
namespace {

constexpr float largestSize = 1000;

// Both views point into the text being parsed, so a Tag must not outlive it.
struct Tag {
    std::string_view name;
    std::string_view value;
};

Tag ReadTag(std::string_view inside) {
    const std::size_t equals = inside.find('=');
    if (equals == inside.npos) return {inside};
    std::string_view value = inside.substr(equals + 1);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    return {inside.substr(0, equals), value};
}

std::optional<Color> ReadColor(std::string_view value) {
    // std::size counts the literal's terminator, which makes 7: the six digits and the '#'.
    if (value.size() != std::size("RRGGBB") || !value.starts_with('#')) return {};
    std::uint32_t rgb = 0;
    const char* end = value.data() + value.size();
    // Parsing must reach the end: "#12G456" stops at the G and is refused.
    if (std::from_chars(value.data() + 1, end, rgb, 16).ptr != end) return {};
    return Color::Hex(rgb);
}

/// False when it is not a tag of ours.
bool Apply(const Tag& tag, TextSpan& span) {
    if (tag.name == "b") return span.bold = true;
    if (tag.name == "u") return span.underlined = true;
    if (tag.name == "link") return !(span.link = tag.value).empty();
    if (tag.name == "color") return (span.color = ReadColor(tag.value)).has_value();
    if (tag.name != "size") return false;
    span.size = TextForms::ParseFloat(tag.value);
    // An empty optional compares as less than 0, so it fails here too.
    return span.size > 0 && span.size <= largestSize;
}

/// Adds an opening tag to those in force, or takes out the latest that a closing tag names.
bool Follow(const Tag& tag, std::vector<Tag>& open) {
    if (tag.name.starts_with('/')) {
        // Searched from the back, so the innermost of equal tags closes first. Tags may close out
        // of order: after "<b><u></b>" the underline stays.
        const auto match = std::ranges::find(open.rbegin(), open.rend(), tag.name.substr(1), &Tag::name);
        if (match == open.rend()) return false;
        open.erase(std::prev(match.base()));
        return true;
    }
    // Tried on a throwaway span, so that a refused tag leaves no trace in the result.
    TextSpan trial;
    if (!Apply(tag, trial)) return false;
    open.push_back(tag);
    return true;
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text) {
    std::vector<TextSpan> spans(1);
    std::vector<Tag> open;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t close = text[at] == '<' ? text.find('>', at) : text.npos;
        // Only the '<' is kept as text and the scan goes on right behind it, so in "a < b <b>c"
        // the real tag is still found.
        if (close == text.npos || !Follow(ReadTag(text.substr(at + 1, close - at - 1)), open)) {
            spans.back().text += text[at];
            continue;
        }
        spans.emplace_back();
        for (const Tag& tag : open) Apply(tag, spans.back());
        at = close;
    }
    return spans;
}

}  // namespace Engine
