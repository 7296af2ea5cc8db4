/*
 * Checks the conversions between text and numbers, truth values and code points, and the integer
 * arithmetic that clamps. Most tests run a table in which an empty optional means that the text
 * must be refused.
 */
#include "engine/core/TextForms.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace Engine::TextForms;

TEST(TextForms, IntegersAreReadWholeOrNotAtAll) {
    const struct {
        const char* text;
        // Members left out of a row are empty, so those texts fail in both modes. Lenient reading
        // forgives outer white space and one plus sign, but not a space between digits.
        std::optional<int> strict, lenient;
    } cases[] = {{"42", 42, 42},
                 {"-2147483648", INT_MIN, INT_MIN},
                 {" +7\t", {}, 7},
                 {"2147483648"},
                 {"+-7"},
                 {"1.0"},
                 {"0x10"},
                 {"4 2"},
                 {"+"},
                 {""}};
    for (const auto& [text, strict, lenient] : cases) {
        EXPECT_EQ(ParseInt(text), strict) << text;
        EXPECT_EQ(ParseInt(text, Parsing::Lenient), lenient) << text;
    }
}

TEST(TextForms, TruthIsWrittenCapitalisedAndReadInAnyCase) {
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
    const std::pair<const char*, std::optional<bool>> cases[] = {{"True", true}, {"false", false}, {" TRUE ", true},
                                                                 {"1", {}},      {"yes", {}},      {"", {}}};
    for (const auto& [text, truth] : cases) EXPECT_EQ(ParseBool(text), truth) << text;
}

TEST(TextForms, FloatsAreShortAndReadBackTheSame) {
    const std::pair<float, const char*> cases[] = {{3, "3"}, {0.1f, "0.1"}, {-27.5f, "-27.5"}, {1e20f, "1e+20"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(FloatText(number), text);
        EXPECT_EQ(ParseFloat(text), number);
    }
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(TextForms, TextIsCountedAndCutByCodePoint) {
    // The four characters take 1, 2, 3 and 4 bytes, so cutting to three keeps 6 of the 10 bytes.
    const std::string text = "aé€🧸";
    EXPECT_EQ(Decode(text), U"aé€🧸");
    EXPECT_EQ(Encode(U"aé€🧸"), text);
    EXPECT_EQ(CountCodePoints(text), 4);
    EXPECT_EQ(CutToCodePoints(text, 3), "aé€");
    EXPECT_EQ(CutToCodePoints(text, 9), text);

    // In turn: a stray continuation byte, an overlong form, a cut sequence, a surrogate, a value
    // above U+10FFFF and a byte that UTF-8 does not use. Each bad byte yields its own replacement
    // character, so the cut sequence gives two.
    for (const char* broken : {"\x80", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(Decode(broken), std::u32string(std::string_view(broken).size(), U'\uFFFD'));
    }
}

TEST(TextForms, SplitsReplacesAndEscapes) {
    EXPECT_THAT(Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
    // The inserted text is not searched again, or this would not end.
    EXPECT_EQ(ReplaceAll("a.b.", ".", ".."), "a..b..");
    // Only ASCII letters change; the brace comes right after z and guards the edge of the range.
    EXPECT_EQ(ToUpper("az{é"), "AZ{é");
    EXPECT_EQ(EscapeUrl("a b+c&\né"), "a%20b%2Bc%26%0A%C3%A9");
}

TEST(Numbers, HalvesRoundToEvenAndNothingOverflows) {
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5)}),
                testing::ElementsAre(0, 2, 2, -2));
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    // The true result, 2147483648, is one more than an int can hold.
    EXPECT_EQ(SaturatingSubtract(0, INT_MIN), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
    EXPECT_EQ(Narrow(INT64_MIN), INT_MIN);
    // 2^63 is one above the largest value, where a plain cast would be undefined.
    EXPECT_EQ(Narrow<std::int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(Narrow(NAN), 0);
}

}  // namespace
