/*
 * Runs the main scene on its home screen and checks the gem counter, the rating popup, offerwall
 * rewards and the chest. Screens are reached through the StateManager, and the results are read
 * from the texts, the buttons that can be tapped and the stored gems. Coins fly as pooled objects,
 * and during a flight or a payment no button may react. Rewards not yet claimed are kept in
 * storage, so one test restarts the app to see them paid.
 */
#include <set>

#include "app/Scenes.h"
#include "engine/system/Device.h"
#include "level/data/GameData.h"
#include "level/states/StateManager.h"
#include "screens/chests/PendingReward.h"
#include "screens/chests/StateOpenChest.h"
#include "screens/coins/CoinPart.h"
#include "screens/common/GPoolManager.h"
#include "screens/home/StateHome.h"
#include "services/ads/OfferwallManager.h"
#include "support/ScenePlay.h"

using namespace Engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The main scene on its home screen, for what no tap there can bring about.
class HomePopups : public ScenePlay {
protected:
    HomePopups() {
        // The gems are stored before the scene is built, so the counter starts from 210. The
        // templates are registered first as well.
        GameData::SetGem(210);
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        Step();
    }

    static StateManager& Screens() { return StateManager::I(); }
    static CoinPart& Counter() { return Screens().StateHome->CoinQuanlity; }
    // Coins that have landed go back to the pool and are no longer counted here.
    static std::size_t CoinsInFlight() { return GPoolManager::I().Spawned(Counter().CoinTemplate).value().size(); }
};

TEST_F(HomePopups, AtMostTenCoinsFlyAndTheCounterWaitsForThem) {
    for (const auto& [amount, coins] : {std::pair{3, 3u}, {2500, 10u}}) {
        const std::string before = Counter().CoinValue->text;
        Screens().StateHome->DoAnimIncreaseGem(amount);
        // This falls in the middle of the flight: the coins are out, the counter still shows the
        // old amount and taps are held. Half a second later all of that is over.
        Wait(0.75);
        EXPECT_EQ(CoinsInFlight(), coins);
        EXPECT_EQ(Counter().CoinValue->text, before);
        EXPECT_THAT(Buttons(), IsEmpty());
        Wait(0.5);
        EXPECT_EQ(CoinsInFlight(), 0u);
        EXPECT_THAT(Buttons(), Contains("Home/Play"));
    }
    // Both amounts have been added in full: 210 + 3 + 2500 = 2713. The limit of ten holds for the
    // coins shown, not for the gems.
    EXPECT_EQ(Counter().CoinValue->text, "2713");
}

TEST_F(HomePopups, NoTapGetsThroughBetweenAPaymentAndItsCallback) {
    bool called = false;
    Counter().IncreaseGemAndCallAction(-90, [&] { called = true; });
    // The stored 210 is taken as the balance after the payment, so the display starts at 210 + 90
    // = 300 and counts down to it.
    EXPECT_EQ(Counter().CoinValue->text, "300");
    // The limit of 60 frames turns a callback that does not come into a failure instead of an
    // endless loop.
    for (int frame = 0; frame < 60 && !called; ++frame) {
        EXPECT_THAT(Buttons(), IsEmpty());
        Step();
    }
    EXPECT_TRUE(called);
    EXPECT_EQ(Counter().CoinValue->text, "210");
}

TEST_F(HomePopups, AClosingPopupIgnoresTapsEvenWhenTheShieldHasDropped) {
    Screens().LoadPopup("Rating");
    Wait(0.5);
    int links = 0;
    const Subscription listening = Device::LinkOpened().Subscribe([&](const std::string&) { ++links; });
    Screens().ExitPopUp();
    // With the shield gone, only the closing popup itself can refuse the tap.
    Screens().DisableShield();
    Tap("Rating/Rate");
    EXPECT_EQ(links, 0);

    Wait(0.5);
    Screens().LoadPopup("Rating");
    Wait(0.5);
    // The same tap on the open popup does open the link, which proves that the first one was aimed
    // correctly and was refused.
    Tap("Rating/Rate");
    Wait(0.5);
    EXPECT_EQ(links, 1);
    EXPECT_THAT(Buttons(), Contains("StateBoosterSelect/Play"));
}

TEST_F(HomePopups, OfferwallCoinsArePaidAtTheClaimOrElseAtTheNextEntry) {
    const auto award = [](int coins) {
        // The reward is stored before the event is raised, so whoever listens already finds it
        // there.
        PendingReward::Offerwall.Add({.coins = coins});
        OfferwallManager::I().onOWRewardAwarded.Raise(coins);
    };
    award(40);
    Wait(0.5);
    EXPECT_THAT(Texts(), Contains("40"));
    EXPECT_EQ(GameData::GetGem(), 210);
    Tap("OpenChestOfferwall/Claim");
    Wait(2);
    EXPECT_EQ(GameData::GetGem(), 250);

    award(7);
    // The 7 coins were not claimed, so the first launch pays them: 250 + 7 = 257. The second
    // launch must find nothing left, or it would show 264.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        Step();
        EXPECT_EQ(GameData::GetGem(), 257);
    }
}

TEST_F(HomePopups, TheOfferwallTellsAnOfflinePlayerWhyItStaysShut) {
    const std::string notice = "Please check your \r\n internet connection!";
    Device::SetReachability(Device::Network::None);
    Screens().StateHome->OnOWClicked();
    // The notice stays for about two seconds: it is there at 1.9 s and gone at 2.1 s.
    Wait(1.9);
    EXPECT_THAT(Texts(), Contains(notice));
    Wait(0.2);
    EXPECT_THAT(Texts(), Not(Contains(notice)));
}

TEST_F(HomePopups, ChestsRollEveryAmountAndEveryBoosterCase) {
    StateOpenChest& chest = Screens().FindPopupByName("OpenChest")->Owner().Require<StateOpenChest>();
    std::set<int> coins;
    std::set<std::string> boosters;
    for (int i = 0; i < 300; ++i) {
        // Entering rolls the contents anew, so calling it directly gives 300 samples without
        // opening the popup each time.
        chest.OnEnter(false);
        coins.insert(std::stoi(chest.TextCoinQuanlity->text));
        // Hints come first and freezes second, so "+2+0" means two hints and no freeze. The three
        // cases all hold two boosters.
        boosters.insert(chest.TextHintQuanlity->text + chest.TextFreezeQuanlity->text);
    }
    // The amounts 6 to 19, both included, make 14 values. The count together with the two ends
    // proves that none is left out.
    EXPECT_EQ(coins.size(), 14u);
    EXPECT_EQ(*coins.begin(), 6);
    EXPECT_EQ(*coins.rbegin(), 19);
    EXPECT_THAT(boosters, testing::UnorderedElementsAre("+1+1", "+2+0", "+0+2"));
}

}  // namespace
