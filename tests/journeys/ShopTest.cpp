/*
 * Plays the game through its own buttons and checks what the shop and its offers grant, report and
 * keep across kills and restarts. Shopping prepares an empty stock in the stored settings, and
 * Purchase adds one Sale on top, launches and walks to the price button. Two parameterized tests
 * then run each sale through a cancelled and completed payment, and through a payment cut off by a
 * kill. The remaining tests start from Shopping alone and follow one course over time. Settings
 * and remote values are written before the launch that is to read them.
 */
#include "support/Bot.h"
#include "support/Journey.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double hour = 3600;
// Each of these strings does two jobs: it is the remote EventOffer value and also the settings key
// that holds how far that offer has been bought, as in the `after` of the Christmas sales.
const std::string thanksgiving = "3/14/2024 10:00:00,x,0";
const std::string christmas = "3/14/2024 10:00:00,x,2";

// The order is the layout of Stock, so each grant in the tables below depends on it: coins come
// first, and Stock{149, 3} means 149 coins, 3 hints and zero of the rest.
const char* const stockKeys[] = {"diamond", "hint", "freeze", "magnet", "timeBooster"};
using Stock = std::array<int, std::size(stockKeys)>;

/// A player at level 21 who owns nothing and has seen today's automatic popups.
class Shopping : public testing::Test {
protected:
    Shopping() {
        // The stored level counts from 0, so 20 is level 21.
        game.Set("level", 20);
        // The zeros have to be written out, because a counter without a stored value starts from
        // its gift, for example 5 hints.
        for (const char* key : stockKeys) game.Set(key, 0);
        for (const char* gate : {"AutoShowSpecialOffer", "AutoShowPiggyBank"}) game.Set(gate, thisMorning);
    }

    Stock Owned() {
        Stock stock{};
        for (std::size_t i = 0; i < stock.size(); ++i) stock[i] = game.Get(stockKeys[i]);
        return stock;
    }

    // Expects `button` to be on the current screen. The two seconds after the sandbox store's
    // Accept leave time for the grant, so that callers can compare the stock at once.
    void Buy(const std::string& button) {
        game.TapWhenReady(button);
        game.TapWhenReady("Sandbox/Accept");
        game.Wait(2);
    }

    // Drags in one direction only, so a button that has already been passed is not found again.
    // The limit of 12 drags ends the search for a missing button, and the caller's own check or
    // tap then reports it.
    void ScrollTo(const std::string& button) {
        for (int drags = 0; drags < 12 && !game.See().HasButton(button); ++drags) {
            game.Drag(100, 700, 100, 450, 1);
            game.Wait(1);
        }
    }

    // The two seconds let the start deliver pending payments and open its popups. They also run on
    // the offers' clocks, which is why the countdown checks leave out the last digit.
    void Restart() {
        game.Relaunch();
        game.Wait(2);
    }

    /// 10 March 2024, 00:00 UTC, in the stored form.
    const std::string thisMorning = std::to_string((1LL << 62) + 638456256000000000);
    Journey game;
};

// ---- Everything that costs money

struct Sale {
    const char* name;
    /// From the home screen to the price button.
    std::vector<std::string> taps;
    // What the stock must be afterwards, in the order of stockKeys; trailing counts that are left
    // out are zero.
    Stock grant;
    // Settings written over those of Shopping before the launch.
    Json before = Json::object();
    // Settings expected once the purchase is granted; a null stands for a key that reads as null.
    Json after = Json::object();
    std::string eventOffer = {};
    bool removesAds = false;
    /// The "location" of "boughtBeginnerSpecial": where it was bought, after a kill too.
    const char* reportedAt = nullptr;
};

// GoogleTest finds this by its argument's namespace and prints the sale's name on failure instead
// of the raw bytes of the struct.
void PrintTo(const Sale& sale, std::ostream* out) {
    *out << sale.name;
}

class Purchase : public Shopping, public testing::WithParamInterface<Sale> {
protected:
    // Runs after the constructor of Shopping, so `before` can replace what that one stored. The
    // last tap is the price button, which leaves the sandbox store's question open: a test body
    // has to begin with Accept or Decline.
    Purchase() {
        for (const auto& setting : sale.before.items()) game.Set(setting.key(), setting.value());
        game.Remote({{"EventOffer", sale.eventOffer}});
        game.Launch();
        for (const std::string& button : sale.taps) game.TapWhenReady(button);
    }

