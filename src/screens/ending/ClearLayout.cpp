/*
 * Builds the popup of a won level: the stage with its outcome, the progress toward the next toy
 * pack, the buttons and the flourishes. The widgets are made once, and StateClear receives handles
 * to those that it changes at an opening. Where two alternatives share a place, both are built
 * here and StateClear activates one of them.
 */
#include "screens/common/LightEffect.h"
#include "screens/ending/StateClear.h"
#include "theme/Flourish.h"

using namespace Engine;
using Theme::Widget;

namespace {

/// Three stars on top of the ribbon.
void AddCrown(Theme::Fanfare& fanfare, Widget popup) {
    struct Star {
        float x, y, size, tilt, delay;
    };
    constexpr std::array<Star, 3> stars{
        {{-215, 130, 200, 16, 0.2f}, {215, 130, 200, -16, 0.4f}, {0, 175, 270, 0, 0.6f}}};
    for (const auto [x, y, size, tilt, delay] : stars) {
        // The sparks follow their star by 0.1 seconds: the left star pops at 0.2 and sparks at
        // 0.3, then the right one, and the large middle one last.
        fanfare.Pop(popup.Picture("Icons/Star", size).Pinned(Align::Top, x, y).Rotated(tilt), delay);
        fanfare.Sparks(popup, delay + 0.1f).Pinned(Align::Top, x, y);
    }
}

void AddOutcome(StateClear& clear, Theme::Fanfare& fanfare, Widget popup) {
    const Widget stage = popup.Group("Stage").Sized(760, 520);
    stage.Rays(780).At(0, 40);

    const Widget completed = stage.Group("LevelCompleted");
    const Widget mascot = completed.Picture("Items/Mascot", 440).Pivoted({0.5f, 0.08f}).At(0, -140);
    fanfare.Pop(Theme::Swaying(mascot, 3, 1.4f), 0.1f);
    completed.Label("Completed!", 88).Outlined(Theme::Green.dark).At(0, -205);
    clear.LevelCompleted = completed;

    const Widget reward = stage.Group("RewardReady");
    const Widget chest = reward.Picture("Items/LevelChest", 400).Pivoted({0.5f, 0.12f}).At(0, -80);
    // The handle is kept because ShowOutcome sets this picture anew, to the star chest or the
    // level chest.
    clear.ChestImage = fanfare.Pop(Theme::Swaying(chest, 3, 0.5f), 0.1f);
    reward.Label("Chest ready!", 84).Outlined(Theme::Orange.dark).At(0, -150);
    reward.Note("It is waiting for you at home.").At(0, -236);
    clear.RewardReady = reward;

    LightEffect::Scatter(stage, 5, 290);
}

void AddPackProgress(StateClear& clear, Widget popup) {
    const Widget well = popup.Well(780, 190);
    clear.NewPackPart = well;

    const Widget next = well.Group("HasPack");
    next.Note("Next toy pack").At(-80, 46);
    const Widget bar = next.Bar(560, 72).At(-70, -30);
    next.Picture("Items/ToyBox", 180).At(280, 6);
    clear.HasPackToUnlockPart = next;
    // StateClear passes this fill and caption to PackProgress, which shows and animates them.
    clear.ProgressImage = bar.Part("Fill");
    clear.ProgressText = bar.Caption();

    const Widget done = well.Row(24);
    done.Picture("Items/ToyBoxOpen", 170);
    done.Note("You have unlocked\nevery toy pack!", 48).Sized(470, 140);
    clear.NoPackToUnlockPart = done;
}

}  // namespace

void LayOutClear(Object& root) {
    auto& clear = root.Add<StateClear>();
    auto& fanfare = root.Add<Theme::Fanfare>();
    // The title is empty because ShowOutcome writes the level number into it at each opening.
    const auto popup = clear.LayOutPopup("", {.hue = Theme::Green, .spacing = 26});
    // IncreaseProgressAnimation holds taps back through this group while the bar fills.
    clear.PanelGroup = popup.At(0, -70).Fadeable();
    clear.LevelText = popup.Title();

    AddOutcome(clear, fanfare, popup);
    AddPackProgress(clear, popup);
    clear.ButtonNext = popup.Button("Next", Theme::Green, &StateClear::OnNextClicked);
    popup.Button("Home", Theme::Orange, &StateClear::OnHomeClicked).WithIcon("Glyphs/Home").Sized(460, 146);
    // The ribbon is raised above the content added so far; the crown comes after it and so lies on
    // top of the ribbon.
    popup.Part("Ribbon")->BringToFront();
    AddCrown(fanfare, popup);

    fanfare.Confetti(root, 0.1f).Pinned(Align::Left).Rotated(-20);
    fanfare.Confetti(root, 0.3f).Pinned(Align::Right).Rotated(20);
}
