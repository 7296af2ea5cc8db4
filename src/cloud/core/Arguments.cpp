/*
 * Guards the way from a request's bytes to checked values. ParseBody limits size, nesting and the
 * number of values while it parses; Arguments then reads members by name and throws an Invalid
 * failure when one is missing or does not fit. Nested Arguments point into the same parsed JSON,
 * so it must outlive them as well.
 */
#include "cloud/core/Arguments.h"

#include <fmt/format.h>

#include <algorithm>

namespace Cloud {
namespace {

constexpr int maxDepth = 16;
// An ordered object finds a key by walking its members, so a flood of keys would cost their square.
constexpr int maxValues = 4096;
constexpr std::size_t maxIdBytes = 128;

void Expect(bool holds, const char* name, std::string_view what) {
    if (!holds) throw Failure(Status::Invalid, fmt::format("\"{}\" must be {}.", name, what));
}

// The set has no colon, which SandboxIdentities relies on to keep its token subjects apart from
// account ids.
bool IsIdCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
           c == '.';
}

}  // namespace

Json ParseBody(std::string_view text) {
    Require(text.size() <= maxRequestBytes, Status::TooLarge, "The data is too large.");
    int values = 0;
    // The parser reports the start and the end of each object and array, so a container counts
    // twice and a plain value once: {"a":[1,2]} makes 6. Keys are not counted, but they do pass
    // the null character check below.
    const auto check = [&values](int depth, Json::parse_event_t event, const Json& parsed) {
        Require(depth <= maxDepth, Status::Invalid, "The data is nested too deeply.");
        if (event != Json::parse_event_t::key) ++values;
        Require(values <= maxValues, Status::TooLarge, "The data holds too many values.");
        // The database's indexes would see such a text cut short.
        Require(!parsed.is_string() || parsed.get_ref<const std::string&>().find('\0') == std::string::npos,
                Status::Invalid, "A text holds a null character.");
        return true;
    };
    // With exceptions turned off, malformed text yields a discarded value. Failures thrown by the
    // check still get through.
    Json body = Json::parse(text, check, false);
    Require(!body.is_discarded(), Status::Invalid, "The data is not JSON.");
    return body;
}

Arguments::Arguments(const Json& object) : object(&object) {
    Require(object.is_object(), Status::Invalid, "An object was expected.");
}

const Json& Arguments::Member(const char* name) const {
    const auto member = object->find(name);
    Expect(member != object->end(), name, "given");
    return *member;
}

std::string Arguments::Text(const char* name, std::size_t maxBytes) const {
    std::string text = OptionalText(name, maxBytes);
    Expect(!text.empty(), name, "given");
    return text;
}

std::string Arguments::OptionalText(const char* name, std::size_t maxBytes) const {
    // Only a missing member counts as absent; an explicit null fails the type check below.
    if (!Has(name)) return {};
    Expect(Member(name).is_string(), name, "a text");
    auto text = Member(name).get<std::string>();
    Expect(text.size() <= maxBytes, name, "shorter");
    return text;
}

std::string Arguments::Id(const char* name) const {
    std::string id = Text(name, maxIdBytes);
    Expect(std::ranges::all_of(id, IsIdCharacter), name, "made of letters, digits, '-', '_' and '.'");
    return id;
}

std::int64_t Arguments::Integer(const char* name, std::int64_t min, std::int64_t max) const {
    const Json& member = Member(name);
    Expect(member.is_number_integer(), name, "a whole number");
    const auto value = member.get<std::int64_t>();
    // A number above the signed maximum is held as unsigned and would turn negative here:
    // 9223372036854775808 would read as the lowest std::int64_t and pass the default range.
    const bool hasWrapped = member.is_number_unsigned() && value < 0;
    Expect(!hasWrapped && value >= min && value <= max, name, "within its range");
    return value;
}

bool Arguments::Flag(const char* name) const {
    Expect(Member(name).is_boolean(), name, "true or false");
    return Member(name).get<bool>();
}

const Json& Arguments::Scalar(const char* name) const {
    const Json& member = Member(name);
    // The JSON library counts null as a primitive, so it is ruled out separately.
    Expect(member.is_primitive() && !member.is_null(), name, "a text, a number or a boolean");
    return member;
}

Arguments Arguments::Object(const char* name) const {
    Expect(Member(name).is_object(), name, "an object");
    return Arguments(Member(name));
}

std::vector<Arguments> Arguments::Objects(const char* name, std::size_t maxCount) const {
    if (!Has(name)) return {};
    const Json& list = Member(name);
    Expect(list.is_array() && list.size() <= maxCount, name, "a short list");
    std::vector<Arguments> objects;
    for (const Json& element : list) objects.emplace_back(element);
    return objects;
}

}  // namespace Cloud
