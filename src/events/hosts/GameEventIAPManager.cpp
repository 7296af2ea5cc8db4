/*
 * Passes price requests and purchases from the buttons to the store's host, and holds price
 * requests back until SetDelegate brings one.
 */
#include "events/hosts/GameEventIAPManager.h"

#include "events/hosts/AdapterTypes.h"
#include "events/hosts/GameEventIAPButton.h"

namespace PMQGameEvent {

using namespace Engine;

void GameEventIAPManager::UpdateLocalizationPrice(GameEventIAPButton& button) {
    if (host) {
        host->UpdateLocalizationPrice(button.PriceText, button.ProductId);
    } else {
        waitingButtons.push_back(button);
    }
}

void GameEventIAPManager::PurchaseIAP(GameEventIAPButton& button) {
    // The store may answer after the button is destroyed, so the callback with its bare reference
    // is tied to the button's life.
    if (host) host->PurchaseIAP(button.ProductId, button.WhileAlive([&button] { button.CallBackPurchaseSucceeded(); }));
}

void GameEventIAPManager::SetDelegate(IGameEventIAPManager* newHost) {
    host = newHost;
    // The list is emptied before the loop: with a null host UpdateLocalizationPrice puts the
    // buttons back into it, which would upset a loop over the list itself.
    for (const auto& button : std::exchange(waitingButtons, {})) {
        if (button) UpdateLocalizationPrice(button);
    }
}

Handle<GEIAP_Adapter> GameEventIAPManager::InitWithAdapter(Handle<GEIAP_Adapter> adapter, Object& owner,
                                                           bool isRunTime) {
    if (!adapter && !isRunTime)
        adapter = AdapterTypes<GEIAP_Adapter>::AddFirstKnown(owner, "IAP", "GameEventIAPManager");
    if (adapter) SetDelegate(adapter->InitDelegate());
    return adapter;
}

}  // namespace PMQGameEvent
