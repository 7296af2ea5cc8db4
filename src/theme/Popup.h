#pragma once

#include "theme/Widget.h"

namespace Theme {

struct PopupLook {
    float width = 900;
    /// 0: as high as its content.
    float height = 0;
    Hue hue = Teal;
    float spacing = 30;
    int layer = Layer::Popup;
    /// Off: no wooden frame, for a celebration that stands on the dimmed screen itself.
    bool framed = true;
};

/// Makes `root` a canvas with a dimmed background and a framed panel under a ribbon title. As a Widget it is that
/// panel, a column: what is added to it stacks from the top.
class Popup : public Widget {
public:
    Popup(Engine::Object& root, std::string title, PopupLook look = {});

    Widget Background() const { return background; }
    Widget Title() const { return Part("Ribbon").Caption(); }

private:
    Widget background;
};

}  // namespace Theme
