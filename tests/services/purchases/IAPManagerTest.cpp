/*
 * Plays purchases against a sandbox store, from the price on a label to the moment the goods are
 * granted. A test launches the manager, asks for a product, and accepts the store's dialog;
 * whatever is granted is noted in a list that outlives relaunches. The outcome set for the store
 * decides whether it answers, fails or stays silent, so setting it before or after a step chooses
 * which message is lost. Relaunching then shows what was remembered about payments left open.
 */
#include "services/purchases/IAPManager.h"

#include "engine/Engine.h"
#include "platform/sandbox/Outcomes.h"
#include "platform/sandbox/StoreSandbox.h"
#include "services/purchases/IAPSample.h"
#include "support/ScenePlay.h"

namespace {

using namespace Engine;
using namespace PemaroLibs;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

Product Sold(std::string key, std::string storeId, std::optional<std::string> defaultPrice = {}) {
    return {std::move(key), Platform::ProductType::Consumable, {"", std::move(storeId)}, std::move(defaultPrice)};
}

// Fixture for one player whose app can be started several times within a test. The steps after an
// action give the store's answers the frames they need to arrive.
class Purchases : public ScenePlay {
protected:
    // The outcome is global, so a test that ends with a failing or silent store would otherwise
    // spoil the next one.
    ~Purchases() override { Platform::Outcomes::Reset(); }

    // Starts the app anew: the old store goes before the restart, and the new one exists before
    // the manager is built and connects to it. Open payments and the list of grants carry over.
    void Launch() {
        store.reset();
        Restart();
        store.emplace();
        IAPCatalog catalog;
        // "coin" is no id here but is part of three of them, and "remove_ad" has an id that the
        // store does not list. One entry has a default price.
        catalog._products = {Sold("coins", "coin_pack_1"), Sold("100_coin", "coin_pack_2", "3 EUR"),
                             Sold("coins_big", "coin_pack_3"), Sold("remove_ad", "not_listed")};
        Scene::Build([&] { Scene::Create("Purchases").Add<IAPManager>(catalog); });
        Step(3);
    }

    // The callback has to be in place before the purchase starts, as it is what the manager calls
    // when the goods are granted.
    void Ask(const std::string& key) {
        IAPManager::UICallback = [this, key] { granted.push_back(key); };
        IAPManager::I()->BuyProduct(key);
        Step(2);
    }

    void Accept() {
        Tap("Sandbox/Accept");
        Step(3);
    }

    void BindRecovery(const std::string& key) {
        IAPManager::I()->BindRecovery(key, [this, key] { granted.push_back("recovered " + key); });
        Step(3);
    }

