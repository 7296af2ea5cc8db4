/*
 * Pins down how lenient the JSON readers are: text that cannot be parsed gives an empty result,
 * and a member of an unusable type or range gives the caller's fallback.
 */
#include "common/JsonRead.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonRead, RefusesWhatIsNotJsonOrNestsTooDeeply) {
    for (const char* text : {"", "{", "{} x", "1e999", "\"\xFF\""}) EXPECT_FALSE(JsonRead::Parse(text)) << text;
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The depth limit lies somewhere between these two, and passing it is an ordinary refusal.
    EXPECT_TRUE(JsonRead::Parse(nested(60)));
    EXPECT_FALSE(JsonRead::Parse(nested(200'000)));
    // Members keep the order in which they were read, and a null stays.
    EXPECT_EQ(JsonRead::Dump(JsonRead::Parse(R"({"b": null, "a": [1]})").value()), R"({"b":null,"a":[1]})");
}

TEST(JsonRead, AnIntegerIsReadFromAnyNumberThatFits) {
    // Fractions are cut towards zero and numeric strings count. 2147483648 is one above INT_MAX
    // and gives nothing rather than wrapping round.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"7", 7},           {"-7.9", -7},  {"\"12\"", 12},      {"-2147483648", INT_MIN},
        {"2147483648", {}}, {"1e300", {}}, {"\"12 eggs\"", {}}, {"18446744073709551615", {}},
        {"\"nan\"", {}},    {"true", {}},  {"null", {}},        {"[1]", {}}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(JsonRead::AsInt(Json::parse(text)), expected) << text;
    // This is 2^53 + 1, which a double cannot hold, so the text must not pass through one.
    EXPECT_EQ(JsonRead::AsInt64("9007199254740993"), 9007199254740993);
}

TEST(JsonRead, AMemberOfTheWrongShapeGivesTheFallback) {
    const Json record = Json::parse(R"({"huge": 1e300, "list": [1], "on": "True", "count": 3})");
    EXPECT_EQ(JsonRead::Float(record, "huge", 2), 2);
    EXPECT_EQ(JsonRead::String(record, "list", "none"), "none");
    EXPECT_EQ(JsonRead::String(record, "count"), "3");
    EXPECT_TRUE(JsonRead::Bool(record, "on"));
    EXPECT_EQ(JsonRead::Int(JsonRead::Member(record, "list"), "count", 5), 5);
    EXPECT_TRUE(JsonRead::Array(record, "count").empty());
}

TEST(JsonRead, DumpSurvivesBytesThatAreNotUtf8) {
    EXPECT_EQ(JsonRead::Dump("a\xFF"), "\"a\uFFFD\"");
}

}  // namespace
