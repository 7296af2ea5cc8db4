/*
 * Checks that event rewards land in the GameData counters and that haptics obey the player's
 * setting. Both tests run on a scene built by BuildGameEvents; the second listens to Device
 * instead of reading a counter.
 */
#include "engine/system/Device.h"
#include "events/GameEventExtensions.h"
#include "events/game/GameEventsSetup.h"
#include "level/data/GameData.h"
#include "support/ScenePlay.h"

namespace {

using namespace Engine;
using namespace PMQGameEvent;
using namespace testing;

struct GameHost : ScenePlay {
    GameHost() { Scene::Build(BuildGameEvents); }
};

TEST_F(GameHost, GrantsWholeAmountsOfTheRewardsItKnows) {
    const auto stock = [] {
        return std::array{GameData::GetGem(), GameData::GetHint(), GameData::GetFreeze(), GameData::GetMagnet(),
                          GameData::GetTimeBooster()};
    };
    // "c" adds its 10 to the 150 of "C", but "h" and "X" add nothing. 1.9 is cut to 1, and the -3
    // takes nothing from the 4 of "E".
    GameEventExtensions::OnGetRewards(nullptr, {{"C", 150},
                                                {"H", 2},
                                                {"c", 10},
                                                {"X", 5},
                                                {"h", 9},
                                                {"F", 1.9f},
                                                {"M", 3},
                                                {"E", 4},
                                                {"E", -3},
                                                {"ETime", 9}});
    EXPECT_THAT(stock(), ElementsAre(160, 5 + 2, 5 + 1, 3 + 3, 3 + 4));

    // The counter already holds 160, so this grant passes the int range and must stop at INT_MAX
    // instead of wrapping.
    GameEventExtensions::PlayAnimationClaim(nullptr, {{"C", INT_MAX}}, Vec3(0), false, 3, false);
    EXPECT_EQ(GameData::GetGem(), INT_MAX);
}

TEST_F(GameHost, HapticsFollowThePlayersSwitch) {
    std::vector<Device::Haptic> felt;
    const auto listening = Device::HapticPlayed().Subscribe([&](Device::Haptic haptic) { felt.push_back(haptic); });
    GameEventVibrateManager::TriggerMediumImpact();
    GameData::SetIsViBrate(false);
    GameEventVibrateManager::TriggerHeavyImpact();
    EXPECT_THAT(felt, ElementsAre(Device::Haptic::MediumImpact));
}

}  // namespace
