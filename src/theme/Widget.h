#pragma once

#include "engine/Engine.h"
#include "theme/Palette.h"

namespace Theme {

namespace Align = Engine::Align;

/// What a control does: a callable, nothing, or a method of a component on the control's object or one above it.
class Handler {
public:
    Handler() = default;
    template <class T>
    Handler(void (T::*method)())
        : call([method](Engine::Object& control) {
              (Engine::Handle<T>(control.GetInParents<T>()).operator->()->*method)();
          }) {}
    template <std::invocable Callable>
    Handler(Callable callable) : call([callable](Engine::Object&) { callable(); }) {}

    void operator()(Engine::Object& control) const {
        if (call) call(control);
    }

private:
    std::function<void(Engine::Object&)> call;
};

/// A sprite, or its name under assets/Art/.
struct Art : Engine::Sprite {
    Art(Engine::Sprite sprite) : Sprite(std::move(sprite)) {}
    Art(const char* name) : Sprite(name) {}
    Art(const std::string& name) : Sprite(name) {}
};

/// An object of the interface while a screen is laid out. Nouns add a child and return it; the other calls change this
/// one and return it again. Assigning it to a handle gives its object, or the first such component on or below it:
///
///     home.CoinQuanlity = bar.Pill("Icons/Coin", "0").Pinned(Align::Left, 220, 0);  // a Handle<Text>
///
/// Sizes and offsets are canvas units, y up. A child starts centred on its parent, unless a row, column or grid places
/// it.
class Widget {
public:
    Widget(Engine::Object& object) : object(&object) {}

    Engine::Object& operator*() const { return *object; }
    Engine::Object* operator->() const { return object; }

    template <class T>
    T& As() const {
        if constexpr (std::same_as<T, Engine::Object>) {
            return *object;
        } else {
            T* found = object->GetInChildren<T>();
            return found ? *found : object->Require<T>();
        }
    }
    template <class T>
    operator Engine::Handle<T>() const {
        return As<T>();
    }
    /// The first object of that name below it. Throws when there is none.
    Widget Part(std::string_view name) const;

    // ---- Place and look

    /// Its pivot, which is its centre unless Pivoted, this far from its anchor.
    Widget At(float x, float y) const;
    /// The same from a corner or side of the parent; this also takes it out of the parent's row or column.
    Widget Pinned(Engine::Vec2 anchor, float x = 0, float y = 0) const;
    /// Also stops a label, row or column from following its content.
    Widget Sized(float width, float height) const;
    Widget Stretched(Engine::Insets insets = {}) const;
    /// As wide as the parent, along its top or bottom.
    Widget Band(Engine::Vec2 side, float height) const;
    Widget Pivoted(Engine::Vec2 pivot) const;
    Widget Scaled(float scale) const;
    Widget Rotated(float degrees) const;
    Widget Behind() const;
    Widget Hidden() const;
    /// For a control this is its name to the driver: its handler's name without "On" and "Clicked".
    Widget Named(std::string name) const;
    Widget Tinted(Engine::Color color) const;
    /// Gives it a CanvasGroup.
    Widget Fadeable(float alpha = 1) const;
    /// Keeps taps from reaching what lies behind its rectangle.
    Widget Solid() const;
    /// Of a label's text, or of the children of a row, column or grid.
    Widget Aligned(Engine::Vec2 align) const;
    Widget Padded(Engine::Insets padding) const;
    /// Gives its label digits of one width, for timers and counters.
    Widget FixedDigits() const;
    /// Gives its label's outline this colour.
    Widget Outlined(Engine::Color color) const;

    // ---- Containers

    Widget Group(std::string name = "Group") const;
    /// A canvas of its own, which fills this one.
    Widget Canvas(std::string name, int layer) const;
    /// Fills the part of this one that no notch covers.
    Widget SafeArea() const;
    /// These three are as large as their children, until Sized.
    Widget Row(float spacing = 30) const;
    Widget Column(float spacing = 30) const;
    Widget Grid(int columns, float spacing = 24) const;
    Widget Gap(float size) const;
    /// Turns this one into a vertical scroll view and returns the column inside it.
    Widget ScrollingColumn(float spacing = 24) const;

