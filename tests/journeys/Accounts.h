#pragma once

#include "engine/core/DateTime.h"
#include "support/CloudServerProcess.h"
#include "support/Journey.h"

namespace AccountJourneys {

constexpr char yes[] = "StateConfirmPopup/YesButtonEvent";
constexpr char no[] = "StateConfirmPopup/NoButtonEvent";
constexpr char signInButton[] = "Setting/SignInButton";

/// Several devices on one real server.
/// A count that was never stored, or was deleted, is 0.
inline int Count(Journey& device, const char* key) {
    const Json value = device.Get(key);
    return value.is_null() ? 0 : value.get<int>();
}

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

}  // namespace AccountJourneys
