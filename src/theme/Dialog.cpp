/*
 * Builds a popup's panel as a padded column, as high as its content when no height is given, with
 * a ribbon title across its top edge.
 */
#include "theme/Dialog.h"

#include "engine/ui/Layout.h"

namespace Theme {

using namespace Engine;

namespace {

constexpr Insets panelPadding{.left = 60, .top = 150, .right = 60, .bottom = 100};
/// Leaves the corners to the close button.
constexpr float ribbonMargin = 70;

}  // namespace

Widget Dialog(Widget parent, std::string title, const PopupLook& look) {
    const Widget panel =
        look.framed ? parent.Panel(look.width, look.height) : parent.Group("Panel").Sized(look.width, look.height);
    auto& column = panel->Add<LayoutGroup>(LayoutGroup::Flow::Column, look.spacing);
    column.padding = panelPadding;
    column.fitsHeight = look.height == 0;
    // The layout group has to be on the panel by now, because Pinned takes the ribbon out of the
    // column only when it finds one there.
    panel.Ribbon(std::move(title), look.hue, look.width - 2 * ribbonMargin).Pinned(Align::Top, 0, -20);
    return panel;
}

}  // namespace Theme
