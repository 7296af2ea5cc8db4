/*
 * Tests the library's visible and tangible feedback: pressed buttons, pooled blocks, the restore
 * overlay and a twinkling sparkle. The fixture feeds the finger and collects sounds and haptics,
 * while pictures are compared pixel by pixel where the look matters. Several tests stop the game's
 * time to show that an effect runs on real time. The collected lists are not cleared within a
 * test, so later expectations include earlier entries.
 */
#include "LibraryScene.h"
#include "services/library/AdvancedButton.h"
#include "services/library/GPoolManager.h"
#include "services/library/LightEffect.h"
#include "services/library/RestorePanel.h"
#include "services/library/SoundManager.h"
#include "services/library/VibrateManager.h"

namespace {

using namespace Engine;
using namespace testing;
using Device::Haptic::LightImpact;
using PemaroLibs::RestorePanel;

using LibraryFeedback = LibraryScene;

int Brightness(Bitmap::Pixel pixel) {
    return pixel.r + pixel.g + pixel.b;
}

/// The middle of the pixels that differ between the two pictures, from the top left.
std::optional<Vec2> MiddleOfChange(const Bitmap& before, const Bitmap& after) {
    Vec2 sum{0};
    int changed = 0;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            if (after.At(x, y) == before.At(x, y)) continue;
            sum += Vec2(float(x), float(y));
            ++changed;
        }
    }
    // Equal pictures have no middle, and the division below would be by zero.
    if (changed == 0) return std::nullopt;
    return sum / float(changed);
}

TEST_F(LibraryFeedback, TheButtonPressesAgainWhenTheFingerComesBack) {
    Scene::Create("Sounds").Add<SoundManager>();
    const auto face = NewScreen().Plate(300, 150, White).At(0, 10).Solid().Named("Go");
    auto& button = face->Add<Button>();
    auto& feel = face->Add<PemaroLibs::UIComponent::AdvancedButton>();
    feel.graphic = face;
    feel.tints.push_back(face.As<Image>());
    feel.tintColor = Black.WithAlpha(0.5f);
    Object& faceless = NewScreen()->AddChild("Toolbar").AddChild("Faceless");
    faceless.Add<Button>();
    faceless.Add<PemaroLibs::UIComponent::AdvancedButton>();
    Step();
    EXPECT_THAT(Logged(), Contains(HasSubstr("Toolbar"))) << "a button without a face names where it is";
    // Waits out the transition first. Pressed means 22 units lower, from 10 to -12, and tinted
    // half black.
    const auto looksPressed = [&](bool pressed) {
        Wait(0.2);
        EXPECT_EQ(face->AnchoredPosition(), Vec2(0, pressed ? -12 : 10));
        EXPECT_EQ(face.As<Image>().color, pressed ? Black.WithAlpha(0.5f) : White);
    };

    const Vec2 on{0, 0};
    const Vec2 off{0, 600};
    // Point, whether the finger is down, and whether the button should look pressed. The finger
    // leaves and returns without lifting, and the return counts as a second press with its own
    // sound and haptic.
    const std::tuple<Vec2, bool, bool> slide[] = {
        {on, true, true}, {off, true, false}, {on, true, true}, {on, false, false}};
    for (const auto& [point, held, pressed] : slide) {
        Finger(point, held);
        looksPressed(pressed);
    }
    EXPECT_THAT(heard, ElementsAre("button", "button"));
    EXPECT_THAT(felt, ElementsAre(LightImpact, LightImpact));

    Finger(on, true);
    // Disabled under the finger, the button ignores the release and stays in its pressed look. A
    // further tap only brings the "ui_decline" sound and no haptic.
    button.interactable = false;
    Finger(on, false);
    looksPressed(true);
    Finger(on, true);
    Finger(on, false);
    looksPressed(true);
    EXPECT_THAT(heard, ElementsAre("button", "button", "button", "ui_decline"));

    button.interactable = true;
    PemaroLibs::Vibrate::VibrateManager::SetIsViBrate(false);
    Finger(on, true);
    Finger(on, false);
    looksPressed(false);
    // Two from the slide and one from the press before the button was disabled; the last tap adds
    // none, as vibration is off.
    EXPECT_THAT(felt, SizeIs(3));
}

