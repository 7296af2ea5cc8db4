#include "support/Bot.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The popups that a win opens one after the other, up to the clear popup.
std::vector<std::string> ChainAfterWin(int level) {
    std::vector<std::string> chain;
    if (level >= 4) chain.emplace_back("StatePiggyBankAnimation");
    if (level >= 2) chain.emplace_back("StarMultiple");
    // The first three packs take two, three and five levels.
    if (level == 1 || level == 4 || level == 9) chain.insert(chain.end(), {"NewPackProgress", "NewPack"});
    chain.emplace_back("Clear");
    return chain;
}

/// A new player, who goes on wherever the game lets them.
class FirstLevels : public testing::Test {
protected:
    /// 0 while it has never been written.
    int Stored(const std::string& key) {
        const Json value = game.Get(key);
        return value.is_null() ? 0 : value.get<int>();
    }

    /// Follows a win to the next level's booster selection, or home when a chest holds the player back or the player
    /// would rather go there. Returns the popups in the order in which they came to the top.
    std::vector<std::string> TapThroughTheEnding(bool goesHome) {
        std::vector<std::string> opened;
        game.WaitUntil(
            "the next level or the home screen",
            [&](const View& view) {
                const std::string top = view.popups.empty() ? "" : view.popups.back();
                if (!top.empty() && (opened.empty() || opened.back() != top)) opened.push_back(top);
                if (top == "StateBoosterSelect" || (view.screen == "Home" && top != "Clear")) return true;
                for (const char* button : {"StarMultiple/Claim", "NewPack/OK", "Rating/Close",
                                           goesHome ? "Clear/Home" : "Clear/Next", "Clear/Home"}) {
                    if (view.CanTap(button)) return game.Tap(button), false;
                }
                return false;
            },
            60);
        return opened;
    }

    /// Opens every chest that is ready, and returns how many.
    int OpenTheChests() {
        int opened = 0;
        for (const char* chest : {"Home/LevelChest", "Home/StarChest"}) {
            if (!game.WaitForButton("Home/Play").CanTap(chest)) continue;
            const int coins = Stored("diamond");
            game.Tap(chest);
            game.WaitForButton("OpenChest/Claim");
            game.Wait(1);
            const View reward = game.See();
            game.Tap("OpenChest/Claim");
            game.WaitUntil("the popup to close", [](const View& view) { return view.popups.empty(); });
            EXPECT_GT(Stored("diamond"), coins) << chest;
            EXPECT_TRUE(reward.HasText("+" + std::to_string(Stored("diamond") - coins))) << chest;
            ++opened;
        }
        return opened;
    }

    void PauseAndGoOn() {
        game.TapWhenReady("Game/Pause");
        game.TapWhenReady("Pause/Close");
        game.WaitUntil("the level to go on", [](const View& view) { return view.popups.empty(); });
    }

    /// Fills the holder with seven kinds, and watches a video to go on.
    void LoseAndContinueForAVideo() {
        bot.Hold(7);
        game.WaitForButton("TimeUp/VideoReward");
        EXPECT_TRUE(game.See().HasText("Out of Space!"));
        game.TapWhenReady("TimeUp/VideoReward");
        game.TapWhenReady("Sandbox/Close");
        game.WaitUntil("the level to go on", [](const View& view) { return view.popups.empty(); });
        EXPECT_EQ(game.Get("dailyFreeCount"), 1);
    }

    /// Fills the holder again, which today no video can mend, gives up and starts over.
    void LoseAndStartAgain() {
        bot.Hold(7);
        EXPECT_FALSE(game.WaitForButton("TimeUp/Coin").HasButton("TimeUp/VideoReward"));
        game.WaitUntil("the fail popup", [&](const View& view) {
            if (view.CanTap("TimeUp/NoThanks")) game.Tap("TimeUp/NoThanks");
            return view.HasPopup("Fail");
        });
        game.TapWhenReady("Fail/Restart");
        game.WaitForButton("StateBoosterSelect/Play");
    }

    Journey game;
    Bot bot{game};
};

TEST_F(FirstLevels, AFreshInstallMeetsEveryPopupOnTheWay) {
    game.Launch();
    EXPECT_THAT(game.WaitForButton("Home/Play").popups, IsEmpty()) << "a new player is offered nothing yet";
    int chests = 0;
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(level);
        bot.EnterLevel();
        EXPECT_EQ(Stored("level"), level);
        if (level == 5) PauseAndGoOn();
        if (level == 6) LoseAndContinueForAVideo();
        if (level == 7) {
            LoseAndStartAgain();
            EXPECT_EQ(Stored("level"), level);
            bot.EnterLevel();
        }
        bot.Win();

        const bool isLast = level == 9;
        std::vector<std::string> expected = ChainAfterWin(level);
        const std::vector<std::string> popups = TapThroughTheEnding(isLast);
        if (game.See().screen == "Home") {
            // Six levels have filled the bank enough to buy it, and so it opens by itself.
            if (isLast) expected.emplace_back("StatePiggyBank");
            if (isLast) game.TapWhenReady("StatePiggyBank/Close");
            const int opened = OpenTheChests();
            EXPECT_TRUE(isLast || opened > 0) << "only a chest keeps the player from the next level";
            chests += opened;
        } else {
            if (level == 1) expected.emplace_back("Rating");
            expected.emplace_back("StateBoosterSelect");
        }
        EXPECT_THAT(popups, ElementsAreArray(expected));
        EXPECT_EQ(Stored("level"), level + 1);
    }
    EXPECT_GE(chests, 2);
    EXPECT_EQ(game.Get("PiggyBankProgress"), 300);
    EXPECT_EQ(game.Get("totalPack"), 3);
    EXPECT_EQ(game.Get("rate"), nullptr) << "the player was asked once, and said no";

    // The next start is the first of a run that is past the tutorial, and so it opens with the offer.
    game.Relaunch();
    EXPECT_THAT(game.WaitForPopup("StateSpecialOffer").popups, ElementsAre("StateSpecialOffer"));
}

}  // namespace
