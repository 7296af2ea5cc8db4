// One account on two devices: what each earns, pays and spends reaches the other once, whichever comes Home first,
// and a season that one was paid for is not paid again on another.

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

// The tablet reads the copy, the phone's push lands, and only then does the tablet push what it made of its read: that
// push must not take the place of the phone's.
TEST_F(SharedWallet, APushThatLandsBetweenAnotherDevicesReadAndItsPushIsKept) {
    TwoDevicesAt(20);
    BuyMagnets(*tablet);
    BuyCoins(*phone);

    // The server answers the tablet's read at once, and the tablet hears the answer three seconds later.
    tablet->Quit();
    tablet->Sandbox("documents", "slow");
    tablet->Launch();
    tablet->Wait(1);
    ComeHome(*phone);
    ASSERT_EQ(Progress(*phone), std::pair(450, 20));
    tablet->Sandbox("documents", "ok");
    tablet->Wait(6);

    ComeHome(*phone);
    ComeHome(*tablet);
    EXPECT_EQ(Progress(*phone), std::pair(300 - 190 + 150, 20));
    EXPECT_EQ(Progress(*tablet), std::pair(300 - 190 + 150, 20));
    EXPECT_EQ(Count(*phone, "magnet"), 3);
}

// Coins are bought in the shop over Home, so no arrival at Home pushes them before the player switches accounts.
TEST_F(SharedWallet, APurchaseMadeJustBeforeASwitchStaysWithTheAccountItWasMadeFor) {
    phone = &Device(3);
    Link(*phone, "Robin");
    Journey& other = Device(5);
    Link(other, "Sam");

    BuyCoins(*phone);
    phone->TapWhenReady("Shop/Close");
    AskToSwitch(*phone, "Sam", 6);
    phone->TapWhenReady(yes);
    phone->WaitUntil("Sam's progress", [&](const View&) { return Progress(*phone) == std::pair(50, 5); });
    phone->TapWhenReady("Setting/Close");
    AskToSwitch(*phone, "Robin", 4);
    phone->TapWhenReady(yes);
    phone->WaitUntil("Robin's level", [&](const View&) { return Count(*phone, "level") == 3; });
    phone->Wait(2);
    EXPECT_EQ(Progress(*phone), std::pair(30 + 150, 3));
    EXPECT_EQ(Progress(other), std::pair(50, 5));
}

// ---- The season pass

constexpr double afterTheSeason = 31 * 24 * 3600;

/// A season of March 2024 only, whose first stage gives a magnet and is done as soon as the pass is opened.
void OnAMarchSeason(Journey& device) {
    device.Remote({
        {"GameEvent", R"({"events": [{"key": "pass", "type": "missionpass"}]})"},
        {"pass", R"({"enable": true, "startDate": "2024-03-01", "endDate": "2024-03-31", "levelRequired": 2,
          "loop": {"type": "month", "value": 1, "delay": 0},
          "checkpoints": [{"checkpoint": {"missions": ["L,0"], "free": ["M,1"], "vip": ["E,2"]}},
                          {"checkpoint": {"missions": ["L,1"], "free": ["M,3"], "vip": ["E,4"]}}]})"},
    });
    device.Set("magnet", 0);
    // The offers have been seen on the day that the season is over.
    for (const char* gate : {"AutoShowSpecialOffer", "AutoShowPiggyBank"})
        device.Set(gate, Engine::DateTime(2024, 4, 10).PackedText());
    for (const char* lesson : {"usedHint", "usedFreeze"}) device.Set(lesson, 1);
}

/// Whether the tablet still shows the pass's button once the season is over: it does when it has joined the next one.
enum class PassButton { Shows, MayBeGone };

/// The phone starts after the season's end, and its claim-all panel pays the season's magnet; it starts again.
void ClaimTheEndedSeason(Journey& phone) {
    phone.Launch();
    phone.TapWhenReady("Home/MissionPass");
    phone.TapWhenReady("ClaimAll/Claim");
    phone.Wait(4);
    ASSERT_EQ(Count(phone, "magnet"), 1);
    phone.Relaunch();
    phone.Wait(3);
}

/// The device holds the one magnet that the season paid, and its pass, if it shows one, offers nothing more.
void ExpectTheSeasonNotPaidAgain(Journey& device, PassButton button) {
    if (button == PassButton::Shows || device.See().CanTap("Home/MissionPass")) {
        device.TapWhenReady("Home/MissionPass");
        device.Wait(3);
    }
    EXPECT_FALSE(device.See().HasButton("ClaimAll/Claim"));
    EXPECT_EQ(Count(device, "magnet"), 1);
}

