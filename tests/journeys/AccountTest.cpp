#include <csignal>

#include "journeys/Accounts.h"
#include "support/SmallBoard.h"

namespace {

using namespace AccountJourneys;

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
