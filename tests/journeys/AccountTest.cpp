#include <csignal>

#include "engine/core/DateTime.h"
#include "support/CloudServerProcess.h"
#include "support/Journey.h"
#include "support/SmallBoard.h"

namespace {

constexpr char yes[] = "StateConfirmPopup/YesButtonEvent";
constexpr char no[] = "StateConfirmPopup/NoButtonEvent";
constexpr char signInButton[] = "Setting/SignInButton";

/// Several devices on one real server.
class Accounts : public testing::Test {
protected:
    /// A device whose player is past the tutorial and today's offer, with that level and ten coins per level.
    /// `prepare` readies the device further before the launch.
    Journey& Device(int levelIndex, const std::function<void(Journey&)>& prepare = {}) {
        Journey& device = *devices.emplace_back(std::make_unique<Journey>(JourneyOptions{
            .arguments = {"--cloud", server.Url()},
        }));
        device.Set("firstSplash", 0);
        device.Set("AutoShowSpecialOffer", Engine::DateTime(2024, 3, 10).PackedText());
        device.Set("level", levelIndex);
        device.Set("diamond", levelIndex * 10);
        if (prepare) prepare(device);
        device.Launch();
        WaitUntilSignedIn(device);
        return device;
    }

    static std::string PlayerId(Journey& device) {
        const Json id = device.Get("SocialServices_LastFirebaseUserId");
        return id.is_string() ? id.get<std::string>() : "";
    }

    /// Until the automatic sign-in has an account for the device.
    static void WaitUntilSignedIn(Journey& device) {
        device.WaitUntil("a signed-in player", [&](const View&) { return PlayerId(device).size() > 0; });
    }

    /// From Home or the settings, through the sign-in sheet, up to what the sign-in leads to. A provider that is in
    /// use is logged out first.
    static void SignInAs(Journey& device, const std::string& name) {
        const View view = device.WaitUntil("Home or the settings", [](const View& view) {
            return view.CanTap("Home/Setting") || view.CanTap(signInButton);
        });
        if (!view.CanTap(signInButton)) device.TapWhenReady("Home/Setting");
        device.WaitForButton(signInButton);
        if (device.See().ButtonNamed(signInButton).text == "Log out") {
            device.TapWhenReady(signInButton);
            WaitForLabel(device, "Sign in");
        }
        device.TapWhenReady(signInButton);
        device.TapWhenReady("Sandbox/Name");
        device.Type(name);
        device.Tap("Sandbox/Password");
        device.Type("correct horse");
        device.Tap("Sandbox/Accept");
    }

    /// Signs in with a name that another account owns, and checks what the switch dialog tells of that account.
    static void AskToSwitch(Journey& device, const std::string& name, int shownLevel) {
        SignInAs(device, name);
        // The game keeps one letter of a provider's name.
        device.WaitForText(fmt::format("User: {} \nLevel: {}", name.substr(0, 1), shownLevel));
    }

    static void WaitForLabel(Journey& device, const std::string& label) {
        device.WaitUntil(label + " on the sign-in button", [&](const View& view) {
            return view.HasButton(signInButton) && view.ButtonNamed(signInButton).text == label;
        });
    }

    /// Links the name to the device's account and stores the device's progress as that account's.
    static void Link(Journey& device, const std::string& name) {
        SignInAs(device, name);
        WaitForLabel(device, "Log out");
        // The cloud copy is written on the next arrival at Home.
        device.Relaunch();
        device.Wait(2);
    }

    /// No to the switch, and OK to the failure that follows.
    static void Decline(Journey& device) {
        device.TapWhenReady(no);
        device.WaitForText("Sign-in failed");
        device.TapWhenReady(yes);
    }

    /// A count that was never stored, or was deleted, is 0.
    static int Count(Journey& device, const char* key) {
        const Json value = device.Get(key);
        return value.is_null() ? 0 : value.get<int>();
    }

    /// Coins and level index.
    static std::pair<int, int> Progress(Journey& device) { return {Count(device, "diamond"), Count(device, "level")}; }

    /// On a season pass whose first stage gives a magnet, or two extra times with the pass bought; the device has
    /// neither booster, and has seen the lessons of the others.
    static void OnThePass(Journey& device) { OnTheSeason(device, ""); }

    /// The same season, extended by a third stage while it runs.
    static void OnTheExtendedPass(Journey& device) {
        OnTheSeason(device, R"(, {"checkpoint": {"missions": ["L,2"], "free": ["M,5"], "vip": ["E,6"]}})");
    }

