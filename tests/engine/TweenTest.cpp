/*
 * Checks tweens by running the app for exact stretches of time and comparing the value reached, or
 * the callbacks noted in the diary. Walk moves the object along x at constant speed, so expected
 * positions follow from simple proportion. Tweens belong to a target object, through which they
 * can also be killed or completed together.
 */
#include "engine/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct TweenTest : EngineTest {
    Tween Walk(float to, float seconds) { return Tweens::LocalMoveX(object, to, seconds).Eased(Ease::Linear); }
    float& x = object.localPosition.x;
};

}  // namespace

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayEndsAndEasesOut) {
    Tweens::LocalMoveX(object, 20, 1).Delayed(0.5f);
    app.Run(0.25);
    x = 10;
    app.Run(0.75);
    // Half a second into the move, easing out has covered 1 - 0.5 * 0.5 = 0.75 of the way from 10
    // to 20. A start read before the delay would give 15.
    EXPECT_NEAR(x, 17.5f, 1e-3f);
}

TEST_F(TweenTest, KillSkipsTheCompletionAndCompleteRunsItOnce) {
    Walk(5, 1).OnComplete(Note("killed"));
    Tweens::Kill(object);
    const Tween completed = Walk(7, 1).Delayed(3).OnComplete(Note("completed"));
    // Completing skips the delay as well and jumps to the end value; the second call below finds
    // nothing left to do.
    Tweens::Complete(object);
    EXPECT_EQ(x, 7);
    completed.Complete();
    app.Run(5);
    EXPECT_THAT(diary, ElementsAre("completed"));
}

TEST_F(TweenTest, CallbacksMayMakeKillAndCompleteTweensInMidUpdate) {
    Tween victim;
    Tween hurried;
    Tweens::After(object, 0, [&] {
        victim.Kill();
        hurried.Complete();
        // So many new tweens make the list grow while it is being updated.
        for (int i = 0; i < 100; ++i) Walk(1, 1);
        // Even without a delay, a call made during an update waits for the next frame.
        Tweens::After(object, 0, Note("next frame"));
    });
    victim = Tweens::After(object, 0, Note("victim"));
    hurried = Tweens::After(object, 9, Note("hurried"));

    app.Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("hurried"));
    app.Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("next frame"));
}

TEST_F(TweenTest, ClocksAndIdsHoldTweensAndADeadTargetEndsThem) {
    Time::SetScale(0);
    // A move follows scaled time and stands still here, while the calls from After follow real
    // time.
    Walk(1, 0.1f).OnComplete(Note("game"));
    Tweens::After(object, 0.1f, Note("real"));
    Tweens::After(object, 0.1f, Note("held")).Named("bar");
    Tweens::Pause("bar");
    app.Run(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("real"));

    Tweens::Play("bar");
    app.Run(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("held"));

    object.Destroy();
    Time::SetScale(1);
    app.Run(1);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnOnEveryLoop) {
    Tweens::Sequence(object)
        .Append(Walk(10, 1))
        .Join(Tweens::Scale(object, 3, 0.5f))
        .AppendCallback(Note("there"))
        .AppendInterval(1)
        .Append(Walk(30, 1))
        .Looped(2)
        .OnComplete(Note("done"));

    // Samples fall every half second and a loop lasts 3 seconds. The sixth, at 3 s, already shows
    // the second loop's start, 0; after the last loop the value stays at 30.
    for (const float expected : {5, 10, 10, 10, 20, 0, 5, 10, 10, 10, 20, 30, 30}) {
        app.Run(0.5);
        EXPECT_NEAR(x, expected, 1e-3f) << Time::Elapsed();
    }
    EXPECT_EQ(object.localScale, Vec3(3));
    EXPECT_THAT(diary, ElementsAre("there", "there", "done"));
}

TEST_F(TweenTest, AYoyoRunsBackAndAPunchEndsWhereItBegan) {
    Tweens::Sequence(object).Append(Walk(10, 1)).Looped(Tween::Forever, Tween::Loop::Yoyo);
    Tweens::PunchScale(object, {.amount = Vec3(1), .seconds = 1});
    app.Run(0.05);
    // The punch starts near its full amount, 1 + 1.
    EXPECT_NEAR(object.localScale.x, 2, 0.15f);
    app.Run(1.7);
    // At 1.75 s the way back is three quarters done: 10 * 0.25 = 2.5. At 2.5 s it is halfway
    // forward again.
    EXPECT_NEAR(x, 2.5f, 1e-3f);
    EXPECT_EQ(object.localScale, Vec3(1));
    app.Run(0.75);
    EXPECT_NEAR(x, 5, 1e-3f);
}

TEST_F(TweenTest, APathPassesThroughItsWaypoints) {
    Tweens::MoveAlong(object, {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}, 1).Eased(Ease::Linear);
    app.Run(0.5);
    EXPECT_LT(glm::distance(object.Position(), Vec3(5, 5, 0)), 0.01f);
    app.Run(0.5);
    EXPECT_LT(glm::distance(object.Position(), Vec3(10, 0, 0)), 1e-4f);
}
