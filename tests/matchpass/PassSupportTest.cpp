/*
 * Exercises the small helpers around the pass's screens: singletons, a mesh shadow, grey
 * conversion, event timestamps, buttons, a panel fitted to the screen and a particle holder. The
 * scene tests build a few objects by hand, run frames with Step or Wait and then read back
 * positions, colours and active flags. Time and screen size are simulated, so results do not hang
 * on the machine. Components are wired up before the first Step, and a Wait of 0.2 lets a button's
 * movement finish before it is measured.
 */
#include "engine/core/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/system/Screen.h"
#include "engine/ui/Image.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/support/CustomButton.h"
#include "matchpass/support/DropShadow.h"
#include "matchpass/support/GrayScaleButton.h"
#include "matchpass/support/SceneSingleton.h"
#include "matchpass/support/TimeFromEventHelper.h"
#include "matchpass/views/MissionPassProgressView.h"
#include "support/ScenePlay.h"

using namespace MetaLayer::SupportLib;
using Engine::Color;

namespace {

struct PassSupportTest : ScenePlay {};

/// What the pass's sound host was asked to play.
struct HeardSounds final : MetaLayer::MissionPass::IAudioSystem {
    // The host is registered as a raw pointer, so it has to be taken out again before this object
    // dies. A second instance alive at the same time would replace the first.
    HeardSounds() { MetaLayer::MissionPass::MissionPassAudioSystem::Init(this); }
    ~HeardSounds() override { MetaLayer::MissionPass::MissionPassAudioSystem::Init(nullptr); }
    void PlaySound(const std::string& sound, bool) override { sounds.push_back(sound); }
    void StopSound(const std::string&) override {}

    std::vector<std::string> sounds;
};

struct Bubble final : Singleton<Bubble> {};
struct Tip final : SceneSingleton<Tip> {};

}  // namespace

TEST_F(PassSupportTest, ASingletonTakesTheScenesOwnOrMakesOneAndASceneSingletonMakesNone) {
    // A scene singleton only finds what the scene holds, so with no Tip placed it stays empty,
    // here and at the end of the test.
    EXPECT_FALSE(Tip::I());
    Bubble& placed = Engine::Scene::Create("Bubbles").Add<Bubble>();
    EXPECT_FALSE(Bubble::Exists()) << "nothing is looked up before it is asked for";
    EXPECT_EQ(&Bubble::Instance(), &placed);
    // Reset forgets the remembered instance but leaves the component in the scene, so the next
    // Instance call finds the same one.
    Bubble::Reset();
    EXPECT_FALSE(Bubble::Exists());
    EXPECT_EQ(&Bubble::Instance(), &placed) << "found again";

    // The reference called placed must not be used from here on. With none left in the scene, the
    // next Instance call makes an object of its own, named after the type.
    placed.Owner().Destroy();
    Step();
    EXPECT_FALSE(Bubble::Exists());
    EXPECT_THAT(Bubble::Instance().Owner().name, testing::HasSubstr("Bubble"));
    EXPECT_FALSE(Tip::I()) << "still none made";
}

TEST_F(PassSupportTest, AShadowDrawsFiveFaintLayersThatDriftBehindTheGraphic) {
    auto& shadow = Engine::Scene::Create("Shadow").Add<DropShadow>();
    Step();
    // One vertex is enough, since each layer copies the whole mesh: 1 vertex times 5 layers plus
    // the original makes 6.
    std::vector<UiVertex> mesh{{{100, 50, 0}, {255, 255, 255, 255}}};
    shadow.ModifyMesh(mesh);

    ASSERT_EQ(mesh.size(), 6u);
    for (int layer = 0; layer < 5; ++layer) {
        // Each layer grows by up to one percent and shifts right and down. For layer 4, f is 0.8,
        // which gives x = 100 * 1.008 + 0.8 = 101.6 and y = 50 * 1.008 - 0.8 = 49.6.
        const float f = float(layer) / 5;
        EXPECT_FLOAT_EQ(mesh[std::size_t(layer)].position.x, 100 * (1 + 0.01f * f) + f) << layer;
        EXPECT_FLOAT_EQ(mesh[std::size_t(layer)].position.y, 50 * (1 + 0.01f * f) - f) << layer;
        // The opacity of 128 is shared among the layers in whole numbers, so each gets 25.
        EXPECT_EQ(mesh[std::size_t(layer)].color, glm::u8vec4(0, 0, 0, 128 / 5)) << layer;
    }
    // The original vertex has to come last, because later vertices are drawn over earlier ones.
    EXPECT_EQ(mesh.back().color, glm::u8vec4(255));

    shadow.SetEnabled(false);
    std::vector<UiVertex> untouched{{{1, 2, 0}}};
    shadow.ModifyMesh(untouched);
    EXPECT_EQ(untouched.size(), 1u);
}

