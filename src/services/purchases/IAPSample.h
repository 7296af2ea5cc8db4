#pragma once

#include "engine/ui/Text.h"

namespace PemaroLibs {

/// The smallest use of IAPManager without IAPButton, for a catalogue that holds "remove_ad" and "100_coin".
class IAPSample final : public Engine::Component {
public:
    void OnBuyProduct(const std::string& id);
    /// For IAPManager::BindAction.
    static void OnBuyRemoveAdSuccess();
    static void OnBuy100CoinSuccess();

    Engine::Handle<Engine::Text> txtPrice;
    Engine::Handle<Engine::Text> txtPrice100Coin;

private:
    void Awake() override;
    void Start() override;

    static void OnBuyRemoveAdSuccessCallbackUI();
    static void OnBuy100CoinSuccessCallbackUI();
};

}  // namespace PemaroLibs
