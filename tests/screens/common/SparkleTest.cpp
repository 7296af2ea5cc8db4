/*
 * Tests small screen decorations: sparkles that twinkle in a loop, a sparkle that plays once, and
 * a shifter that moves elements down below a notch. The effects animate the size of their own
 * object, so a sparkle counts as visible when its width is above zero. All of them live under one
 * canvas, whose enabled state decides whether the looping ones run.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/system/Screen.h"
#include "screens/common/LightEffect.h"
#include "screens/common/UIShifter.h"
#include "support/ScenePlay.h"

namespace {

using namespace Engine;

constexpr Vec2 fullSize{90, 90};

class Sparkles : public ScenePlay {
protected:
    template <class Effect>
    Effect& Add() {
        Object& sparkle = canvas->Owner().AddChild("Sparkle");
        sparkle.SetSize(fullSize);
        return sparkle.Add<Effect>();
    }

    /// The frame in which it first shows, within that many seconds; -1 when it never does.
    static int FirstShowing(const std::vector<Handle<Object>>& sparkles, std::size_t which, int frames,
                            std::vector<int>& seen) {
        // An entry keeps -1 until its sparkle has a width, and the first frame found is not
        // overwritten afterwards.
        seen.assign(sparkles.size(), -1);
        for (int frame = 0; frame < frames; ++frame) {
            App::Current().Step();
            for (std::size_t i = 0; i < sparkles.size(); ++i) {
                if (seen[i] < 0 && sparkles[i]->rect.sizeDelta.x > 0) seen[i] = frame;
            }
        }
        return seen[which];
    }

    Handle<Canvas> canvas = Scene::Create("Screen").Add<Canvas>();
};

TEST_F(Sparkles, TwinkleOnlyWhileTheirScreenIsOnAndNotInStep) {
    canvas->SetEnabled(false);
    const std::vector<Handle<Object>> sparkles = {Add<LightEffect>().Owner(), Add<LightEffect>().Owner()};
    std::vector<int> seen;
    // Five seconds at 60 frames each pass with the canvas off, and neither sparkle may appear.
    FirstShowing(sparkles, 0, 5 * 60, seen);
    EXPECT_THAT(seen, testing::Each(-1));

    canvas->SetEnabled(true);
    // With the canvas on, each must appear within 181 frames, that is three seconds and one frame
    // more.
    FirstShowing(sparkles, 0, 3 * 60 + 1, seen);
    EXPECT_THAT(seen, testing::Each(testing::Ge(0)));
    // Two sparkles set up alike must still start in different frames, or they would blink as one.
    EXPECT_NE(seen[0], seen[1]);
    for (const Object& sparkle : sparkles) {
        EXPECT_LE(glm::length(sparkle.AnchoredPosition()), 50);
        EXPECT_LE(sparkle.rect.sizeDelta.x, fullSize.x);
    }
}

TEST_F(Sparkles, AOneShotStartsAgainFromNothingAndThenSwitchesItselfOff) {
    auto& once = Add<LightEffectNoLoop>();
    Step();
    once.DoAnim();
    Wait(0.3);
    // The second call comes while the first run is under way. It must begin again at size zero,
    // and the end of the old run must not switch the object off early.
    once.DoAnim();
    EXPECT_EQ(once.Owner().rect.sizeDelta, Vec2(0));
    EXPECT_TRUE(once.Owner().IsActive());
    Wait(1.5);
    EXPECT_FALSE(once.Owner().IsActive());
}

TEST_F(Sparkles, TheShifterMovesFurtherDownOnAScreenWithANotch) {
    // The shift is 20 plus the height of the notch: without one the bar goes from 300 to 280, with
    // a notch of 80 to 200.
    for (const auto& [notch, shift] : {std::pair{0.0f, 20.0f}, std::pair{80.0f, 100.0f}}) {
        Screen::Set({.unsafe = {.top = notch}});
        auto& shifter = canvas->Owner().AddChild("Shifter").Add<UIShifter>();
        Object& bar = canvas->Owner().AddChild("Bar");
        bar.SetAnchoredPosition({10, 300});
        shifter.uiNeedShift = {bar};
        Step(2);
        EXPECT_EQ(bar.AnchoredPosition(), Vec2(10, 300 - shift)) << notch;
    }
}

}  // namespace
