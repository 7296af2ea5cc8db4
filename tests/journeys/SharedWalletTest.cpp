// One account on two devices: what each earns, pays and spends reaches the other once, whichever comes Home first.

#include <csignal>
#include <thread>

#include "journeys/Accounts.h"

namespace {

using namespace AccountJourneys;

class SharedWallet : public Accounts {
protected:
    /// Robin's phone and tablet at that level index, with 300 coins and no magnet; the phone made the account.
    void TwoDevicesAt(int level) {
        const auto prepare = [](Journey& device) {
            device.Set("diamond", 300);
            device.Set("magnet", 0);
        };
        phone = &Device(level, prepare);
        Link(*phone, "Robin");
        tablet = &Device(level, prepare);
        AskToSwitch(*tablet, "Robin", level + 1);
        tablet->TapWhenReady(yes);
        WaitForLabel(*tablet, "Log out");
        ASSERT_EQ(Progress(*tablet), std::pair(300, level));
        tablet->TapWhenReady("Setting/Close");
    }

    static void BuyCoins(Journey& device) {
        const int before = Count(device, "diamond");
        device.TapWhenReady("Home/Shop");
        device.TapWhenReady("Shop/Pack1");
        device.TapWhenReady("Sandbox/Accept");
        device.WaitUntil("150 more coins", [&](const View&) { return Count(device, "diamond") == before + 150; });
    }

    /// Three magnets for 190 coins, on the way into a level from level 15 on.
    static void BuyMagnets(Journey& device) {
        const int before = Count(device, "diamond");
        device.TapWhenReady("Home/Play");
        device.TapWhenReady("StateBoosterSelect/Magnet");
        device.TapWhenReady("StateShopMagnet/Buy");
        device.WaitUntil("190 coins spent", [&](const View&) { return Count(device, "diamond") == before - 190; });
    }

    /// The cloud's copy is read, and written where it is behind, on the arrival at Home.
    static void ComeHome(Journey& device) {
        device.Relaunch();
        device.Wait(3);
    }

    Journey* phone = nullptr;
    Journey* tablet = nullptr;
};

TEST_F(SharedWallet, APurchaseSurvivesTheOtherDevicePushingAHigherLevel) {
    TwoDevicesAt(3);
    BuyCoins(*phone);
    ComeHome(*phone);

    // The tablet never saw the purchase: its level is the higher, its coins are not.
    tablet->Set("level", 4);
    ComeHome(*tablet);
    ComeHome(*phone);
    EXPECT_EQ(Progress(*phone), std::pair(450, 4));
    EXPECT_EQ(Progress(*tablet), std::pair(450, 4));
}

// At equal levels neither device's copy is simply the last word: each lays what it did on the other's.
TEST_F(SharedWallet, WhatEachDeviceSpendsAndBuysAtTheSameLevelAddsUp) {
    TwoDevicesAt(20);
    BuyMagnets(*tablet);
    ComeHome(*tablet);
    BuyCoins(*phone);
    ComeHome(*phone);
    ComeHome(*tablet);
    EXPECT_EQ(Progress(*phone), std::pair(300 - 190 + 150, 20));
    EXPECT_EQ(Progress(*tablet), std::pair(300 - 190 + 150, 20));
    EXPECT_EQ(Count(*phone, "magnet"), 3);
    EXPECT_EQ(Count(*tablet, "magnet"), 3);
}

TEST_F(SharedWallet, APurchaseKilledBeforeItsPushAndAPushWhoseAnswerIsLostCountOnce) {
    TwoDevicesAt(3);
    // Bought, and killed before Home: the next arrival pushes it.
    BuyCoins(*phone);
    phone->Kill();
    ComeHome(*phone);

    // Bought at a higher level; the server takes the push, and the phone is killed before it hears so.
    BuyCoins(*phone);
    phone->Set("level", 4);
    phone->Quit();
    phone->Sandbox("documents", "slow");
    phone->Launch();
    phone->WaitUntil("a push under way", [&](const View&) { return !phone->Get("CloudSavePush").is_null(); });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    phone->Kill();
    ComeHome(*tablet);
    ASSERT_EQ(Progress(*tablet), std::pair(600, 4)) << "the push did not land";

    phone->Sandbox("documents", "ok");
    ComeHome(*phone);
    ComeHome(*phone);
    EXPECT_EQ(Progress(*phone), std::pair(600, 4));
    ComeHome(*tablet);
    EXPECT_EQ(Progress(*tablet), std::pair(600, 4));
}

TEST_F(SharedWallet, APushThatFailedIsMadeAgainOnTopOfWhatTheOtherDeviceDidMeanwhile) {
    TwoDevicesAt(20);
    server.Stop(SIGKILL);
    BuyCoins(*phone);
    ComeHome(*phone);
    server.Start();

    BuyMagnets(*tablet);
    ComeHome(*tablet);
    ComeHome(*phone);
    ComeHome(*phone);
    ComeHome(*tablet);
    EXPECT_EQ(Progress(*phone), std::pair(300 + 150 - 190, 20));
    EXPECT_EQ(Progress(*tablet), std::pair(300 + 150 - 190, 20));
}

}  // namespace
