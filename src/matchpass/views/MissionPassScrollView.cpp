/*
 * Scrolls a list until one row stands in the middle of the visible frame. Both centres go through
 * world space into the frame's own space, and their difference becomes a change of normalized
 * position, applied at once or by a tween.
 */
#include "matchpass/views/MissionPassScrollView.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace MetaLayer::MissionPass {

using namespace Engine;

Vec3 MissionPassScrollView::GetWidgetWorldPoint(const Object& widget) {
    const Vec2 size = widget.Size();
    const Vec2 pivot = widget.rect.pivot;
    // localPosition places the pivot, not the centre: a size of 200 by 80 with pivot (0, 1) adds
    // (100, -40).
    const Vec3 centre = widget.localPosition + Vec3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0);
    return widget.Parent() ? widget.Parent()->ToWorld(centre) : centre;
}

Vec3 MissionPassScrollView::GetWorldPointInWidget(const Object& widget, Vec3 worldPoint) {
    return widget.ToLocal(worldPoint);
}

void MissionPassScrollView::CenterOnItem(Handle<Object> target, float duration, float delay) {
    if (!scrollView || !target || !scrollView->content) return;
    ScrollView& view = *scrollView;
    const Object& frame = view.Owner();
    const Vec3 item = GetWorldPointInWidget(frame, GetWidgetWorldPoint(*target));
    const Vec3 middle = GetWorldPointInWidget(frame, GetWidgetWorldPoint(frame));
    const Vec2 difference = Vec2(middle - item) * Vec2(view.horizontal, view.vertical);
    const Vec2 slack = view.content->Size() - frame.Size();
    Vec2 position = view.NormalizedPosition();
    // With 400 of slack, an item whose y is 100 less than the middle's lowers position.y by 0.25.
    // Content that fits has no slack to divide by, so that axis stays put.
    if (slack.x > 0) position.x -= difference.x / slack.x;
    if (slack.y > 0) position.y -= difference.y / slack.y;
    if (view.movement != ScrollView::Movement::Unrestricted) position = glm::clamp(position, Vec2(0), Vec2(1));

    view.StopMovement();
    if (duration > 0) {
        Tweens::Value(*this, view.NormalizedPosition().y, position.y, duration,
                      [view = scrollView](float y) {
                          // The scroll view may be gone before the tween ends.
                          if (view) view->SetVerticalPosition(y);
                      })
            .Delayed(delay)
            .Eased(Ease::Linear);
    } else {
        view.SetNormalizedPosition(position);
    }
}

}  // namespace MetaLayer::MissionPass