TEST_F(LibraryFeedback, ThePoolColoursListsAndTakesBackLater) {
    auto& pool = Scene::Create("Pool").Add<PemaroLibs::GPoolManager>();
    const Template block("Block", [](Object& root) { root.Add<Image>(); });
    // A template that was never spawned gives no list at all, unlike one whose blocks were all
    // taken back, which gives an empty list.
    EXPECT_FALSE(pool.GetAllActiveBlock(block));
    EXPECT_FALSE(pool.GetAllActiveBlock({}));
    pool.SetColorAll(block, Black);
    const auto shown = pool.Spawn(block);
    const auto hidden = pool.Spawn(block);
    hidden->SetActive(false);
    pool.SetColorAll(block, Black);
    // Colouring reaches inactive blocks too, while the list of active ones below leaves this one
    // out.
    EXPECT_EQ(hidden->Require<Image>().color, Black);
    EXPECT_THAT(Logged(), IsSupersetOf({"Null object", "Unknown Despawn Object"}));

    // The delay of 0.5 must run on real time: the block is still out after 0.4 and back after 0.6.
    Time::SetScale(0);
    pool.Despawn(shown, 0.5f);
    Wait(0.4);
    EXPECT_THAT(pool.GetAllActiveBlock(block).value(), SizeIs(1));
    EXPECT_THAT(Logged(), Not(Contains("Despawn Object")));
    Wait(0.2);
    EXPECT_THAT(pool.GetAllActiveBlock(block).value(), IsEmpty());
    EXPECT_THAT(Logged(), Contains("Despawn Object"));
}

TEST_F(LibraryFeedback, ARestoreHoldsTheOverlayUntilItTimesOut) {
    NewScreen().Backdrop("Scenes/Home");
    auto& overlay = Scene::Create("Busy").Add<RestorePanel>();
    Step();
    const Bitmap before = Picture();
    EXPECT_FALSE(overlay.IsActive());

    overlay.Show("Restoring", true);
    // Has no effect on a restore, which the second argument of Show marks.
    overlay.InstantHide();
    // Ends on the last frame of the wait, so that the single step after it brings the time-out.
    Step(1750);
    EXPECT_THAT(Texts(), ElementsAre("Restoring"));
    EXPECT_LT(Brightness(Picture().At(2, 2)), Brightness(before.At(2, 2))) << "the screen is dimmed";
    Step();
    EXPECT_THAT(Texts(), ElementsAre("Time out"));
    EXPECT_TRUE(RestorePanel::didCallFromRestore);
    // The two waits lie on either side of the second: 0.9, then 1.1.
    Wait(0.9);
    EXPECT_TRUE(overlay.IsActive()) << "the final status stays for a second";
    Wait(0.2);
    EXPECT_FALSE(overlay.IsActive());
    EXPECT_FALSE(RestorePanel::didCallFromRestore);
    EXPECT_EQ(Picture().pixels, before.pixels);

    // Without the restore mark an instant hide works, but it does not end the wait.
    overlay.Show("Buying");
    overlay.InstantHide();
    EXPECT_FALSE(overlay.IsActive());
    EXPECT_TRUE(overlay.IsStarted()) << "only a hide or the time-out ends the wait";
}

TEST_F(LibraryFeedback, TheSparkleTwinklesAboveAndRightOfItsHome) {
    const Vec2 home{100, 200};
    Object& sparkle = *NewScreen().Picture("Effects/Sparkle", 90).At(home.x, home.y);
    sparkle.Add<PemaroLibs::LightEffect>();
    Step();
    // At scale 0 the sparkle draws nothing, so this picture serves as the background that later
    // ones are compared with.
    const Bitmap unlit = Picture();
    const Vec2 homePixel = Screen::ToPixels(home);
    Time::SetScale(0);
    for (int twinkle = 0; twinkle < 5; ++twinkle) {
        WaitUntil([&] { return sparkle.localScale.x == 0; }, 3);
        EXPECT_EQ(Picture().pixels, unlit.pixels);
        WaitUntil([&] { return sparkle.localScale.x > 0.45f; }, 4);
        // Each twinkle may move up to 15 units right and up from its home, never left or down.
        EXPECT_THAT(sparkle.localPosition.x, AllOf(Ge(home.x), Le(home.x + 15)));
        EXPECT_THAT(sparkle.localPosition.y, AllOf(Ge(home.y), Le(home.y + 15)));
        const Vec2 middle = MiddleOfChange(unlit, Picture()).value();
        // Pixel rows count downwards while canvas heights count upwards, so higher on the screen
        // means a smaller y. One pixel is allowed for rounding.
        EXPECT_GE(middle.x, homePixel.x - 1);
        EXPECT_LE(middle.y, homePixel.y + 1);
    }
}

}  // namespace
