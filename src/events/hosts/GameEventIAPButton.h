#pragma once

#include "engine/ui/Text.h"

namespace PMQGameEvent {

/// Makes the button on its object buy a product, and shows the product's price.
class GameEventIAPButton : public Engine::Component {
public:
    /// Asks for the price, unless it has done so before.
    void AutoFetchLocalizationPrice();
    void FetchLocalizationPrice();
    void OnBuyButtonClicked();
    void CallBackPurchaseSucceeded() { OnPurchaseSucceeded.Raise(); }

    Engine::Handle<Engine::Text> PriceText;
    std::string ProductId;
    Engine::Event<> OnPurchaseSucceeded;

private:
    void OnEnable() override { AutoFetchLocalizationPrice(); }
    void Start() override;

    bool fetchedLocalizationPrice = false;
};

}  // namespace PMQGameEvent