    static void OnTheSeason(Journey& device, const std::string& laterStages) {
        device.Remote({
            {"GameEvent", R"({"events": [{"key": "pass", "type": "missionpass"}]})"},
            {"pass", R"({"enable": true, "startDate": "2024-01-01", "loop": {"type": "month", "value": 1, "delay": 0},
              "levelRequired": 2, "checkpoints": [
              {"checkpoint": {"missions": ["L,0"], "free": ["M,1"], "vip": ["E,2"]}},
              {"checkpoint": {"missions": ["L,1"], "free": ["M,3"], "vip": ["E,4"]}})" +
                         laterStages + "]}"},
        });
        for (const char* booster : {"magnet", "timeBooster"}) device.Set(booster, 0);
        for (const char* lesson : {"usedHint", "usedFreeze"}) device.Set(lesson, 1);
    }

    /// From Home or the settings.
    static void OpenPass(Journey& device) {
        device.WaitUntil("the pass", [&](const View& view) {
            for (const char* button : {"Setting/Close", "Home/MissionPass"}) {
                if (view.CanTap(button)) device.Tap(button);
            }
            return view.CanTap("MissionPass/Close");
        });
        device.Wait(3);
    }

    static void Claim(Journey& device, const std::string& reward) {
        device.TapWhenReady("MissionPass/Claim" + reward);
        device.Wait(3);
    }

    static void BuyThePass(Journey& device) {
        device.TapWhenReady("MissionPass/Activate");
        device.TapWhenReady("PassShop/BuyPass");
        device.TapWhenReady("Sandbox/Accept");
    }

    /// The cloud's copy is written on the arrival at Home.
    static void CloseThePassAndComeHome(Journey& device) {
        device.TapWhenReady("MissionPass/Close");
        device.Relaunch();
        device.Wait(3);
    }

    /// A fresh data folder: its own guest, until the player signs in to Robin again and takes Robin's progress.
    Journey& ReinstalledAsRobin(const std::function<void(Journey&)>& onThePass) {
        Journey& device = Device(1, onThePass);
        AskToSwitch(device, "Robin", 4);
        device.TapWhenReady(yes);
        device.WaitUntil("Robin's progress", [&](const View&) { return Progress(device) == std::pair(30, 3); });
        return device;
    }

