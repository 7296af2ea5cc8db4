#pragma once

#include "theme/Popup.h"

namespace Theme {

/// A popup's panel and title alone, for a parent that has its canvas and its background already.
Widget Dialog(Widget parent, std::string title, const PopupLook& look = {});

}  // namespace Theme
