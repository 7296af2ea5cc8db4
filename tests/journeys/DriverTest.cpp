/*
 * Tests the driver that the other journeys rely on, and how the game behaves when it cannot start
 * properly. Journey is used where a game is expected to run and answer commands. Where a start
 * should be refused, the program is run directly as a child process and judged by its exit code
 * and its log.
 */
#include <sstream>

#include "engine/system/Files.h"
#include "support/Journey.h"

using testing::HasSubstr;

TEST(Driver, SettingsKeepTheirTypesThroughAKill) {
    Journey game;
    game.Set("test.int", -7);
    game.Set("test.float", 0.5);
    game.Set("test.text", "7 æøå");
    game.Set("test.gone", 1);
    // Setting null deletes the key, so a later read gives null and not the earlier 1.
    game.Set("test.gone", nullptr);
    // A kill allows no saving at the end, so each value must have reached the disk when it was
    // set.
    game.Kill();

    // The dumped text is compared because Json treats -7 and -7.0 as equal; an integer that came
    // back as a float would go unnoticed otherwise.
    EXPECT_EQ(game.Get("test.int").dump(), "-7");
    EXPECT_EQ(game.Get("test.float").dump(), "0.5");
    EXPECT_EQ(game.Get("test.text"), "7 æøå");
    EXPECT_TRUE(game.Get("test.gone").is_null());
}

TEST(Driver, RefusesBadCommandsAndGoesOn) {
    Journey game;
    // Try hands back the refusal instead of failing the test. A command that is accepted gives an
    // empty text, which contains none of the expected words.
    const auto complaint = [&](const char* command) { return game.Try(Json::parse(command)).value("error", ""); };
    EXPECT_THAT(complaint(R"(["wait", 1])"), HasSubstr("not running"));
    game.Launch();

    // Covers wrong shapes, wrong moments, wrong counts and values out of range. 3000000000, for
    // one, does not fit a signed 32-bit integer, whose limit is 2147483647.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"wait": 1})", "Expected"},
        {R"([])", "Expected"},
        {R"(["fly"])", "Unknown command fly"},
        {R"(["launch"])", "already"},
        {R"(["remote", {}])", "already"},
        {R"(["wait"])", "Argument 1"},
        {R"(["wait", -1])", "Argument 1"},
        {R"(["wait", 1, 2])", "Too many"},
        {R"(["set", "key", 3000000000])", "Argument 2"},
        {R"(["set", "key", true])", "A setting is"},
        {R"(["tap", "No/Such"])", "No/Such"},
        {R"(["tap", 10, 5000])", "Argument 2"},
        {R"(["type", "hello"])", "focus"},
        {R"(["online", 1])", "true or false"},
        {R"(["shot", "/no/such/folder/shot.png"])", "Cannot write"},
    };
    // All commands go to the same game, so each also shows that the refusal before it did no harm.
    for (const auto& [command, expected] : cases) EXPECT_THAT(complaint(command), HasSubstr(expected)) << command;
    // Neither of the refused "set" commands may have stored anything.
    EXPECT_TRUE(game.Get("key").is_null());
}

TEST(Driver, TheClockRunsOnInTheBackgroundAndAcrossRelaunches) {
    Journey game({.now = "2024-03-10T12:00:00Z"});
    game.BeginLaunch();
    game.Wait(2);
    game.Foreground(false);
    game.Wait(8);
    game.Skip(3600);
    game.Quit();
    game.BeginLaunch();
    // 2 seconds in front, 8 in the background and 3600 skipped lead from 12:00:00 to 13:00:10.
    // Only the beginning is compared, so fractions of a second do not matter.
    EXPECT_THAT(game.Do({"heard"}).value("now", ""), testing::StartsWith("2024-03-10T13:00:10"));
}

TEST(StartUp, ASecondGameOnTheSameFolderIsRefused) {
    Journey first;
    first.Set("test.kept", 1);

    // The first game still holds the folder here; it has to outlive the second process for the
    // refusal to be tested.
    ChildProcess second("oaken-drive", {"--data", first.DataFolder()});
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_THAT(second.Log(), HasSubstr(first.DataFolder()));
    // The refused start must leave the first game running and its settings readable.
    EXPECT_EQ(first.Get("test.kept"), 1);
}

TEST(StartUp, AFolderThatCannotBeWrittenIsRefusedByName) {
    const TempFolder scratch;
    // A plain file stands where a parent folder is needed. Unlike missing permissions, this stops
    // even a root user.
    Engine::Files::WriteAtomically(scratch.Path() / "file", "");
    const std::string data = scratch.Path() / "file/data";
    ChildProcess game("oaken-drive", {"--data", data});
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.Log(), HasSubstr("Cannot make the folder " + data));
}

TEST(StartUp, ARefusalEndsTheGameCleanlyEvenWhenItCannotBeWritten) {
    const TempFolder scratch;
    Engine::Files::WriteAtomically(scratch.Path() / "file", "");
    const std::string data = scratch.Path() / "file/data";
    for (const char* program : {"oaken-drive", "oaken-drift"}) {
        // As when the log goes to a file on a disk that has filled up.
        ChildProcess game(
            "/bin/sh", {"-c", R"(exec "$0" --data "$1" 2>/dev/full)", Engine::Files::ProgramFolder() / program, data});
        EXPECT_EQ(game.Finish(), 1) << program;
    }
}