    TempFolder serverData;
    CloudServerProcess server{serverData.Path()};
    std::vector<std::unique_ptr<Journey>> devices;
};

TEST_F(Accounts, ProgressFollowsTheAccountToEachDeviceThatSwitchesAndStaysWhereTheSwitchIsDeclined) {
    Journey& phone = Device(6);
    const std::string guest = PlayerId(phone);
    Link(phone, "Robin");
    EXPECT_EQ(PlayerId(phone), guest);

    Journey& tablet = Device(2);
    tablet.Set("gameData", SmallBoard().Text());
    AskToSwitch(tablet, "Robin", 7);
    tablet.TapWhenReady(yes);
    tablet.WaitUntil("the phone's progress", [&](const View&) { return Progress(tablet) == std::pair(60, 6); });
    EXPECT_EQ(PlayerId(tablet), guest);
    EXPECT_EQ(tablet.Get("gameData"), nullptr);
    WaitForLabel(tablet, "Log out");

    Journey& laptop = Device(3);
    const std::string laptopGuest = PlayerId(laptop);
    AskToSwitch(laptop, "Robin", 7);
    Decline(laptop);
    EXPECT_EQ(Progress(laptop), std::pair(30, 3));
    EXPECT_EQ(PlayerId(laptop), laptopGuest);

    // The tablet goes further; the phone finds that on its next arrival at Home.
    tablet.Set("level", 9);
    tablet.Relaunch();
    tablet.Wait(2);
    phone.Relaunch();
    phone.WaitUntil("the tablet's level", [&](const View& view) { return view.HasText("LEVEL 10"); });
    EXPECT_EQ(Progress(phone).second, 9);
}

// The cloud's copy is written when the player comes Home; a reinstall then finds what was bought and claimed at the
// level that the copy already had, and it cannot be claimed a second time.
TEST_F(Accounts, AReinstalledDeviceFindsThePassThatWasBoughtAtTheSameLevelWithItsGiftsClaimedOnce) {
    Journey& phone = Device(3, OnThePass);
    Link(phone, "Robin");
    OpenPass(phone);
    Claim(phone, "Free0");
    BuyThePass(phone);
    Claim(phone, "Pass0");
    ASSERT_EQ(std::pair(Count(phone, "magnet"), Count(phone, "timeBooster")), std::pair(1, 2));
    CloseThePassAndComeHome(phone);

    Journey& reinstalled = ReinstalledAsRobin(OnThePass);
    EXPECT_EQ(std::pair(Count(reinstalled, "magnet"), Count(reinstalled, "timeBooster")), std::pair(1, 2));
    OpenPass(reinstalled);
    EXPECT_TRUE(reinstalled.See().HasText("Pass Active!"));
    EXPECT_FALSE(reinstalled.See().CanTap("MissionPass/ClaimFree0"));
    EXPECT_FALSE(reinstalled.See().CanTap("MissionPass/ClaimPass0"));
}

// The cloud's copy was written before the season grew by a stage; the reinstall fits it to the longer season.
TEST_F(Accounts, AReinstalledDeviceFindsThePassThatWasBoughtAfterTheSeasonGrewWithItsGiftsClaimedOnce) {
    Journey& phone = Device(3, OnThePass);
    Link(phone, "Robin");
    OpenPass(phone);
    Claim(phone, "Free0");
    BuyThePass(phone);
    CloseThePassAndComeHome(phone);

    Journey& reinstalled = ReinstalledAsRobin(OnTheExtendedPass);
    OpenPass(reinstalled);
    EXPECT_TRUE(reinstalled.See().HasText("Pass Active!"));
    EXPECT_FALSE(reinstalled.See().CanTap("MissionPass/ClaimFree0"));
    // The premium gift that the phone left waits here, once.
    Claim(reinstalled, "Pass0");
    EXPECT_FALSE(reinstalled.See().CanTap("MissionPass/ClaimPass0"));
    EXPECT_EQ(std::pair(Count(reinstalled, "magnet"), Count(reinstalled, "timeBooster")), std::pair(1, 2));
}

TEST_F(Accounts, ASwitchThatIsCutShortEndsOnTheOtherAccountOrOnTheOwnOneNeverInBetween) {
    Journey& phone = Device(6);
    const std::string robin = PlayerId(phone);
    Link(phone, "Robin");
    Journey& laptop = Device(3);
    Link(laptop, "Kim");
    Journey& tablet = Device(2);
    SignInAs(tablet, "Robin");
    tablet.TapWhenReady(yes);
    tablet.WaitUntil("the phone's progress", [&](const View&) { return Progress(tablet) == std::pair(60, 6); });

    // The server goes down as the player agrees: the tablet is back on Robin's account, not on its first guest's.
    AskToSwitch(tablet, "Kim", 4);
    server.Stop(SIGKILL);
    tablet.TapWhenReady(yes);
    tablet.Wait(12);
    server.Start();
    tablet.WaitUntil("Robin's account again", [&](const View&) { return PlayerId(tablet) == robin; });
    WaitForLabel(tablet, "Log out");
    EXPECT_EQ(Progress(tablet), std::pair(60, 6));

    // Kim's document cannot be read once Kim is signed in, and the app is killed: the next run ends the switch, and
    // Kim's copy never receives Robin's progress although Robin's level is the higher.
    AskToSwitch(tablet, "Kim", 4);
    tablet.Sandbox("documents", "fail");
    tablet.TapWhenReady(yes);
    tablet.Wait(1);
    EXPECT_EQ(Progress(tablet), std::pair(60, 6));
    tablet.Kill();
    tablet.Launch();
    tablet.WaitUntil("Kim's progress", [&](const View&) { return Progress(tablet) == std::pair(30, 3); });

    laptop.Relaunch();
    laptop.Wait(3);
    EXPECT_EQ(Progress(laptop), std::pair(30, 3));
    phone.Relaunch();
    phone.Wait(3);
    EXPECT_EQ(Progress(phone), std::pair(60, 6));
}

TEST_F(Accounts, WhateverTheServerMissesIsDoneOnceItIsBack) {
    // The link itself fails after the sheet and the look-up went through: nothing is linked, and a second try is.
    Journey& phone = Device(6);
    phone.Sandbox("auth", "fail");
    SignInAs(phone, "Robin");
    phone.Wait(2);
    WaitForLabel(phone, "Sign in");
    phone.Sandbox("auth", "ok");
    Link(phone, "Robin");

    // The sheet finds no server: the player is told, and the same sign-in works later.
    Journey& tablet = Device(2);
    server.Stop(SIGKILL);
    SignInAs(tablet, "Robin");
    tablet.WaitForText("Sign-in failed");
    tablet.TapWhenReady(yes);
    server.Start();
    AskToSwitch(tablet, "Robin", 7);
    Decline(tablet);

    // A level reached while the server is down reaches the cloud at the first arrival at Home after its return.
    server.Stop(SIGKILL);
    phone.Set("level", 8);
    phone.Relaunch();
    phone.Wait(3);
    server.Start();
    phone.Relaunch();
    phone.Wait(3);
    AskToSwitch(tablet, "Robin", 9);
    Decline(tablet);

    // Neither a new account nor a deletion happens without the server, and the account stays as it was.
    SignInAs(phone, "Kim");
    phone.WaitForText("New account?");
    server.Stop(SIGKILL);
    phone.TapWhenReady(yes);
    phone.Wait(12);
    server.Start();
    WaitForLabel(phone, "Log out");
    phone.TapWhenReady("Setting/DeleteAccount");
    phone.TapWhenReady(yes);
    phone.TapWhenReady("StateConfirmPopup/InputTextField");
    phone.Type("confirm");
    server.Stop(SIGKILL);
    phone.TapWhenReady(yes);
    phone.Wait(12);
    server.Start();
    phone.Wait(4);
    WaitForLabel(phone, "Log out");
    EXPECT_EQ(Progress(phone), std::pair(60, 8));
}

TEST_F(Accounts, AFailedReadIsTriedAgainWithoutARestartAndLosesNothing) {
    Journey& phone = Device(6);
    Link(phone, "Robin");

    phone.Quit();
    phone.Sandbox("documents", "fail");
    phone.Set("level", 8);
    phone.Launch();
    phone.Wait(4);
    phone.Sandbox("documents", "ok");
    phone.Wait(4);

    Journey& tablet = Device(2);
    AskToSwitch(tablet, "Robin", 9);
}

TEST_F(Accounts, ANewAccountTakesTheDeviceProgressAndLeavesTheLinkedOneAlone) {
    Journey& phone = Device(6);
    const std::string robin = PlayerId(phone);
    Link(phone, "Robin");

    // No keeps the account as it is.
    SignInAs(phone, "Kim");
    phone.WaitForText("New account?");
    Decline(phone);
    EXPECT_EQ(PlayerId(phone), robin);

    SignInAs(phone, "Kim");
    phone.WaitForText("New account?");
    phone.TapWhenReady(yes);
    WaitForLabel(phone, "Log out");
    EXPECT_NE(PlayerId(phone), robin);
    phone.Set("level", 11);
    phone.Relaunch();
    phone.Wait(2);

    Journey& tablet = Device(2);
    AskToSwitch(tablet, "Kim", 12);
    Decline(tablet);
    AskToSwitch(tablet, "Robin", 7);
}

TEST_F(Accounts, ADeletedAccountIsGoneForEveryDeviceAndItsOwnStartsAfresh) {
    Journey& phone = Device(6);
    const std::string robin = PlayerId(phone);
    Link(phone, "Robin");
    Journey& tablet = Device(2);
    AskToSwitch(tablet, "Robin", 7);
    tablet.TapWhenReady(yes);
    WaitForLabel(tablet, "Log out");

    phone.TapWhenReady("Home/Setting");
    phone.TapWhenReady("Setting/DeleteAccount");
    phone.WaitForText("Delete account?");
    phone.TapWhenReady(yes);
    phone.WaitForText("Are you sure?");
    EXPECT_FALSE(phone.See().CanTap(yes));
    phone.TapWhenReady("StateConfirmPopup/InputTextField");
    phone.Type("Confirm");
    phone.TapWhenReady(yes);
    // The device's own id stays with the deleted account, so it makes a new account under another, with nothing linked.
    WaitForLabel(phone, "Sign in");
    phone.WaitUntil("the wiped progress", [&](const View& view) { return view.HasText("LEVEL 1"); });
    EXPECT_EQ(Progress(phone), std::pair(0, 0));
    EXPECT_EQ(phone.Get("LevelChestReward"), 1);
    phone.WaitUntil("an id of its own", [&](const View&) {
        const std::string id = PlayerId(phone);
        return !id.empty() && id != robin;
    });

    // The tablet's session ended with the account; its provider makes it a new one.
    tablet.Relaunch();
    tablet.WaitUntil("another account", [&](const View&) { return PlayerId(tablet) != robin; });
}

TEST_F(Accounts, AnOutsiderWhoKnowsAPlayerIdGetsAnAccountOfTheirOwn) {
    Journey& phone = Device(6);
    const std::string robin = PlayerId(phone);
    Link(phone, "Robin");

    Journey outsider({.arguments = {"--cloud", server.Url()}});
    outsider.Set("firstSplash", 0);
    outsider.Set("SocialServices_LastSignInType", "Guest");
    outsider.Set("SocialServices_LastFirebaseUserId", robin);
    outsider.Launch();
    outsider.WaitUntil("another account",
                       [&](const View&) { return PlayerId(outsider) != robin && !PlayerId(outsider).empty(); });

    phone.Relaunch();
    phone.Wait(3);
    EXPECT_EQ(Progress(phone), std::pair(60, 6));
}

}  // namespace
