/*
 * Checks that settings and secrets survive relaunches, kills, damaged files, a shortage of memory
 * and a full disk. Changes are made in memory, written together by Commit or Close, and only then
 * followed by the AfterCommit callbacks. StorageTest gives each test its own folder and gathers
 * the reported problems in a list; since Storage is shared by the whole process, it has to be
 * closed before it is opened again. Damage is done to the files themselves, mostly between a Close
 * and the next Open.
 */
#include "engine/storage/Storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "common/Database.h"
#include "engine/storage/SecretStore.h"
#include "engine/storage/Settings.h"
#include "engine/system/Files.h"
#include "support/TempFolder.h"

namespace {

using namespace Engine;
using namespace testing;
namespace fs = std::filesystem;

/// While it lives, no file of this process can be written to.
class FullDisk {
public:
    FullDisk() {
        // By default this signal would end the process at the first write past the limit; ignored,
        // it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. The hard limit stays, because an ordinary user could
        // not raise it again.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

class StorageTest : public Test {
protected:
    // Runs before the members go, so the database is closed while its folder and the list of
    // problems still exist.
    ~StorageTest() override { Storage::Close(); }

    // Close writes what is still pending, so this stands for an orderly exit and a new start.
    void Relaunch() {
        Storage::Close();
        Storage::Open(folder);
    }

    std::string Contents(const char* file) const { return Files::Read(folder / file).value(); }

    TempFolder temp;
    const fs::path folder = temp.Path() / "data";
    std::vector<std::string> problems;
    // Declared after the list that it fills, so that the subscription ends before the list is
    // destroyed.
    Subscription listening =
        Storage::Problems().Subscribe([this](std::string problem) { problems.push_back(problem); });
};

TEST_F(StorageTest, SettingsKeepTheirTypesAcrossALaunch) {
    // The explicit length keeps the zero byte, and the last byte is not valid UTF-8; both must
    // survive.
    const std::string bytes("12\0\xFF", 4);
    Storage::Open(folder);
    Settings::SetInt("int", INT_MIN);
    // The sum stops at the smallest int instead of wrapping round.
    EXPECT_EQ(Settings::AddInt("int", -1), INT_MIN);
    Settings::SetFloat("whole float", 3);
    Settings::SetFloat("not a number", NAN);
    Settings::SetString("digits", "007");
    Settings::SetString("empty", "");
    Settings::SetString("'; DROP TABLE settings; --", bytes);
    Settings::SetInt("deleted", 1);
    Settings::Commit();
    // Comes after the commit, so it is the Close in Relaunch that has to save it.
    Settings::Delete("deleted");

    Relaunch();
    EXPECT_EQ(Settings::GetInt("int"), INT_MIN);
    EXPECT_EQ(Settings::GetFloat("whole float"), 3);
    EXPECT_TRUE(std::isnan(Settings::GetFloat("not a number")));
    EXPECT_EQ(Settings::GetString("digits"), "007");
    // A text is not converted to a number, even if it looks like one, so the fallback is returned.
    EXPECT_EQ(Settings::GetInt("digits", -1), -1);
    // An empty text is a stored value and does not count as missing.
    EXPECT_EQ(Settings::GetString("empty", "fallback"), "");
    EXPECT_EQ(Settings::GetString("'; DROP TABLE settings; --"), bytes);
    EXPECT_FALSE(Settings::Has("deleted"));

    Settings::DeleteAll();
    Relaunch();
    EXPECT_THAT(Settings::Keys(), IsEmpty());
}

/// Trades coins for hints for ever, and writes to `told` the number of each trade that was said to be done.
[[noreturn]] void TradeUntilKilled(const fs::path& folder, int told) {
    Storage::Open(folder);
    for (;;) {
        // Each turn of the loop is one frame: one hint more, ten coins fewer and a receipt whose
        // letter follows from the hint count. Any mixture of two frames breaks that relation.
        const int trade = Settings::AddInt("hints", 1);
        // Large enough to spread the frame's writes over many pages of the file.
        Settings::SetString("receipt", std::string(20'000, char('a' + trade % 26)));
        Settings::AddInt("coins", -10);
        // Runs only once the commit has succeeded, so a number in the pipe is a promise that the
        // trade is on disk. So few bytes enter a pipe in one piece, and the reader cannot get half
        // a number.
        if (trade % 8 == 0) Settings::AfterCommit([=] { std::ignore = write(told, &trade, sizeof trade); });
        Settings::Commit();
    }
}

TEST_F(StorageTest, AKillLosesNoHalfOfAFrameAndNothingThatWasCalledDone) {
    std::mt19937 random(1);
    for (int round = 0; round < 25; ++round) {
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // The child does not return from here, so it cannot run the fixture's clean-up and delete
        // the folder that the parent still needs.
        if (game == 0) TradeUntilKilled(folder, told[1]);
        // While the parent held this end open, the reading loop below would wait for ever instead
        // of finding the end of the pipe.
        close(told[1]);

        // Every fifth game dies while it is starting up; the others in full swing.
        int lastDone = 0;
        // Waits for the first promise, which comes with a trade number divisible by eight.
        if (round % 5 != 0) std::ignore = read(told[0], &lastDone, sizeof lastDone);
        usleep(random() % 8000);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        // A game that crashed by itself would have ended in another way, and must not pass for a
        // killed one.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        while (read(told[0], &lastDone, sizeof lastDone) > 0) continue;
        close(told[0]);

        Storage::Open(folder);
        const int trades = Settings::GetInt("hints");
        // More trades than were told are fine, since a commit may succeed just before the kill;
        // fewer would break a promise.
        ASSERT_GE(trades, lastDone);
        ASSERT_EQ(Settings::GetInt("coins"), -10 * trades);
        // Before the first trade there is no receipt, and the empty default matches a text of
        // length 0. Comparing inside ASSERT_TRUE keeps 20,000 characters out of a failure message.
        ASSERT_TRUE(Settings::GetString("receipt") == std::string(trades ? 20'000 : 0, char('a' + trades % 26)));
        Settings::Commit();
        Storage::Close();
    }
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(StorageTest, ADamagedDatabaseIsSetAsideAndReported) {
    Storage::Open(folder);
    Settings::SetInt("coins", 5);
    Settings::SetInt("apples", 1);
    Storage::Close();
    const std::string tornPage = Contents("settings.db").replace(4096, 64, 64, '\x7F');
    const std::string noDatabase(5000, 'x');
    // Its header's schema format is one that this SQLite cannot read.
    const std::string unknownFormat = Contents("settings.db").replace(44, 4, std::string("\0\0\0\x7F", 4));
    // The table's definition is stored as text in the file. A name of equal length leaves the file
    // well formed but without the column that is wanted.
    std::string otherColumn = Contents("settings.db");
    otherColumn.replace(otherColumn.find("value)"), 5, "vblue");
    // Keys are stored in order, and "zpples" now stands before "coins". Each row can still be
    // read, but a search may miss one.
    std::string outOfOrder = Contents("settings.db");
    outOfOrder.replace(outOfOrder.find("apples"), 6, "zpples");
    const std::string laterWriter = Contents("settings.db").replace(18, 1, 1, '\x03');
    // A page of 512 bytes whose one row claims four gigabytes: SQLite refuses that as "out of memory".
    std::string impossibleRow(512, '\0');
    impossibleRow.replace(0, 24, std::string("SQLite format 3\0\x02\x00\x01\x01\x00\x40\x20\x20", 24));
    impossibleRow.replace(100, 10, std::string("\x0D\0\0\0\x01\0\0\0\x01\xA0", 10));
    impossibleRow.replace(0x1A0, 8, std::string("\xFF\xFF\xFF\xFF\x58\x00\x20\x50", 8));

    const std::string damagedFiles[] = {tornPage,   noDatabase,  unknownFormat, otherColumn,
                                        outOfOrder, laterWriter, impossibleRow};
    for (const std::string& damaged : damagedFiles) {
        Files::WriteAtomically(folder / "settings.db", damaged);
        Storage::Open(folder);
        // The damaged file has been moved away and an empty database has taken its place.
        EXPECT_FALSE(Settings::Has("coins"));
        Settings::SetInt("coins", 7);
        Settings::Commit();
        Relaunch();
        EXPECT_EQ(Settings::GetInt("coins"), 7);
        Storage::Close();
    }
    // Each file is kept byte for byte under the next free number, so that an earlier one is not
    // overwritten.
    EXPECT_TRUE(Contents("settings.db.damaged-1") == tornPage);
    EXPECT_TRUE(Contents("settings.db.damaged-2") == noDatabase);
    EXPECT_TRUE(Contents("settings.db.damaged-3") == unknownFormat);
    EXPECT_TRUE(Contents("settings.db.damaged-4") == otherColumn);
    EXPECT_TRUE(Contents("settings.db.damaged-5") == outOfOrder);
    EXPECT_TRUE(Contents("settings.db.damaged-6") == laterWriter);
    EXPECT_TRUE(Contents("settings.db.damaged-7") == impossibleRow);
    // Seven reports for seven files: the relaunch in each round found a good database and added
    // none.
    EXPECT_THAT(problems, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2"), HasSubstr("damaged-3"),
                                      HasSubstr("damaged-4"), HasSubstr("damaged-5"), HasSubstr("damaged-6"),
                                      HasSubstr("damaged-7")));
}

TEST_F(StorageTest, AShortageOfMemorySetsNoGoodDatabaseAside) {
    Storage::Open(folder);
    Settings::SetInt("coins", 5);
    Storage::Close();
    const std::string good = Contents("settings.db");
    {
        const Sql::MemoryShortage shortage;
        // The impossible row above fails with the same words, but there the file is at fault. Here
        // the memory is, so Open has to throw and leave the file alone.
        EXPECT_THAT([&] { Storage::Open(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("out of memory")));
    }
    EXPECT_TRUE(Contents("settings.db") == good);
    EXPECT_FALSE(fs::exists(folder / "settings.db.damaged-1"));
    EXPECT_THAT(problems, IsEmpty());

    Relaunch();
    EXPECT_EQ(Settings::GetInt("coins"), 5);
}

TEST_F(StorageTest, AFullDiskIsReportedOnceAndNothingIsCalledDoneUntilItIsSaved) {
    Storage::Open(folder);
    bool done = false;
    {
        const FullDisk full;
        Settings::SetInt("coins", 500);
        SecretStore::Set("token", "abc");
        Settings::AfterCommit([&] { done = true; });
        // The commit fails three times, yet the list below has a single report for the secrets and
        // a single one for the progress.
        for (int frame = 0; frame < 3; ++frame) Settings::Commit();
    }
    EXPECT_FALSE(done);
    // The unsaved value stays in memory, so play can go on.
    EXPECT_EQ(Settings::GetInt("coins"), 500);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("sign-in cannot be saved"), HasSubstr("progress cannot be saved")));

    // With the limit lifted, one commit saves what was pending and runs the callback that had
    // waited.
    Settings::Commit();
    EXPECT_TRUE(done);
    EXPECT_TRUE(fs::exists(folder / "secrets.bin"));
    Relaunch();
    EXPECT_EQ(Settings::GetInt("coins"), 500);
    EXPECT_EQ(SecretStore::Get("token"), "abc");
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsRefusedByName) {
    // Permissions would not stop a test that runs as root; these two stop anyone.
    Files::WriteAtomically(temp.Path() / "file", "");
    // The first place has a plain file as its parent; the second belongs to the kernel, which lets
    // nobody create files there.
    for (const fs::path& place : {temp.Path() / "file/data", fs::path("/proc/self")}) {
        EXPECT_THAT([&] { Storage::Open(place); }, ThrowsMessage<std::runtime_error>(HasSubstr(place.string())));
        EXPECT_TRUE(Storage::Folder().empty());
    }
}

TEST_F(StorageTest, ASecondGameIsRefusedUntilTheFirstHasGone) {
    Files::MakePrivateFolder(folder);
    {
        const Files::FolderLock firstGame(folder);
        EXPECT_THAT([&] { Storage::Open(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        // The lock is taken before the database is touched, so the refused game leaves no file
        // behind.
        EXPECT_FALSE(fs::exists(folder / "settings.db"));
    }
    Storage::Open(folder);
    // Storage holds the same lock while it is open, and even its own process cannot take it twice.
    EXPECT_THROW(Files::FolderLock{folder}, std::runtime_error);
}

TEST_F(StorageTest, SecretsAreKeptEncryptedAndOnlyTheOwnerCanReadAnything) {
    const std::string secret = "hunter2\xFF";
    Storage::Open(folder);
    SecretStore::Set("token", secret);
    SecretStore::Set("old", "x");
    SecretStore::Delete("old");
    Relaunch();
    EXPECT_EQ(SecretStore::Get("token"), secret);
    EXPECT_FALSE(SecretStore::Has("old"));

    for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
        // Masks out the owner's rights; whatever remains would let the group or others in.
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
        if (entry.is_directory()) continue;
        EXPECT_THAT(Files::Read(entry).value(), Not(HasSubstr(secret))) << entry;
    }
}

TEST_F(StorageTest, SecretsThatDoNotOpenAreSetAsideWithoutCostingTheProgress) {
    Storage::Open(folder);
    SecretStore::Set("token", "abc");
    Settings::SetInt("coins", 5);
    const std::string sealed = Contents("secrets.bin");
    // Without its key the sealed file cannot be opened, though nothing in it has changed.
    Files::WriteAtomically(folder / "secrets.key", "cut short");

    Relaunch();
    Settings::Commit();
    EXPECT_FALSE(SecretStore::Has("token"));
    EXPECT_EQ(Settings::GetInt("coins"), 5);
    // The sealed file is kept as it was, and the coins were not affected because they live in the
    // database.
    EXPECT_EQ(Contents("secrets.bin.damaged-1"), sealed);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("sign in again")));
}

}  // namespace