    std::optional<Platform::StoreSandbox> store;
    std::vector<std::string> granted;
};

TEST(Catalogue, EveryProductHasAPriceAndAKeyThatMatchesItAlone) {
    const IAPCatalog catalog = IAPCatalog::Shipped();
    ASSERT_THAT(catalog._products, testing::Not(IsEmpty()));
    for (const Product& product : catalog._products) {
        EXPECT_TRUE(product.defaultPrice) << product.productId;
        // Keys are matched by parts of an id, so an id that occurs inside another one would fit
        // two products. An id must be found in itself and nowhere else.
        for (const Product& other : catalog._products)
            EXPECT_EQ(other.productId.find(product.productId) != std::string::npos, &other == &product)
                << product.productId;
    }
}

TEST_F(Purchases, AKeyBuysOneProductTheOneWhosePriceItShows) {
    Launch();
    auto& label = Scene::Create("Price").Add<Text>();
    // The partial key "coin" leads to another product than "coins". The label, the store's dialog
    // and the grant must agree on which one it is.
    for (const auto& [key, price] : {std::pair{"coins", "$0.99"}, {"coin", "$5.49"}}) {
        IAPManager::I()->SetPrice(label, key, "");
        EXPECT_EQ(label.text, price);
        Ask(key);
        EXPECT_THAT(Texts(), Contains(price));
        Accept();
        EXPECT_THAT(Buttons(), IsEmpty());
    }
    EXPECT_THAT(granted, ElementsAre("coins", "coin"));
}

TEST_F(Purchases, OneThatFailsSaysSoAndIsNotGrantedWithTheNext) {
    Launch();
    // The three fail for different reasons: no id fits, the empty key (which is part of every
    // text) is refused, and the store does not know the product.
    for (const char* key : {"unknown", "", "remove_ad"}) {
        Ask(key);
        EXPECT_THAT(Texts(), Contains("PURCHASE FAILED")) << key;
        // Lets the message disappear, so that the next round does not find the old one.
        Wait(3);
    }
    Ask("coins");
    Platform::Outcomes::Set("store", "fail");
    Accept();
    EXPECT_THAT(Texts(), Contains("PURCHASE FAILED"));

    Platform::Outcomes::Set("store", "ok");
    IAPManager::I()->BindAction("coins", [this] { granted.emplace_back("action"); });
    // This purchase goes through without Ask, so no new UI callback is set. If the callback of a
    // failed purchase were still waiting, "coins" would be in the list too.
    IAPManager::I()->BuyProduct("coins");
    Step(2);
    Accept();
    EXPECT_THAT(granted, ElementsAre("action"));
}

TEST_F(Purchases, WithoutAStoreLabelsShowDefaultPricesAndNothingSells) {
    // Set before the launch, so the connection to the store itself fails and no store prices
    // arrive.
    Platform::Outcomes::Set("store", "fail");
    Launch();
    Handle<IAPSample> sample;
    Scene::Build([&] {
        sample = Scene::Create("Sample").Add<IAPSample>();
        sample->txtPrice = Scene::Create("NoAds").Add<Text>();
        sample->txtPrice100Coin = Scene::Create("Coins").Add<Text>();
    });
    Step();
    // This product has no default price to fall back on, unlike the coins below.
    EXPECT_EQ(sample->txtPrice->text, "NaN");
    EXPECT_EQ(sample->txtPrice100Coin->text, "3 EUR");

    sample->OnBuyProduct("100_coin");
    Step();
    EXPECT_THAT(Texts(), Contains("PURCHASE FAILED"));
    EXPECT_FALSE(IAPManager::UICallback);
}

TEST_F(Purchases, APaymentStaysOpenUntilSomethingCanGrantIt) {
    Launch();
    Ask("coins");
    Platform::Outcomes::Set("store", "silent");
    Accept();
    Platform::Outcomes::Set("store", "ok");
    // Two starts without a recovery handler must neither grant the payment nor close it.
    Launch();
    Launch();
    EXPECT_THAT(granted, IsEmpty());

    BindRecovery("coins");
    // A further start with a handler shows that the recovered payment was closed, as the list does
    // not grow.
    Launch();
    BindRecovery("coins");
    EXPECT_THAT(granted, ElementsAre("recovered coins"));
}

TEST_F(Purchases, BuyingAgainAfterALostAnswerGrantsThePaymentAlreadyMade) {
    Launch();
    Ask("coins");
    Platform::Outcomes::Set("store", "silent");
    Accept();
    Platform::Outcomes::Set("store", "ok");
    Ask("coins");
    // No dialog has opened: the store already holds a payment for this product, and that one is
    // granted instead of a second being taken.
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_THAT(granted, ElementsAre("coins"));
}

TEST_F(Purchases, APaymentIsGrantedOnceThoughTheStoreNeverHeardThatItWas) {
    Launch();
    Ask("coins");
    Tap("Sandbox/Accept");
    // The silence begins after the tap, so the payment itself comes through and is granted, but
    // the message that closes it at the store is lost.
    Platform::Outcomes::Set("store", "silent");
    Step(3);
    Platform::Outcomes::Set("store", "ok");
    Launch();
    BindRecovery("coins");
    EXPECT_THAT(granted, ElementsAre("coins"));

    // A new payment for the same product counts again, so what is remembered must belong to the
    // payment and not to the product.
    Ask("coins");
    Accept();
    EXPECT_THAT(granted, ElementsAre("coins", "coins"));
}

TEST_F(Purchases, APaymentGrantedAtALaterStartGoesToWhereItWasBought) {
    // A payment left open by an earlier build names no seller, and the first one bound grants it, as it did then.
    for (const char* seller : {"Shop/Beginner", ""}) {
        Launch();
        IAPManager::I()->BuyProduct("coins", {}, seller);
        Step(2);
        Platform::Outcomes::Set("store", "silent");
        Accept();
        Platform::Outcomes::Set("store", "ok");
        Launch();
        // The offer is bound first in both rounds. It must pass over the payment that names the
        // shop, and take the one that names nobody.
        for (const char* place : {"Offer/Buy", "Shop/Beginner"})
            IAPManager::I()->BindRecovery(
                "coins", [this, place] { granted.emplace_back(place); }, place);
        Step(3);
    }
    EXPECT_THAT(granted, ElementsAre("Shop/Beginner", "Offer/Buy"));
}

}  // namespace