    // ElementsAre with one value also fixes the number of reports, so a second report from the
    // same place fails too.
    void ExpectReportedWhereBought(const Overheard& heard) {
        std::vector<Json> locations;
        for (const Json& report : heard.Events("boughtBeginnerSpecial")) locations.push_back(report["location"]);
        if (!sale.reportedAt) {
            EXPECT_THAT(locations, IsEmpty());
        } else {
            EXPECT_THAT(locations, ElementsAre(sale.reportedAt));
        }
    }

    // Compares the stock again after another start, because a payment that was never marked as
    // finished would be granted a second time there. The home screen must then show the NoAds
    // button exactly when the sale does not remove ads.
    void ExpectGrantedOnce() {
        EXPECT_EQ(Owned(), sale.grant);
        for (const auto& setting : sale.after.items()) EXPECT_EQ(game.Get(setting.key()), setting.value());
        Restart();
        EXPECT_EQ(Owned(), sale.grant);
        EXPECT_EQ(game.WaitForButton("Home/Play").HasButton("Home/NoAds"), !sale.removesAds);
    }

    // Bound before the constructor's body runs, which already reads it.
    const Sale& sale = GetParam();
};

TEST_P(Purchase, GrantsNothingWhenCancelledAndEverythingWhenBought) {
    game.TapWhenReady("Sandbox/Decline");
    game.WaitForText("PURCHASE FAILED", 1);
    EXPECT_EQ(Owned(), Stock{});

    // Declining leaves the screen with the price button open, so the last tap alone starts the
    // second attempt.
    Buy(sale.taps.back());
    EXPECT_FALSE(game.See().HasText("LOADING"));
    const Overheard heard = game.Heard();
    EXPECT_EQ(heard.Events("af_purchase", "attribution").size(), 1u);
    ExpectReportedWhereBought(heard);
    // The report comes between the product's own grant, which only the event offer's packs have, and the screen's.
    const std::vector<Json> reported = heard.Events("iap_sdk");
    // Has to stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(reported.size(), 1u);
    // Thanksgiving must report 2500 because its coins are already there, while Coins reports 0
    // although 150 follow.
    EXPECT_EQ(reported[0]["param_coin"], sale.eventOffer.empty() ? 0 : sale.grant[0]);
    ExpectGrantedOnce();
}

TEST_P(Purchase, PaidJustBeforeAKillArrivesAtTheNextStart) {
    game.TapWhenReady("Sandbox/Accept");
    game.Kill();
    // Proves that the kill came before the grant. Had the goods already arrived, the rest would
    // pass without testing the delivery at the next start.
    ASSERT_EQ(Owned(), Stock{});

    Restart();
    EXPECT_TRUE(game.See().HasText(std::to_string(sale.grant[0])));
    ExpectReportedWhereBought(game.Heard());
    ExpectGrantedOnce();
}

// The first start begins cycle 0, which offers the beginner bundle; a stored 0 makes it begin cycle 1, which offers the
// removal of ads. What the shop sells of the special offer begins a new cycle, and what the offer's popup sells does
// not.
const Json secondCycle = {{"refreshTime", 0}};

