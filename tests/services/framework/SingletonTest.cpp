/*
 * Covers how scene singletons are found or made, and how the dispatcher brings work to the main
 * thread. Both depend on frames: a destroyed instance gives way after a step, and queued work
 * waits for one.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/App.h"
#include "services/framework/MainThreadDispatcher.h"

namespace Managers {
class Needed : public AFramework::SceneSingleton<Needed> {};
class Optional : public SceneSingleton<Optional> {};
}  // namespace Managers

namespace {

using namespace Engine;
using namespace Managers;
using AFramework::MainThreadDispatcher;
using testing::ElementsAre;

TEST(SceneSingleton, TheFirstActiveOneServesUntilItIsDestroyedAndThenOneIsMade) {
    App app;
    // Inactive from the start, so it is passed over in every round below, even when no other is
    // left.
    Scene::Create("hidden").Add<Needed>().Owner().SetActive(false);
    Scene::Create("first").Add<Needed>();
    Scene::Create("second").Add<Needed>();
    // Asking for validity does not search the scenes; only I() does.
    EXPECT_FALSE(Needed::IsInstanceValid());

    // Switching the found one off does not lose it, but destroying it does. With both active ones
    // gone, the third round makes its own, named "[@Needed]".
    for (const char* name : {"first", "second", "[@Needed]"}) {
        Needed& found = Needed::I();
        EXPECT_EQ(found.Owner().name, name);
        found.Owner().SetActive(false);
        EXPECT_EQ(&Needed::I(), &found);
        found.Owner().Destroy();
        app.Step();
    }
}

TEST(SceneSingleton, TheOptionalKindMakesNothing) {
    App app;
    EXPECT_FALSE(Optional::I());
    EXPECT_TRUE(Scene::Roots().empty());
    Optional& added = Scene::Create("late").Add<Optional>();
    EXPECT_EQ(Optional::I().Get(), &added);
}

Routine TwoSteps(std::vector<int>* ran) {
    ran->push_back(2);
    co_await NextFrame();
    ran->push_back(4);
}

TEST(MainThreadDispatcher, WorkFromAnotherThreadRunsInOrderInOnePassEvenAfterASceneLoad) {
    App app;
    // Made on the main thread before the scene load, which it has to survive.
    MainThreadDispatcher::I();
    Scene::Register("Next", {.build = [] {}});
    Scene::Load("Next");
    app.Step();

    std::vector<int> ran;
    std::thread([&] {
        MainThreadDispatcher::Enqueue([&] {
            ran.push_back(1);
            // Queued while the pass is running, behind the routine, yet it still runs in that
            // pass. Only the routine's second half waits for another frame.
            MainThreadDispatcher::Enqueue([&] { ran.push_back(3); });
        });
        MainThreadDispatcher::Enqueue(TwoSteps(&ran));
    }).join();
    EXPECT_THAT(ran, ElementsAre());
    app.Step();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    app.Step();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
}

TEST(MainThreadDispatcher, AnActionThatThrowsLeavesTheRestForTheNextFrame) {
    App app;
    bool ran = false;
    // The throw ends this frame's pass, but the failed action is gone from the queue and cannot
    // block the next one.
    MainThreadDispatcher::I().Enqueue([] { throw std::runtime_error("broken callback"); });
    MainThreadDispatcher::I().Enqueue([&] { ran = true; });
    app.Step();
    EXPECT_FALSE(ran);
    app.Step();
    EXPECT_TRUE(ran);
}

}  // namespace
