/*
 * Pours whole piles of toys with the real physics and checks how they come to rest. A PileScene
 * takes a seed and a level, fills the shared GameManager and runs frames until the bodies sleep;
 * the tests then read the toys' positions from it. Bounds come from the wall colliders, not from
 * fixed numbers, so a changed table is followed. Several checks compare poses exactly, which holds
 * only as long as the simulation is deterministic and truly stops.
 */
#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "engine/system/Surface.h"
#include "support/PileScene.h"

namespace {

using namespace Engine;

/// Toys are about 1.5 units wide, and lie about half as thick.
constexpr float toyWidth = 1.5f;

// Both corners are flat: x holds the world's x and y holds the world's z.
struct Room {
    Vec2 min{0};
    Vec2 max{0};
};

/// Where the walls' inner faces stand, in x and z.
Room BetweenTheWalls() {
    const GameManager& game = GameManager::I();
    // Steps from the wall's centre half its thickness towards the room. The absolute direction
    // picks the box's size along that axis without a sign: a wall 1 thick at x = 5 facing -Right
    // has its face at 5 - 0.5 = 4.5.
    const auto face = [](const Handle<Object>& boundary, Vec3 inward) {
        const auto& wall = *boundary->GetInChildren<BoxCollider>();
        return wall.Owner().Position() + inward * glm::dot(wall.BoxSize(), glm::abs(inward)) / 2.0f;
    };
    return {{face(game.LeftBoundary, Right).x, face(game.BotBoundary, Forward).z},
            {face(game.RightBoundary, -Right).x, face(game.TopBoundary, -Forward).z}};
}

/// How high the toy lies above the table or the highest toy below it that it could lean on.
float HeightAboveWhatHoldsIt(const Object& toy) {
    const Vec3 at = toy.Position();
    // Zero stands for the table top, which holds a toy that has no lower neighbour.
    float support = 0;
    for (const GameManager::Toy& other : PileScene::Toys()) {
        const Vec3 below = other->Owner().Position();
        // The distance is taken across the table only, ignoring height. A toy at height 1.2 whose
        // highest lower neighbour within reach is at 0.8 gets a result of 0.4.
        const bool isUnder = below.y < at.y && glm::distance(Vec2(below.x, below.z), Vec2(at.x, at.z)) < toyWidth;
        if (&other->Owner() != &toy && isUnder) support = std::max(support, below.y);
    }
    return at.y - support;
}

TEST(Pile, ThePileSettlesBetweenTheWallsFaceUpAndThenStaysExactlyStill) {
    PileScene scene;
    ASSERT_TRUE(scene.PourUntilAtRest(15));
    const Room room = BetweenTheWalls();
    std::vector<Mat4> poses;
    int onEdge = 0;
    for (const GameManager::Toy& toy : PileScene::Toys()) {
        const Vec3 at = toy->Owner().Position();
        EXPECT_TRUE(at.y > 0 && at.x > room.min.x && at.x < room.max.x && at.z > room.min.y && at.z < room.max.y)
            << toy->Owner().name;
        // The up axis drops below 0.5 when a toy leans more than 60 degrees. Taking the absolute
        // value means a toy lying upside down counts as flat too.
        onEdge += std::abs((toy->Owner().Rotation() * Up).y) < 0.5f;
        poses.push_back(toy->Owner().LocalToWorld());
    }
    EXPECT_EQ(poses.size(), 84);
    EXPECT_LE(onEdge, 6);

    scene.app().Run(1);
    // The poses are compared without tolerance, so even a slight creep after coming to rest fails.
    // This relies on the toys keeping their order in the list.
    for (std::size_t i = 0; i < poses.size(); ++i) EXPECT_EQ(PileScene::Toys()[i]->Owner().LocalToWorld(), poses[i]);
}

TEST(Pile, TheSameSeedPoursTheSamePile) {
    // Each call builds and tears down its own scene, so the second pour also shows that nothing
    // carries over from the first.
    const auto pour = [] {
        PileScene scene(7);
        scene.AwaitTheFirstToy();
        scene.app().Run(1);
        std::vector<Vec3> positions;
        for (const GameManager::Toy& toy : PileScene::Toys()) positions.push_back(toy->Owner().Position());
        return positions;
    };
    EXPECT_EQ(pour(), pour());
}

TEST(Pile, NoToyIsLeftUpInTheAirOnceThePileSleeps) {
    // The pairs hold level first and seed second, while PileScene takes the seed first.
    const std::pair<int, std::uint64_t> pours[] = {{1, 1}, {2, 1}, {3, 1}, {3, 4711}, {4, 1}, {20, 1}, {20, 4711}};
    for (const auto& [level, seed] : pours) {
        PileScene scene(seed, level);
        ASSERT_TRUE(scene.PourUntilAtRest(15)) << level << " " << seed;
        for (const GameManager::Toy& toy : PileScene::Toys()) {
            EXPECT_LT(HeightAboveWhatHoldsIt(toy->Owner()), toyWidth)
                << toy->Owner().name << " " << level << " " << seed;
        }
    }
}

TEST(Pile, APileOfAnySizeLiesAboutEvenlyOverTheUpperAndLowerHalvesOfTheMat) {
    // The toys of three seeds are counted together, so one lopsided pour does not decide. An upper
    // share between 0.35 and 0.65 passes.
    for (const int level : {1, 2, 3, 4, PileScene::FullLevel}) {
        int upper = 0;
        int toys = 0;
        for (const std::uint64_t seed : {1, 2, 3}) {
            PileScene scene(seed, level);
            ASSERT_TRUE(scene.PourUntilAtRest(15));
            const Room room = BetweenTheWalls();
            for (const GameManager::Toy& toy : PileScene::Toys()) {
                upper += toy->Owner().Position().z > (room.min.y + room.max.y) / 2;
                ++toys;
            }
        }
        EXPECT_NEAR(float(upper) / float(toys), 0.5f, 0.15f) << "level index " << level;
    }
}

TEST(Pile, ASettledPileUnderItsInterfaceIsNeitherSimulatedNorDrawnAgain) {
    // The surface is made first and so is destroyed last, after the scene and renderer that draw
    // on it.
    const Surface surface;
    PileScene scene;
    Renderer renderer;
    ASSERT_TRUE(scene.PourUntilAtRest(15));
    int draws = 0;
    for (int frame = 0; frame < 30; ++frame) {
        scene.PourFrame();
        draws += renderer.DrawFrame();
    }
    // Once more, with multisampling, when software GL draws the settled picture; and perhaps once for the clock.
    EXPECT_LE(draws, 3);
    EXPECT_TRUE(Physics::IsAtRest());
    bool ticked = false;
    for (int frame = 0; frame < 90; ++frame) {
        scene.PourFrame();
        // DrawFrame stands on the left so that it runs in each frame; the other way round it would
        // be skipped after the first tick.
        ticked = renderer.DrawFrame() || ticked;
    }
    EXPECT_TRUE(ticked) << "The clock goes on, and is drawn";
}

}  // namespace
