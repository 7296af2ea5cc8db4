/*
 * Turns the screen's safe rectangle into a panel's anchors, as fractions of the screen's size.
 */
#include "theme/SafeAreaPanel.h"

#include "engine/system/Screen.h"

namespace Theme {

using namespace Engine;

void SafeAreaPanel::Start() {
    if (!m_panel) return;
    const Box safe = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    if (safe.Size() == screen) return;
    // On a screen 2000 high whose safe area starts at 100, the lower anchor is 0.05.
    m_panel->rect.anchorMin = safe.min / screen;
    m_panel->rect.anchorMax = safe.max / screen;
    m_panel->rect.sizeDelta = Vec2(0);
}

}  // namespace Theme
