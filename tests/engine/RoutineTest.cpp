/*
 * Records the frame in which each wait of a coroutine ends, at 60 frames per simulated second. A
 * component starts a routine, which runs at once up to its first wait and afterwards goes on while
 * app.Run steps the frames. Stopping it, destroying its component or deactivating its object ends
 * it at a wait, without an error.
 */
#include "engine/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct RoutineTest : EngineTest {
    void Mark(const std::string& what) { diary.push_back(fmt::format("{} {}", what, Time::Frame())); }

    // The name is taken by value so that it lives in the coroutine's own frame; a reference could
    // outlast the temporary string behind it.
    Routine Inner(std::string name) {
        co_await Seconds(0.2f);
        Mark(name);
    }

    Routine Outer() {
        Mark("at once");
        co_await NextFrame();
        Mark("frame");
        co_await EndOfFrame();
        Mark("end");
        co_await Inner("a name too long for the small string buffer");
        co_await Tweens::Scale(object, 2, 0.1f).Completion();
        Mark("tween");
        co_await Until([] { return Time::Frame() >= 30; });
        Mark("until");
        co_await Finished(task);
        Mark("task");
    }

    Routine Real() {
        co_await RealSeconds(0.2f);
        Mark("real");
    }

    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }

    Routine AfterFailing() {
        co_await Failing();
        Mark("went on");
    }

    Routine Quitter() {
        co_await NextFrame();
        // Deactivating its own object does not cut the routine short: it runs on to the next
        // co_await and never returns from that.
        object.SetActive(false);
        Mark("to the next wait");
        co_await NextFrame();
        Mark("beyond");
    }

    /// Stands in for a cloud task, which another thread completes.
    struct Task {
        bool IsCompleted() const { return Time::Frame() >= 40; }
    } task;
    Component& owner = object.Add<Component>();
};

}  // namespace

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    const RoutineHandle routine = owner.StartRoutine(Outer());
    app.Run(1);
    // The inner wait starts in frame 1 and takes 0.2 * 60 = 12 frames, hence 13. The tween's 6
    // frames and one more lead to 20.
    EXPECT_THAT(diary, ElementsAre("at once 0", "frame 1", "end 1", "a name too long for the small string buffer 13",
                                   "tween 20", "until 30", "task 40"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, OnlyRealSecondsPassWhileTheTimeScaleIsZero) {
    Time::SetScale(0);
    owner.StartRoutine(Inner("game"));
    owner.StartRoutine(Real());
    app.Run(1);
    EXPECT_THAT(diary, ElementsAre("real 12"));
}

TEST_F(RoutineTest, ItEndsWhenStoppedOrWhenItsOwnerGoes) {
    owner.StartRoutine(Inner("stopped")).Stop();
    Component& doomed = object.Add<Component>();
    doomed.StartRoutine(Inner("orphan"));
    doomed.Destroy();
    app.Run(1);
    EXPECT_THAT(diary, IsEmpty());

    owner.StartRoutine(Quitter());
    app.Run(1);
    // The first run used up frames 1 to 60, so the first wait ends in 61.
    EXPECT_THAT(diary, ElementsAre("to the next wait 61"));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutinesThatAwaitItAndNoOthers) {
    owner.StartRoutine(AfterFailing());
    owner.StartRoutine(Real());
    app.Run(1);
    EXPECT_THAT(diary, ElementsAre("real 12"));
    // The exception passes through the awaiting routine, yet is logged once.
    EXPECT_THAT(TakeFaults(), ElementsAre("tripped"));
}
