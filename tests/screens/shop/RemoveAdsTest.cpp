/*
 * Buys products through the shop and through the special offer, and checks whether the store's
 * dialog appears, how many coins arrive and whether the ads are gone. Buy performs one purchase
 * from start to end and returns the outcome as a pair, which the table of cases is compared with.
 */
#include "app/Scenes.h"
#include "level/data/GameData.h"
#include "level/states/StateManager.h"
#include "screens/offers/StateSpecialOffer.h"
#include "screens/shop/StateShop.h"
#include "services/ads/AdsManager.h"
#include "services/purchases/IAPManager.h"
#include "services/purchases/Products.h"
#include "support/ServicesPlay.h"

using namespace Engine;
using testing::Contains;
using testing::Not;

namespace {

/// The main scene on its home screen, with the store's sandbox.
class RemoveAds : public ServicesPlay {
protected:
    RemoveAds() {
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        // A purchase needs an initialized store, so no test body starts before that.
        WaitUntil([] { return PemaroLibs::IAPManager::I()->IsInitialized(); });
    }

    /// Whether the store was asked, and the coins that it brought.
    std::pair<bool, int> Buy(const std::function<void()>& buy) {
        // The result is a difference, because coins from earlier cases stay in the balance.
        const int before = GameData::GetGem();
        buy();
        Step(3);
        const bool asked = std::ranges::count(Buttons(), "Sandbox/Accept") > 0;
        if (asked) Tap("Sandbox/Accept");
        Wait(2);
        return {asked, GameData::GetGem() - before};
    }
};

TEST_F(RemoveAds, TheRemoveAdsPurchaseOfTheShopAndTheOfferBuysOnlyThatProduct) {
    StateShop& shop = StateManager::I().StateShop;
    auto& offer = StateManager::I().FindPopupByName("StateSpecialOffer")->Owner().Require<StateSpecialOffer>();
    const struct {
        std::function<void()> buy;
        bool asked;
        int coins;
    } cases[] = {
        {[&] { shop.OnBuyProduct(Products::MasterBundle); }, false, 0},
        {[&] { offer.OnBuyProduct(Products::BeginnerBundle); }, false, 0},
        {[&] { shop.OnBuyProduct(Products::RemoveAdsSpecial); }, true, 200},
        {[&] { offer.OnBuyProduct(Products::RemoveAdsSpecial); }, true, 200},
    };
    // The order matters: removed ads stay removed, so the two refused products come first, while
    // false can still be expected. The last case shows that the offer asks the store even after
    // the shop has sold the same product.
    for (const auto& [buy, asked, coins] : cases) {
        EXPECT_EQ(Buy(buy), std::pair(asked, coins));
        EXPECT_EQ(AFramework::Ads::AdsManager::I().IsAdsRemoved(), asked);
    }
}

}  // namespace
