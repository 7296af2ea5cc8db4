#pragma once

#include "engine/App.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "theme/props/Props.h"
#include "theme/toys/Toys.h"

/// A table with walls and a camera, on which to put toys one by one. A whole level's pile is poured by the game:
/// PileScene.h.
class ToyTable {
public:
    static constexpr int ToyLayer = 9;
    /// Half the room between the walls, in x and z.
    static constexpr Engine::Vec2 Reach{4.9f, 6};

    explicit ToyTable(std::uint64_t seed = 1) : app(seed) {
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
        return body;
    }

    Engine::App app;
    Engine::Handle<Engine::Camera> camera;
    Engine::Handle<Engine::MeshRenderer> table;

private:
    static void AddBlock(Engine::Vec3 centre, Engine::Vec3 size, float friction) {
        auto& collider = Engine::Scene::Create("Block").Add<Engine::BoxCollider>();
        collider.Owner().localPosition = centre;
        collider.size = size;
        collider.friction = friction;
    }
};
