/*
 * Puts two test buttons on a canvas above the screen layer, each of which looks up its target when
 * clicked, so a target that is missing from the scene leaves the click without effect.
 */
#include "events/game/EventRehearsal.h"

#include "events/rewards/GameEventClaimAllReward.h"
#include "events/rewards/GameEventFloatingReward.h"
#include "theme/Widget.h"

namespace PMQGameEvent {

using namespace Engine;
using namespace DynamicReward;

void EventRehearsal::OnClaimAllClicked() {
    if (const auto panel = GameEventClaimAllReward::Instance()) panel->TestFunction();
}

void EventRehearsal::OnBurstClicked() {
    if (const auto burst = GameEventFloatingReward::Instance()) burst->PlayTestAnimation();
}

void LayOutEventRehearsal(Object& root) {
    root.Add<EventRehearsal>();
    root.Add<Canvas>(Theme::Layer::Screen + 1);
    const Theme::Widget buttons(root);
    buttons.IconButton("Check", Theme::Purple, &EventRehearsal::OnClaimAllClicked)
        .Named("ClaimAll")
        .Scaled(0.7f)
        .Pinned(Align::Left, 60, -170);
    // Twice the offset of the button before it, so the two stand in one column, 170 apart.
    buttons.IconButton("Plus", Theme::Purple, &EventRehearsal::OnBurstClicked)
        .Named("Burst")
        .Scaled(0.7f)
        .Pinned(Align::Left, 60, -340);
}

}  // namespace PMQGameEvent
