/*
 * Builds the kit's buttons and input controls out of plain widgets and engine components. Button,
 * IconButton and TextButton all go through Pressable, which creates the face, binds the handler
 * and calls the registered finisher; Chunky puts the coloured layers, icon and caption around
 * that. The finisher is shared state and reaches just the buttons built after it was set. A
 * button's size may still change later, since its parts are stretched and FaceContent works from
 * the face's current size.
 */
#include <cctype>

#include "engine/core/RunStatics.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "theme/Widget.h"

namespace Theme {

using namespace Engine;

namespace {

constexpr Vec2 buttonSize{560, 170};
constexpr float buttonLip = 22;
constexpr float iconButtonSize = 140;
constexpr float iconButtonLip = 12;
constexpr float fieldHeight = 120;
constexpr float fieldInset = 36;

std::function<void(Object&, ButtonFeel)> finishButton;
// Exists for the call in its initialiser, which needs finishButton constructed and so stands after
// it.
const bool kept = RunStatics::Keep(finishButton);

/// Keeps a button's touch area large enough for a finger, however small it is drawn.
class FingerRoom : public TouchArea {
    // Half of what is missing goes to each side: a slider 48 high gets 31 above and below, and a
    // side of 110 or more gets nothing.
    void Arrange() override { raycastMargin = glm::max(TouchSize - Owner().Size(), 0.0f) / 2.0f; }
};

class GreyWhileDisabled : public UiElement {
    void Affect(Placement& placement) const override {
        if (!Owner().Require<Control>().interactable) placement.greyness = 1;
    }
};

/// Sizes a face's icon and caption to the face, and centres the two together.
class FaceContent : public UiElement {
public:
    Handle<Object> icon;
    Handle<Text> caption;