// The expected refreshTime follows from the cycles. SpecialNoAdsInShop stores 0, the start makes
// it 1 and the purchase in the shop 2, whereas SpecialNoAdsInOffer stays at 1. The names become
// part of the test names, so they may hold only letters, digits and underscores and must differ.
INSTANTIATE_TEST_SUITE_P(
    , Purchase,
    testing::Values(Sale{"Coins", {"Home/Shop", "Shop/Pack1"}, {150}},
                    Sale{"Bundle", {"Home/Shop", "Shop/Master"}, {500, 5, 5, 5, 5}},
                    Sale{"BeginnerInShop",
                         {"Home/Shop", "Shop/SpecialBeginner"},
                         {200, 5, 5, 5, 5},
                         {},
                         {{"Special", 1}, {"refreshTime", 1}},
                         "",
                         false,
                         "sceneShop"},
                    Sale{"BeginnerInOffer",
                         {"Home/Special", "StateSpecialOffer/Buy"},
                         {200, 5, 5, 5, 5},
                         {},
                         {{"Special", 1}, {"refreshTime", 0}},
                         "",
                         false,
                         "sceneSpecialOffer"},
                    Sale{"SpecialNoAdsInShop",
                         {"Home/Shop", "Shop/SpecialNoAds"},
                         {200},
                         secondCycle,
                         {{"refreshTime", 2}},
                         "",
                         true},
                    Sale{"SpecialNoAdsInOffer",
                         {"Home/Special", "StateSpecialOffer/Buy"},
                         {200},
                         secondCycle,
                         {{"refreshTime", 1}},
                         "",
                         true},
                    Sale{
                        "NoAdsInShop", {"Home/Shop", "Shop/More", "Shop/NoAd"}, {}, {}, {{"refreshTime", 1}}, "", true},
                    Sale{"NoAdsAtHome", {"Home/NoAds"}, {}, {}, {{"refreshTime", 0}}, "", true},
                    Sale{"PiggyBank",
                         {"Home/PiggyBank", "StatePiggyBank/Purchase"},
                         {450},
                         {{"PiggyBankProgress", 450}},
                         {{"PiggyBankProgress", nullptr}}},
                    Sale{"Thanksgiving",
                         {"Home/Event", "StateEventOffer/BuyPack1"},
                         {2500, 20, 20},
                         {},
                         {{thanksgiving, 3}},
                         thanksgiving},
                    Sale{"FirstChristmasPack",
                         {"Home/Event", "StateEventOffer/BuyPack2"},
                         {800, 8, 8},
                         {},
                         {{christmas, 2}},
                         christmas},
                    Sale{"SecondChristmasPack",
                         {"Home/Event", "StateEventOffer/BuyPack3"},
                         {2500, 20, 20},
                         {{christmas, 2}},
                         {{christmas, 3}, {"Christmas_2021", christmas}},
                         christmas}),
    [](const auto& sale) { return sale.param.name; });

TEST_F(Shopping, EveryFurtherRowGrantsWhatItShows) {
    struct Row {
        const char* button;
        int coins;
        int boosters;
    };
    // Keep the rows in the order of the shop's list, because ScrollTo does not go back up.
    const Row rows[] = {{"Shop/Super", 1000, 10},  {"Shop/Mega", 2000, 20}, {"Shop/Giant", 4000, 40},
                        {"Shop/Legend", 8000, 80}, {"Shop/Pack2", 500, 0},  {"Shop/Pack3", 1000, 0},
                        {"Shop/Pack4", 2000, 0},   {"Shop/Pack5", 4000, 0}, {"Shop/Pack6", 8000, 0}};
    game.Launch();
    game.TapWhenReady("Home/Shop");
    game.TapWhenReady("Shop/More");
    int coins = 0;
    int each = 0;
    for (const Row& row : rows) {
        ScrollTo(row.button);
        EXPECT_TRUE(game.See().HasText(std::to_string(row.coins))) << row.button;
        Buy(row.button);
        // Nothing is reset between rows, so the totals run on: 1000 coins and 10 of each booster
        // after Super, 3000 and 30 after Mega.
        coins += row.coins;
        each += row.boosters;
        EXPECT_EQ(Owned(), (Stock{coins, each, each, each, each})) << row.button;
    }
}

// Each round kills the game one frame later, at 60 frames a second, and keeps the stock of the
// rounds before. The total must therefore grow 150, 300, 450, 600; a lost or doubled grant shows
// in its own round.
TEST_F(Shopping, AKillAtAnyFrameOfAPurchaseLeavesOneGrant) {
    game.Launch();
    for (int frames = 1; frames <= 4; ++frames) {
        game.TapWhenReady("Home/Shop");
        game.TapWhenReady("Shop/Pack1");
        game.TapWhenReady("Sandbox/Accept");
        game.Wait(frames / 60.0);
        game.Kill();
        Restart();
        EXPECT_EQ(Owned(), Stock{150 * frames});
    }
}

// ---- Free coins

TEST_F(Shopping, FreeCoinsComeEverySixHours) {
    game.Launch();
    game.TapWhenReady("Home/Shop");
    game.TapWhenReady("Shop/PackFree");
    game.Wait(1.5);
    EXPECT_EQ(Owned(), Stock{10});
    // Of the six hours 1.5 seconds are gone, which leaves 05:59:58.5, shown without the fraction.
    EXPECT_EQ(game.See().ButtonNamed("Shop/PackFree").text, "05:59:58");

    // Leaves 1.5 seconds to run. After the first wait half a second is missing and the button must
    // still rest; after the second the time is over by half a second.
    game.Skip(6 * hour - 3);
    game.Wait(1);
    EXPECT_FALSE(game.See().CanTap("Shop/PackFree"));
    game.Wait(1);
    EXPECT_EQ(game.See().ButtonNamed("Shop/PackFree").text, "GET");
    game.Tap("Shop/PackFree");
    EXPECT_EQ(Owned(), Stock{20});
}

