#pragma once

#include "engine/ui/Button.h"

/// The interface as a player finds it, for the driver and the tests.
namespace Engine::Ui {

struct ReachableControl {
    Handle<Control> control;
    /// The texts that are drawn on it, with spaces between them.
    std::string text;
    /// A whole pixel at which a tap goes to it.
    Vec2 pixel{0};
};

/// Back to front, without markup.
std::vector<std::string> DrawnTexts();
/// Those that are not covered, shielded or scrolled away, back to front; the disabled ones too.
std::vector<ReachableControl> ReachableControls();
/// Where to tap the reachable control with that path; of several, the first that is enabled. Throws, naming those
/// that are reachable, when there is none.
Vec2 WhereToTap(std::string_view path);

}  // namespace Engine::Ui
