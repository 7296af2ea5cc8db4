/*
 * Builds the pause popup: the shared row of options, then the three ways out, with Continue bound
 * to the same handler as the close button.
 */
#include "screens/pause/StatePause.h"

using namespace Engine;
using namespace Theme;

void LayOutPause(Object& root) {
    auto& pause = root.Add<StatePause>();
    const Popup popup = pause.LayOutPopup("Paused");
    popup.CloseButton(&StatePause::OnCloseClicked);
    pause.LayOutOptions(popup);

    popup.Button("Continue", Green, &StatePause::OnCloseClicked).WithIcon("Glyphs/Play").Sized(760, 180);
    // Two buttons of 368 and the gap of 24 add up to 760, the width of Continue.
    const Widget leave = popup.Row(24);
    leave.Button("Restart", Orange, &StatePause::OnRestartClicked).WithIcon("Glyphs/Restart").Sized(368, 150);
    leave.Button("Home", Teal, &StatePause::OnHomeClicked).WithIcon("Glyphs/Home").Sized(368, 150);

    popup.Picture("Items/Mascot", 400).Pinned(Align::Top, 20, 190).Behind();
}
