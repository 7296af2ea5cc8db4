/*
 * Tests the helpers that screens share: panel slides, fades, arithmetic on rows of cells, the
 * object pool and the component that returns finished particle effects to it. The slides and fades
 * are started by one call and then carried on by frames, so the tests read the state right after
 * the call and again after a wait. The pool is reached as a single shared instance, and its
 * complaints are read from the log.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "screens/common/ExtensionMethods.h"
#include "screens/common/GPoolManager.h"
#include "support/ScenePlay.h"

namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;

class Helpers : public ScenePlay {
protected:
    // The anchors span the whole parent, which is the resting place of a slide. Moving both by 1
    // along an axis puts the panel exactly one screen away.
    Object& AddPanel() {
        Object& panel = canvas.AddChild("Panel");
        panel.rect.anchorMin = {0, 0};
        panel.rect.anchorMax = {1, 1};
        return panel;
    }

    Object& canvas = Scene::Create("Screen");
    Handle<Canvas> drawn = canvas.Add<Canvas>();
};

TEST_F(Helpers, APanelSlidesInFromItsSideOnRealTimeAndCallsBackOnceAtTheEnd) {
    Object& panel = AddPanel();
    panel.SetActive(false);
    int calls = 0;
    // Scaled time stands still from here on, so the slide can only finish if it runs on real time.
    Time::SetScale(0);
    ExtensionMethods::Show(panel, eDirection::Left, {0, 0}, {1, 1}, {.duration = 0.5f, .callback = [&] { ++calls; }});
    EXPECT_TRUE(panel.IsActive());
    // Coming from the left, both anchors start 1 lower in x: the span 0 to 1 becomes -1 to 0.
    EXPECT_EQ(panel.rect.anchorMin, Vec2(-1, 0));
    EXPECT_EQ(panel.rect.anchorMax, Vec2(0, 1));
    Wait(0.25);
    // At half of the 0.5 s the panel is already past the middle, so it starts fast and slows down.
    EXPECT_GT(panel.rect.anchorMin.x, -0.5f);
    Wait(0.5);
    EXPECT_EQ(panel.rect.anchorMin, Vec2(0, 0));
    EXPECT_EQ(panel.rect.anchorMax, Vec2(1, 1));
    EXPECT_EQ(calls, 1);

    ExtensionMethods::Hide(panel, eDirection::Top, {0, 0}, {1, 1}, {.duration = 0.3f});
    Wait(0.4);
    EXPECT_EQ(panel.rect.anchorMin, Vec2(0, 1));
    EXPECT_EQ(panel.rect.anchorMax, Vec2(1, 2));
    // Hiding only moves the panel off the screen; it stays active, and a caller that wants it off
    // has to do that itself.
    EXPECT_TRUE(panel.IsActive());
}

TEST_F(Helpers, ANewSlideReplacesTheOneThatRuns) {
    Object& panel = AddPanel();
    bool replaced = false;
    ExtensionMethods::Show(panel, eDirection::Right, {0, 0}, {1, 1},
                           {.duration = 1, .callback = [&] { replaced = true; }});
    Wait(0.3);
    ExtensionMethods::HideNoAnim(panel, eDirection::Bottom, {0, 0}, {1, 1});
    // The first slide had 0.7 s left, so this wait is long enough for its callback to have fired
    // if it were still running.
    Wait(1);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(panel.rect.anchorMin, Vec2(0, -1));
}

TEST_F(Helpers, AFadeOutStartsFromOpaqueAndEndsSwitchedOff) {
    Image& image = AddPanel().Add<Image>();
    ExtensionMethods::SetAlpha(image, 0.5f);
    ExtensionMethods::SetColorWithOutAlpha(image, Color(0, 1, 0, 1));
    EXPECT_EQ(image.color, Color(0, 1, 0, 0.5f));
    ExtensionMethods::HideByFade(image);
    // The fade drops the 0.5 set above and begins at full opacity, whatever the image showed
    // before.
    EXPECT_EQ(image.color.a, 1);
    Wait(0.45);
    EXPECT_EQ(image.color.a, 0);
    EXPECT_FALSE(image.Owner().IsActive());
}

TEST(ExtensionMethods, RowsOfCellsCombineOnlyWhereTheyDoNotOverlap) {
    using namespace ExtensionMethods;
    // A row has six cells. {2, 5} marks cells 5 and 0, {0, 2} marks cell 2 alone, and {9, 0} fills
    // the row.
    EXPECT_EQ(V2ToPieceData({2, 5}), (std::vector{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(V2ToPieceData({0, 2}), (std::vector{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(V2ToPieceData({9, 0}), (std::vector{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Add({1, 0, 0}, {0, 1, 0}), (std::vector{1, 1, 0}));
    // Where both rows hold the same cell nothing is added: the cell stays 1 and does not become 2.
    EXPECT_EQ(Add({1, 0, 0}, {1, 0, 0}), (std::vector{1, 0, 0}));
    // A cell counts as filled when it is not zero, so the 2 does no harm.
    EXPECT_TRUE(CheckComplete({1, 2, 1}));
    EXPECT_FALSE(CheckComplete({1, 0, 1}));
    EXPECT_EQ(GetNameOfLevel("Level 012"), "12");
    EXPECT_EQ(GetNameOfLevel("short"), "");
}

TEST_F(Helpers, ThePoolHandsBackWhatWasReturnedAndComplainsOfStrangers) {
    GPoolManager& pool = GPoolManager::I();
    const Template coin("Coin", [](Object&) {});
    const Template star("Star", [](Object&) {});
    const Handle<Object> first = pool.Spawn(coin);
    const Handle<Object> second = pool.Spawn(coin);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.Spawned(coin)->size(), 2);

    // The object goes back while it hangs under the canvas. When it is spawned again it must be
    // active and free of that parent.
    first->SetParent(canvas);
    pool.Despawn(first);
    EXPECT_EQ(pool.Spawn(coin), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->Parent(), nullptr);

    // The log keeps growing, so only the lines added after this count belong to the three bad
    // calls below.
    const std::size_t before = Logged().size();
    pool.Despawn(canvas);
    pool.DespawnAll(star);
    pool.Despawn(nullptr);
    const std::vector<std::string> logged = Logged();
    const std::vector<std::string> said(logged.begin() + long(before), logged.end());
    EXPECT_THAT(said,
                ElementsAre(testing::HasSubstr("Unknown Despawn Object"), testing::HasSubstr("Unknown Despawn Object"),
                            testing::HasSubstr("Error Unable Despawn null Object")));
    // An object that the pool did not hand out is reported and otherwise left alone.
    EXPECT_TRUE(canvas.IsActive());
}

TEST_F(Helpers, AnEffectGoesBackToThePoolOnceItsParticlesHaveDied) {
    const Template burst("Burst", [](Object& root) {
        // Both ends of the lifetime range are 0.5 s, so the three particles die together, between
        // the checks at 0.4 s and 0.6 s.
        auto& particles = root.Add<ParticleSystem>(std::vector<Emitter>{{.burst = 3, .lifetime = {0.5f, 0.5f}}});
        particles.playsOnEnable = true;
        root.Add<ParticleDespawner>().ps = particles;
    });
    const Handle<Object> effect = GPoolManager::I().Spawn(burst);
    Wait(0.4);
    EXPECT_TRUE(effect->IsActive());
    Wait(0.2);
    EXPECT_FALSE(effect->IsActive());
    EXPECT_EQ(GPoolManager::I().Spawned(burst)->size(), 0);
}

}  // namespace
