/*
 * Connects listeners to the buttons a dialog has, skipping absent ones, and holds their
 * subscriptions so they can be dropped together; the delete variant unlocks Yes when the typed
 * word matches, ignoring case.
 */
#include "social/ui/SocialConfirmNode.h"

#include "engine/core/TextForms.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;

void SocialConfirmNode::SetBodyText(std::string bodyStr) {
    if (BodyText) BodyText->text = std::move(bodyStr);
}

void SocialConfirmNode::AddListener(Handle<Button> button, Action action) {
    if (button) listeners.push_back(button->onClick.Subscribe(std::move(action)));
}

void SocialDeleteConfirmNode::OnInputTextFieldChanged() {
    if (!_confirmTextField || !YesButton) return;
    YesButton->interactable = TextForms::EqualsIgnoringCase(_confirmTextField->Value(), _confirmString);
}

}  // namespace SocialServices::Demo::Advance
