#include "app/Scenes.h"
#include "level/states/StateManager.h"
#include "screens/stars/StateStarMultiple.h"
#include "support/ScenePlay.h"

using namespace Engine;

namespace {

class StarMultiple : public ScenePlay {
protected:
    StarMultiple() {
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        Step();
    }

    static StateStarMultiple& Popup() {
        return StateManager::I().FindPopupByName("StarMultiple")->Owner().Require<StateStarMultiple>();
    }
};

TEST_F(StarMultiple, TheMultiplierFollowsTheIndicatorSymmetricallyAndBothEndsPayDouble) {
    const std::pair<float, int> zones[] = {{-267, 2}, {-235, 2}, {-234, 3}, {-157, 3}, {-156, 4},
                                           {-60, 4},  {-59, 5},  {0, 5},    {59, 5},   {60, 4},
                                           {155, 4},  {157, 3},  {234, 3},  {235, 2},  {267, 2}};
    for (const auto& [x, multiplier] : zones) {
        Popup().Indicator->localPosition.x = x;
        EXPECT_EQ(Popup().MultipleIndex(), multiplier) << x;
    }
}

TEST_F(StarMultiple, TheIndicatorSwingsFromEndToEndOnceASecond) {
    StateManager::I().LoadPopup("StarMultiple");
    Step();
    EXPECT_NEAR(Popup().Indicator->localPosition.x, -267, 2);
    Wait(1);
    EXPECT_NEAR(Popup().Indicator->localPosition.x, 267, 12);
    Wait(1);
    EXPECT_NEAR(Popup().Indicator->localPosition.x, -267, 12);
    EXPECT_THAT(Texts(), testing::Contains("CLAIM x2"));
}

}  // namespace
