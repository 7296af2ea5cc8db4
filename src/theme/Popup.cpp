#include "theme/Popup.h"

#include "engine/ui/Layout.h"

namespace Theme {

using namespace Engine;

namespace {

constexpr Insets panelPadding{.left = 60, .top = 150, .right = 60, .bottom = 100};
/// Leaves the corners to the close button.
constexpr float ribbonMargin = 70;

Widget AddPanel(Object& root, const PopupLook& look) {
    root.GetOrAdd<Canvas>().order = look.layer;
    const Widget screen(root);
    const Widget panel =
        look.framed ? screen.Panel(look.width, look.height) : screen.Group("Panel").Sized(look.width, look.height);
    auto& column = panel->Add<LayoutGroup>(LayoutGroup::Flow::Column, look.spacing);
    column.padding = panelPadding;
    column.fitsHeight = look.height == 0;
    return panel;
}

}  // namespace

Popup::Popup(Object& root, std::string title, PopupLook look)
    : Widget(AddPanel(root, look)), background(Widget(root).Dim().Behind()) {
    // With no frame to hide it, the screen behind would show between the prizes and the buttons.
    if (!look.framed) background.As<Image>().sprite = Sprite("Kit/DimDeep");
    Ribbon(std::move(title), look.hue, look.width - 2 * ribbonMargin).Pinned(Align::Top, 0, -20);
}

}  // namespace Theme
