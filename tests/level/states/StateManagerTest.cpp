/*
 * Drives StateManager through three small popups laid over the main scene, and checks which stay
 * open when opening, closing and the back key overlap. Open asks for popups and waits for them to
 * settle; Showing reads the manager's list and compares it with the texts on screen, so the two
 * must agree.
 */
#include "level/states/StateManager.h"

#include "app/Scenes.h"
#include "support/ScenePlay.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Back reaches a popup through this handler, which asks the manager to close the current one.
class ClosesOnBack final : public GameState {
    void OnKeyBack() override { StateManager::I().ExitPopUp(); }
};

class Popups : public ScenePlay {
protected:
    Popups() {
        RegisterTemplates();
        Scene::Build([] {
            BuildMainScene();
            for (const char* name : {"A", "B", "C"}) {
                StateManager::I().AddPopup(name, [](Object& root) { root.Add<ClosesOnBack>().LayOutPopup(root.name); });
            }
        });
        Wait(1);
    }

    void Open(std::initializer_list<const char*> names) {
        for (const char* name : names) StateManager::I().LoadPopup(name);
        Wait(0.5);
    }

    /// Also checks that just these are drawn.
    std::vector<std::string> Showing() const {
        std::vector<std::string> names;
        for (const auto& popup : StateManager::I().ShowingPopups()) names.push_back(popup->Owner().name);
        for (const char* name : {"A", "B", "C"}) {
            EXPECT_EQ(std::ranges::count(Texts(), name), std::ranges::count(names, name)) << name;
        }
        return names;
    }
};

TEST_F(Popups, OneThatOpensWhileOthersCloseStaysAndCanBeClosed) {
    // A is asked for twice, yet a single exit must leave none of it.
    Open({"A", "A"});
    StateManager::I().ExitPopUp();
    // No wait comes before this, so B and C open while A is still closing.
    Open({"B", "C"});
    EXPECT_THAT(Showing(), ElementsAre("B", "C"));

    StateManager::I().ExitPopUpAll();
    Open({"A"});
    EXPECT_THAT(Showing(), ElementsAre("A"));
    Back();
    Wait(0.5);
    EXPECT_THAT(Showing(), IsEmpty());
}

TEST_F(Popups, TheBackKeyReachesTheTopOneOnlyAndPassesNoShieldOrOverlay) {
    Open({"A", "B"});
    StateManager::I().EnableShield();
    Back();
    StateManager::I().DisableShield();
    const Theme::Widget overlay =
        Theme::Widget(Scene::Create("Busy")).Stretched().Canvas("Busy", Theme::Layer::Overlay);
    overlay.Dim();
    Back();
    overlay.Hidden();
    Wait(0.5);
    EXPECT_THAT(Showing(), ElementsAre("A", "B"));

    // The second press comes while B is still closing, and must not fall through to A.
    Back();
    Back();
    Wait(1);
    EXPECT_THAT(Showing(), ElementsAre("A"));
}

TEST_F(Popups, MisuseIsLoggedAndChangesNothing) {
    StateManager& states = StateManager::I();
    const std::string screen = states.CurrentStateName();
    states.ExitPopUp();
    states.LoadPopup("Nowhere");
    // Asking for the screen already shown is logged with its name and starts no change.
    states.LoadState(screen);
    EXPECT_FALSE(states.IsBusy());
    EXPECT_THAT(Logged(), testing::IsSupersetOf({std::string("NO CURRENT POP-UP"), screen}));
}

}  // namespace
