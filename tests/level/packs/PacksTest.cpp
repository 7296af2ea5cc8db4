/*
 * Checks which toys reach a new board, and in what order, as packs are unlocked, a seasonal pack
 * is bought and its event ends. The fixture registers the toys and a GameManager; the tests then
 * write settings or unlock a pack, let ObjectLoader rebuild its templates, and compare the names
 * of spawned toys with those in a pack's folder.
 */
#include <set>

#include "engine/storage/Settings.h"
#include "level/board/GameManager.h"
#include "level/packs/NewPackController.h"
#include "level/packs/ObjectLoader.h"
#include "level/packs/SpecialEventPackManager.h"
#include "support/ScenePlay.h"
#include "theme/toys/Toys.h"

namespace {

using namespace Engine;
using Names = std::set<std::string>;

class Packs : public ScenePlay {
protected:
    Packs() {
        Theme::RegisterToys();
        // It is there for its level, and never wakes.
        Scene::Build([] {
            auto& manager = Scene::Create("Board").Add<GameManager>();
            GameManager::SetInstance(manager);
            manager.Owner().SetActive(false);
        });
    }

    static Names Pack(const std::string& name) {
        Names names;
        for (const Template& toy : Templates::LoadAll("Packs/" + name)) names.insert(toy.Name());
        return names;
    }

    /// The toys of those types on a new board of that level.
    static Names Toys(int level, int firstType, int count, int startIndex = 21) {
        GameManager::I().currentLevel = level;
        ObjectLoader::I().CheckAndMergeTemplatesAndTempTemplates(true);
        // A set drops repeats, so a result as large as the count shows that no two types share a
        // toy.
        Names names;
        bool isEvent = false;
        for (int i = 0; i < count; ++i)
            names.insert(ObjectLoader::I().SpawnNewGame(firstType + i, startIndex, isEvent).name);
        return names;
    }

    static void BuyChristmas(const char* end) {
        SpecialEventPackManager::UnlockSpecialEventPack(ESpecialEventPack::Christmas_2021, std::string(end) + ",offer");
    }
};

TEST_F(Packs, ANewPlayerGetsTheSecondTenPacksFirstAndAnOldOneDoesNot) {
    ObjectLoader::I().InitTemplate();
    const auto& names = NewPackController::packNames;
    // The first two tens trade places: index 0 holds Pack11 and index 10 holds Pack01, while from
    // index 20 the order is the plain one.
    EXPECT_THAT((std::array{names[0], names[10], names[20], names[104]}),
                testing::ElementsAre("Pack11", "Pack01", "Pack21", "Pack105"));

    Restart();
    // Settings are wiped and the level stored before the loader is first asked for after the
    // restart, since that alone sets the order of the names.
    Settings::DeleteAll();
    Settings::SetInt("level", 3);
    ObjectLoader::I();
    EXPECT_EQ(names[0], "Pack01");
}

TEST_F(Packs, TheLastPackComesAfter1880ClearsAndAWildCountIsClamped) {
    int clears = 0;
    for (; NewPackController::HasPackToUnlock(); NewPackController::IncreaseTotalPackUnlocked()) {
        clears += NewPackController::LevelsToUnlockNewPack();
    }
    EXPECT_EQ(clears, 1880);

    // 9999 is held to 104 packs of four toys over the 48 basic ones, 464 in all; -7 counts as no
    // pack.
    for (const auto& [stored, common] : {std::pair{9999, 48u + 104 * 4}, {-7, 48u}}) {
        Settings::SetInt("totalPack", stored);
        ObjectLoader::I().UpdateTemplatesAndTempTemplates();
        EXPECT_EQ(ObjectLoader::I().GetTemplates().size(), common);
    }
}

TEST_F(Packs, TheNewestPackFillsTheFirstTypesForTenLevels) {
    Settings::SetInt("totalPack", 2);
    NewPackController::OnPackUnlock(12);
    ObjectLoader::I().InitTemplate();
    // Unlocked at 12, the pack still leads at 22 and has lost its place at 23. Its toys stay in
    // the total: 48 + 2 * 4 = 56.
    EXPECT_EQ(Toys(22, 0, 4), Pack("Pack02"));
    EXPECT_EQ(Toys(22, 0, 56, INT_MAX).size(), 56u);
    EXPECT_NE(Toys(23, 0, 4), Pack("Pack02"));
    EXPECT_EQ(ObjectLoader::I().GetTemplates().size(), 56u);
}

TEST_F(Packs, TheSeasonalPackLeadsDuringItsEventAndJoinsTheRestOnceAfterIt) {
    const Names christmas = Pack("PackChristmas");
    const int count = int(christmas.size());
    ObjectLoader& loader = ObjectLoader::I();
    BuyChristmas("12/31/2024 23:59:59");
    loader.InitTemplate();
    loader.UpdateTemplatesAndTempTemplates();
    EXPECT_EQ(Toys(5, 0, count), christmas);
    EXPECT_FALSE(christmas.contains(*Toys(5, count, 1).begin()));

    // The end now lies in the past, so the next board merges the pack.
    BuyChristmas("12/31/2021 23:59:59");
    EXPECT_NE(Toys(5, 0, count), christmas);
    EXPECT_EQ(std::ssize(Toys(6, 0, 48 + count)), 48 + count);
    EXPECT_EQ(std::ssize(loader.GetTemplates()), 48 + count);
    EXPECT_TRUE(christmas.contains(loader.SpawnRestore(0, 21, true).name));

    // Bought again for a later season, it stays among the rest, and no two types share a toy.
    BuyChristmas("12/31/2024 23:59:59");
    EXPECT_EQ(std::ssize(Toys(7, 0, 48 + count)), 48 + count);
}

}  // namespace
