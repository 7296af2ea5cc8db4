/*
 * Draws small scenes and checks single pixels, how often the scene is redrawn and how long
 * particles live. WorldTest paints the table pure blue, so that a pixel of 0, 0, 255 means that
 * nothing covers or shades the board there. ColorAt asks the camera where a world point falls and
 * passes that pixel to PixelAt, which draws a new frame for each question. A change to the scene
 * therefore shows in the next colour asked for.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/system/Surface.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleImage.h"
#include "support/ToyTable.h"

namespace {

using namespace Engine;

constexpr int apple = 0;
constexpr int frog = 1;
constexpr Color blue{0, 0, 1};

class WorldTest : public testing::Test, public ToyTable {
protected:
    WorldTest() { table->material = {.color = blue, .finish = Finish::Backdrop}; }

    glm::ivec3 PixelAt(Vec2 pixel) {
        renderer.DrawFrame();
        const Bitmap frame = renderer.Read();
        // Pixels count from the bottom and bitmap rows from the top, so pixel row 0 is the
        // bitmap's last row.
        return frame.At(int(pixel.x), frame.height - 1 - int(pixel.y));
    }
    glm::ivec3 ColorAt(Vec3 world) { return PixelAt(camera->WorldToScreen(world)); }

    // Declared before the renderer, so that the drawing surface exists first and goes last.
    Surface surface;
    Renderer renderer{Renderer::Purpose::Stills};
};

TEST(Camera, ConvertsBetweenTheWorldAndPixelsFromTheBottomLeft) {
    ToyTable scene;
    const Camera& camera = scene.camera;
    // The third number is the depth along the view. The picture's top right corner, 17 units away,
    // lies on the table.
    EXPECT_LT(glm::distance(camera.ScreenToWorld({540, 960, 17}), Vec3(5.521f, 0, 9.815f)), 0.01f);
    EXPECT_LT(glm::distance(camera.WorldToViewport({-5.521f, 0, 0}), Vec3(0, 0.5f, 17)), 0.01f);

    const Vec3 spot{2, 0, -3};
    const auto hit = Physics::Raycast(camera.ScreenToRay(camera.WorldToScreen(spot)), 20);
    EXPECT_LT(glm::distance(hit.value().point, spot), 0.01f);
}

TEST_F(WorldTest, AToyIsDrawnWhereTheCameraSaysWithItsShadowAndOutline) {
    Object& toy = AddToy(apple, {2, 2, 3}).Owner();
    const glm::ivec3 skin = ColorAt(toy.Position());
    EXPECT_GT(skin.r, 2 * std::max(skin.g, skin.b));
    EXPECT_EQ(ColorAt({-2, 0, 3}), glm::ivec3(0, 0, 255));
    // The light is slanted, so the shadow falls to the right of the toy and below it; unshaded
    // board would give 255.
    EXPECT_LT(ColorAt({2.5f, 0, 2.2f}).b, 200);

    const Vec3 beside = toy.Position() - Right * 0.9f;
    auto& outline = toy.Require<Outline>();
    outline.width = 20;
    outline.color = White;
    // A width and a colour alone draw nothing while the outline is disabled.
    EXPECT_EQ(ColorAt(beside).r, 0);
    outline.SetEnabled(true);
    EXPECT_EQ(ColorAt(beside), glm::ivec3(255));
    EXPECT_EQ(ColorAt(toy.Position()), skin);

    camera->layers = ~MaskOf(ToyLayer);
    EXPECT_EQ(ColorAt(toy.Position()), glm::ivec3(0, 0, 255));
}

TEST_F(WorldTest, AToyDrawnInFrontIsNotDarkenedByThePileThatItLeft) {
    Object& toy = AddToy(apple, {2, 0.5f, 3}).Owner();
    const glm::ivec3 alone = ColorAt(toy.Position());
    // High up and to one side, so that it darkens the apple's spot without hiding it.
    AddToy(frog, {0.9f, 6, 4.65f});
    // Proves that the frog does shade the apple; otherwise the equality below would say nothing.
    EXPECT_LT(ColorAt(toy.Position()).r, alone.r - 20);

    toy.Require<MeshRenderer>().inFront = true;
    EXPECT_EQ(ColorAt(toy.Position()), alone);
}

TEST_F(WorldTest, AStillSceneIsNotDrawnAgainUntilSomethingInViewChanges) {
    WorldRenderer world;
    const auto countDraws = [&](int frames) {
        int draws = 0;
        // Collect tells whether a new picture is needed. Draw follows it in each round, also when
        // the answer was no.
        for (; frames > 0; --frames, world.Draw()) draws += world.Collect();
        return draws;
    };
    Object& seen = AddToy(apple, {0, 1, 0}).Owner();
    Object& unseen = AddToy(frog, {100, 1, 0}).Owner();
    // The first frames may draw while the scene settles; what matters is that it then stops.
    EXPECT_LE(countDraws(10), 2);

    unseen.localPosition.z += 1;
    EXPECT_EQ(countDraws(10), 0);
    seen.localPosition.z += 0.01f;
    EXPECT_EQ(countDraws(1), 1);
}

TEST_F(WorldTest, APreviewCameraShowsInTheInterfaceWithoutABackground) {
    auto& preview = Scene::Create("Preview").Add<Camera>();
    // The toy and this camera stand far to the side, where the main camera does not see them, so
    // the toy can reach the screen only through the image.
    preview.Owner().localPosition = {100, 0, -4};
    preview.pictureSize = Vec2(800);
    Object& toy = AddToy(frog, {100, 1, 0}).Owner();
    toy.SetEuler({90, 180, 0});
    Object& image = Scene::Create("Canvas").Add<Canvas>().Owner().AddChild("Image");
    image.SetSize(Vec2(800));
    image.Add<CameraImage>(preview);

    // The screen's middle is 270, 480. This point is above it, where the toy shows at first; the
    // point below the middle shows the board through the image.
    const Vec2 above{270, 580};
    EXPECT_GT(PixelAt(above).g, 120);
    EXPECT_EQ(PixelAt({270, 380}), glm::ivec3(0, 0, 255));
    toy.localPosition.y = -1;
    EXPECT_EQ(PixelAt(above), glm::ivec3(0, 0, 255));
}

TEST_F(WorldTest, ParticlesShowOnTheBoardAndInTheInterfaceUntilTheyDie) {
    const auto rising = [](float size) {
        // One particle flies at four times its size per second, so after half a second it is two
        // sizes from its start.
        return std::vector<Emitter>{
            {.burst = 1, .size = {size, size}, .speed = {4 * size, 4 * size}, .heading = {90, 90}}};
    };
    auto& onBoard = Scene::Create("Burst").Add<ParticleSystem>(rising(1));
    onBoard.Owner().localPosition.x = 3;
    auto& inInterface =
        Scene::Create("Canvas").Add<Canvas>().Owner().AddChild("Burst").Add<ParticleSystem>(rising(100));
    inInterface.Owner().Add<ParticleImage>();
    inInterface.playsOnEnable = true;
    onBoard.Play();

    app.Run(0.5);
    EXPECT_EQ(ColorAt({3, 0, 2}), glm::ivec3(255));
    // Two sizes are 200 canvas units, which are 100 pixels here: from 480 to 580. The starting
    // point is empty again.
    EXPECT_EQ(PixelAt({270, 580}), glm::ivec3(255));
    EXPECT_EQ(PixelAt({270, 480}), glm::ivec3(0, 0, 255));
    app.Run(0.6);
    EXPECT_FALSE(onBoard.IsAlive() || inInterface.IsAlive());
}

TEST(ParticleSystem, AStreamKeepsItsRateAndDiesOutAfterStop) {
    App app;
    auto& system = Scene::Create("Stream").Add<ParticleSystem>(std::vector<Emitter>{{.rate = 10}});
    system.Play();
    app.Run(3);
    // Thirty have been emitted by now, but each lives for about a second, so about ten remain.
    EXPECT_NEAR(system.Particles().size(), 10, 1);
    system.Stop();
    app.Run(0.5);
    // Stop ends only the emission; particles already in flight live out their time.
    EXPECT_TRUE(system.IsAlive());
    app.Run(0.6);
    EXPECT_FALSE(system.IsAlive());
}

}  // namespace
