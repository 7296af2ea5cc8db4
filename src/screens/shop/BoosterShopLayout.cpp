/*
 * Builds the four booster popups from one shared layout, to which each function adds its own shop
 * component, texts, picture and hue. Price and quantity are read from the shop's terms, so the
 * popup shows what OnBuyClicked() charges and grants. StateManager's StateShop must be set before
 * this code runs, because each popup adds its coin counter to that shop's list.
 */
#include "level/states/StateManager.h"
#include "screens/coins/CoinPart.h"
#include "screens/common/LightEffect.h"
#include "screens/shop/BoosterShops.h"
#include "screens/shop/StateShop.h"

using namespace Engine;
using namespace Theme;

namespace {

void LayOut(BoosterShop& shop, std::string title, const char* picture, Hue hue, std::string description) {
    const Popup popup = shop.LayOutPopup(std::move(title), {.hue = hue, .spacing = 36});
    popup.CloseButton(&BoosterShop::OnCloseClicked);
    shop.CoinPart = CoinPart::LayOut(popup).Pinned(Align::Top, 20, 170);
    // StateShop::OnExit() refreshes the counters in this list, so a player who went to the shop
    // for coins finds the new amount here.
    StateManager::I().StateShop->CoinParts.push_back(shop.CoinPart);

    const Widget showcase = popup.Card(740, 470, hue);
    showcase.Rays(470, Cream);
    showcase.Picture(picture, 210).At(-190, -50).Rotated(16);
    showcase.Picture(picture, 210).At(190, -50).Rotated(-16);
    showcase.Picture(picture, 330).At(0, 20);
    LightEffect::Scatter(showcase, 5, 190);
    showcase.Label(fmt::format("x{}", shop.terms.quantity), 110).Outlined(hue.dark).At(0, -158);

    popup.Paragraph(std::move(description));
    popup.Button(std::to_string(shop.terms.price), Green, &BoosterShop::OnBuyClicked)
        .Named("Buy")
        .WithIcon("Icons/Coin");
}

}  // namespace

void LayOutShopFreeze(Object& root) {
    LayOut(root.Add<StateShopFreeze>(), "Freeze", "Icons/Freeze", Blue,
           "Stops the clock for 10 seconds. Take a breath!");
}

void LayOutShopHint(Object& root) {
    LayOut(root.Add<StateShopHint>(), "Hint", "Icons/Hint", Purple, "Finds a matching toy and puts it in your holder.");
}

void LayOutShopMagnet(Object& root) {
    LayOut(root.Add<StateShopMagnet>(), "Magnet", "Icons/Magnet", Teal,
           "Clears up to five kinds of toys as the level begins.");
}

void LayOutShopTime(Object& root) {
    LayOut(root.Add<StateShopTime>(), "Extra Time", "Icons/ExtraTime", Orange,
           "Start the level with 60 more seconds on the clock.");
}
