/*
 * Narrows the panel to the safe area by anchors, as fractions of the screen: 2300 of 2400 pixels
 * gives about 0.958.
 */
#include "services/startup/SafeAreaPanel.h"

#include "engine/system/Screen.h"

using namespace Engine;

void SafeAreaPanel::Start() {
    const Box safe = Screen::SafeArea();
    if (safe.Size() == Screen::Size()) return;
    m_panel->rect.anchorMin = safe.min / Screen::Size();
    m_panel->rect.anchorMax = safe.max / Screen::Size();
}
