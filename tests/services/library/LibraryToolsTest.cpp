/*
 * Checks three components of the library in a scene: an editor for stored settings, a frame rate
 * display and a layout scale. The first two remove themselves in a later frame, so they are held
 * through handles, which turn false once the object is gone. Checks that need the component
 * therefore run before the next Step.
 */
#include <ranges>

#include "LibraryScene.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "services/library/FPSDisplay.h"
#include "services/library/ScreenScale.h"
#include "services/library/StoredSettingsEditor.h"

namespace {

using namespace Engine;
using namespace testing;

using LibraryTools = LibraryScene;

bool IsGreen(Bitmap::Pixel pixel) {
    return pixel.g > 150 && pixel.r < 110 && pixel.b < 110;
}

TEST_F(LibraryTools, TheSettingsEditorWorksUntilItRemovesItself) {
    Object& root = Scene::Create("Editor");
    LayOutStoredSettingsEditor(root);
    const Handle<StoredSettingsEditor> editor = root.Require<StoredSettingsEditor>();
    // Beyond the three types, to see what the editor makes of a fourth.
    editor->_slider->max = 3;
    editor->_slider->wholeNumbers = false;
    // The value is stored as an int, so it shows as no data until the slider selects the INT type.
    Settings::SetInt("level", 4);
    editor->inputKey->SetValue("level");
    EXPECT_EQ(editor->inputCurrentValue->Value(), "NO DATA!!!");

    // The rows build on one another, as they share the key. Text that is no number leaves the
    // stored 4 in place, slider 1.9 still counts as type 1, and the 12 stored as an int is no data
    // for FLOAT until 0.5 has been typed.
    const std::tuple<float, const char*, const char*, const char*> cases[] = {
        {1, "abc", "INT", "4"},     {1.9f, "12", "INT", "12"},     {2, "", "FLOAT", "NO DATA!!!"},
        {2, "0.5", "FLOAT", "0.5"}, {0, "high", "STRING", "high"}, {3, "1", "3", "DATA NOT FOUND!!!"}};
    for (const auto& [slider, typed, type, shown] : cases) {
        editor->_slider->SetValue(slider);
        // Focus and Unfocus enclose the typed text so that it counts as one finished edit.
        editor->inputValue->Focus();
        editor->inputValue->SetValue(typed);
        editor->inputValue->Unfocus();
        EXPECT_EQ(editor->txtCurrentValueType->text, type);
        EXPECT_EQ(editor->inputCurrentValue->Value(), shown) << typed;
    }
    // The row with the unknown fourth type came last and must not have written its 1 over the
    // text.
    EXPECT_EQ(Settings::GetString("level"), "high");

    editor->inputKey->SetValue("absent");
    EXPECT_EQ(editor->inputCurrentValue->Value(), "DATA NOT FOUND!!!") << "an absent key changes nothing";
    Step();
    EXPECT_FALSE(editor);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(LibraryTools, TheFrameRateDisplaySettlesAndRemovesItself) {
    Step();
    const Handle<FPSDisplay> display = Scene::Create("Fps").Add<FPSDisplay>();
    // The updates are called by hand within a single frame, so the smoothed time settles at 1/60 s
    // without the display reaching the frame in which it goes.
    for (int frame = 0; frame < 100; ++frame) display->Update();
    EXPECT_THAT(Texts(), ElementsAre("16.7 ms (60 fps)"));

    const Bitmap picture = Picture();
    // The band is a fortieth of the picture's height: 50 rows of 2000. Green is allowed in the
    // first two bands, 100 rows, and nowhere after them.
    const int band = picture.height * 2 / 80;
    int greenInBand = 0;
    int greenBelow = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The outline and the shadow reach a little below the band.
            if (IsGreen(picture.At(x, y))) ++(y < 2 * band ? greenInBand : greenBelow);
        }
    }
    EXPECT_GT(greenInBand, 0);
    EXPECT_EQ(greenBelow, 0);
    // Looks down one column, as far from the left edge as the band is high, so text that is
    // centred or set to the right would fail.
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, band), [&](int y) { return IsGreen(picture.At(band, y)); }))
        << "the text starts at the left edge";

    // The three rates lie on either side of the two colour limits: one limit is between 40 and 50,
    // the other between 35 and 40.
    EXPECT_EQ(display->GetFPSColor(50), display->debugColorGreen);
    EXPECT_EQ(display->GetFPSColor(40), display->debugColorYellow);
    EXPECT_EQ(display->GetFPSColor(35), display->debugColorRed);
    Step();
    EXPECT_FALSE(display);
}

TEST_F(LibraryTools, OnlyANarrowScreenShrinksTheLayout) {
    Object& camera = Scene::Create("Camera").Add<Camera>().Owner();
    // The first screen is 1080/2400 = 0.45 as wide as it is high and gets scale 0.8. The second is
    // 0.75 and keeps scale 1.
    const std::tuple<Screen::Metrics, float, bool> cases[] = {{{.size = {1080, 2400}, .dpi = 420}, 0.8f, false},
                                                              {{.size = {1536, 2048}, .dpi = 264}, 1, true}};
    for (const auto& [metrics, scale, tablet] : cases) {
        Screen::Set(metrics);
        EXPECT_FLOAT_EQ(Scene::Create("Layout").Add<ScreenScale>().Owner().localScale.x, scale);
        // The height is set from the scale and not added to: 0.8 * 0.55 = 0.44 in the first round,
        // then 0.55 in the second, on the same camera.
        EXPECT_FLOAT_EQ(camera.Position().y, scale * 0.55f);
        EXPECT_EQ(ScreenScale::IsTablet(), tablet);
    }
}

}  // namespace
