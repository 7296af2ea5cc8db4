#include "level/board/BoardLayout.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "level/board/GameManager.h"
#include "level/packs/ObjectLoader.h"
#include "services/ads/BannerCalculator.h"
#include "theme/props/Effects.h"
#include "theme/props/Props.h"

using namespace Engine;

namespace {

constexpr float cameraHeight = 17;
constexpr Vec3 chuteParking{0, 11, 13};
constexpr Vec3 magnetParking{0, 7, 1.5f};

/// The walls stand where toys at this height are seen to touch the rim.
constexpr float pileHeight = 1.1f;
constexpr float wallThickness = 12;
constexpr float wallExtent = 60;
constexpr float wallFriction = 0.1f;
constexpr float floorFriction = 0.3f;

Object& Place(Object& parent, std::string name, Vec3 position) {
    Object& object = parent.AddChild(std::move(name));
    object.SetPosition(position);
    return object;
}

/// The point at height `y` that is seen at a point of the canvas.
Vec3 SeenAt(const Camera& camera, Vec2 canvasPoint, float y = 0) {
    return camera.ScreenToWorld({Screen::ToPixels(canvasPoint), cameraHeight - y});
}

Camera& AddCamera(Object& board) {
    Object& eye = Place(board, "Camera", Up * cameraHeight);
    eye.SetEuler({90, 0, 0});
    return eye.Add<Camera>();
}

void AddTable(GameManager& game, const Box& mat) {
    Object& board = game.Owner();
    Object& table = board.AddChild("Table");
    Theme::BuildTable(table);
    constexpr float widestRatio = 0.75f;
    table.SetScale(std::max(Screen::Size().x / Screen::Size().y / widestRatio, 1.0f));

    const Vec3 low = SeenAt(game.CameraMain, mat.min);
    const Vec3 high = SeenAt(game.CameraMain, mat.max);
    game.UnderBox = Place(board, "UnderBox", (low + high) / 2.0f);
    // The mat is made to measure, so it undoes the scale that the manager gives its parent.
    Object& model = game.UnderBox->AddChild("Mat");
    model.localScale = 1.0f / (GameManager::RatioScale() * GameManager::underBoxScale);
    Theme::BuildPlayMat(model, {high.x - low.x, high.z - low.z});

    // A toy that gets past a wall finds no floor, falls, and is put back.
    Object& floor = Place(board, "Floor", (low + high - Up * wallThickness) / 2.0f);
    auto& ground = floor.Add<BoxCollider>();
    ground.size = high - low + Vec3(2, wallThickness, 2);
    ground.friction = floorFriction;
}

/// The manager puts a boundary on a limit of the board, beyond the screen. Its block reaches in from there to `face`.
Object& AddWall(Object& board, Vec3 outward, float limit, Vec3 face) {
    Object& boundary = board.AddChild("Boundary");
    Object& block = boundary.AddChild("Wall");
    block.localPosition = outward * (glm::dot(face, outward) + wallThickness / 2 - limit);
    auto& collider = block.Add<BoxCollider>();
    collider.size = glm::mix(Vec3(wallExtent), Vec3(wallThickness), glm::abs(outward));
    collider.friction = wallFriction;
    return boundary;
}

void AddWalls(GameManager& game, const Box& mat) {
    const Vec3 low = SeenAt(game.CameraMain, mat.min, pileHeight);
    const Vec3 high = SeenAt(game.CameraMain, mat.max, pileHeight);
    game.MeasureScreen();
    game.TopBoundary = AddWall(game.Owner(), Forward, game.TopLimit(), high);
    game.BotBoundary = AddWall(game.Owner(), -Forward, -game.BotLimit(), low);
    game.RightBoundary = AddWall(game.Owner(), Right, game.RightLimit(), high);
    game.LeftBoundary = AddWall(game.Owner(), -Right, -game.LeftLimit(), low);
}

void AddHolder(GameManager& game, float canvasY) {
    // On a narrow screen it stands further off, so that all its slots stay in view.
    const float y = cameraHeight - (cameraHeight - Theme::HolderDepth) / GameManager::RatioScale();
    game.ObjectHolders = Theme::BuildHolder(Place(game.Owner(), "Holder", SeenAt(game.CameraMain, {0, canvasY}, y)));
    game.ParticleSystem = game.Owner().AddChild("MatchBurst").Add<ParticleSystem>(Theme::Effects::MatchBurst());
}

void AddMachines(GameManager& game) {
    game.PileParent = game.Owner().AddChild("Chute");
    game.Piles = Theme::BuildChute(game.PileParent, chuteParking);
    game.PileHead = game.Piles.back();

    game.Magnet = Place(game.Owner(), "Magnet", magnetParking);
    const Theme::MagnetPoles poles = Theme::BuildMagnet(game.Magnet);
    game.LeftMagnet = poles.left;
    game.RightMagnet = poles.right;
    game.Magnet->SetActive(false);
}

void AddAnchors(GameManager& game, const BoardPlan& plan) {
    const auto anchor = [&](float y) -> Object& {
        return Place(game.Owner(), "Anchor", SeenAt(game.CameraMain, {0, y}));
    };
    game.HintWorld = game.FreezeWorld = anchor(plan.booster.y);
    game.ComboBarWorld = anchor(plan.comboY);
    game.AdBreakCountdownWorld = anchor(plan.adBreakY);
}

}  // namespace

BoardPlan BoardPlan::ForScreen() {
    constexpr float margin = 26;
    constexpr float widestMat = 620;
    constexpr float roomBesideHolder = 700;
    const Box safe{Screen::ToCanvas(Screen::SafeArea().min), Screen::ToCanvas(Screen::SafeArea().max)};
    // A tablet has a taller banner at the bottom, but room for the boosters beside the holder.
    const bool isWide = safe.max.x >= roomBesideHolder;

    constexpr float roomForBanner = 130;
    const float bottom = safe.min.y + std::max(BannerCalculator::StripHeight() - roomForBanner, 0.0f);

    BoardPlan plan;
    plan.topBarY = safe.max.y - 92;
    plan.holderY = bottom + (isWide ? 415 : 425);
    plan.comboY = bottom + (isWide ? 245 : 220);
    plan.booster = isWide ? Vec2(622, plan.holderY) : Vec2(420, plan.comboY);
    const float halfWidth = std::min(safe.max.x - margin, widestMat);
    plan.mat = {{-halfWidth, plan.holderY + 150}, {halfWidth, plan.topBarY - 105}};
    plan.adBreakY = plan.mat.max.y - 90;
    return plan;
}

void BuildBoard() {
    Object& board = Scene::Create("Board");
    auto& game = board.Add<GameManager>();
    board.Add<ObjectLoader>();
    game.CameraMain = AddCamera(board);
    for (const char* toy : {"red-apple", "frog", "front-facing-baby-chick"}) {
        game.TutorialObjects.push_back(Templates::Load(fmt::format("Packs/Pack00/{}", toy)));
    }

    const BoardPlan plan = BoardPlan::ForScreen();
    AddTable(game, plan.mat);
    AddWalls(game, plan.mat);
    AddHolder(game, plan.holderY);
    AddMachines(game);
    AddAnchors(game, plan);
}
