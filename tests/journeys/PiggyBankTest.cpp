/*
 * Plays the sale of the piggy bank through the running game: when it can be bought, what a
 * declined or an accepted payment does to the coins, and what outlives a kill. The fixture starts
 * with 40 coins, so a balance of 490 shows exactly one payout of 450. Open stores the saved amount
 * and then goes through GoHome, whose relaunch makes the game start with it. Stored values last
 * through those relaunches, so the steps within a test build on one another.
 */
#include "support/Journey.h"

namespace {

using testing::IsEmpty;

class PiggyBank : public testing::Test {
protected:
    PiggyBank() {
        game.Set("level", 5);
        game.Set("diamond", 40);
    }

    /// Launches, and closes the offer of the day.
    void GoHome() {
        game.Relaunch();
        // The condition is tried again and again, closing the last popup listed at each look,
        // until the bank's button can be tapped.
        game.WaitUntil("home", [&](const View& view) {
            const std::string close = view.popups.empty() ? "" : view.popups.back() + "/Close";
            if (view.CanTap(close)) game.Tap(close);
            return view.CanTap("Home/PiggyBank");
        });
    }

    View Open(int saved) {
        game.Set("PiggyBankProgress", saved);
        GoHome();
        game.Tap("Home/PiggyBank");
        return game.WaitForButton("StatePiggyBank/Close");
    }

    Journey game;
};

TEST_F(PiggyBank, ItIsForSaleFromThreeHundredCoins) {
    const View saving = Open(299);
    EXPECT_TRUE(saving.HasText("Add at least 300 golds to the\nPiggy Bank to buy it at a great deal!"));
    EXPECT_FALSE(saving.HasButton("StatePiggyBank/Purchase"));
    EXPECT_FALSE(saving.HasTextWith("golds first"));
    // Has to be checked before the 300 case, which leaves this key set in the same game.
    EXPECT_EQ(game.Get("AutoShowPiggyBank"), nullptr);
    game.Tap("StatePiggyBank/FakeButton");
    EXPECT_TRUE(game.See().HasTextWith("golds first"));
    game.Wait(1.1);
    EXPECT_FALSE(game.See().HasTextWith("golds first"));

    const View forSale = Open(300);
    EXPECT_TRUE(forSale.HasText("Break Piggy Bank to collect golds\nor save more golds for best deal!"));
    EXPECT_TRUE(forSale.CanTap("StatePiggyBank/Purchase"));
    EXPECT_NE(game.Get("AutoShowPiggyBank"), nullptr);
    EXPECT_TRUE(Open(600).HasText("Piggy Bank is full\nBreak it now for best deal!"));
}

TEST_F(PiggyBank, ACancelledPurchaseKeepsItAndAPaidOneEmptiesItOnce) {
    const View::Button buy = Open(450).ButtonNamed("StatePiggyBank/Purchase");
    EXPECT_EQ(buy.text, "$1.49");
    game.Tap(buy.name);
    game.TapWhenReady("Sandbox/Decline");
    game.WaitForText("PURCHASE FAILED");
    game.WaitForButton(buy.name);
    EXPECT_EQ(game.Get("PiggyBankProgress"), 450);
    EXPECT_EQ(game.Get("diamond"), 40);

    // Both taps go to the position read earlier, whatever is shown there by the second; two
    // payouts would make 940.
    game.Tap(buy.x, buy.y);
    game.Tap(buy.x, buy.y);
    game.TapWhenReady("Sandbox/Accept");
    const View home = game.WaitForButton("Home/Play");
    EXPECT_THAT(home.popups, IsEmpty());
    game.WaitForText("490");
    // The relaunch in here means that the values below are read after a restart.
    GoHome();
    EXPECT_EQ(game.Get("diamond"), 490);
    EXPECT_EQ(game.Get("PiggyBankProgress"), nullptr);
}

TEST_F(PiggyBank, AKillBeforePayingCostsNothingAndOneAfterItLosesNothing) {
    Open(600);
    game.Tap("StatePiggyBank/Purchase");
    game.WaitForButton("Sandbox/Accept");
    game.Kill();
    GoHome();
    EXPECT_EQ(game.Get("diamond"), 40);

    game.Tap("Home/PiggyBank");
    game.TapWhenReady("StatePiggyBank/Purchase");
    // With the store silent, the accepted payment has added nothing by the kill; the 600 arrive at
    // the next launch, making 640.
    game.Sandbox("store", "silent");
    game.TapWhenReady("Sandbox/Accept");
    game.Wait(1);
    game.Kill();
    EXPECT_EQ(game.Get("diamond"), 40);

    // The next day, so that the grant arrives under an offer that has opened by itself and must stay open.
    game.Skip(24 * 3600);
    // GoHome would close the very offer that must still be open below.
    game.Launch();
    game.Wait(3);
    EXPECT_THAT(game.See().popups, testing::ElementsAre("StateSpecialOffer"));
    EXPECT_EQ(game.Get("diamond"), 640);
    EXPECT_EQ(game.Get("PiggyBankProgress"), nullptr);

    // With a new saving and another start, a payment granted twice would lift the coins above 640.
    game.Set("PiggyBankProgress", 50);
    GoHome();
    game.Wait(3);
    EXPECT_EQ(game.Get("diamond"), 640);
}

}  // namespace
