/*
 * Assembles the interface's pictures and captions out of nested widgets. Pictured pieces start
 * from Surface, which puts an Image on a new group, and captions start from Note, which does the
 * same with a Text. The larger pieces then add children to such a base and name them, for instance
 * "Caption", "Icon" or "Fill". The base is what they return, not the last child, so a caller's
 * further chained calls apply to the whole piece.
 */
#include "theme/Widget.h"

namespace Theme {

using namespace Engine;

namespace {

constexpr float lineHeight = 1.3f;

class Turning : public UiElement {
    // Arrange is called only while it is shown, so the rays of a closed popup cost nothing.
    void Arrange() override {
        constexpr double degreesPerSecond = -14;
        // The angle comes from the clock and not from a running sum, so uneven frames add no error
        // and everything with this component turns in step. A full turn takes 360 / 14, about 26
        // seconds.
        Owner().SetLocalEuler({0, 0, std::fmod(Time::Elapsed(Clock::Real) * degreesPerSecond, 360)});
    }
};

std::string KitArt(std::string_view kind, Hue hue) {
    return fmt::format("Kit/{}{}", kind, hue.name);
}

}  // namespace

Widget Widget::Surface(std::string name, Art art, float width, float height) const {
    return Group(std::move(name)).Sized(width, height)->Add<Image>(std::move(art)).Owner();
}

Widget Widget::Picture(Art art, float size) const {
    // Has to be read before `art` is moved into Surface. Missing art counts as 1 x 1 and so gives
    // a square.
    const Vec2 natural = art ? art.Size() : Vec2(1);
    // The longer side becomes `size`: art of 200 x 100 at size 50 shows as 50 x 25. A size of zero
    // or less keeps the natural size.
    const Vec2 shown = size > 0 ? natural * size / std::max(natural.x, natural.y) : natural;
    return Surface("Picture", std::move(art), shown.x, shown.y);
}

Widget Widget::Backdrop(Art art) const {
    const Widget backdrop = Surface("Backdrop", std::move(art), 0, 0).Stretched().Solid();
    backdrop.As<Image>().fit = Image::Fit::Cover;
    return backdrop;
}

Widget Widget::Dim() const {
    const Widget dim = Backdrop("Kit/Dim").Named("Dim");
    // Replaces the Cover that Backdrop has just set.
    dim.As<Image>().fit = Image::Fit::Stretch;
    return dim;
}

Widget Widget::Panel(float width, float height) const {
    return Surface("Panel", "Kit/Panel", width, height).Solid();
}

Widget Widget::Card(float width, float height) const {
    return Surface("Card", "Kit/Card", width, height);
}

Widget Widget::Card(float width, float height, Hue hue) const {
    return Surface("Card", KitArt("Face", hue), width, height);
}

Widget Widget::Well(float width, float height) const {
    return Surface("Well", "Kit/Well", width, height);
}

Widget Widget::Plate(float width, float height, Color color) const {
    return Surface("Plate", "Kit/Round", width, height).Tinted(color);
}

Widget Widget::Rays(float size, Color color) const {
    const Widget rays = Picture("Effects/Rays", size).Named("Rays").Tinted(color);
    // A child of the rays, so it turns with them. The tint goes half way to white at the same
    // alpha, so faint rays get an equally faint glow.
    rays.Picture("Effects/Glow", size * 0.7f).Tinted(Lerp(color, White.WithAlpha(color.a), 0.5f));
    rays->Add<Turning>();
    return rays;
}

Widget Widget::Label(std::string text, float size) const {
    return Note(std::move(text), size).Tinted(White).Outlined(Ink);
}

Widget Widget::Note(std::string text, float size) const {
    const Widget note = Group("Text").Sized(0, size * lineHeight);
    auto& label = note->Add<Text>();
    label.text = std::move(text);
    label.color = Cocoa;
    label.style.size = size;
    label.grow = Text::Grow::Width;
    return note;
}

Widget Widget::Paragraph(std::string text, float width, float size) const {
    // Fixes the width that Note left at zero. The height starts at one line and grows as the text
    // wraps.
    const Widget paragraph = Note(std::move(text), size).Sized(width, size * lineHeight);
    auto& label = paragraph.As<Text>();
    label.style.wrap = true;
    label.grow = Text::Grow::Height;
    return paragraph;
}

Widget Widget::Ribbon(std::string title, Hue hue, float width) const {
    const Widget ribbon = Surface("Ribbon", KitArt("Ribbon", hue), width, 190);
    ribbon.Label(std::move(title), 80).Named("Caption").Outlined(hue.dark).Stretched({115, 14, 115, 50});
    return ribbon;
}

Widget Widget::Pill(Art icon, std::string text, float width) const {
    const Widget pill = Surface("Pill", "Kit/Trough", width, 84);
    pill.Label(std::move(text), 50).Named("Caption").FixedDigits().Stretched({.left = 72, .right = 26});
    // The icon's longer side is 116 on a pill 84 high, so a square icon stands out above and below
    // it.
    pill.Picture(std::move(icon), 116).Named("Icon").Pinned(Align::Left, 12, 2);
    return pill;
}

Widget Widget::Badge(std::string text, Hue hue, float size) const {
    const Widget badge = Surface("Badge", "Kit/Badge", size, size);
    const float rim = size * 0.08f;
    badge.Surface("Disc", KitArt("Bar", hue), 0, 0).Stretched({rim, rim, rim, rim * 1.6f});
    badge.Label(std::move(text), size * 0.58f)
        .Named("Caption")
        .Outlined(hue.dark)
        .Stretched({2 * rim, 0, 2 * rim, rim});
    return badge;
}

Widget Widget::Amount(Art icon, std::string text, float size) const {
    const Widget amount = Group("Amount").Sized(size, size * 1.15f);
    // Sized replaces the size that Picture worked out, so the icon's box is square whatever the
    // proportions of its art.
    amount.Picture(std::move(icon)).Named("Icon").Sized(size, size).Pinned(Align::Top, 0, -size / 2);
    amount.Label(std::move(text), size * 0.33f)
        .Named("Caption")
        .Sized(size * 1.15f, size * 0.45f)
        .Pinned(Align::Bottom, 0, size * 0.16f);
    return amount;
}

Widget Widget::Bar(float width, float height, Hue hue) const {
    const Widget bar = Surface("Bar", "Kit/Trough", width, height);
    bar.Surface("Fill", KitArt("Bar", hue), 0, 0).Stretched(Insets::All(height * 0.13f));
    // The ends are round: a long caption that ran to half the height from them would seem to touch them.
    const float ends = height * 0.8f;
    // At a height of 50 the caption keeps 40 clear at either end, so a bar needs to be wider than
    // 1.6 times its height to leave it any room.
    bar.Label("", height * 0.58f).Named("Caption").FixedDigits().Stretched({.left = ends, .right = ends});
    return bar;
}

}  // namespace Theme
