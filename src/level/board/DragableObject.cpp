/*
 * Drives one toy's body, collider and tweens as it moves between the pile, the holder and the
 * magnet. OnFirstSpawn finds the outline that InitStep2 needs, InitStep1 sets up the body and
 * hides the toy, and InitStep2 places and shows it, so they must run in that order. SetAirborne
 * switches between lying in the pile under gravity and flying free of it.
 */
#include "level/board/DragableObject.h"

#include "level/board/GameManager.h"
#include "theme/toys/Toys.h"

using namespace Engine;

namespace {

constexpr Vec3 originScale = Theme::ToyScale;
// As multiples of that.
constexpr float newbornSize = 0.3f;
constexpr float tutorialRestSize = 1.1f;
constexpr float selectedSize = 1.2f;
constexpr float heldSize = 1.25f;

/// Slippery enough for a heap to level out over the whole mat.
constexpr float friction = 0.4f;
constexpr Vec3 pourDrift{0, 0, -12};
constexpr float pourSpeed = 10;
constexpr float growTime = 0.3f;
constexpr float rightingDelay = 0.5f;
constexpr float rightingTime = 0.8f;

constexpr float reactionTime = 0.2f;
/// A quick tap is over before the outline begins to show.
constexpr float outlineDelay = 0.18f;
constexpr float outlineTime = 0.3f;

constexpr Vec3 heldRotation{-10, 180, 0};
constexpr float heldTurnTime = 0.3f;
constexpr float flightTime = 0.2f;

constexpr float throwSpeed = 20;
constexpr float throwLift = 7;
constexpr float magnetSpread = 0.25f;
constexpr float abyss = -10;
constexpr int relocationIndex = 100;

bool InTutorial() {
    return GameManager::I().currentLevel == 0;
}

}  // namespace

void DragableObject::OnFirstSpawn(bool isEventObject) {
    isEventObj = isEventObject;
    outline = Owner().Require<Outline>();
}

void DragableObject::InitStep1(int type) {
    canUseForHint = true;
    isPrepareToDespawn = false;
    index = type;

    Object& toy = Owner();
    toy.localScale = originScale;
    toy.layer = layer;
    toy.tag = "Dragable";
    // A toy that the pool hands out again already has its body and collider, so they are added
    // only when absent.
    rig = toy.GetOrAdd<RigidBody>();
    rig->drag = rig->angularDrag = 1;
    rig->rightsItself = true;
    boxCollider = toy.GetOrAdd<BoxCollider>();
    boxCollider->friction = friction;
    // Needs the body and collider fetched above. It also undoes what an earlier flight left
    // behind: no gravity, a trigger collider and drawing in front.
    SetAirborne(false);
    toy.SetActive(false);
}

void DragableObject::InitStep2(Vec3 pos, const Object* pileHead) {
    Object& toy = Owner();
    toy.SetPosition(pos);
    toy.SetActive(true);
    outline->width = 0;
    outline->SetEnabled(false);
    if (!pileHead) {
        // In the tutorial a toy starts at 1.2 times its normal size, and OnSelected leaves its
        // scale alone there.
        toy.localScale = originScale * (InTutorial() ? selectedSize : 1);
        return;
    }
    // Shoots out along the head's downward axis with a drift towards -z added: an upright head
    // gives (0, -10, -12).
    rig->velocity = pourDrift - pourSpeed * Normalized(pileHead->Rotation() * Up);
    toy.localScale = originScale * newbornSize;
    ScaleTo(1, growTime).OnComplete([this] { TurnFaceUp(rightingTime).Delayed(rightingDelay); });
}

void DragableObject::OnSelected(bool isInstant) {
    if (!InTutorial()) ScaleTo(selectedSize, reactionTime);
    TurnFaceUp(reactionTime);
    outline->SetEnabled(true);
    // A fade still running from OnDeselected would pull the width back to 0 and then disable the
    // outline just enabled.
    outlineTween.Kill();
    outline->width = isInstant ? OUTLINE_WIDTH : 0;
    if (isInstant) return;
    outlineTween = Tweens::Field(*outline, outline->width, OUTLINE_WIDTH, outlineTime).Delayed(outlineDelay);
}

void DragableObject::OnDeselected() {
    ScaleTo(InTutorial() ? tutorialRestSize : 1, reactionTime);
    outlineTween.Kill();
    outlineTween =
        Tweens::Field(*outline, outline->width, 0, reactionTime).OnComplete([this] { outline->SetEnabled(false); });
}

void DragableObject::OnDropToTarget(Vec3 targetPos) {
    if (isPrepareToDespawn) return;
    SetAirborne(true);
    // Growth, turning or an earlier flight would otherwise pull against the tweens started below.
    Tweens::Kill(Owner());
    Tweens::Rotate(Owner(), heldRotation, heldTurnTime);
    ScaleTo(heldSize, flightTime);
    Tweens::Move(Owner(), targetPos, flightTime);
}

void DragableObject::OnContinue() {
    ScaleTo(1, reactionTime);
    // Has to come before the throw, because it zeroes the velocity and makes the collider solid
    // again, both of which are set anew below.
    SetAirborne(false);
    const Vec3 position = Owner().Position();
    // Aims at the middle of the board: from x 3, z 4 the direction is (-3, 7, -4), brought to a
    // speed of 20. The further out the toy is, the flatter its leap.
    rig->velocity = throwSpeed * Normalized(Vec3(-position.x, throwLift, -position.z));
    // The holder lies outside the walls.
    boxCollider->isTrigger = true;
    // Solid again after 0.2 s, or the toy would go on falling through the floor and the pile.
    Tweens::After(Owner(), reactionTime, [this] { boxCollider->isTrigger = false; });
}

void DragableObject::OnUseForMagnet() {
    SetAirborne(true);
    const Vec3 spot(magnetSpread * Random::InsideUnitCircle(), 0);
    Tweens::LocalMove(Owner(), spot, Random::Range(0.3f, 0.7f)).Eased(Ease::InSine);
}

// A hidden toy never counts as out, wherever it was left. The height test catches one that has
// fallen while still within the four side limits.
bool DragableObject::IsOut() const {
    if (!Owner().IsActiveInHierarchy()) return false;
    const GameManager& game = GameManager::I();
    const Vec3 at = Owner().Position();
    return at.x > game.RightLimit() || at.x < game.LeftLimit() || at.z > game.TopLimit() || at.z < game.BotLimit() ||
           at.y < abyss;
}

void DragableObject::Relocate() {
    // Otherwise the toy would keep the speed of its fall at the new place.
    rig->velocity = Vec3(0);
    Owner().SetPosition(GameManager::I().GetRandomPosInBound(relocationIndex));
}

void DragableObject::SetAirborne(bool airborne) {
    rig->freezeRotation = airborne;
    rig->useGravity = !airborne;
    rig->velocity = rig->angularVelocity = Vec3(0);
    boxCollider->isTrigger = airborne;
    Owner().Require<MeshRenderer>().inFront = airborne;
}

Tween DragableObject::ScaleTo(float size, float seconds) {
    return Tweens::Scale(Owner(), originScale * size, seconds);
}

Tween DragableObject::TurnFaceUp(float seconds) {
    // Keeps the turn about the vertical axis and levels the other two, so a toy tips upright
    // without spinning round.
    return Tweens::Rotate(Owner(), {0, Owner().Euler().y, 0}, seconds);
}
