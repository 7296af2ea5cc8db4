/*
 * Checks how the save manager writes, scrambles, backs up and restores records, using real files
 * in the test's folder. A save gathers the registered records that implement ISaveData into one
 * file, and a load hands each its text back. The tests then damage, remove or block the files to
 * see which version survives.
 */
#include "services/framework/SaveGameManager.h"

#include "engine/core/RunStatics.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "support/ScenePlay.h"

namespace {

using namespace Engine;
using AFramework::SaveGameManager;
namespace fs = std::filesystem;

const std::string mainName = SaveGameManager::MANDATORY_SAVE_NAME;
const std::string backupName = "_" + mainName;

// Keeps the text it is given unparsed, so that "" (loaded, but nothing found) differs from "never"
// (not loaded).
struct Record : AFramework::ISaveData {
    Json GetData() const override { return {{"n", number}}; }
    void SetData(const std::string& json) override { loaded = json; }
    void RegisterSaveData() override {}

    int number = 0;
    std::string loaded = "never";
};

class SaveFiles : public ScenePlay {
protected:
    SaveFiles() {
        Device::Set({.uniqueId = "key"});
        manager.RegisterMandatoryData("ads", record);
    }

    void Save(int number, bool hasBackup = true) {
        record.number = number;
        // Without this mark the manager sees nothing to write and leaves both files alone.
        record.DataChanged = true;
        manager.Save(true, true, hasBackup);
    }
    std::string Load() {
        manager.Load();
        return record.loaded;
    }
    fs::path File(const std::string& name) const { return folder.Path() / name; }

    SaveGameManager manager;
    Record record;
};

TEST_F(SaveFiles, HoldNamesAndTextsScrambledWithTheDevicesId) {
    EXPECT_EQ(Load(), "");
    Save(7);
    std::string bytes = Files::Read(File(mainName)).value();
    // The scrambling is an XOR with the device's id, repeated over its three letters, so the same
    // XOR undoes it.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= "key"[i % 3];
    EXPECT_EQ(bytes, R"({"_keys":["ads"],"_values":["{\"n\":7}"]})");
    EXPECT_FALSE(fs::exists(File(SaveGameManager::OPTIONAL_SAVE_NAME)));

    Record newcomer;
    manager.RegisterMandatoryData("new", newcomer);
    EXPECT_EQ(Load(), R"({"n":7})");
    // A record that the file does not know is still called, with an empty text.
    EXPECT_EQ(newcomer.loaded, "");

    // The text equals the repeated id, so every byte becomes zero.
    EXPECT_EQ(SaveGameManager::StringToEncryptBase64("keyk"), "AAAAAA==");
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString("AAAAAA=="), "keyk");
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString("!"), "");

    Device::Set({.uniqueId = "another device"});
    EXPECT_EQ(Load(), "");
}

// The game's records are objects of a run's scenes, and end with it: the next run must not write them.
TEST_F(SaveFiles, TheGamesManagerForgetsTheRecordsOfTheRunBefore) {
    SaveGameManager::I().RegisterMandatoryData("ads", record);
    RunStatics::PutBack();
    // Still being set after the save shows that the manager no longer reaches this record.
    record.DataChanged = true;
    SaveGameManager::I().Save();
    EXPECT_FALSE(fs::exists(File(mainName)));
    EXPECT_TRUE(record.DataChanged);
}

TEST_F(SaveFiles, TheBackupIsThePreviousSaveThatAskedForOne) {
    Save(1);
    Save(2);
    // Nothing has changed, so this must not push 2 into the backup. The save of 3 asks for no
    // backup, which leaves 1 there.
    manager.Save();
    Save(3, false);
    EXPECT_EQ(Load(), R"({"n":3})");
    fs::remove(File(mainName));
    EXPECT_EQ(Load(), R"({"n":1})");

    manager.DeleteAll();
    EXPECT_FALSE(fs::exists(File(backupName)));
}

TEST_F(SaveFiles, ADamagedFileYieldsToItsBackupAndNeverReplacesIt) {
    Save(1);
    Save(2);
    Files::WriteAtomically(File(mainName), "torn");
    EXPECT_EQ(Load(), R"({"n":1})");

    // A save normally turns the current file into the backup. The torn one must not go there, so 1
    // is still behind 3.
    Save(3);
    EXPECT_EQ(Load(), R"({"n":3})");
    fs::remove(File(mainName));
    EXPECT_EQ(Load(), R"({"n":1})");
}

TEST_F(SaveFiles, AFailedSaveKeepsTheOldFileAndIsMadeUpForByTheNext) {
    Save(1);
    // A folder that is not empty takes the backup's name, so the backup cannot be made and the
    // save gives up before it touches the main file.
    fs::create_directories(File(backupName) / "in the way");
    Save(2);
    EXPECT_EQ(Load(), R"({"n":1})");
    EXPECT_THAT(Logged(), testing::Contains(testing::StartsWith("SaveGameManager")));

    fs::remove_all(File(backupName));
    // The failed save left the record marked as changed, so a plain save writes the 2.
    manager.Save();
    EXPECT_EQ(Load(), R"({"n":2})");
    EXPECT_FALSE(record.DataChanged);
}

}  // namespace
