#include "theme/Popup.h"

#include "theme/Dialog.h"

namespace Theme {

using namespace Engine;

namespace {

Widget AsCanvas(Object& root, int layer) {
    root.GetOrAdd<Canvas>().order = layer;
    return root;
}

}  // namespace

Popup::Popup(Object& root, std::string title, PopupLook look)
    : Widget(Dialog(AsCanvas(root, look.layer), std::move(title), look)), background(Widget(root).Dim().Behind()) {
    // With no frame to hide it, the screen behind would show between the prizes and the buttons.
    if (!look.framed) background.As<Image>().sprite = Sprite("Kit/DimDeep");
}

}  // namespace Theme
