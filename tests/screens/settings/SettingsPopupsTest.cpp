/*
 * Lays out the settings and pause popups at two screen sizes and measures the drawn result. The
 * fixture sets the screen, builds the main scene on it and offers helpers that turn objects into
 * boxes in a common space. One test compares these boxes for overlaps, and the other compares each
 * switch's picture with the size of its sprite.
 */
#include "app/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/ui/Image.h"
#include "level/data/GameData.h"
#include "level/states/StateManager.h"
#include "support/ScenePlay.h"
#include "theme/Widget.h"

using namespace Engine;

namespace {

struct Pixels {
    int width;
    int height;

    // The test framework finds this by name and prints a failing parameter as 540x960 instead of
    // as raw bytes.
    friend void PrintTo(const Pixels& size, std::ostream* out) { *out << size.width << "x" << size.height; }
};

/// The main scene on its home screen, on a screen of that size.
class SettingsPopups : public ScenePlay, public testing::WithParamInterface<Pixels> {
protected:
    SettingsPopups() {
        // The size has to be set before the scene is built, so that the layout is made for it from
        // the start.
        Screen::Set(Screen::Metrics::OfSize({GetParam().width, GetParam().height}));
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        Step();
    }

    static Theme::Widget Popup(std::string_view name) { return StateManager::I().FindPopupByName(name)->Owner(); }

    /// Where it is drawn, in canvas units.
    static Box Drawn(const Object& object) {
        const Box local = object.LocalBox();
        // Both corners go through the object's transform, so boxes of objects with different
        // parents can be compared.
        return {Vec2(object.ToWorld(Vec3(local.min, 0))), Vec2(object.ToWorld(Vec3(local.max, 0)))};
    }

    /// The picture on a switch that shows whether it is on.
    static const Image* FindGlyph(const Object& object) {
        const auto* image = object.Get<Image>();
        if (image && image->sprite && image->sprite.Name().starts_with("Glyphs/")) return image;
        for (const auto& child : object.Children()) {
            if (const Image* found = FindGlyph(*child)) return found;
        }
        return nullptr;
    }

    static bool Inside(const Box& inner, const Box& outer) {
        // For upright boxes, two opposite corners inside mean that the whole box is inside.
        return outer.Contains(inner.min) && outer.Contains(inner.max);
    }
};

TEST_P(SettingsPopups, TheAccountPanelTakesItsPlaceBelowTheRestOfTheSettings) {
    StateManager::I().LoadPopup("Setting");
    Wait(1);
    const Theme::Widget panel = Popup("Setting").Part("Panel");
    const Object& account = *panel.Part("Account");
    EXPECT_FALSE(panel.Part("AccountPlace")->IsActive());

    const Box drawnPanel = Drawn(*panel);
    EXPECT_TRUE(Inside(drawnPanel, Screen::CanvasBox()));
    EXPECT_TRUE(Inside(Drawn(account), drawnPanel));
    for (const auto& child : panel->Children()) {
        // The account panel would overlap itself, and an inactive child isn't drawn, so neither is
        // compared.
        if (child.get() == &account || !child->IsActive()) continue;
        EXPECT_TRUE(Drawn(*child).Intersect(Drawn(account)).IsEmpty()) << child->name << " lies on the account panel";
    }
    EXPECT_THAT(Buttons(), testing::IsSupersetOf({"Setting/SignInButton", "Setting/DeleteAccount"}));
}

TEST_P(SettingsPopups, TheSwitchesShowTheirGlyphsAsDrawn) {
    for (const std::string popup : {"Setting", "Pause"}) {
        StateManager::I().LoadPopup(popup);
        Wait(1);
        for (const bool on : {true, false}) {
            for (const std::string name : {"Sound", "Vibrate"}) {
                // Looked up anew in each pass, since the tap in the pass before may have changed
                // which picture is found.
                const Image* glyph = FindGlyph(*Popup(popup).Part(name));
                ASSERT_TRUE(glyph) << popup << "/" << name;
                EXPECT_EQ(glyph->Owner().Size(), glyph->sprite.Size()) << popup << "/" << name << " on: " << on;
                // Tapped in the first pass alone: the second then measures the off pictures, and
                // both switches stay off for the check below.
                if (on) Tap(popup + "/" + name);
            }
        }
        EXPECT_FALSE(GameData::GetIsSound());
        StateManager::I().ExitPopUp();
        Wait(1);
        // The settings outlast the popup, so they are switched on again for the next one, whose
        // first pass expects that.
        GameData::SetIsSound(true);
        GameData::SetIsViBrate(true);
    }
}

// The generator names each run after its size, such as 540x960, using letters and digits because
// test names allow no other signs but the underscore.
INSTANTIATE_TEST_SUITE_P(Screens, SettingsPopups, testing::Values(Pixels{540, 960}, Pixels{1080, 2400}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
