/*
 * Builds the policy screen's canvas and close bar and hands them to PolicyController with the
 * configured address; the web view itself is created later, when the page is shown.
 */
#include "engine/resources/Assets.h"
#include "engine/system/Screen.h"
#include "services/PolicyController.h"
#include "theme/Widget.h"

using namespace Engine;
using namespace Theme;

void LayOutPolicy(Object& root) {
    constexpr float barHeight = 180;
    auto& policy = root.Add<PolicyController>();
    policy.Url = Assets::SettingText("policy.url");
    // Above the shield, which it turns on.
    policy.canvas = root.Add<Canvas>(Layer::Overlay);

    // The pixels above the safe area in canvas units: 90 at a scale of 1.5 give 60, and a bar of
    // 240. The row keeps to the lower 180, clear of the notch.
    const float notch = (Screen::Size().y - Screen::SafeArea().max.y) / Screen::CanvasScale();
    const Widget bar = Widget(root).Group("CloseBar").Band(Align::Top, barHeight + notch);
    bar->Add<Image>().color = Teal.main;
    bar.Group("Lip").Band(Align::Bottom, 12)->Add<Image>().color = Teal.dark;

    const Widget row = bar.Group().Band(Align::Bottom, barHeight);
    row.Picture("Icons/Lock", 110).Pinned(Align::Left, 100, 6);
    row.Label("Privacy Policy", 72).Outlined(Teal.dark).At(0, 6);
    row.CloseButton(&PolicyController::HidePolicy).Pinned(Align::Right, -100, 6);
    policy.panelClosePolicy = bar;
}