/// A month on, the phone's claim-all panel pays the season's magnet; the tablet hears of that and is not paid again.
void AfterTheSeasonThePhoneIsPaidAndTheTabletIsNot(Journey& phone, Journey& tablet, PassButton button) {
    for (Journey* device : {&phone, &tablet}) {
        device->Quit();
        device->Skip(afterTheSeason);
    }
    ClaimTheEndedSeason(phone);

    tablet.Launch();
    tablet.Wait(3);
    ASSERT_EQ(Count(tablet, "magnet"), 1) << "the phone's reward did not reach the tablet";
    ExpectTheSeasonNotPaidAgain(tablet, button);
}

// In a running season, a gift claimed and a pass bought on one device hold on the other, which had the record before.
TEST_F(Accounts, WhatOneDeviceClaimsAndBuysOfARunningSeasonHoldsOnTheOther) {
    Journey& phone = Device(3, OnThePass);
    Link(phone, "Robin");
    OpenPass(phone);
    CloseThePassAndComeHome(phone);
    Journey& tablet = ReinstalledAsRobin(OnThePass);

    OpenPass(phone);
    Claim(phone, "Free0");
    BuyThePass(phone);
    Claim(phone, "Pass0");
    CloseThePassAndComeHome(phone);

    tablet.Relaunch();
    tablet.Wait(3);
    OpenPass(tablet);
    EXPECT_TRUE(tablet.See().HasText("Pass Active!"));
    EXPECT_FALSE(tablet.See().CanTap("MissionPass/ClaimFree0"));
    EXPECT_FALSE(tablet.See().CanTap("MissionPass/ClaimPass0"));
    EXPECT_EQ(std::pair(Count(tablet, "magnet"), Count(tablet, "timeBooster")), std::pair(1, 2));
}

TEST_F(Accounts, ASeasonPaidOnOneDeviceIsNotPaidAgainOnAFreshInstall) {
    Journey& phone = Device(3, OnAMarchSeason);
    Link(phone, "Robin");
    OpenPass(phone);
    ASSERT_TRUE(phone.See().CanTap("MissionPass/ClaimFree0"));
    CloseThePassAndComeHome(phone);

    // After the season's end the phone is paid what it was owed, and drops its record.
    phone.Quit();
    phone.Skip(afterTheSeason);
    ClaimTheEndedSeason(phone);

    Journey& reinstalled = Device(1, [](Journey& device) {
        OnAMarchSeason(device);
        device.Skip(afterTheSeason);
    });
    AskToSwitch(reinstalled, "Robin", 4);
    reinstalled.TapWhenReady(yes);
    reinstalled.WaitUntil("Robin's progress", [&](const View&) { return Count(reinstalled, "level") == 3; });
    reinstalled.TapWhenReady("Setting/Close");
    reinstalled.Relaunch();
    reinstalled.Wait(3);
    ExpectTheSeasonNotPaidAgain(reinstalled, PassButton::MayBeGone);
}

// Both devices hold the season's record; the one that is paid first tells the other, which is then owed nothing.
TEST_F(Accounts, ASeasonPaidOnOneDeviceIsNotPaidAgainOnTheOtherThatHoldsItsRecord) {
    Journey& phone = Device(3, OnAMarchSeason);
    Link(phone, "Robin");
    OpenPass(phone);
    ASSERT_TRUE(phone.See().CanTap("MissionPass/ClaimFree0"));
    CloseThePassAndComeHome(phone);

    Journey& tablet = Device(1, OnAMarchSeason);
    AskToSwitch(tablet, "Robin", 4);
    tablet.TapWhenReady(yes);
    tablet.WaitUntil("Robin's progress", [&](const View&) { return Count(tablet, "level") == 3; });
    tablet.TapWhenReady("Setting/Close");
    ASSERT_FALSE(tablet.Get("qv5t_match_pass_current_check_points_data").is_null()) << "the tablet has no record";

    AfterTheSeasonThePhoneIsPaidAndTheTabletIsNot(phone, tablet, PassButton::MayBeGone);
}

// A looping season: the phone is paid the old season and joins the next, whose record is the one it pushes.
TEST_F(Accounts, ASeasonPaidOnOneDeviceThatHasMovedOnIsNotPaidAgainOnTheOther) {
    const auto onThePass = [](Journey& device) {
        OnThePass(device);
        // The offers have been seen on the day after the season.
        for (const char* gate : {"AutoShowSpecialOffer", "AutoShowPiggyBank"})
            device.Set(gate, Engine::DateTime(2024, 4, 10).PackedText());
    };
    Journey& phone = Device(3, onThePass);
    Link(phone, "Robin");
    OpenPass(phone);
    CloseThePassAndComeHome(phone);
    Journey& tablet = ReinstalledAsRobin(onThePass);
    tablet.TapWhenReady("Setting/Close");

    AfterTheSeasonThePhoneIsPaidAndTheTabletIsNot(phone, tablet, PassButton::Shows);
}

}  // namespace
