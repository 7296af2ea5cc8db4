/*
 * Builds the stage on which coins fly into or off the piggy bank, with the counter below it, and
 * hands the show the points that the coins fly between.
 */
#include "screens/common/LightEffect.h"
#include "screens/piggy/StatePiggyBankAnimation.h"

using namespace Engine;
using Theme::Widget;

void LayOutPiggyBankAnimation(Object& root) {
    auto& show = root.Add<StatePiggyBankAnimation>();
    const auto popup = show.LayOutPopup("Piggy Bank", {.hue = Theme::Purple, .framed = false});

    const Widget stage = popup.Group("Stage").Sized(780, 800);
    stage.Rays(1300).At(0, -60);
    // The order of these three is the drawing order: coins pass in front of the bank's back and
    // behind its front.
    show.Back = stage.Picture("Items/PiggyBankBack", 760);
    show.CoinEffectParent = stage.Group("Coins");
    show.Front = stage.Picture("Items/PiggyBankFront", 760);
    LightEffect::Scatter(stage, 6, 420, 110);
    show.InsidePB = stage.Group("Inside").At(95, 60);
    show.OutsidePB = stage.Group("Outside").At(105, 210);

    const Widget counter = popup.Group("Counter").Sized(500, 150);
    show.CoinTextHolder = counter;
    show.PiggyQuantity = counter.Pill("Icons/Coin", "0", 260).At(30, 0).Scaled(1.7f);
    popup.Label("Clear levels to save up golds!", 50);
    popup.Part("Ribbon")->BringToFront();

    // These two hang from the root, not the stage. Their centres lie 90 outside its edges and a
    // coin is 140 wide, so coins start and end wholly out of view.
    show.RightBorder = Widget(root).Group("Right").Pinned(Align::Right, 90, 330);
    show.LeftBorder = Widget(root).Group("Left").Pinned(Align::Left, -90, 200);
    show.Coin = Template("PiggyCoin", [](Object& coin) { Widget(coin).Picture("Icons/Coin", 140); });
}
