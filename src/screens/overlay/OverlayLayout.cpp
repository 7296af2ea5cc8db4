/*
 * Builds the spinner overlay and, on top of it, the ad break panel, both hidden, and stores the
 * handles that Show and Update work through.
 */
#include "screens/overlay/RestorePanel.h"

using namespace Engine;
using namespace Theme;

Widget BusyOverlay::LayOutSpinner() {
    Owner().Add<Canvas>(Layer::Overlay);
    const Widget overlay = Widget(Owner()).Dim().Named("Overlay").Hidden();
    overlay.Picture("Effects/Glow", 620).Tinted(Teal.main.WithAlpha(0.55f)).At(0, 110);
    overlay.Picture("Icons/Acorn", 170).At(0, 110);

    _overlayRoot = overlay;
    imgLoading = overlay.Picture("Effects/Spinner", 340).At(0, 110);
    txtRestoreStatus = overlay.Label("", 72).Sized(960, 220).Aligned(Align::Top).At(0, -230);
    // Negative is clockwise: Advance multiplies this by 0.02, which makes 6 degrees a frame.
    speed = -300;
    return overlay;
}

void RestorePanel::OnAttach() {
    // The panel sits under the overlay's root, so it is seen only while both are active.
    const Widget panel = LayOutSpinner().Panel(800, 800).Hidden();
    panel.Ribbon(adBreakText, Purple, 700).Pinned(Align::Top, 0, -20);

    const Widget screen = panel.Card(600, 380, Purple).At(0, 60);
    screen.Rays(360, White.WithAlpha(0.6f));
    screen.Picture("Glyphs/Video", 220).At(-90, 0);
    screen.Picture("Items/Mascot", 340).At(210, -40);

    _panelTV = panel;
    _imgProgress = panel.Bar(620, 80).At(0, -240).Part("Fill");
}