TEST_F(Shopping, TheTenthVideoIsTheLastUntilMidnight) {
    // The date and the count belong together: nine videos have been watched today, so the next is
    // the tenth.
    game.Set("VideoCoin", thisMorning);
    game.Set("VideoCoinCount", 9);
    game.Launch();
    game.TapWhenReady("Home/Shop");
    game.TapWhenReady("Shop/PackVideo");
    game.TapWhenReady("Sandbox/Close");
    game.Wait(3);
    EXPECT_EQ(Owned(), Stock{10});
    const View::Button video = game.See().ButtonNamed("Shop/PackVideo");
    EXPECT_FALSE(video.enabled);
    EXPECT_THAT(video.text, testing::StartsWith("11:59:"));

    // The countdown above showed just under twelve hours, so this skip lands just after midnight.
    game.Skip(12 * hour);
    game.Wait(5);
    EXPECT_TRUE(game.See().CanTap("Shop/PackVideo"));
    EXPECT_EQ(game.See().ButtonNamed("Shop/PackVideo").text, "10");
}

// ---- Boosters for coins

TEST_F(Shopping, BoostersBeforeALevelCostTheirExactPrice) {
    // Exactly the sum of the two prices: charging more would block the second purchase, and
    // charging less would leave coins over.
    game.Set("diamond", 190 + 290);
    game.Launch();
    game.TapWhenReady("Home/Play");
    for (const char* button :
         {"StateBoosterSelect/Magnet", "StateShopMagnet/Buy", "StateBoosterSelect/TimeBooster", "StateShopTime/Buy"})
        game.TapWhenReady(button);
    EXPECT_THAT(game.WaitForButton("StateBoosterSelect/Play").popups, ElementsAre("StateBoosterSelect"));
    EXPECT_EQ(Owned(), (Stock{0, 0, 0, 3, 3}));
    const Overheard heard = game.Heard();
    for (const char* event : {"buyMagnet", "buyExtraTime"}) EXPECT_EQ(heard.Events(event).size(), 1u) << event;
}

TEST_F(Shopping, APlayerShortOfCoinsInALevelGoesThroughTheShopAndBack) {
    // One coin short of the hint's price of 90, so that Buy opens the shop above the hint popup
    // instead of selling.
    game.Set("diamond", 89);
    game.Launch();
    Bot bot(game);
    bot.EnterLevel(6);
    game.TapWhenReady("Game/Hint");
    game.TapWhenReady("StateShopHint/Buy");
    EXPECT_THAT(game.See().popups, ElementsAre("StateShopHint", "Shop"));
    Buy("Shop/Pack1");
    game.TapWhenReady("Shop/Close");
    // Keeps the button's position, so the taps that follow hit the same spot even once the popup
    // has gone. The 239 coins are the 89 from before and the 150 of Pack1.
    const View::Button buy = game.WaitForButton("StateShopHint/Buy").ButtonNamed("StateShopHint/Buy");
    EXPECT_TRUE(game.See().HasText("239"));

    // However eager the finger, it buys once.
    for (int taps = 0; taps < 20; ++taps) game.Tap(buy.x, buy.y);
    // 239 less a single price of 90; the freeze then takes another 90 and leaves 59.
    EXPECT_EQ(Owned(), (Stock{149, 3}));
    game.TapWhenReady("Game/FreezeTime");
    game.TapWhenReady("StateShopFreeze/Buy");
    game.Wait(1);
    EXPECT_EQ(Owned(), (Stock{59, 3, 3}));
    // The level must still be playable after the detour through the shop.
    bot.Match(1);
}

// ---- Offers