    // ---- Pictures and surfaces

    /// `size` is its longer side; 0 is the sprite's own size.
    Widget Picture(Art art, float size = 0) const;
    /// Covers this one, cropped about the centre, and catches taps.
    Widget Backdrop(Art art) const;
    /// Darkens all behind this one and catches taps.
    Widget Dim() const;
    /// The wooden frame of a popup.
    Widget Panel(float width, float height) const;
    /// A raised white tile, or one in a hue.
    Widget Card(float width, float height) const;
    Widget Card(float width, float height, Hue hue) const;
    /// A sunken tile, for a panel.
    Widget Well(float width, float height) const;
    /// A flat rounded rectangle.
    Widget Plate(float width, float height, Engine::Color color) const;
    /// A glow and slowly turning rays, to stand behind a prize.
    Widget Rays(float size, Engine::Color color = Gold.main) const;

    // ---- Text. A label is as wide as its text until Sized; then the text shrinks to fit.

    /// White with a dark outline and a shadow.
    Widget Label(std::string text, float size = 56) const;
    /// Plain brown, for cream and white surfaces.
    Widget Note(std::string text, float size = 44) const;
    /// A wrapped note, as high as it needs.
    Widget Paragraph(std::string text, float width = 700, float size = 46) const;
    Widget Ribbon(std::string title, Hue hue = Teal, float width = 860) const;

    // ---- Read-outs

    /// A dark capsule with an icon on its left end and a number in it.
    Widget Pill(Art icon, std::string text, float width = 280) const;
    /// A small round count or mark.
    Widget Badge(std::string text, Hue hue = Red, float size = 68) const;
    /// A picture with its quantity across the bottom.
    Widget Amount(Art icon, std::string text, float size = 170) const;
    /// Part("Fill") is the image to fill and Part("Caption") its label, empty at first.
    Widget Bar(float width, float height, Hue hue = Green) const;

    // ---- Controls. Each is named after its caption or glyph, without spaces, until Named.

    /// Chunky, with a lip that it sinks onto; grey while it is not interactable. Any size suits it.
    /// Part("Face") is what moves, and holds whatever else should be on the button.
    Widget Button(std::string caption, Hue hue, Handler handler) const;
    /// Puts a picture before a button's caption.
    Widget WithIcon(Art icon) const;
    /// Square, with one of assets/Art/Glyphs/.
    Widget IconButton(std::string glyph, Hue hue, Handler handler) const;
    /// On the top right corner.
    Widget CloseButton(Handler handler) const;
    /// A button with no look of its own, which shrinks a little when pressed. Its content goes in Part("Face").
    Widget Tappable(std::string name, float width, float height, Handler handler) const;
    /// Just words, for the choice that should not stand out.
    Widget TextButton(std::string caption, Handler handler) const;
    /// One more handler for a button; or for a field, toggle, slider or drop-down whenever its value changes.
    Widget Calling(Handler handler) const;
    Widget Icon() const { return Part("Icon"); }
    Widget Caption() const { return Part("Caption"); }

    Widget Field(std::string name, std::string placeholder, float width = 700) const;
    Widget Toggle(std::string caption) const;
    Widget Slider(std::string name, float width = 600) const;
    Widget Dropdown(std::string name, float width = 700) const;

private:
    Widget Surface(std::string name, Art art, float width, float height) const;

    Engine::Object* object;
};

/// How a button of the kit should answer a press.
struct ButtonFeel {
    Engine::Object& face;
    /// How far the face sinks; 0 for one that shrinks instead.
    float sink = 0;
};

/// Is called with every button that the kit makes. The game adds its press feedback, sound and haptics here.
void SetButtonFinisher(std::function<void(Engine::Object& button, ButtonFeel feel)> finisher);

}  // namespace Theme