TEST(PassGreyScale, KeepsTheAlphaAndWeighsTheChannelsByLuminance) {
    // Pure red isolates one weight: all three channels must take on red's share of 0.299.
    const Color grey = GrayScaleButton::ConvertToGrayScale({1, 0, 0, 1});
    EXPECT_FLOAT_EQ(grey.r, 0.299f);
    EXPECT_FLOAT_EQ(grey.g, 0.299f);
    EXPECT_FLOAT_EQ(grey.b, 0.299f);
    EXPECT_FLOAT_EQ(GrayScaleButton::ConvertToGrayScale({0, 1, 0, 0.5f}).a, 0.5f);
}

TEST(PassTimestamps, AnEventOfThisVeryMomentMeetsAnyWaitAndItsDayEndsAtTheDevicesMidnight) {
    // In this notation a positive number means hours behind UTC, so the device's clock reads 15:00
    // when the simulated one reads 20:00.
    setenv("TZ", "EST5", 1);
    const Engine::DateTime evening{2021, 12, 1, 20};
    Engine::WallClock::Simulate(evening);
    TimeFromEventHelper::OnEventExecute("passEvent");
    // No time has passed since the event, yet the pass's helper says the wait is met, while the
    // engine's own check says it is not. The two must not be swapped for each other.
    EXPECT_TRUE(TimeFromEventHelper::MeetConditionToExecuteNextEvent("passEvent", 6));
    EXPECT_FALSE(Engine::Timestamps::MeetConditionToExecuteNextEvent("passEvent", 6));

    // An hour and a half later the event lies in the past, so the wait of 6 counts and is not yet
    // met.
    Engine::WallClock::Simulate({2021, 12, 1, 21, 30, 15});
    EXPECT_FALSE(TimeFromEventHelper::MeetConditionToExecuteNextEvent("passEvent", 6));
    // 23:59:59 on a clock five hours behind is 04:59:59 of the next day in UTC.
    EXPECT_EQ(TimeFromEventHelper::TimeToNewDay("passEvent").ClockText(), "07:29:44");
    // The engine's day ends at 23:59:59 UTC, and 21:30:15 is 2:29:44 before that.
    EXPECT_EQ(Engine::Timestamps::TimeToNewDay("passEvent").ClockText(), "02:29:44");
}

TEST_F(PassSupportTest, AButtonThatCannotBeUsedOnlyDeclinesAndOneHeldKeepsItsPressUntilItCanBeUsedAgain) {
    HeardSounds heard;
    Engine::Object& root = Engine::Scene::Create("Press");
    auto& button = root.Add<Engine::Button>();
    auto& press = root.Add<CustomButton>();
    Engine::Object& face = root.AddChild("Face");
    auto& picture = face.Add<Engine::Image>();
    press.graphic = face;
    Step();
    const Engine::Vec2 rest = face.AnchoredPosition();

    button.interactable = false;
    press.OnPointerDown();
    // Waiting as long as a real press would take shows that no movement or tint starts late.
    Wait(0.2);
    EXPECT_EQ(heard.sounds, std::vector<std::string>{"ui_decline"});
    EXPECT_EQ(face.AnchoredPosition(), rest);
    EXPECT_EQ(picture.color, Color(1, 1, 1, 1));

    button.interactable = true;
    press.OnPointerDown();
    Wait(0.2);
    EXPECT_EQ(heard.sounds.back(), "button");
    // A press moves the graphic down by 22 units and darkens it to 0.6, both measured from the
    // resting state read after the first Step.
    EXPECT_EQ(face.AnchoredPosition(), rest - Engine::Vec2(0, 22));
    EXPECT_FLOAT_EQ(picture.color.r, 0.6f);

    button.interactable = false;
    // Letting go while the button is unusable is ignored, so the graphic stays down until a
    // release arrives with the button usable again.
    press.OnPointerUp();
    Wait(0.2);
    EXPECT_EQ(face.AnchoredPosition(), rest - Engine::Vec2(0, 22)) << "still pressed";
    button.interactable = true;
    press.OnPointerUp();
    Wait(0.2);
    EXPECT_EQ(face.AnchoredPosition(), rest);
    EXPECT_FLOAT_EQ(picture.color.r, 1);
}

