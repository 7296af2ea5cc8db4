/*
 * Puts one confirm dialog at a time below the manager and routes its three buttons to static
 * actions. Show replaces the previous dialog, subscribes to the new one and tells the host to
 * appear; an answer runs its action, clears all three and tells the host to hide.
 */
#include "social/ui/SocialConfirmManager.h"

#include "social/core/Logger.h"
#include "social/ui/SocialConfirmNode.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;

namespace {

constexpr char notSetUp[] = "SocialConfirmManager: You must first call Setup(...)";

}  // namespace

void SocialConfirmManager::Setup(std::function<void(bool)> showPopUpAction) {
    instance = *this;
    ShowPopUpAction = std::move(showPopUpAction);
}

void SocialConfirmManager::Show(const Template& ConfirmNode) {
    if (!instance) throw std::logic_error(notSetUp);
    if (const auto previous = instance->CurrentNode) {
        Logger::Log("Destroy " + previous->Owner().name);
        previous->Owner().SetActive(false);
        previous->Owner().Destroy();
    }
    auto& node = ConfirmNode.Instantiate(instance->Owner()).Require<SocialConfirmNode>();
    instance->CurrentNode = node;
    // The handlers read the static actions when a button is pressed, which is why callers can
    // assign them after Show returns.
    node.SetCloseEvent([] { instance->OnCloseButtonEvent(); });
    node.SetNoEvent([] { instance->OnNoButtonEvent(); });
    node.SetYesEvent([] { instance->OnYesButtonEvent(); });
    instance->ShowHost(true);
}

void SocialConfirmManager::SetBodyText(std::string bodyStr) {
    if (instance && instance->CurrentNode) instance->CurrentNode->SetBodyText(std::move(bodyStr));
}

// The action is a copy, because it may replace or empty itself while it runs.
void SocialConfirmManager::AnswerWith(Action action) {
    if (action) Guarded(action);
    DismissPopup();
    // The answered dialog stays as CurrentNode until the next Show, so its listeners go now and a
    // second press cannot answer again.
    if (CurrentNode) CurrentNode->RemoveAllListeners();
}

void SocialConfirmManager::DismissPopup() {
    CloseAction = YesAction = NoAction = nullptr;
    ShowHost(false);
}

void SocialConfirmManager::ShowHost(bool shown) const {
    // Awake alone already fills instance, so this is the check that catches a missing Setup.
    if (!ShowPopUpAction) throw std::logic_error(notSetUp);
    ShowPopUpAction(shown);
}

}  // namespace SocialServices::Demo::Advance
