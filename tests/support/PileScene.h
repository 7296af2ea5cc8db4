#pragma once

#include "engine/App.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "theme/props/Props.h"
#include "theme/toys/Toys.h"

/// A table with walls and a camera, onto which toys are poured as in a level.
class PileScene {
public:
    static constexpr int ToyLayer = 9;
    static constexpr int FullPile = 84;
    /// Half the room between the walls, in x and z.
    static constexpr Engine::Vec2 Reach{4.9f, 6};

    explicit PileScene(std::uint64_t seed = 1) : app(seed) {
        using namespace Engine;
        Theme::RegisterToys();
        camera = Scene::Create("Camera").Add<Camera>();
        camera->Owner().localPosition = {0, 17, 0};
        camera->Owner().SetEuler({90, 0, 0});
        table = Theme::BuildTable(Scene::Create("Table"));
        AddBlock({0, -2, 0}, {40, 4, 40}, 0.6f);
        for (const float side : {-1.0f, 1.0f}) {
            AddBlock({side * (Reach.x + 2), 0, 0}, {4, 40, 40}, 0.1f);
            AddBlock({0, 0, side * (Reach.y + 2)}, {40, 40, 4}, 0.1f);
        }
    }

    /// One of the base pack's toys, ready to fall.
    Engine::RigidBody& AddToy(int type, Engine::Vec3 position) {
        using namespace Engine;
        Object& toy = Templates::LoadAll("Packs/Pack00").at(type).Instantiate();
        toy.localPosition = position;
        toy.layer = ToyLayer;
        toy.Add<BoxCollider>();
        auto& body = toy.Add<RigidBody>();
        body.drag = body.angularDrag = 1;
        body.rightsItself = true;
        toys.emplace_back(toy);
        return body;
    }

    /// Runs a frame, in which two more toys enter until the pile is full.
    void PourFrame() {
        using namespace Engine;
        for (int i = 0; i < 2 && toys.size() < FullPile; ++i) {
            const Vec3 mouth{Random::Range(-2.0f, 2.0f), 7, Random::Range(3.0f, 5.0f)};
            RigidBody& body = AddToy(int(toys.size()) % (FullPile / 2), mouth);
            body.velocity = {mouth.x * 2, -10, -12};
            body.Owner().localScale *= 0.3f;
            Tweens::Scale(body.Owner(), Theme::ToyScale, 0.3f);
        }
        app.Step();
    }

    /// Pours a full pile. False when it is still moving after that long.
    bool PourUntilAtRest(float seconds) {
        for (int frame = 0; frame * Engine::App::FrameSeconds < seconds; ++frame) {
            PourFrame();
            if (Engine::Physics::IsAtRest()) return true;
        }
        return false;
    }

    Engine::App app;
    Engine::Handle<Engine::Camera> camera;
    Engine::Handle<Engine::MeshRenderer> table;
    std::vector<Engine::Handle<Engine::Object>> toys;

private:
    static void AddBlock(Engine::Vec3 centre, Engine::Vec3 size, float friction) {
        auto& collider = Engine::Scene::Create("Block").Add<Engine::BoxCollider>();
        collider.Owner().localPosition = centre;
        collider.size = size;
        collider.friction = friction;
    }
};