TEST_F(PassSupportTest, ASafeAreaPanelFitsItsPanelInsideANotchAndLeavesItAloneOnAPlainScreen) {
    struct Case {
        Engine::Insets unsafe;
        Engine::Vec2 anchorMin, anchorMax;
    };
    // With a height of 1000, the 50 units at the bottom put the lower anchor at 50 / 1000 = 0.05
    // and the 100 at the top put the upper one at 1 - 0.1 = 0.9. The width has no inset, so it
    // spans 0 to 1. Without insets the panel keeps its own anchors.
    const Case cases[] = {
        {{}, Engine::Vec2(0.25f), Engine::Vec2(0.75f)},
        {{.top = 100, .bottom = 50}, Engine::Vec2(0, 0.05f), Engine::Vec2(1, 0.9f)},
    };
    for (const Case& expected : cases) {
        // The screen is set before the panel is made, and each case gets a new panel, so no
        // anchors carry over from the case before.
        Engine::Screen::Set({.size = {500, 1000}, .unsafe = expected.unsafe});
        Engine::Object& panel = Engine::Scene::Create("Panel");
        panel.rect.anchorMin = Engine::Vec2(0.25f);
        panel.rect.anchorMax = Engine::Vec2(0.75f);
        panel.Add<SafeAreaPanel>().m_panel = panel;
        Step();
        EXPECT_EQ(panel.rect.anchorMin, expected.anchorMin) << expected.unsafe.top;
        EXPECT_EQ(panel.rect.anchorMax, expected.anchorMax) << expected.unsafe.top;
    }
}

TEST_F(PassSupportTest, AParticleHolderRunsItsEffectOnlyWhileItIsEnabled) {
    Engine::Object& holder = Engine::Scene::Create("Sparkle");
    // The holder stays inactive while it is put together, so the component has its effect assigned
    // by the time it is first enabled.
    holder.SetActive(false);
    Engine::Object& effect = holder.AddChild("Effect");
    effect.SetActive(false);
    auto& sparkle = holder.Add<MetaLayer::MissionPass::UIParticleManager>();
    sparkle._particle = effect;
    holder.SetActive(true);
    Step();
    EXPECT_TRUE(effect.IsActive());
    sparkle.SetEnabled(false);
    EXPECT_FALSE(effect.IsActive());
    sparkle.SetEnabled(true);
    EXPECT_TRUE(effect.IsActive());
}

TEST_F(PassSupportTest, AButtonShrinksOnAPressOnlyWhenItScalesButAlwaysWhenItIsAskedTo) {
    Engine::Object& root = Engine::Scene::Create("Press");
    root.Add<Engine::Button>();
    auto& press = root.Add<CustomButton>();
    Engine::Object& face = root.AddChild("Face");
    press.graphic = face;
    Step();
    press.OnPointerDown();
    Wait(0.2);
    EXPECT_FLOAT_EQ(face.localScale.x, 1);
    press.OnPointerUp();

    // DoScale works without a press and whatever the button's own scaling setting is. The press
    // before it was released first, so the two do not overlap.
    press.DoScale(true);
    Wait(0.2);
    EXPECT_FLOAT_EQ(face.localScale.x, 0.95f);
    press.DoScale(false);
    Wait(0.2);
    EXPECT_FLOAT_EQ(face.localScale.x, 1);
}