/// The driver with one folder of the machine replaced by an empty one, which is how a font or an asset goes missing.
/// Null where the system lets no user make a mount namespace of their own.
std::optional<std::string> LaunchWithout(const std::filesystem::path& hidden, const std::filesystem::path& data) {
    const std::vector<std::string> ownNamespace = {"--user", "--map-root-user", "--mount"};
    std::vector<std::string> arguments = ownNamespace;
    arguments.emplace_back("true");
    // A trial run of "true" finds out whether namespaces are allowed, so that a ban on them is not
    // mistaken for a failure of the game.
    if (ChildProcess("/usr/bin/unshare", arguments).Finish() != 0) return std::nullopt;

    // Serves as the source of the mount, so it must exist until the game has finished.
    const TempFolder empty;
    const std::string drive = Engine::Files::ProgramFolder() / "oaken-drive";
    arguments = ownNamespace;
    // The words that follow fill $0 to $3: the empty folder, the hidden one, the driver and its
    // data folder. The mount is visible only inside the namespace, and && keeps the game from
    // starting if it fails.
    const std::string script = R"(mount --bind "$0" "$1" && exec "$2" --data "$3")";
    for (std::string word :
         {std::string("sh"), std::string("-c"), script, empty.Path().string(), hidden.string(), drive, data.string()}) {
        arguments.push_back(std::move(word));
    }
    ChildProcess game("/usr/bin/unshare", arguments);
    std::string said;
    for (const char* command : {R"(["launch"])", R"(["wait",8])"}) {
        game.WriteLine(command);
        // One answer is read for each command. A game that has already ended gives none, which
        // leaves an empty line here.
        said += game.ReadLine().value_or("") + "\n";
    }
    said += "exit " + std::to_string(game.Finish()) + "\n";
    std::istringstream log(game.Log());
    for (std::string line; std::getline(log, line);) {
        // Only info lines are dropped, so warnings, errors and anything unexpected stay in the
        // text that is returned.
        if (line.find("] [info] ") == std::string::npos) said += line + "\n";
    }
    return said;
}

TEST(StartUp, AMissingFontOrAssetIsNamedAndCostsNoProgress) {
    const std::filesystem::path assets = Engine::Files::ProgramFolder().parent_path() / "share/oaken-drift";
    // The mount needs the real folder, hence the canonical path for the packs. Their expected text
    // has backslashes before the quotes because it is looked for in a JSON answer, where quotes
    // are escaped.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {"/usr/share/fonts/truetype/quicksand", "Quicksand-Bold.ttf is missing"},
        {"/usr/share/fonts/truetype/noto", "NotoColorEmoji.ttf is missing"},
        {"/usr/share/fonts/truetype/dejavu", "DejaVuSans.ttf is missing"},
        {std::filesystem::canonical(assets / "Packs"), R"(\"Packs/packs.json\" is missing)"},
    };
    Journey game;
    game.Set("test.kept", 1);
    // The game must let go of the folder first, as a second one on the same folder is refused.
    game.Quit();
    for (const auto& [hidden, named] : cases) {
        const auto said = LaunchWithout(hidden, game.DataFolder());
        if (!said) GTEST_SKIP() << "No mount namespace can be made here";
        EXPECT_THAT(*said, HasSubstr(named)) << hidden;
    }
    EXPECT_EQ(game.Get("test.kept"), 1);
}

TEST(StartUp, WithoutADisplayTheGameSaysSoInOneLine) {
    const TempFolder data;
    ChildProcess game("oaken-drift", {"--data", data.Path()}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    EXPECT_EQ(game.Finish(), 1);
    // MatchesRegex must match the whole log, so any further line before or after the message fails
    // the test.
    EXPECT_THAT(game.Log(), testing::MatchesRegex("oaken-drift: There is no display[^\n]*\n"));
}

TEST(StartUp, ThePlayerIsToldOfDamagedSettings) {
    Journey game({.expectsErrors = true});
    game.Set("test.lost", 1);
    game.Quit();
    // Written after the quit, so that the game does not overwrite it. A block of x has no SQLite
    // header and cannot be opened as a database.
    Engine::Files::WriteAtomically(game.DataFolder() / "settings.db", std::string(4096, 'x'));

    game.Launch();
    EXPECT_THAT(game.WaitForButton("Problem/Close").ButtonNamed("Problem/Close").text, HasSubstr("damaged"));
    game.Tap("Problem/Close");
    EXPECT_FALSE(game.See().HasButton("Problem/Close"));
}

TEST(Driver, TypesIntoTheTappedFieldAndAShotShowsIt) {
    Journey game({.arguments = {"--scene", "gallery"}});
    const TempFolder shots;
    // Each shot overwrites the last one, so the bytes are returned for comparison.
    const auto shoot = [&] {
        game.Shot(shots.Path() / "shot.png");
        return Engine::Files::Read(shots.Path() / "shot.png").value();
    };
    game.Launch();
    game.TapWhenReady("Gallery/Name");
    const std::string before = shoot();

    // The backspace removes the y and leaves "Zoë". The line break ends the input, which is why
    // further typing is refused below.
    game.Type("Zoëy\b\n");
    EXPECT_EQ(game.See().ButtonNamed("Gallery/Name").text, "Zoë");
    // Compared inside EXPECT_TRUE, since EXPECT_NE would print the bytes of both images on a
    // failure.
    EXPECT_TRUE(shoot() != before);
    EXPECT_EQ(game.Try({"type", "more"})["ok"], false);
}
