/*
 * Derives world poses and rectangles from the local fields on demand, by climbing from the object
 * to its root. Nothing is cached, so a written local field shows at the next read, and a deeper
 * object costs more to ask. A position is localPosition plus the anchor point in the parent's box;
 * a root uses the canvas box instead.
 */
#include "engine/scene/Object.h"
#include "engine/system/Screen.h"

namespace Engine {

Vec3 Object::Position() const {
    const Vec3 inParent = localPosition + AnchorPoint(ParentBox());
    return parent ? parent->ToWorld(inParent) : inParent;
}

void Object::SetPosition(Vec3 position) {
    localPosition = (parent ? parent->ToLocal(position) : position) - AnchorPoint(ParentBox());
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Object::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse must stand on the left.
    localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

Vec3 Object::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

Mat4 Object::LocalToWorld() const {
    const Mat4 local = LocalToParent(ParentBox());
    return parent ? parent->LocalToWorld() * local : local;
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return LocalToWorld() * glm::vec4(localPoint, 1);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes LocalToParent in reverse: first the offset, then the rotation, and the scale last.
    Vec3 point = glm::inverse(localRotation) * (inParent - localPosition - AnchorPoint(ParentBox()));
    // An axis that is scaled to nothing has no inverse; every point lies at its origin.
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

void Object::Stretch(Insets insets) {
    rect.anchorMin = Vec2(0);
    rect.anchorMax = Vec2(1);
    rect.sizeDelta = -Vec2(insets.left + insets.right, insets.top + insets.bottom);
    // With insets of 10 left and 30 right and a pivot of 0.5, sizeDelta is -40 and the position 10
    // - 20 = -10. In a parent 100 wide that gives a width of 60, starting 10 from the left.
    SetAnchoredPosition(Vec2(insets.left, insets.bottom) + rect.sizeDelta * rect.pivot);
}

Box Object::LocalBox(const Box& parentBox) const {
    // A parent 200 wide, anchors 0 and 1 and a sizeDelta of -40 give 160; a pivot of 0.25 then
    // puts the box from -40 to 120.
    const Vec2 size = parentBox.Size() * (rect.anchorMax - rect.anchorMin) + rect.sizeDelta;
    return {-size * rect.pivot, size * (1.0f - rect.pivot)};
}

Mat4 Object::LocalToParent(const Box& parentBox) const {
    Mat4 matrix = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = glm::vec4(localPosition + AnchorPoint(parentBox), 1);
    return matrix;
}

Box Object::ParentBox() const {
    return parent ? parent->LocalBox() : Screen::CanvasBox();
}

Vec3 Object::AnchorPoint(const Box& parentBox) const {
    // The pivot also picks the point between the anchors: 0.2 and 0.6 with a pivot of 0.5 give 0.4
    // of the parent's size.
    return {parentBox.min + parentBox.Size() * glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot), 0};
}

}  // namespace Engine
