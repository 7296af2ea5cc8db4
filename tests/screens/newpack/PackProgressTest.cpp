/*
 * Checks the bar that shows how near the next toy pack is, first by itself and then inside the two
 * popups that use it. The bar is a thin object over an image and a text, while the progress comes
 * from the counters of NewPackController. Each test puts those counters in place, loads a popup
 * and samples the bar before, during or after its movement.
 */
#include "app/Scenes.h"
#include "level/packs/NewPackController.h"
#include "level/states/StateManager.h"
#include "screens/ending/StateClear.h"
#include "screens/newpack/PackProgress.h"
#include "screens/newpack/StateNewPackProgress.h"
#include "support/ScenePlay.h"

using namespace Engine;
using testing::Contains;

namespace {

/// The main scene, for the two popups that show the way to the next toy pack.
class PackProgressBars : public ScenePlay {
protected:
    // The popups that the tests look up exist only after the build, which in turn follows the
    // registration of the templates.
    PackProgressBars() {
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        Step();
    }

    template <class Popup>
    static Popup& Find(const std::string& name) {
        return StateManager::I().FindPopupByName(name)->Owner().Require<Popup>();
    }
};

TEST_F(PackProgressBars, APercentageIsRoundedWithHalvesToTheEvenNumber) {
    auto& clear = Find<StateClear>("Clear");
    // The bar borrows the image and the text of the clear popup, which does not need to be open
    // for this.
    const PackProgress bar(clear.ProgressImage, clear.ProgressText);
    for (const auto& [fraction, text] :
         {std::pair{0.0f, "%0"}, {0.125f, "%12"}, {0.375f, "%38"}, {0.5f, "%50"}, {0.666f, "%67"}, {1.0f, "%100"}}) {
        bar.Show(fraction);
        EXPECT_EQ(clear.ProgressText->text, text);
        EXPECT_EQ(clear.ProgressImage->fillAmount, fraction);
    }
}

TEST_F(PackProgressBars, TheFirstPackIsUnlockedAtOnceAndItsBarFillsInTheSecondSecond) {
    auto& popup = Find<StateNewPackProgress>("NewPackProgress");
    // The first pack takes two levels, so this value completes it.
    NewPackController::SetLevelProgressUnlockPack(2);
    StateManager::I().LoadPopup("NewPackProgress");
    Step();
    EXPECT_EQ(NewPackController::GetTotalPackUnlocked(), 1);
    // The progress is back at 0 although the bar has not moved yet; the popup has to remember what
    // it is going to show.
    EXPECT_EQ(NewPackController::GetLevelProgressUnlockPack(), 0);
    EXPECT_EQ(popup.ProgressText->text, "%50");
    Wait(0.95);
    EXPECT_EQ(popup.ProgressText->text, "%50");
    // Together with the wait before, a little over two seconds have passed: one of rest and one of
    // filling.
    Wait(1.1);
    EXPECT_EQ(popup.ProgressText->text, "%100");
    // The next popup must not cover the bar at the moment it becomes full.
    EXPECT_FALSE(StateManager::I().FindPopupByName("NewPack")->Canvas().IsEnabled());
    Wait(0.2);
    EXPECT_TRUE(StateManager::I().FindPopupByName("NewPack")->Canvas().IsEnabled());
}

TEST_F(PackProgressBars, TheClearPopupHoldsTapsOnlyWhileItsBarMoves) {
    auto& clear = Find<StateClear>("Clear");
    // Three levels of ten, just after the two packs that take fewer.
    NewPackController::SetTotalPackUnlocked(3);
    NewPackController::SetLevelProgressUnlockPack(3);
    StateManager::I().LoadPopup("Clear");
    // Only one frame has run, so the bar is seen at its starting value, before it moves.
    Step();
    EXPECT_EQ(clear.ProgressText->text, "%20");
    EXPECT_FALSE(clear.PanelGroup->blocksRaycasts);
    // By now the movement must be over: the bar is at its goal, and the panel takes taps again,
    // with Home among the buttons.
    Wait(1.4);
    EXPECT_EQ(clear.ProgressText->text, "%30");
    EXPECT_TRUE(clear.PanelGroup->blocksRaycasts);
    EXPECT_THAT(Buttons(), Contains("Clear/Home"));
    StateManager::I().ExitPopUp();
    // Time for the popup to go away, so that loading it again starts from a closed state.
    Wait(1);

    // Just after an unlock the bar is empty, and nothing waits for it.
    NewPackController::SetLevelProgressUnlockPack(0);
    StateManager::I().LoadPopup("Clear");
    Step();
    EXPECT_EQ(clear.ProgressText->text, "%0");
    EXPECT_EQ(clear.ProgressImage->fillAmount, 0);
    // With no progress there is nothing to animate, so taps are open from the first frame.
    EXPECT_TRUE(clear.PanelGroup->blocksRaycasts);
}

}  // namespace
