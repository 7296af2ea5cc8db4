/*
 * Follows the way to the next toy pack through the main scene: the progress popup, the clear popup
 * and the popup that presents a new pack. A test sets the counters of NewPackController, loads a
 * popup by name and reads its bar, its texts and its canvas as time passes. The counters have to
 * be set before the popup is loaded, because it works out its bar when it opens. Some popups lead
 * on to the next one by themselves.
 */
#include "app/Scenes.h"
#include "level/packs/NewPackController.h"
#include "level/states/StateManager.h"
#include "screens/common/GPoolManager.h"
#include "screens/ending/StateClear.h"
#include "screens/newpack/PackProgress.h"
#include "screens/newpack/StateNewPack.h"
#include "screens/newpack/StateNewPackProgress.h"
#include "support/ScenePlay.h"

using namespace Engine;
using testing::Contains;

namespace {

/// The main scene, for the two popups that show the way to the next toy pack.
class PackPopups : public ScenePlay {
protected:
    PackPopups() {
        // Registration comes before the build, and one frame then lets the scene settle before a
        // test looks up a popup.
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        Step();
    }

    template <class Popup>
    static Popup& Find(const std::string& name) {
        // The popup is found by its name, and the wanted component must sit on the same object.
        return StateManager::I().FindPopupByName(name)->Owner().Require<Popup>();
    }
};

TEST_F(PackPopups, APercentageIsRoundedWithHalvesToTheEvenNumber) {
    auto& clear = Find<StateClear>("Clear");
    const PackProgress bar(clear.ProgressImage, clear.ProgressText);
    // Halves go to the even side: 12.5 becomes 12, but 37.5 becomes 38. Only the text is rounded;
    // the bar is filled to the exact fraction.
    for (const auto& [fraction, text] :
         {std::pair{0.0f, "%0"}, {0.125f, "%12"}, {0.375f, "%38"}, {0.5f, "%50"}, {0.666f, "%67"}, {1.0f, "%100"}}) {
        bar.Show(fraction);
        EXPECT_EQ(clear.ProgressText->text, text);
        EXPECT_EQ(clear.ProgressImage->fillAmount, fraction);
    }
}

TEST_F(PackPopups, TheFirstPackIsUnlockedAtOnceAndItsBarFillsInTheSecondSecond) {
    auto& popup = Find<StateNewPackProgress>("NewPackProgress");
    NewPackController::SetLevelProgressUnlockPack(2);
    StateManager::I().LoadPopup("NewPackProgress");
    Step();
    // The pack is counted and the level progress reset in the first frame, while the bar still
    // shows one level of two. An animation that read the counters later would find 0.
    EXPECT_EQ(NewPackController::GetTotalPackUnlocked(), 1);
    EXPECT_EQ(NewPackController::GetLevelProgressUnlockPack(), 0);
    EXPECT_EQ(popup.ProgressText->text, "%50");
    // The bar rests for the first second and fills during the next one, so the text is still
    // unchanged here.
    Wait(0.95);
    EXPECT_EQ(popup.ProgressText->text, "%50");
    Wait(1.1);
    EXPECT_EQ(popup.ProgressText->text, "%100");
    EXPECT_FALSE(StateManager::I().FindPopupByName("NewPack")->Canvas().IsEnabled());
    Wait(0.2);
    // The new pack appears only after the full bar has been on show for a moment, between about
    // 2.05 s and 2.25 s.
    EXPECT_TRUE(StateManager::I().FindPopupByName("NewPack")->Canvas().IsEnabled());
}

TEST_F(PackPopups, TheClearPopupHoldsTapsOnlyWhileItsBarMoves) {
    auto& clear = Find<StateClear>("Clear");
    // Three levels of ten, just after the two packs that take fewer.
    NewPackController::SetTotalPackUnlocked(3);
    NewPackController::SetLevelProgressUnlockPack(3);
    StateManager::I().LoadPopup("Clear");
    Step();
    // The bar opens at the level before, 2 of 10, and moves up to 3 of 10.
    EXPECT_EQ(clear.ProgressText->text, "%20");
    // While this flag is off the panel catches no taps, so nobody can leave before the bar is
    // done.
    EXPECT_FALSE(clear.PanelGroup->blocksRaycasts);
    Wait(1.4);
    EXPECT_EQ(clear.ProgressText->text, "%30");
    EXPECT_TRUE(clear.PanelGroup->blocksRaycasts);
    EXPECT_THAT(Buttons(), Contains("Clear/Home"));
    StateManager::I().ExitPopUp();
    // The closing has to finish before the same popup is loaded again.
    Wait(1);

    // Just after an unlock the bar is empty, and nothing waits for it.
    NewPackController::SetLevelProgressUnlockPack(0);
    StateManager::I().LoadPopup("Clear");
    Step();
    EXPECT_EQ(clear.ProgressText->text, "%0");
    EXPECT_EQ(clear.ProgressImage->fillAmount, 0);
    EXPECT_TRUE(clear.PanelGroup->blocksRaycasts);
}

TEST_F(PackPopups, TheNewPackRocksItsFourToysUntilOkAndThenGivesThemBack) {
    NewPackController::SetTotalPackUnlocked(1);
    auto& popup = Find<StateNewPack>("NewPack");
    StateManager::I().LoadPopup("NewPack");
    Wait(0.5);
    std::vector<Handle<Object>> toys;
    for (const auto& slot : popup.NewObjectsParent) {
        EXPECT_FLOAT_EQ(slot->localScale.x, 1.15f);
        // The next line takes the first child, which needs the list not to be empty.
        ASSERT_EQ(slot->Children().size(), 1u);
        // Handles are kept because the toys will have left their slots by the time they are
        // checked again.
        toys.emplace_back(*slot->Children().front());
    }
    ASSERT_EQ(toys.size(), 4u);
    // Two looks half a second apart are enough to tell a moving toy from one at rest.
    const Quat halfway = toys[0]->localRotation;
    Wait(0.5);
    EXPECT_NE(toys[0]->localRotation, halfway) << "it rocks";

    Tap("NewPack/OK");
    Wait(1);
    // The slots were enlarged to 1.15 only for the show and must be back at 1 for the next time.
    for (const auto& slot : popup.NewObjectsParent) EXPECT_FLOAT_EQ(slot->localScale.x, 1);
    for (const auto& toy : toys) {
        EXPECT_FALSE(toy->IsActive());
        // The pool no longer names a template for the toy, so it was really handed back and not
        // merely hidden.
        EXPECT_FALSE(GPoolManager::I().SourceOf(toy));
    }
    EXPECT_TRUE(StateManager::I().FindPopupByName("Clear")->Canvas().IsEnabled());
}

}  // namespace
