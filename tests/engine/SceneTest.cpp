/*
 * Follows objects and components through their life: waking, starting, updating, pausing, scene
 * changes, pooling and destruction. Witness writes each call it receives into the fixture's diary,
 * so the order of entries is the order in which the engine made the calls. Much of the engine's
 * work waits for a frame, which is why most tests act, call app.Step and only then look.
 */
#include "engine/EngineTest.h"
#include "engine/scene/TemplatePool.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Witness : Component {
    Witness(std::vector<std::string>& diary, std::string name) : diary(diary), name(std::move(name)) {}

    void Write(const char* what) { diary.push_back(name + " " + what); }
    void Awake() override { Write("wakes"); }
    void Start() override { Write("starts"); }
    void Update() override { Write("updates"); }
    void OnDestroy() override { Write("goes"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "pauses" : "resumes"); }

    // A reference to the fixture's list, so entries outlive the component that wrote them.
    std::vector<std::string>& diary;
    std::string name;
};

struct Pool : TemplatePool {};

using SceneTest = EngineTest;

}  // namespace

TEST_F(SceneTest, AllWakeInTheDeclaredOrderBeforeAnyStarts) {
    Handle<Object> sleeper;
    Scene::Build([&] {
        object.Add<Witness>(diary, "a");
        // Setting the order after Add works only because nothing wakes until Build returns.
        object.Add<Witness>(diary, "b").wakeOrder = -1;
        sleeper = object.AddChild("Sleeper").Add<Witness>(diary, "c").Owner();
        sleeper->SetActive(false);
        EXPECT_THAT(diary, IsEmpty());
    });
    app.Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("b wakes", "a wakes", "b starts", "a starts", "b updates", "a updates"));

    // Activating wakes the component on the spot, without a step.
    sleeper->SetActive(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("c wakes"));
}

TEST_F(SceneTest, ACopyOfATemplateLoadedByPathWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    Templates::Register("Packs/Pack07/Witness", [&](Object& root) { root.Add<Witness>(diary, "copy"); });
    object.Add<Witness>(diary, "old");
    app.Step();
    TakeDiary();

    const Template loaded = Templates::Load("Packs/Pack07/Witness");
    // The name is the last part of the path, and an unknown path gives an empty template instead
    // of an exception.
    EXPECT_EQ(loaded.Name(), "Witness");
    EXPECT_FALSE(Templates::Load("Packs/Pack07/Nothing"));
    loaded.Instantiate(object);
    EXPECT_THAT(TakeDiary(), ElementsAre("copy wakes"));
    app.Step();
    // The start waits for the next frame but comes before all updates, even that of the older
    // component.
    EXPECT_THAT(TakeDiary(), ElementsAre("copy starts", "old updates", "copy updates"));
}

TEST_F(SceneTest, AHandleEmptiesAtTheEndOfTheFrameAndStaysEmptyWhenItsSlotIsReused) {
    const Handle<Witness> witness = object.AddChild("Child").Add<Witness>(diary, "a");
    object.Destroy();
    // Destroy only marks the object; it and its children stay usable until the frame ends.
    EXPECT_TRUE(witness);
    app.Step();
    // New objects may take over the freed slot, and the old handle must not take one of them for
    // its own target.
    for (int i = 0; i < 10; ++i) Scene::Create("Newcomer");

    EXPECT_FALSE(witness);
    EXPECT_EQ(diary.back(), "a goes");
    EXPECT_THROW(witness->Write("haunts"), std::logic_error);
}

TEST_F(SceneTest, ALoadReplacesAllButWhatIsKeptAndCanBeHeldBack) {
    const Handle<Object> plain = Scene::Create("Plain");
    const Handle<Object> kept = object;
    object.KeepAcrossScenes();
    Scene::Register("Next", {.build = Note("built")});

    Scene::LoadInBackground("Next");
    app.Run(1);
    // A second of frames passes, yet the load stays at this mark and the old scene lives on until
    // Activate.
    EXPECT_EQ(Scene::LoadProgress(), Scene::HeldProgress);
    EXPECT_TRUE(plain);

    Scene::Activate();
    app.Step();
    EXPECT_THAT(diary, ElementsAre("built"));
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AnExceptionEndsOnlyTheCallThatThrewIt) {
    struct Clumsy : Component {
        // Using an empty handle throws. Added first, this component fails before the Witness gets
        // its turn in the same frame.
        void Update() override { Handle<Object>()->Destroy(); }
    };
    object.Add<Clumsy>();
    object.Add<Witness>(diary, "a");
    app.Step();
    EXPECT_EQ(diary.back(), "a updates");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("empty Engine::Handle<Engine::Object>")));
}

