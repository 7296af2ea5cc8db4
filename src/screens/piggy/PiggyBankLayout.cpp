#include "screens/common/LightEffect.h"
#include "screens/piggy/PiggyBankController.h"
#include "screens/piggy/StatePiggyBank.h"
#include "services/purchases/IAPButton.h"
#include "services/purchases/IAPPriceText.h"
#include "theme/Flourish.h"

using namespace Engine;
using Theme::Widget;

namespace {

constexpr float barWidth = 680;

void AddShowcase(StatePiggyBank& bank, Widget popup) {
    const Widget stage = popup.Group("Stage").Sized(760, 520);
    stage.Rays(780);
    bank.Piggy = Theme::Breathing(stage.Picture("Items/PiggyBank", 500).At(0, 40), 0.025f);
    LightEffect::Scatter(stage, 5, 290);
    bank.QuantityText = stage.Pill("Icons/Coin", "0", 250).Pinned(Align::Bottom, 20, 30).Scaled(1.25f);
}

/// A notch on the bar, with the amount below it.
void AddMilestone(Widget bar, int coins, const char* art) {
    // The place is a fraction of the bar's width: 300 of 600 coins puts the notch at 0.5, the
    // middle, and 600 at the right end.
    const Widget mark = bar.Group().Pinned({float(coins) / PiggyBankController::MAX, 0.5f});
    mark.Picture(art, 124).At(0, 8);
    mark.Label(std::to_string(coins), 46).At(0, -66);
}

void AddGauge(StatePiggyBank& bank, Widget popup) {
    const Widget bar = popup.Group("Gauge").Sized(barWidth, 170).Bar(barWidth, 68, Theme::Gold).At(-20, 20);
    bank.ProgressImage = bar.Part("Fill");
    AddMilestone(bar, PiggyBankController::CAN_BUY, "Items/Coins2");
    AddMilestone(bar, PiggyBankController::MAX, "Items/Coins3");
}

void AddPurchase(StatePiggyBank& bank, Widget popup) {
    const Widget offer = popup.Group("Offer").Sized(560, 170);
    const Widget buy = offer.Button("", Theme::Green, &StatePiggyBank::OnPurchaseClicked).Named("Purchase");
    // Added after the real button, so it lies on top and takes the taps while it is active.
    const Widget fake = offer.Button("", Theme::Grey, &StatePiggyBank::OnFakeButtonClicked).Named("FakeButton");
    // The tap itself runs OnPurchaseClicked, while these two handlers receive the outcome of the
    // purchase.
    bank.IAPPiggyBank = PemaroLibs::IAPButton::Bind(buy, Products::PiggyBank, &StatePiggyBank::OnPurchasePiggyBank,
                                                    &StatePiggyBank::OnPurchaseFailed);
    // The grey button is not bound to the product, so it needs a price text of its own.
    fake->Add<PemaroLibs::IAPPriceText>(fake.Caption().As<Text>(), Products::PiggyBank);
    bank.FakeButton = fake.WithIcon("Icons/Lock");

    const Widget hint = offer.Label("Save up 300 golds first!", 56).At(0, 65).Outlined(Theme::Red.dark);
    // Both handles refer to the same label: one is used to move it, the other to fade it.
    bank.InstructionRect = hint;
    bank.InstructionText = hint;
}

}  // namespace

void LayOutPiggyBank(Object& root) {
    auto& bank = root.Add<StatePiggyBank>();
    const auto popup = bank.LayOutPopup("Piggy Bank", {.hue = Theme::Purple, .spacing = 24});
    AddShowcase(bank, popup);
    AddGauge(bank, popup);
    bank.Content = popup.Well(780, 170).Note("", 44).Stretched(Insets::All(24));
    popup.Gap(30);
    AddPurchase(bank, popup);
    // Later parts are drawn over earlier ones, so the ribbon is raised once the stage is in place.
    popup.Part("Ribbon")->BringToFront();
    popup.CloseButton(&StatePiggyBank::OnCloseClicked);
}