TEST_F(Shopping, TheSpecialOfferChangesItsProductAtTheFirstStartAfter48Hours) {
    game.Launch();
    // The offer runs 48 hours from the first start, so one hour is left and the countdown reads
    // just under 01:00:00.
    game.Skip(47 * hour);
    Restart();
    EXPECT_TRUE(game.See().HasText("Beginner Bundle"));
    EXPECT_TRUE(game.See().HasTextWith("00:59:5"));

    game.TapWhenReady("StateSpecialOffer/Close");
    game.Skip(hour);
    // An offer that runs out during play disappears from the home screen and the shop, but its
    // successor waits for the next start.
    EXPECT_FALSE(game.WaitForButton("Home/Shop").HasButton("Home/Special"));
    game.Tap("Home/Shop");
    EXPECT_FALSE(game.WaitForButton("Shop/Super").HasButton("Shop/SpecialBeginner"));

    Restart();
    EXPECT_THAT(game.See().popups, IsEmpty()) << "it has opened by itself once today";
    game.Tap("Home/Special");
    EXPECT_TRUE(game.WaitForText("Remove Ads").HasTextWith("47:59:5"));
}

TEST_F(Shopping, TheSpecialOfferEndsWhenBothProductsAreOwned) {
    game.Launch();
    game.TapWhenReady("Home/Shop");
    Buy("Shop/SpecialBeginner");
    // Buying in the shop has moved the offer from cycle 0 to 1, so the home button now leads to
    // the removal of ads without a restart.
    EXPECT_EQ(game.Get("refreshTime"), 1);
    EXPECT_EQ(game.Heard().Events("boughtBeginnerSpecial").at(0)["location"], "sceneShop");
    EXPECT_FALSE(game.WaitForButton("Shop/Super").HasButton("Shop/SpecialBeginner"));
    game.TapWhenReady("Shop/Close");

    game.TapWhenReady("Home/Special");
    Buy("StateSpecialOffer/Buy");
    EXPECT_FALSE(game.WaitForButton("Home/Shop").HasButton("Home/Special"));
    EXPECT_EQ(game.Get("refreshTime"), 1) << "a purchase in the popup begins no new cycle";
    game.Tap("Home/Shop");
    game.TapWhenReady("Shop/More");
    EXPECT_FALSE(game.WaitForButton("Shop/Mega").HasButton("Shop/NoAd"));
}

TEST_F(Shopping, TheChristmasPacksAreSoldInOrderAndOnceEach) {
    game.Remote({{"EventOffer", christmas}});
    game.Launch();
    game.TapWhenReady("Home/Event");
    // The popup's Close button rests for about three seconds: it is checked at 2.9 and again at
    // 3.2.
    game.Wait(2.9);
    const View first = game.See();
    EXPECT_FALSE(first.CanTap("StateEventOffer/BuyPack3"));
    EXPECT_FALSE(first.CanTap("StateEventOffer/Close"));
    game.Wait(0.3);
    EXPECT_TRUE(game.See().CanTap("StateEventOffer/Close"));

    game.Tap("StateEventOffer/BuyPack2");
    game.TapWhenReady("Sandbox/Accept");
    // Looks at each of 120 frames, two seconds in all, since a button that is live again for a
    // single frame could sell the pack twice.
    for (int frame = 0; frame < 120; ++frame) {
        game.Wait(1 / 60.0);
        ASSERT_FALSE(game.See().CanTap("StateEventOffer/BuyPack2"));
    }

    game.TapWhenReady("Home/Event");
    EXPECT_FALSE(game.WaitForButton("StateEventOffer/BuyPack3").HasButton("StateEventOffer/BuyPack2"));
    Buy("StateEventOffer/BuyPack3");
    EXPECT_FALSE(game.WaitForButton("Home/Shop").HasButton("Home/Event"));
    // Both packs together: 800 + 2500 coins, and 8 + 20 each of hints and freezes.
    EXPECT_EQ(Owned(), (Stock{3300, 28, 28}));
}

TEST_F(Shopping, ALatePaymentCountsForTheOfferThatItWasMadeFor) {
    game.Remote({{"EventOffer", thanksgiving}});
    game.Launch();
    for (const char* button : {"Home/Event", "StateEventOffer/BuyPack1", "Sandbox/Accept"}) game.TapWhenReady(button);
    game.Kill();

    // The offer changes while the payment is pending. The start must book it under the
    // Thanksgiving key and leave the Christmas offer open for sale.
    game.Remote({{"EventOffer", christmas}});
    Restart();
    EXPECT_EQ(game.Get(thanksgiving), 3);
    EXPECT_TRUE(game.See().CanTap("Home/Event"));
}

}  // namespace
