/*
 * Runs several copies of the game against one local cloud server and checks what the players see
 * of each other on the leaderboard, in a guild and in its chat. SocialJourney owns the server and
 * the devices, and free functions such as Climb, SignUp and Say hold the steps that players share.
 * The devices act in turn: a test waits for a text on one screen before another player relies on
 * it. Without these waits the order of the requests at the server would be left to chance.
 */
#include <list>

#include "support/CloudServerProcess.h"
#include "support/Journey.h"
#include "support/TempFolder.h"

namespace {

/// Players on their own devices, all on one server.
class SocialJourney : public testing::Test {
protected:
    Journey& Device(const std::string& scene, const std::string& region) {
        // A std::list never moves its elements, so the references that the tests hold stay valid
        // as further devices are added. A vector could leave them dangling.
        Journey& device = devices.emplace_back(
            JourneyOptions{.arguments = {"--scene", scene, "--cloud", server.Url(), "--region", region}});
        device.BeginLaunch();
        return device;
    }

    /// The texts that follow `first` in the order in which they are drawn, `count` of them with it.
    static std::vector<std::string> TextsFrom(const View& view, const std::string& first, std::size_t count) {
        // If `first` is missing, the search ends at the end of the list and the distance is 0. The
        // result is then empty and the caller's comparison fails, instead of the copy reading past
        // the end.
        const auto start = std::ranges::find(view.texts, first);
        if (std::distance(start, view.texts.end()) < std::ptrdiff_t(count)) return {};
        return {start, start + std::ptrdiff_t(count)};
    }

    // Takes pictures only when SOCIAL_SHOTS names a folder; otherwise it does nothing.
    static void Shoot(Journey& device, const std::string& name) {
        const char* folder = std::getenv("SOCIAL_SHOTS");
        if (folder) device.Shot(std::filesystem::path(folder) / (name + ".png"));
    }

