/*
 * Fetches the price of a product once and starts a purchase on each click, leaving both to
 * GameEventIAPManager.
 */
#include "events/hosts/GameEventIAPButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "events/hosts/GameEventIAPManager.h"

namespace PMQGameEvent {

using namespace Engine;

void GameEventIAPButton::Start() {
    AutoFetchLocalizationPrice();
    auto* button = Owner().Get<Button>();
    if (!button) return Log::Error("GameEventIAPButton: Button Component not found!!! (in  {} node)", Owner().name);
    Listen(button->onClick, [this] { OnBuyButtonClicked(); });
}

void GameEventIAPButton::AutoFetchLocalizationPrice() {
    if (!fetchedLocalizationPrice) FetchLocalizationPrice();
}

void GameEventIAPButton::FetchLocalizationPrice() {
    GameEventIAPManager::UpdateLocalizationPrice(*this);
    // Set even when there is no host yet, since the manager queues the button; asking again from
    // Start or OnEnable would queue it twice.
    fetchedLocalizationPrice = true;
}

void GameEventIAPButton::OnBuyButtonClicked() {
    GameEventIAPManager::PurchaseIAP(*this);
}

}  // namespace PMQGameEvent
