/*
 * Builds two popups that lend their space to other systems' content: a frameless one with a dimmed
 * background for confirm dialogs, and a framed one for events.
 */
#include "screens/hosts/StateConfirmPopup.h"
#include "screens/hosts/StateGameEventSystem.h"
#include "social/ui/SocialConfirmManager.h"

using namespace Engine;
using namespace Theme;

void LayOutConfirmPopup(Object& root) {
    auto& host = root.Add<StateConfirmPopup>();
    // Each dialog brings its own frame and title.
    const Widget panel = host.LayOutScreen(Layer::Popup);
    host.background = Widget(root).Dim().Behind();
    // StateConfirmPopup::Awake calls Setup through this handle, so it must be filled before then.
    host.ConfirmManager = panel->Add<SocialServices::Demo::Advance::SocialConfirmManager>();
}

void LayOutGameEventSystem(Object& root) {
    const Popup popup = root.Add<StateGameEventSystem>().LayOutPopup("Event", {.height = 1300});
    popup.CloseButton(&StateGameEventSystem::OnCloseClicked);
}