TEST_F(SceneTest, UnderASheetOnlySystemObjectsRun) {
    object.Add<Witness>(diary, "game");
    Scene::Create("Sheet").Add<Witness>(diary, "sheet").Owner().MarkAsSystem();
    app.Step();
    TakeDiary();

    Tweens::After(object, 0, Note("game's call"));
    // The game is covered for as long as this subscription is held, and resetting it lifts the
    // cover.
    Subscription cover = app.Cover();
    app.Step();
    // Both objects are told of the pause, but only the system object still updates, and the game's
    // due call is kept for later.
    EXPECT_THAT(TakeDiary(), ElementsAre("game pauses", "sheet pauses", "sheet updates"));

    cover.Reset();
    app.Step();
    EXPECT_THAT(diary, ElementsAre("game resumes", "sheet resumes", "game updates", "sheet updates", "game's call"));
}

TEST_F(SceneTest, ReparentingKeepsThePoseInTheWorld) {
    object.localPosition = {1, 2, 3};
    // Under a parent scaled by 2 the toy needs a local scale of 0.5 to keep its world scale of 1.
    object.localScale = Vec3(2);
    object.SetLocalEuler({20, 130, 40});
    Object& toy = Scene::Create("Toy");
    toy.localPosition = {-4, 0, 5};
    toy.SetEuler({350, 180, 0});

    toy.SetParent(object);
    EXPECT_LT(glm::distance(toy.Position(), Vec3(-4, 0, 5)), 1e-4f);
    EXPECT_NEAR(toy.Euler().x, 350, 1e-2f);
    EXPECT_NEAR(toy.Euler().y, 180, 1e-2f);
    EXPECT_EQ(toy.WorldScale(), Vec3(1));
    // A parent cannot become the child of its own child.
    EXPECT_THROW(object.SetParent(toy), std::logic_error);
}

TEST_F(SceneTest, APooledObjectComesBackWithoutItsTweens) {
    auto& pool = object.Add<Pool>();
    const Template coin("Coin", [&](Object& root) { root.AddChild("Shine"); });
    const Handle<Object> first = pool.Spawn(coin);
    // The tween belongs to a child, so despawning has to clear the whole tree and not just the
    // root.
    Tweens::After(first->Child(0), 0, Note("left over"));

    EXPECT_TRUE(pool.Despawn(first));
    EXPECT_FALSE(first->IsActive());
    // The second call reports that the object was already back, so it cannot be handed out twice.
    EXPECT_FALSE(pool.Despawn(first));
    EXPECT_EQ(pool.Spawn(coin), first);
    EXPECT_EQ(first->Parent(), nullptr);
    app.Step();
    EXPECT_THAT(diary, IsEmpty());

    pool.DespawnAll(coin);
    // The object dies while it waits in the pool, so the next Spawn must skip its emptied handle
    // and make a new one.
    first->Destroy();
    app.Step();
    EXPECT_TRUE(pool.Spawn(coin));
}

TEST_F(SceneTest, AnEventMayBeChangedByItsOwnHandlers) {
    Event<> event;
    Subscription second;
    Subscription third;
    Subscription first = event.Subscribe([&] {
        // The handler drops its own subscription and still uses its captures below, so the event
        // must keep it alive until it returns.
        first.Reset();
        second.Reset();
        third = event.Subscribe(Note("third"));
        diary.push_back("first");
    });
    second = event.Subscribe(Note("second"));

    event.Raise();
    // The second handler is removed before its turn and is not called; the third joined during the
    // raise and waits for the next one.
    EXPECT_THAT(TakeDiary(), ElementsAre("first"));
    event.Raise();
    EXPECT_THAT(TakeDiary(), ElementsAre("third"));
}
