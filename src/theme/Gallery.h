#pragma once

namespace Theme {

/// The scene "gallery": every widget of the kit on one page, to look at after changing it.
void BuildGallery();

}  // namespace Theme
