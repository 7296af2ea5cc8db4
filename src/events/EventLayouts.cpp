/*
 * Builds the object trees of the event popup container, the claim-all panel and the reward burst
 * in code, and stores the widgets it makes in the fields of the components that use them. The two
 * reward screens register the layout functions of their cells and icons as templates, under paths
 * built from the component's own folder. The popup container instead binds the popup manager's two
 * events to a touch shield and to the hiding of dismissed popups.
 */
#include "events/EventLayouts.h"

#include "events/GameEventPopupManager.h"
#include "events/rewards/GameEventClaimAllReward.h"
#include "events/rewards/GameEventFloatingReward.h"
#include "theme/Widget.h"

namespace PMQGameEvent {

using namespace Engine;
using namespace DynamicReward;
using FolderPathExtensions::GetVariantPrefabPath;
using Theme::Widget;

namespace {

// Both numbers are offsets from the theme's layers. The reward burst takes Effects itself, so it
// ranks ten above the claim-all panel.
constexpr int popupLayer = Theme::Layer::Popup - 10;
constexpr int claimAllLayer = Theme::Layer::Effects - 10;

template <class Element>
Element& AddElement(Object& root) {
    auto& element = root.Add<Element>();
    // Set before anyone asks for a path: GetVariantPrefabPath reads this folder, so
    // "GE_RewardItem" becomes "Events/Rewards/GE_RewardItem_Variant".
    element.PrefabFolderPath = element.ConfigFilesFolderPath = "Events/Rewards";
    return element;
}

void LayOutRewardCell(Object& root) {
    auto& cell = AddElement<RewardItem>(root);
    const Widget card = Widget(root).Sized(260, 290).Card(260, 290);
    card.Picture("Effects/Glow", 250).At(0, 35).Tinted(Theme::Gold.main);
    cell.imageIcon = card.Picture("Icons/Coin", 170).At(0, 40);
    cell.textQuantity = card.Label("", 66).Sized(220, 80).At(0, -82);
    cell.loopIcon = card.Picture("Icons/Clock", 84).Pinned(Align::TopRight, -26, -26);
}

void LayOutFloatingIcon(Object& root) {
    auto& item = AddElement<GameEventFloatingRewardItem>(root);
    const Widget icon(root);
    item.glow = icon.Picture("Effects/Glow", 420).Tinted(Theme::Cream);
    item.imageIcon = icon.Picture("Icons/Coin", 170);
    item.textQuantity = icon.Label("", 64).At(0, -88);
    item.loopIcon = icon.Picture("Icons/Clock", 72).At(-70, 62);
    item.doubleCollectIcon = icon.Picture("Icons/Double", 92).At(72, 62);
}

/// Hides a dismissed popup while it waits to be destroyed, whatever its own groups do meanwhile.
struct Veil final : CanvasGroup {};

// The separate Veil type doubles as the mark that a popup is hidden already. A popup can pass
// through here more than once, since every hide event visits all children and a dismissed one
// stays a child until it is destroyed.
void Conceal(Object& popup) {
    if (popup.Get<Veil>()) return;
    auto& veil = popup.Add<Veil>();
    veil.alpha = 0;
    veil.blocksRaycasts = false;
}

}  // namespace

void LayOutEventPopups(Object& root) {
    auto& manager = root.Add<GameEventPopupManager>();
    root.Add<Canvas>(popupLayer);
    auto& shield = root.Add<TouchArea>();
    shield.SetEnabled(false);

    // The handlers hold references to the root and its shield. The manager that stores them sits
    // on the same object, so the shield has to stay on it as long as the manager does.
    manager.ShowGameEventPopup.Bind([&shield] { shield.SetEnabled(true); });
    manager.HideGameEventPopup.Bind([&shield, &root] {
        shield.SetEnabled(false);
        // Popups are made as children of this object, so all children are hidden, not just the
        // latest popup. Anything else placed under this root would vanish with them.
        for (const auto& popup : root.Children()) Conceal(*popup);
    });
}

void LayOutClaimAll(Object& root) {
    auto& panel = AddElement<GameEventClaimAllReward>(root);
    Templates::Register(GetVariantPrefabPath(panel, "GE_RewardItem"), LayOutRewardCell);
    root.Add<Canvas>(claimAllLayer);
    const Widget screen = Widget(root).Fadeable();
    panel.canvasGroup = screen;

    screen.Dim();
    screen.Rays(1300).At(0, 330);
    screen.Picture("Items/Chest5Open", 440).At(0, 370);
    panel.congratulationTitle = screen.Ribbon("Congratulations!", Theme::Purple, 940).At(0, 690);
    panel.rectTransformRewardParent = screen.Grid(3, 36).Sized(900, 640).At(0, -170);
    panel.rewardTransform = screen.Group("BurstOrigin").At(0, -120);
    panel.button = screen.Button("Claim", Theme::Green, {}).At(0, -650);
}

void LayOutRewardBurst(Object& root) {
    auto& burst = AddElement<GameEventFloatingReward>(root);
    Templates::Register(GetVariantPrefabPath(burst, "GE_FloatingRewardItem"), LayOutFloatingIcon);
    burst.canvas = root.Add<Canvas>(Theme::Layer::Effects);
    burst.radius = 135;

    burst.imageOverlay = Widget(root).Group("Overlay").Stretched().Fadeable(0.7f)->Add<Image>();
    burst.imageOverlay->color = Theme::Ink;
    // Comes after the colour is assigned, because assigning Theme::Ink replaces the alpha as well.
    burst.imageOverlay->color.a = 0;
}

}  // namespace PMQGameEvent