    void Arrange() override {
        const Vec2 face = Owner().Size();
        // A hidden icon takes no room; the gap is then 0 too, and the caption stands in the
        // centre.
        const float iconSize = icon->IsActive() ? std::min(face.x, face.y) * 0.7f : 0;
        const float gap = iconSize > 0 && !caption->text.empty() ? face.y * 0.1f : 0;
        // Set before the text is measured below, because its preferred width depends on this size.
        caption->style.size = std::min(face.y * 0.48f, 84.0f);
        // The floor of 1 keeps the width positive on a face too narrow for its icon.
        const float room = std::max(face.x - face.y * 0.4f - iconSize - gap, 1.0f);
        const float textWidth = caption->text.empty() ? 0 : std::min(caption->PreferredSize().x, room);

        // Each shifts by half of the other's width plus the gap, which centres the pair. On a face
        // of 340 by 130 with text 100 wide, the icon is 91 and the gap 13: the icon sits at -56.5
        // and the caption at 52, so together they reach from -102 to 102.
        Widget(*icon).Sized(iconSize, iconSize).At(-(textWidth + gap) / 2, 0);
        Widget(caption->Owner()).Sized(textWidth, face.y * 0.85f).At((iconSize + gap) / 2, 0);
    }
};

std::string NameFor(std::string caption) {
    // "No thanks" becomes "Nothanks". The parameter is unsigned because isalnum is undefined for
    // the negative values that a plain char can hold.
    std::erase_if(caption, [](unsigned char c) { return !std::isalnum(c); });
    return caption;
}

Widget Pressable(Widget button, Handler handler, float sink) {
    const Widget face = button.Group("Face").Stretched({.bottom = sink});
    button->Add<FingerRoom>();
    button->Add<Button>();
    button.Calling(std::move(handler));
    // The face is still empty here, so a finisher that needs its pictures has to look for them
    // later, as PressFeedback does in Start.
    if (finishButton) finishButton(*button, {*face, sink});
    return face;
}

Widget Chunky(Widget button, std::string caption, Hue hue, Handler handler, float lip) {
    // Shadow, lip and face are created from back to front. Lip and face are equally high and one
    // lip apart, so a face that sinks by that much covers the lip exactly.
    button.Plate(0, 0, Ink.WithAlpha(0.25f)).Named("Shadow").Stretched({.top = lip, .bottom = -lip * 0.4f});
    button.Plate(0, 0, hue.dark).Named("Lip").Stretched({.top = lip});
    const Widget face = Pressable(button, std::move(handler), lip);
    face->Add<Image>(Sprite(fmt::format("Kit/Face{}", hue.name)));
    auto& content = face->Add<FaceContent>();
    content.icon = face.Picture(Sprite()).Named("Icon").Hidden();
    content.caption = face.Label(std::move(caption)).Named("Caption").Outlined(hue.dark).Sized(0, 0);
    button->Add<GreyWhileDisabled>();
    return button;
}

Widget FieldText(Widget field, std::string text, float rightInset) {
    return field.Note(std::move(text), 48)
        .Aligned(Align::Left)
        .Stretched({.left = fieldInset, .top = 6, .right = rightInset});
}

/// The options in the middle of the screen; a tap beside them closes the list.
void OpenList(Dropdown& dropdown) {
    constexpr float width = 800;
    constexpr float spacing = 6;
    constexpr float maxHeight = 1200;
    const int count = int(dropdown.options.size());

    const Widget menu = Widget(dropdown.Owner().GetInParents<Canvas>()->Owner()).Canvas("Options", Layer::Menu);
    Object& root = *menu;
    menu.Dim().Named("Close")->Add<Button>().onClick.Bind([&root] { root.Destroy(); });

    // Three options give a height of 3 * 116 + 60 = 408; from ten on, the limit of 1200 holds and
    // the list scrolls. Solid keeps a tap on the card from reaching the closing button behind it.
    const Widget card = menu.Card(width, std::min(float(count) * (TouchSize + spacing) + 60, maxHeight)).Solid();
    const Widget list = card.Group().Stretched({20, 24, 20, 30}).ScrollingColumn(spacing);
    for (int i = 0; i < count; ++i) {
        const std::string& option = dropdown.options[std::size_t(i)];
        const auto choose = dropdown.WhileAlive([&dropdown, &root, i] {
            root.Destroy();
            dropdown.SetValue(i);
        });
        const Widget row = list.Tappable(NameFor(option), width - 40, TouchSize, choose).Part("Face");
        // Added before the text, so that the sunken tile lies behind it.
        if (i == dropdown.Value()) row.Well(0, 0).Stretched().Picture("Icons/Tick", 70).Pinned(Align::Right, -64);
        FieldText(row, option, 120);
    }
    // The first option gives 1 and the last 0; the second of three gives 0.5. The inner max avoids
    // dividing by zero when there is a single option.
    card.As<ScrollView>().SetVerticalPosition(1 - float(dropdown.Value()) / float(std::max(count - 1, 1)));
}

}  // namespace

void SetButtonFinisher(std::function<void(Object&, ButtonFeel)> finisher) {
    finishButton = std::move(finisher);
}

Widget Widget::Button(std::string caption, Hue hue, Handler handler) const {
    // The name is taken while the caption is still whole, since the next line moves it away.
    const Widget button = Group(NameFor(caption)).Sized(buttonSize.x, buttonSize.y);
    return Chunky(button, std::move(caption), hue, std::move(handler), buttonLip);
}

Widget Widget::WithIcon(Art icon) const {
    Icon().As<Image>().sprite = std::move(icon);
    Icon()->SetActive(true);
    return *this;
}

Widget Widget::IconButton(std::string glyph, Hue hue, Handler handler) const {
    // The lip is added to the height, which leaves the face itself square.
    const Widget button = Group(glyph).Sized(iconButtonSize, iconButtonSize + iconButtonLip);
    return Chunky(button, "", hue, std::move(handler), iconButtonLip).WithIcon("Glyphs/" + glyph);
}

Widget Widget::CloseButton(Handler handler) const {
    return IconButton("Close", Red, std::move(handler))
        .Sized(112, 112 + iconButtonLip)
        .Pinned(Align::TopRight, -34, -40);
}

Widget Widget::Tappable(std::string name, float width, float height, Handler handler) const {
    const Widget button = Group(std::move(name)).Sized(width, height);
    // A sink of 0 lets the face fill the button and tells the finisher that it shrinks instead.
    Pressable(button, std::move(handler), 0);
    return button;
}

Widget Widget::TextButton(std::string caption, Handler handler) const {
    const Widget button = Tappable(NameFor(caption), buttonSize.x, TouchSize, std::move(handler));
    button.Part("Face").Label(std::move(caption), 52).Named("Caption").Stretched();
    return button;
}

Widget Widget::Calling(Handler handler) const {
    // Accepts and drops whatever value an event passes. The handler is captured by copy, so each
    // event bound below can keep its own.
    const auto call = [handler, &control = *object](const auto&...) { handler(control); };
    if (auto* button = object->Get<Engine::Button>()) button->onClick.Bind(call);
    if (auto* field = object->Get<InputField>()) field->onValueChanged.Bind(call);
    if (auto* toggle = object->Get<Engine::Toggle>()) toggle->onValueChanged.Bind(call);
    if (auto* slider = object->Get<Engine::Slider>()) slider->onValueChanged.Bind(call);
    if (auto* dropdown = object->Get<Engine::Dropdown>()) dropdown->onValueChanged.Bind(call);
    return *this;
}

Widget Widget::Field(std::string name, std::string placeholder, float width) const {
    const Widget field = Well(width, fieldHeight).Named(std::move(name)).Solid();
    auto& input = field->Add<InputField>();
    input.label = FieldText(field, "", fieldInset).Tinted(Ink);
    input.placeholder = FieldText(field, std::move(placeholder), fieldInset).Tinted(Cocoa.WithAlpha(0.55f));
    return field;
}

Widget Widget::Toggle(std::string caption) const {
    const Widget row = Row(20).Named(NameFor(caption));
    // Sits on the row and not on the box, so that the caption can be tapped as well.
    row->Add<FingerRoom>();
    row->Add<Engine::Toggle>().mark = row.Well(96, 96).Picture("Icons/Tick", 96).At(8, 8);
    row.Note(std::move(caption));
    return row;
}

Widget Widget::Slider(std::string name, float width) const {
    const Widget slider = Surface(std::move(name), "Kit/Trough", width, 48);
    slider->Add<FingerRoom>();
    slider->Add<Engine::Slider>().knob = slider.Card(84, 84, Orange);
    return slider;
}

Widget Widget::Dropdown(std::string name, float width) const {
    const Widget field = Card(width, fieldHeight + 10).Named(std::move(name)).Solid();
    auto& dropdown = field->Add<Engine::Dropdown>();
    // At replaces the position that the insets gave, so x repeats it: (36 - 120) / 2 = -42. The y
    // of 4 lifts the text from the -3 that the top inset of 6 had left.
    dropdown.caption = FieldText(field, "", 120).At(-42, 4);
    // The options are read at each opening, so they may be filled in or changed after this call.
    dropdown.onOpen.Bind([&dropdown] { Scene::Build([&] { OpenList(dropdown); }); });
    // Its left edge is 64 + 42 = 106 from the field's right side, clear of the text, which ends at
    // 120.
    field.Card(84, 84, Blue).Pinned(Align::Right, -64, 5).Picture("Glyphs/ChevronDown", 60);
    return field;
}

}  // namespace Theme