    // The order of these three members matters. The server is built on the folder's path, and
    // destruction runs backwards: first the devices, then the server, then its data.
    TempFolder serverData;
    CloudServerProcess server{serverData.Path()};
    std::list<Journey> devices;
};

/// Signs in by itself, earns `score` and names itself on the way into the leaderboard.
void Climb(Journey& player, const std::string& name, int fives, int ones) {
    player.Wait(3);
    // The score is five times `fives` plus `ones`, so Bob's 1 and 1 make 6. A score of 1 is too
    // low for the board, as the test of the locked board shows, and the profile steps below would
    // not be reached.
    for (int i = 0; i < fives; ++i) player.TapWhenReady("Demo/AddFive");
    for (int i = 0; i < ones; ++i) player.TapWhenReady("Demo/AddOne");
    player.TapWhenReady("Demo/Leaderboard");
    player.TapWhenReady("Profile/Name");
    player.Type(name);
    player.Tap("Profile/Save");
    player.WaitForText(name);
}

TEST_F(SocialJourney, PlayersRankByTheWorldAndByTheirCountry) {
    Journey& ann = Device("social-demo", "NO");
    Journey& bob = Device("social-demo", "SE");
    Journey& cy = Device("social-demo", "NO");
    Climb(ann, "Ann", 2, 0);
    Climb(bob, "Bob", 1, 1);
    // Cy climbs last, so the others' scores are already on the server when the board opens for Cy.
    Climb(cy, "Cy", 3, 0);

    const View world = cy.WaitUntil("the world list", [](const View& view) { return view.HasText("Bob"); });
    // Each row is drawn as country, name and score, so three rows make nine texts, and their order
    // proves the ranking 15, 10, 6.
    EXPECT_EQ(TextsFrom(world, "NO", 9),
              (std::vector<std::string>{"NO", "Cy", "15", "NO", "Ann", "10", "SE", "Bob", "6"}))
        << world;
    EXPECT_FALSE(world.CanTap("Leaderboard/World")) << "the shown list's button rests";
    Shoot(cy, "demo-leaderboard-world");

    cy.TapWhenReady("Leaderboard/MyCountry");
    // Needs both conditions: Bob's absence alone would also hold for a list that is still empty,
    // and Cy's presence alone for the world list still on screen.
    const View country =
        cy.WaitUntil("the country list", [](const View& view) { return view.HasText("Cy") && !view.HasText("Bob"); });
    EXPECT_TRUE(country.HasText("Norway"));
    EXPECT_EQ(TextsFrom(country, "Cy", 5), (std::vector<std::string>{"Cy", "15", "NO", "Ann", "10"})) << country;
    Shoot(cy, "demo-leaderboard-country");

    // A higher score moves Bob past both, world-wide.
    bob.TapWhenReady("Leaderboard/Close");
    // Two fives lift Bob from 6 to 16, just above Cy's 15.
    for (int i = 0; i < 2; ++i) bob.TapWhenReady("Demo/AddFive");
    bob.TapWhenReady("Demo/Leaderboard");
    // A name that is not listed is found at the end, so this cannot hold before Bob's row has
    // arrived.
    const View after = bob.WaitUntil("Bob on top", [](const View& view) {
        return !view.texts.empty() && std::ranges::find(view.texts, "Bob") < std::ranges::find(view.texts, "Cy");
    });
    EXPECT_TRUE(after.HasText("16"));
}

TEST_F(SocialJourney, TheLockedBoardSaysWhatItWaitsFor) {
    Journey& zoe = Device("social-demo", "NO");
    zoe.Wait(3);
    zoe.TapWhenReady("Demo/AddOne");
    zoe.TapWhenReady("Demo/Leaderboard");
    const View locked = zoe.WaitForText("Reach level 5 to join the leaderboard.");
    EXPECT_FALSE(locked.HasButton("Leaderboard/World"));
    Shoot(zoe, "demo-leaderboard-locked");
    zoe.Tap("Leaderboard/Close");
    zoe.TapWhenReady("Demo/Account");
    zoe.WaitForButton("Setting/SetProfile");
    Shoot(zoe, "demo-account");
}

// Leaves the player on the guild page, where the guild test goes on. "Saved." is awaited before
// changing the page, so that the others get to see the new name.
void SignUp(Journey& player, const std::string& name) {
    player.TapWhenReady("Basic/Guest");
    player.TapWhenReady("Basic/Profile");
    player.TapWhenReady("Basic/Name");
    player.Type(name);
    player.Tap("Basic/Save");
    player.WaitForText("Saved.");
    player.Tap("Basic/Guild");
}

// Expects the chat page to be open. It does not wait for delivery; the caller does that on the
// device that should receive the text.
void Say(Journey& player, const std::string& text) {
    player.TapWhenReady("Basic/Message");
    player.Type(text);
    player.TapWhenReady("Basic/Send");
}

TEST_F(SocialJourney, AGuildIsFoundedJoinedChattedInAndLeft) {
    Journey& ann = Device("social-basic", "NO");
    Journey& bob = Device("social-basic", "SE");
    SignUp(ann, "Ann");
    SignUp(bob, "Bob");

    ann.TapWhenReady("Basic/GuildName");
    ann.Type("Oaks");
    ann.Tap("Basic/Create");
    ann.WaitForText("Your guild is made. Tap Refresh to enter it.");
    // Founding a guild does not change the founder's own page. Leave appears after the refresh and
    // shows that Ann is inside.
    ann.Tap("Basic/Refresh");
    ann.WaitForButton("Basic/Leave");

    bob.TapWhenReady("Basic/List");
    bob.WaitForText("Oaks");
    Shoot(bob, "basic-guild-list");
    bob.Tap("Basic/Apply");
    // Confirms that the application was sent before Ann opens her list, which she does once.
    bob.WaitForText("Your application is sent.");

    ann.Tap("Basic/Applications");
    ann.WaitForText("Bob");
    Shoot(ann, "basic-guild-requests");
    ann.Tap("Basic/Accept");
    ann.WaitForText("Welcome aboard: the player has joined.");
    ann.Wait(1.1);
    ann.Tap("Basic/Members");
    ann.WaitForText("Ann (admin) - You");
    EXPECT_TRUE(ann.WaitForText("Bob").HasButton("Basic/Kick"));
    Shoot(ann, "basic-guild-members");

    // A member who is not an admin is refused by the server, and told so.
    bob.Tap("Basic/Refresh");
    bob.WaitForButton("Basic/Leave");
    bob.TapWhenReady("Basic/NewName");
    bob.Type("Bob's club");
    bob.Tap("Basic/SaveInfo");
    bob.WaitForText("Only an admin of the guild may do that.");
    bob.Tap("Basic/Members");
    const View members = bob.WaitForText("Bob - You");
    // Ann saw Kick in the same list, so the button depends on the rights of the viewer.
    EXPECT_FALSE(members.HasButton("Basic/Kick"));

    // Both connect before either of them writes.
    for (Journey* player : {&ann, &bob}) {
        player->Tap("Basic/Chat");
        player->TapWhenReady("Basic/Documents");
        player->TapWhenReady("Basic/Connect");
    }
    Say(ann, "Welcome, Bob!");
    bob.WaitForText("Ann: Welcome, Bob!");
    Say(bob, "Thanks!");
    const View chat = ann.WaitForText("Bob: Thanks!");
    // The position in `texts` is the drawing order, so the later message must have the smaller
    // one.
    EXPECT_LT(std::ranges::find(chat.texts, "Bob: Thanks!"), std::ranges::find(chat.texts, "Ann: Welcome, Bob!"))
        << "newest first";
    Shoot(ann, "basic-chat");

    bob.Tap("Basic/Guild");
    bob.TapWhenReady("Basic/Leave");
    bob.WaitForText("You have left the guild. Tap Refresh.");
    bob.Tap("Basic/Chat");
    Say(bob, "Still here?");
    Say(ann, "Bye, Bob");
    // Ann's own message serves as a marker: once it has come back to her, the channel has handled
    // it, and the two further seconds give a copy time to reach Bob. Bob wrote before her, so his
    // text would be on her screen by now.
    ann.WaitForText("Ann: Bye, Bob");
    bob.Wait(2);
    EXPECT_FALSE(bob.See().HasText("Ann: Bye, Bob")) << "a member who left hears the channel no more";
    // Searches for a part of the text, because chat lines begin with the writer's name.
    EXPECT_FALSE(ann.See().HasTextWith("Still here?")) << "nor writes to it";
}

}  // namespace
