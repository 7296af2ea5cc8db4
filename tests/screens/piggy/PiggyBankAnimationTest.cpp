/*
 * Plays the piggy bank popup on the main scene and compares what is stored with what is shown and
 * heard. PayLevelCoins changes the stored progress, while the popup afterwards counts the same
 * coins up without paying them again. The tests therefore pay first and open second, then follow
 * the count by its texts and by the clips that the landings play.
 */
#include "app/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "level/states/StateManager.h"
#include "screens/piggy/PiggyBankController.h"
#include "screens/piggy/StatePiggyBankAnimation.h"
#include "support/ScenePlay.h"

using namespace Engine;

namespace {

/// The popup that shows a cleared level's coins dropping into the bank, on the main scene.
class PiggyBankAnimation : public ScenePlay {
protected:
    /// As a win does: it stores the coins, and then the popup shows them.
    static void OpenAfterAWin() {
        StatePiggyBankAnimation::PayLevelCoins();
        StateManager::I().LoadPopup("StatePiggyBankAnimation");
    }

    /// Opens the popup, presses the key half-way, and counts the coins that are heard to land.
    int LandingsWithKey(char key, bool isQa) {
        // The tester flag is set before the scene is built and the popup opened, so both start
        // with it in place.
        Device::Set({.qa = isQa});
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        Step();
        // Declared before the subscription, whose handler writes to it by reference, so it
        // outlives the subscription when the method returns.
        int landings = 0;
        const Subscription listening = Audio::Played().Subscribe([&](const std::string& clip) {
            landings += clip.ends_with("Pick Coin 3") || clip.ends_with("Button Click");
        });
        OpenAfterAWin();
        Wait(1);
        Input::FeedKey(Input::Key{key});
        Wait(3);
        return landings;
    }
};

TEST_F(PiggyBankAnimation, TheDevelopmentKeysAreDeadOutsideTesting) {
    // Ten landings for 50 coins make five coins each; a replay by key brings the count to 20.
    EXPECT_EQ(LandingsWithKey('E', false), 10);
    EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), 50);
    EXPECT_EQ(StateManager::I().ShowingPopups().size(), 1u) << "the star multiplier follows";
}

TEST_F(PiggyBankAnimation, ForATesterEReplaysTheFillingAndRTheSpill) {
    EXPECT_EQ(LandingsWithKey('E', true), 20);
    Restart();
    EXPECT_EQ(LandingsWithKey('R', true), 20);
    // The two runs pay 50 each, and the progress of the first is kept across Restart.
    EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), 100) << "a replay adds no coins";
}

TEST_F(PiggyBankAnimation, ABankNearlyFullCountsUpToItsCapAndAFullOneSpills) {
    RegisterTemplates();
    Scene::Build(BuildMainScene);
    Step();
    // 580 + 50 would be 630, but the store stops at 600. The popup then counts from 600 - 50 =
    // 550, not from 580, and the first landing shows 555.
    Settings::SetInt(PiggyBankController::PROGRESS, 580);
    const auto shows = [this](const std::string& text) { return std::ranges::count(Texts(), text) == 1; };

    StatePiggyBankAnimation::PayLevelCoins();
    EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), 600);
    StateManager::I().LoadPopup("StatePiggyBankAnimation");
    EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), 600) << "the popup only shows the coins";
    EXPECT_TRUE(shows("550"));
    Wait(0.7);
    EXPECT_TRUE(shows("555"));
    Wait(2);
    EXPECT_TRUE(shows("600"));
    // One popup remains when the bank's has gone, and it is closed so that the second win starts
    // from the home screen.
    WaitUntil([] { return StateManager::I().ShowingPopups().size() == 1; });
    StateManager::I().ExitPopUp();
    Wait(1);

    OpenAfterAWin();
    EXPECT_TRUE(shows("FULL"));
    Wait(3);
    EXPECT_TRUE(shows("FULL"));
    EXPECT_EQ(PiggyBankController::GetPiggybankProgress(), 600);
}

}  // namespace
