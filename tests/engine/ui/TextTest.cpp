/*
 * Checks the path from text to laid out letters: ShapeText picks the glyphs, TextBlock::Set breaks
 * them into lines and Fit shrinks them into a box. Width measures with the same code, so the
 * expected widths follow whatever the fonts give. The later tests go through a Text component for
 * markup and links.
 */
#include "engine/ui/Text.h"

#include "engine/core/TextForms.h"
#include "engine/ui/text/TextLayout.h"
#include "support/ScenePlay.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

float Width(std::string text, TextStyle style = {}) {
    return TextBlock::Set(ShapeText({{.text = std::move(text)}}, style), style, 0).size.x;
}

Lines LinesOf(const TextBlock& block) {
    Lines lines;
    for (const TextLine& line : block.lines) {
        std::u32string codePoints;
        for (const Letter& letter : line.letters) codePoints += letter.codePoint;
        lines.push_back(TextForms::Encode(codePoints));
    }
    return lines;
}

TEST(TextLayout, WrapsAtSpacesAndInsideWordsThatAreTooLong) {
    // Spaces at a break vanish, a hyphen stays on its line, and a word too long for a line starts
    // on a fresh one before it is cut. Even at width 1 a line takes one letter, so the wrapping
    // comes to an end.
    const struct {
        std::string text;
        float width;
        Lines lines;
    } cases[] = {
        {"match two toys", Width("match two toys"), {"match two toys"}},
        {"match two   toys", Width("match two to"), {"match two", "toys"}},
        {"well-known", Width("well-kno"), {"well-", "known"}},
        {"a ooooooooo", Width("oooo") + 2, {"a", "oooo", "oooo", "o"}},
        {"one\r\n\ntwo\n", 1000, {"one", "", "two", ""}},
        {"äö", 1, {"ä", "ö"}},
    };
    const TextStyle style{.wrap = true};
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(LinesOf(TextBlock::Set(ShapeText({{.text = text}}, style), style, width)), lines) << text;
    }
}

TEST(TextLayout, ShrinksJustEnoughToFitAndRatherThanBreakAWord) {
    const auto word = ShapeText({{.text = "Congratulations"}}, {});
    const float width = Width("Congratulations");
    // A box of zero size sets no limit, so the scale stays 1.
    EXPECT_EQ(TextBlock::Fit(word, {}, {0, 0}).scale, 1);
    EXPECT_FLOAT_EQ(TextBlock::Fit(word, {}, {width / 2, 500}).scale, 0.5f);
    EXPECT_EQ(LinesOf(TextBlock::Fit(word, {.wrap = true}, {width * 0.8f, 500})), Lines{"Congratulations"});

    const auto sentence = ShapeText({{.text = "Tap two identical toys to match them and clear the table in time"}}, {});
    const TextBlock block = TextBlock::Fit(sentence, {.wrap = true}, {400, 120});
    EXPECT_LE(block.size.x * block.scale, 400.1f);
    EXPECT_LE(block.size.y * block.scale, 120.1f);
    // Guards against shrinking more than needed, which the two limits above would accept.
    EXPECT_GT(block.scale, 0.6f);
}

TEST(TextLayout, KernsLettersButKeepsFixedDigitsStill) {
    EXPECT_LT(Width("To"), Width("T") + Width("o") - 1);
    EXPECT_LT(Width("11:17"), Width("00:48"));
    EXPECT_FLOAT_EQ(Width("11:17", {.fixedDigits = true}), Width("00:48", {.fixedDigits = true}));
}

TEST(TextLayout, TakesWhatTheMainFontLacksFromTheOthers) {
    using enum Fonts::Glyph::Font;
    std::vector<Fonts::Glyph::Font> fonts;
    // The heart and its variation selector make one emoji letter, and the stray byte 0xFF still
    // gets a glyph, so five letters result.
    for (const Letter& letter : ShapeText({{.text = "aЖ😀❤\uFE0F\xFF"}}, {})) fonts.push_back(letter.glyph.font);
    EXPECT_THAT(fonts, testing::ElementsAre(Main, Fallback, Emoji, Emoji, Fallback));
}

using Label = ScenePlay;

TEST_F(Label, ReadsMarkupOnlyWhenToldToAndKeepsWhatIsNoTag) {
    Text& label = Scene::Create("Label").Add<Text>();
    // Besides tags that work, this holds a lone less-than sign, a colour of the wrong length and
    // an end tag without its start. Those three stay as text.
    label.text = "<size=200><b>1</b></size> < 2 <color=#12>x</u>";
    EXPECT_EQ(label.PlainText(), label.text);
    EXPECT_EQ(label.PreferredSize().y, label.style.size);

    label.markup = true;
    EXPECT_EQ(label.PlainText(), "1 < 2 <color=#12>x</u>");
    EXPECT_EQ(label.PreferredSize().y, 200);
}

TEST_F(Label, FindsTheLinkUnderAPoint) {
    Text& label = Scene::Create("Label").Add<Text>();
    label.markup = true;
    label.text = "<link=terms>Terms</link> and <link=\"a=b\"><u>Rules</u></link>\nof the game";
    label.Owner().SetAnchoredPosition({300, 100});
    label.Owner().SetScale(2);

    EXPECT_EQ(label.LinkAt({50, 155}), "terms");
    EXPECT_EQ(label.LinkAt({550, 155}), "a=b");
    // These points lie on the word between the links, on the second line, and to the right of the
    // text.
    for (const Vec2 beside : {Vec2(300, 155), Vec2(50, 45), Vec2(900, 155)}) EXPECT_EQ(label.LinkAt(beside), "");
}

}  // namespace
}  // namespace Engine
