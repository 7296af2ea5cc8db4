/*
 * Checks how images turn into clipped quads and how those quads turn into pixels. The first tests
 * create no Surface: Painted runs an Image through a Painter alone, and the corners or summed area
 * of the quads are compared. The tests on the Drawing fixture build a canvas of graphics, let
 * UiRenderer collect and then draw them into a framebuffer, and read it back with Shot. Collect
 * also reports whether anything visible has changed.
 */
#include "engine/render/Gl.h"
#include "engine/render/UiRenderer.h"
#include "engine/system/Screen.h"
#include "engine/system/Surface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SvgSource.h"
#include "engine/ui/Text.h"
#include "support/ScenePlay.h"

namespace Engine {
namespace {

Sprite Square(std::string attributes = "") {
    return Sprite(std::make_shared<SvgSource>("Square", R"(<svg width="100" height="100" )" + attributes +
                                                            R"(><rect width="100" height="100" fill="#F00"/></svg>)"));
}

// The box starts at the origin in each call; a box that the caller puts in the placement is
// overwritten.
std::vector<Quad> Painted(const Image& image, Vec2 size, Placement placement = {.clip = {{-999, -999}, {999, 999}}}) {
    Painter painter;
    placement.box = {{0, 0}, size};
    image.Paint(painter, placement);
    return painter.quads;
}

float Area(const std::vector<Quad>& quads) {
    float area = 0;
    for (const Quad& quad : quads) area += quad.Area();
    return area;
}

TEST(Image, KeepsItsBorderAndShrinksItEvenlyWhereItDoesNotFit) {
    Image image(Square(R"(data-slice="10 20 30 40")"));
    const auto roomy = Painted(image, {500, 300});
    ASSERT_EQ(roomy.size(), 9u);
    // The slice reads left, top, right, bottom with y pointing up. The first piece ends 10 from
    // the left and 40 from the bottom; the last begins at 500 - 30 = 470 and 300 - 20 = 280.
    EXPECT_EQ(roomy.front().corners[2], (Corner{{10, 40}, {0.1f, 0.4f}}));
    EXPECT_EQ(roomy.back().corners[0].position, Vec2(470, 280));

    // A fill of 0.04 leaves 500 * 0.04 = 20 of width, but the side borders need 10 + 30 = 40. The
    // border is halved in both directions, so 10 by 40 becomes 5 by 20.
    image.fillAmount = 0.04f;
    const auto narrow = Painted(image, {500, 300});
    EXPECT_EQ(narrow.front().corners[2], (Corner{{5, 20}, {0.1f, 0.4f}}));
    EXPECT_FLOAT_EQ(Area(narrow), 20 * 300);
}

TEST(Image, CoversWhatItsFitAndFillSay) {
    using enum Image::Fit;
    using enum Image::Fill;
    // In a box of 20 by 10, Contain gives a square of 10 by 10 and Cover fills the whole 200.
    // Amounts are held to 0..1, so 7 counts as full and -1 as empty; a radial 0.375 of 200 is 75.
    const struct {
        Image::Fit fit;
        Image::Fill fill;
        float amount;
        float area;
    } cases[] = {{Contain, Horizontal, 1, 100}, {Cover, Horizontal, 7, 200},  {Stretch, Vertical, 0.25f, 50},
                 {Stretch, Radial, 0.375f, 75}, {Contain, Radial, 0.75f, 75}, {Stretch, Horizontal, -1, 0}};
    for (const auto& [fit, fill, amount, area] : cases) {
        Image image(Square());
        image.fit = fit;
        image.fill = fill;
        image.fillAmount = amount;
        EXPECT_NEAR(Area(Painted(image, {20, 10})), area, 0.01f) << amount;
    }
}

TEST(Painter, ClipsTheSpriteWithItsShape) {
    const Image image(Square());
    const auto cut = Painted(image, {100, 100}, {.clip = {{-50, -50}, {25, 500}}});
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_THAT(cut[0].corners, testing::Contains(Corner{{25, 100}, {0.25f, 1}}));
    EXPECT_TRUE(Painted(image, {100, 100}, {.clip = {{100, 0}, {200, 100}}}).empty());

    // Turned by 45 degrees, the square stands on its corner at the origin. Below y = 50 lies a
    // triangle 100 wide and 50 high, with an area of 2500.
    const Mat4 onItsCorner = glm::mat4_cast(FromEuler({0, 0, 45}));
    EXPECT_NEAR(Area(Painted(image, {100, 100}, {.transform = onItsCorner, .clip = {{-500, 0}, {500, 50}}})), 2500, 1);
}

TEST(SvgSource, GivesAPlainFillNoMorePixelsThanItsOwnSize) {
    const auto picture = [](std::string_view body) {
        return SvgSource("Picture", fmt::format(R"(<svg width="100" height="100">{}</svg>)", body));
    };
    // The rect overfills the picture, which makes it one flat colour, so more than 100 by 100
    // pixels would add nothing. A smaller request is still honoured.
    const SvgSource plain = picture(R"(<rect x="-5" y="-5" width="110" height="110" fill="#1E0F36" opacity="0.8"/>)");
    const SvgSource drawn = picture(R"(<circle cx="50" cy="50" r="40" fill="#F00"/>)");
    const struct {
        const SvgSource& source;
        glm::ivec2 asked;
        glm::ivec2 given;
    } cases[] = {{plain, {400, 900}, {100, 100}}, {plain, {50, 20}, {50, 20}}, {drawn, {400, 900}, {400, 900}}};
    for (const auto& [source, asked, given] : cases) {
        const Raster raster = source.Rasterise(asked);
        EXPECT_EQ(raster.Size(), given) << asked.x;
        EXPECT_NE(raster.At(given.x / 2, given.y / 2).a, 0);
    }
}

class Drawing : public ScenePlay {
protected:
    Drawing() { root.Add<Canvas>(); }

    template <class T>
    T& Add(Vec2 size) {
        Object& object = root.AddChild("Graphic");
        object.SetSize(size);
        return object.Add<T>();
    }

    Bitmap Shot() {
        const Gl::Framebuffer frame(Screen::Size());
        frame.Bind();
        renderer.Collect();
        renderer.Draw();
        return frame.Read();
    }

    // Declared before the renderer, so that the surface is made first and destroyed last.
    Surface surface;
    UiRenderer renderer;
    Object& root = Scene::Create("Canvas");
};

TEST_F(Drawing, NoticesOnlyChangesThatCanBeSeen) {
    // The label is added first, so the opaque backdrop drawn over it hides its changes. They count
    // again once the backdrop is half transparent.
    Text& label = Add<Text>({300, 100});
    label.text = "Level 1";
    Image& backdrop = Add<Image>(Screen::CanvasBox().Size());
    backdrop.sprite = Square();
    backdrop.fit = Image::Fit::Cover;
    EXPECT_TRUE(renderer.Collect());
    EXPECT_TRUE(renderer.CoversScreen());

    label.text = "Level 2";
    EXPECT_FALSE(renderer.Collect());
    backdrop.sprite = Square(R"(opacity="0.5")");
    EXPECT_TRUE(renderer.Collect());
    EXPECT_FALSE(renderer.CoversScreen());
    EXPECT_FALSE(renderer.Collect());
    label.text = "Level 3";
    EXPECT_TRUE(renderer.Collect());
}

TEST_F(Drawing, ARowOfCardsWithTheirLabelsTakesAFewDrawCalls) {
    for (int card = 0; card < 20; ++card) {
        Image& face = Add<Image>({100, 140});
        face.sprite = card % 2 ? Square() : Square(R"(rx="20")");
        face.Owner().localPosition = {card * 50 - 500, 0, 0};
        Text& label = face.Owner().AddChild("Label").Add<Text>();
        label.text = std::to_string(card);
        label.style = {.size = 40, .outline = Black, .shadow = Black};
    }
    Shot();
    EXPECT_LE(renderer.DrawCalls(), 3);
}

TEST_F(Drawing, AStillBackdropFollowsItsChanges) {
    Image& backdrop = Add<Image>(Screen::CanvasBox().Size());
    Add<Image>(Screen::CanvasBox().Size()).color = Black.WithAlpha(0.4f);
    Object& mover = Add<Image>({50, 50}).Owner();
    // The veil is black at 0.4, so 0.6 of the backdrop shows through: 255 * 0.6 = 153.
    for (const auto& [color, seen] : {std::pair(White, Bitmap::Pixel(153, 153, 153, 255)),
                                      std::pair(Color::Hex(0x00FF00), Bitmap::Pixel(0, 153, 0, 255))}) {
        backdrop.color = color;
        for (int frame = 0; frame < 6; ++frame) {
            mover.localPosition.x += 10;
            EXPECT_EQ(Shot().At(0, 0), seen) << frame;
        }
    }
}

TEST_F(Drawing, AFadedOutlineDoesNotShowThroughTheFace) {
    Add<Image>(Screen::CanvasBox().Size());
    Text& label = Add<Text>({0, 0});
    label.text = "I";
    label.style = {.size = 400, .outline = Black, .shadow = Black};
    label.color.a = 0.5f;

    const Bitmap shot = Shot();
    EXPECT_EQ(shot.At(shot.width / 2, shot.height / 2), Bitmap::Pixel(255));
    // One layer of half-transparent black over white gives about 127. Outline and shadow blended
    // one after the other would come down to about 64.
    EXPECT_NEAR(std::ranges::min(shot.pixels, {}, [](Bitmap::Pixel pixel) { return pixel.r; }).r, 127, 2);
}

}  // namespace
}  // namespace Engine
