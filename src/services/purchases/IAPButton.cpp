/*
 * Attaches a product to a button and passes taps on to IAPManager. The success action travels
 * through the shared UICallback, the failure action and the button's place as arguments.
 */
#include "services/purchases/IAPButton.h"

#include "level/states/GameState.h"
#include "services/purchases/IAPManager.h"
#include "services/purchases/IAPPriceText.h"

namespace PemaroLibs {

using namespace Engine;

Theme::Widget IAPButton::Bind(Theme::Widget button, std::string productId, Theme::Handler onBought,
                              Theme::Handler onFailed) {
    const Object* caption = button->Find("Caption");
    Text* label = caption ? caption->Get<Text>() : nullptr;
    // Must run before productId is moved into the seller below, or the price label would get a
    // moved-from key.
    if (label && label->text.empty()) button->Add<IAPPriceText>(*label, productId);

    auto& seller = button->Add<IAPButton>();
    seller.productId = std::move(productId);
    seller.onBought = std::move(onBought);
    seller.onFailed = std::move(onFailed);
    return button.Calling(&IAPButton::Buy);
}

std::string IAPButton::Place() const {
    const GameState* screen = Owner().GetInParents<GameState>();
    return screen ? screen->Owner().name + "/" + Owner().name : Owner().name;
}

void IAPButton::Buy() {
    // Set right before the purchase, because BuyProduct takes or clears whatever is there.
    IAPManager::UICallback = WhileAlive([this] { Grant(); });
    IAPManager::I()->BuyProduct(productId, WhileAlive([this] { onFailed(Owner()); }), Place());
}

}  // namespace PemaroLibs
