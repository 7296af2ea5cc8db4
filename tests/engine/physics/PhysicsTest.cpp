/*
 * Drops, moves and hides bodies on a toy table, then checks where they come to rest and what rays
 * and spheres find. PhysicsTest gives each of its tests a fresh table; AddCrate puts bodies into
 * the current scene and app.Run or app.Step lets time pass. Contacts and sleep come about only
 * while steps run, so a test lets bodies settle before it disturbs them. The ray and sphere tests
 * query toys where they were placed, without running the app.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "support/ToyTable.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr LayerMask toyMask = MaskOf(ToyTable::ToyLayer);
constexpr int ball = 5;
constexpr int carrot = 6;

class PhysicsTest : public testing::Test, public ToyTable {
protected:
    static RigidBody& AddCrate(Vec3 position) {
        Object& crate = Scene::Create("Crate");
        crate.localPosition = position;
        crate.Add<BoxCollider>();
        return crate.Add<RigidBody>();
    }

    // Looks straight down from a height of 10 and sees only the toy layer, so crates do not block
    // the view. The handle is null if no toy lies within reach.
    static Handle<BoxCollider> ToyBelow(float x, float z, float reach = 20) {
        const auto hit = Physics::Raycast({{x, 10, z}, -Up}, reach, toyMask);
        return hit ? hit->collider : nullptr;
    }
};

TEST(Physics, StepsAreFixedWhateverTheFrameRate) {
    const auto drop = [](int framesPerSecond) {
        // Each call builds its own table, so no run inherits anything from the one before.
        ToyTable scene;
        Object& crate = Scene::Create("Crate");
        crate.localPosition = {0.3f, 6, 0.2f};
        crate.SetEuler({10, 20, 30});
        crate.Add<BoxCollider>().size = Vec3(1);
        crate.Add<RigidBody>().velocity = {1, 0, -2};
        // Two seconds pass at each rate: 120 frames at 60 per second, 40 at 20.
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame) scene.app.Step(1.0 / framesPerSecond);
        return crate.LocalToWorld();
    };
    const Mat4 landed = drop(60);
    EXPECT_LT(landed[3].y, 1);
    // The matrices must be equal to the last bit. That holds only if the same steps are run in the
    // same order, however they are shared out among frames.
    EXPECT_EQ(drop(30), landed);
    EXPECT_EQ(drop(20), landed);
}

TEST_F(PhysicsTest, ASleeperFallsHoweverItsSupportIsTakenAway) {
    // A crate on the table, a shelf that the game moves (as it moves the chute), and a ledge that never moves.
    const std::map<std::string, std::function<Object&()>> supports{
        {"crate",
         []() -> Object& {
             return AddCrate({0, 0.5f, 0}).Owner();
         }},
        {"shelf",
         []() -> Object& {
             RigidBody& shelf = AddCrate({0, 2.5f, 0});
             shelf.isKinematic = true;
             return shelf.Owner();
         }},
        {"ledge",
         []() -> Object& {
             Object& ledge = Scene::Create("Ledge");
             ledge.localPosition = {0, 2.5f, 0};
             ledge.Add<BoxCollider>();
             return ledge;
         }},
    };
    // Each removal acts on the support alone. The crate above is asleep and is not touched, so the
    // engine itself has to notice the change and wake it.
    const std::map<std::string, std::function<void(Object&)>> removals{
        {"hidden", [](Object& below) { below.SetActive(false); }},
        {"destroyed", [](Object& below) { below.Destroy(); }},
        {"moved", [](Object& below) { below.localPosition.x += 3; }},
        {"disabled", [](Object& below) { below.Require<BoxCollider>().SetEnabled(false); }},
        {"made a trigger", [](Object& below) { below.Require<BoxCollider>().isTrigger = true; }},
        {"shrunk", [](Object& below) { Tweens::Scale(below, 0.01f, 0.5f); }},
    };
    for (const auto& [kind, support] : supports) {
        for (const auto& [name, remove] : removals) {
            Object& below = support();
            // Crates are one unit high, so the upper centre is one above the lower: 1.5 on a
            // crate, 3.5 on the shelf or the ledge.
            const float shelfHeight = below.localPosition.y + 1;
            RigidBody& above = AddCrate({0, shelfHeight, 0});
            app.Run(2);
            // Without this check a crate that never slept would fall anyway and prove nothing.
            ASSERT_TRUE(above.IsSleeping()) << kind << " " << name;
            ASSERT_NEAR(above.Owner().Position().y, shelfHeight, 0.05f) << kind << " " << name;

            // The handle tells afterwards whether the support still exists; a plain reference
            // would dangle once the object was destroyed.
            const Handle<Object> taken = below;
            remove(below);
            // Long enough for the half second of shrinking and the fall after it.
            app.Run(2.5);
            EXPECT_NEAR(above.Owner().Position().y, 0.5f, 0.05f) << kind << " " << name;
            above.Owner().Destroy();
            // All eighteen rounds share one scene, so what is left must go before the next pair is
            // put in the same place.
            if (taken) taken->Destroy();
            app.Run(0.1);
        }
    }
}

TEST_F(PhysicsTest, TweensAndVelocitiesTakeHoldOfASleepingBody) {
    RigidBody& crate = AddCrate({0, 0.5f, 0});
    app.Run(1);
    Tweens::Scale(crate.Owner(), 2, 0.3f);
    Tweens::Rotate(crate.Owner(), {0, 40, 0}, 0.3f);
    app.Run(2);
    // At twice the size the crate's centre rests at 1 instead of 0.5, so the growing crate was
    // pushed up out of the table.
    EXPECT_NEAR(crate.Owner().Position().y, 1, 0.05f);
    EXPECT_NEAR(crate.Owner().Euler().y, 40, 3);

    ASSERT_TRUE(crate.IsSleeping());
    crate.velocity = {0, 10, 0};
    app.Run(0.4);
    // A speed of 10 would lift the crate by 4 in 0.4 seconds; gravity takes back about 2, so it
    // goes from 1 to 3.
    EXPECT_NEAR(crate.Owner().Position().y, 3, 0.15f);
}

TEST_F(PhysicsTest, AWeightlessTriggerFliesThroughThingsAndReportsAWallOnce) {
    RigidBody& bystander = AddCrate({2, 0.5f, 0});
    RigidBody& flyer = AddCrate({0, 1, 0});
    flyer.useGravity = false;
    auto& collider = flyer.Owner().Require<BoxCollider>();
    collider.isTrigger = true;
    std::vector<float> touched;
    collider.onContact = [&](BoxCollider& other) { touched.push_back(other.Owner().Position().x); };

    Tweens::Move(flyer.Owner(), {6, 1, 0}, 1);
    app.Run(2);
    // Exact equality: the tween ends on its target, and nothing pushes the flyer away from it in
    // the second that follows.
    EXPECT_EQ(flyer.Owner().Position(), Vec3(6, 1, 0));
    EXPECT_NEAR(bystander.Owner().Position().x, 2, 0.01f);
    // The list holds the wall alone. The crate that the flyer passed through is not reported, and
    // the wall is not repeated in later steps.
    EXPECT_THAT(touched, ElementsAre(Reach.x + 2));
}

TEST_F(PhysicsTest, AForceLastsOneStepOfGameTimeAndFrozenBodiesIgnoreIt) {
    RigidBody& loose = AddCrate({0, 5, 0});
    RigidBody& frozen = AddCrate({0, 8, 0});
    loose.useGravity = false;
    frozen.freezePosition = true;
    for (RigidBody* body : {&loose, &frozen}) body->AddForce({120, 0, 0});

    // While game time stands still no step runs, so the force has to wait without being applied or
    // lost.
    Time::SetScale(0);
    app.Run(1);
    EXPECT_EQ(loose.Owner().Position().x, 0);
    Time::SetScale(1);
    for (int frame = 0; frame < 20; ++frame) app.Step(1.0 / 20);
    // A body of mass one gains a speed of 2 from a force of 120 in a sixtieth of a second. Had the
    // force lasted a whole frame of a twentieth, the speed would be 6.
    EXPECT_NEAR(loose.Owner().Position().x, 2, 0.01f);
    EXPECT_EQ(frozen.Owner().Position(), Vec3(0, 8, 0));
}

TEST_F(PhysicsTest, TheChuteFollowsItsTopEachTimeItIsShown) {
    Object& chute = Scene::Create("Chute");
    const auto links = Theme::BuildChute(chute, {0, 11, 0});
    // The second round starts from the pose in which the chute was hidden, so it also shows that
    // hanging resumes after a pause.
    for (const float z : {4.0f, -2.0f}) {
        chute.SetActive(true);
        Tweens::Move(links.front()->Owner(), {0, 11, z}, 0.5f);
        app.Run(5);
        // The mouth hangs from beside its neck, below the hose, and leans back up the table.
        const Object& mouth = links.back()->Owner();
        EXPECT_LT(glm::distance(mouth.Position(), Vec3(0, 6.6f, z)), 0.3f)
            << mouth.Position().y << " " << mouth.Position().z;
        // The mouth's own up direction leans towards negative z by at least 44 degrees.
        EXPECT_LT((mouth.Rotation() * Up).z, -0.7f);
        chute.SetActive(false);
    }
}

TEST_F(PhysicsTest, ARayPicksTheToyThatIsSeenThere) {
    const Handle<BoxCollider> lower = AddToy(ball, {0, 1, 0}).Owner().Get<BoxCollider>();
    const Handle<BoxCollider> upper = AddToy(carrot, {0, 3, 0}).Owner().Get<BoxCollider>();
    AddCrate({0, 6, 0});

    EXPECT_EQ(ToyBelow(0, 0), upper);
    // The carrot lies along one diagonal of its box; the other corners are empty.
    EXPECT_EQ(ToyBelow(0.4f, -0.4f), lower);
    EXPECT_FALSE(ToyBelow(0.7f, -0.7f));
    // A reach of 6 ends at a height of 4, above the carrot.
    EXPECT_FALSE(ToyBelow(0, 0, 6));
    // Without the mask the crate is hit first: its top is at 6.5, which is 3.5 below the start.
    EXPECT_FLOAT_EQ(Physics::Raycast({{0, 10, 0}, -Up}, 20).value().distance, 3.5f);

    upper->SetEnabled(false);
    EXPECT_EQ(ToyBelow(0, 0), lower);
}

TEST_F(PhysicsTest, ASphereFindsWhatItTouchesNearestFirst) {
    const Handle<BoxCollider> left = AddToy(ball, {-0.9f, 1, 0}).Owner().Get<BoxCollider>();
    const Handle<BoxCollider> right = AddToy(ball, {0.8f, 1, 0}).Owner().Get<BoxCollider>();
    // The right ball is 0.8 away and the left one 0.9, so the order follows distance and not the
    // order in which they were added.
    EXPECT_THAT(Physics::OverlapSphere({0, 1, 0}, 0.3f, toyMask), ElementsAre(right, left));
    EXPECT_THAT(Physics::OverlapSphere({-0.9f, 1, 0}, 0.3f, toyMask), ElementsAre(left));
    // From here the nearer ball's centre is about 1.2 away, out of touch.
    EXPECT_THAT(Physics::OverlapSphere({0, 1, 0.9f}, 0.3f, toyMask), IsEmpty());
}

}  // namespace
