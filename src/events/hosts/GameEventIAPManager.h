#pragma once

#include "engine/core/HostSlot.h"
#include "engine/ui/Text.h"

namespace PMQGameEvent {

class GameEventIAPButton;

class IGameEventIAPManager {
public:
    virtual void UpdateLocalizationPrice(Engine::Handle<Engine::Text> priceText, const std::string& purchaseID) = 0;
    /// Runs `onPurchaseSucceeded` once, on the main thread, and never when the purchase fails.
    virtual void PurchaseIAP(const std::string& purchaseID, Engine::Action onPurchaseSucceeded) = 0;

protected:
    ~IGameEventIAPManager() = default;
};

class GEIAP_Adapter : public Engine::Component {
public:
    virtual IGameEventIAPManager* InitDelegate() { return nullptr; }
};

/// The events' way to the store.
class GameEventIAPManager {
public:
    GameEventIAPManager() = delete;

    /// Without a host the request waits for one.
    static void UpdateLocalizationPrice(GameEventIAPButton& button);
    /// Without a host nothing happens.
    static void PurchaseIAP(GameEventIAPButton& button);

    static void SetDelegate(IGameEventIAPManager* newHost);
    /// Takes the adapter's host. Outside of run time a missing adapter is first added to `owner`.
    static Engine::Handle<GEIAP_Adapter> InitWithAdapter(Engine::Handle<GEIAP_Adapter> adapter, Engine::Object& owner,
                                                         bool isRunTime);

private:
    static inline Engine::HostSlot<IGameEventIAPManager> host;
    static inline std::vector<Engine::Handle<GameEventIAPButton>> waitingButtons;
};

}  // namespace PMQGameEvent
