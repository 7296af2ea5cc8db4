/*
 * Builds tweens that move, turn, scale, punch or fade something, each from a function that reads a
 * start value and one that writes a blended one. Plain values go through Field or To; paths and
 * rotations go through FromStart, which keeps what was read for the writer. Nothing moves here:
 * the tween runs the reader when its delay ends, and the writer after that. Both hold references
 * to the object or its fields, so the target must own what is written.
 */
#include <cmath>
#include <glm/gtx/spline.hpp>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine::Tweens {
namespace {

/// A smooth curve through points, cut into short straight pieces so that it can be walked at an even speed.
class Path {
public:
    // Neighbouring duplicates go first, so each span joins two different points. Three points make
    // two spans of ten pieces, 21 samples in all; a single point makes one.
    explicit Path(std::vector<Vec3> through) {
        constexpr int piecesPerSpan = 10;
        through.erase(std::unique(through.begin(), through.end()), through.end());
        const int last = int(through.size()) - 1;
        // Past either end this gives the end point again, since a Catmull-Rom span needs a
        // neighbour on both sides.
        const auto at = [&](int i) { return through[std::size_t(std::clamp(i, 0, last))]; };
        for (int i = 0; i <= last * piecesPerSpan; ++i) {
            const int span = i / piecesPerSpan;
            const float t = float(i % piecesPerSpan) / piecesPerSpan;
            const Vec3 point = glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t);
            distances.push_back(points.empty() ? 0 : distances.back() + glm::distance(points.back(), point));
            points.push_back(point);
        }
    }

    Vec3 At(float fraction) const {
        const float distance = Clamp01(fraction) * distances.back();
        // The first sample strictly beyond the distance. As distances[0] is 0, `next` is at least
        // 1, and its distance is larger than the one before, so the division below is never by
        // zero. With distances 0, 2 and 6, a fraction of 0.5 gives 3, between the last two, a
        // quarter of the way.
        const auto next = std::size_t(std::ranges::upper_bound(distances, distance) - distances.begin());
        if (next == points.size()) return points.back();
        return Lerp(points[next - 1], points[next],
                    (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
    }

private:
    std::vector<Vec3> points;
    std::vector<float> distances;
};

// Each write reads the whole position again and changes one axis, so a MoveX and a MoveY can run
// on one object together.
Tween MoveOnAxis(Object& object, int axis, float to, float seconds) {
    const auto set = [&object, axis](float value) {
        Vec3 position = object.Position();
        position[axis] = value;
        object.SetPosition(position);
    };
    return To(
        object, [&object, axis] { return object.Position()[axis]; }, set, to, seconds);
}

/// Calls `apply` with the value that `get` gave at the start, and the progress.
template <class Get, class Apply>
Tween FromStart(Object& object, float seconds, Get get, Apply apply) {
    // Shared by the two functions. It stays empty until the start is read, so the value's type
    // needs no default constructor; Path has none.
    const auto start = std::make_shared<std::optional<decltype(get())>>();
    return Custom(
        object, seconds, [=] { start->emplace(get()); }, [=](float t) { apply(**start, t); });
}

Quat Turned(Quat from, Vec3 degrees, float t) {
    return glm::normalize(glm::slerp(from, FromEuler(degrees), t));
}

Tween::Curve Swing(const Punch& punch) {
    // A swing is half a wave, and a whole number of them ends at 0. 10 a second for 0.55 seconds
    // gives 5; a very short punch still gets 2, one out and one back.
    const float swings = std::max(2.0f, std::floor(float(punch.vibrato) * punch.seconds));
    return [swings, elasticity = punch.elasticity](float t) {
        const float wave = std::sin(t * swings * glm::pi<float>());
        // Scaled so that the first peak has full height: with 5 swings it lies at t = 0.1, where
        // 0.9 / 0.9 = 1. The next, at 0.3, goes the other way with 0.7 / 0.9, or 0.78, times the
        // elasticity.
        const float fading = (1 - t) / (1 - 0.5f / swings);
        return wave * fading * (wave < 0 ? elasticity : 1);
    };
}

// The curve gives an offset that ends at 0 rather than a progress that ends at 1, which brings the
// field back to its start. Another Eased on the result replaces the swing.
Tween PunchField(Object& object, Vec3& field, const Punch& punch) {
    return FromStart(
               object, punch.seconds, [&field] { return field; },
               [&field, amount = punch.amount](Vec3 start, float t) { field = start + amount * t; })
        .Eased(Swing(punch));
}

}  // namespace

Tween Move(Object& object, Vec3 position, float seconds) {
    return To(
        object, [&] { return object.Position(); }, [&](Vec3 value) { object.SetPosition(value); }, position, seconds);
}

Tween MoveX(Object& object, float x, float seconds) {
    return MoveOnAxis(object, 0, x, seconds);
}

Tween MoveY(Object& object, float y, float seconds) {
    return MoveOnAxis(object, 1, y, seconds);
}

Tween MoveAlong(Object& object, std::vector<Vec3> waypoints, float seconds) {
    // Runs when the delay ends, so the curve begins where the object is then. The finished Path is
    // kept as the start value.
    const auto layPath = [&object, waypoints] {
        std::vector<Vec3> through{object.Position()};
        through.insert(through.end(), waypoints.begin(), waypoints.end());
        return Path(std::move(through));
    };
    return FromStart(object, seconds, layPath, [&](const Path& path, float t) { object.SetPosition(path.At(t)); });
}

Tween LocalMove(Object& object, Vec3 position, float seconds) {
    return Field(object, object.localPosition, position, seconds);
}

// The depth is taken now, not when the delay ends.
Tween AnchoredMove(Object& object, Vec2 position, float seconds) {
    return LocalMove(object, Vec3(position, object.localPosition.z), seconds);
}

Tween LocalMoveX(Object& object, float x, float seconds) {
    return Field(object, object.localPosition.x, x, seconds);
}

Tween LocalMoveY(Object& object, float y, float seconds) {
    return Field(object, object.localPosition.y, y, seconds);
}

Tween Rotate(Object& object, Vec3 degrees, float seconds) {
    return FromStart(
        object, seconds, [&] { return object.Rotation(); },
        [&object, degrees](Quat start, float t) { object.SetRotation(Turned(start, degrees, t)); });
}

Tween LocalRotate(Object& object, Vec3 degrees, float seconds) {
    return FromStart(
        object, seconds, [&] { return object.localRotation; },
        [&object, degrees](Quat start, float t) { object.localRotation = Turned(start, degrees, t); });
}

// Scales the angles before they become a rotation, so large turns survive: 720 about one axis is
// at 180 when t is 0.25, whereas a slerp would see no turn at all.
Tween Spin(Object& object, Vec3 degrees, float seconds) {
    return FromStart(
        object, seconds, [&] { return object.localRotation; },
        [&object, degrees](Quat start, float t) { object.localRotation = start * FromEuler(degrees * t); });
}

Tween Scale(Object& object, Vec3 scale, float seconds) {
    return Field(object, object.localScale, scale, seconds);
}

Tween Scale(Object& object, float scale, float seconds) {
    return Scale(object, Vec3(scale), seconds);
}

Tween SizeDelta(Object& object, Vec2 size, float seconds) {
    return Field(object, object.rect.sizeDelta, size, seconds);
}

Tween PunchPosition(Object& object, Punch punch) {
    return PunchField(object, object.localPosition, punch);
}

Tween PunchRotation(Object& object, Punch punch) {
    return Spin(object, punch.amount, punch.seconds).Eased(Swing(punch));
}

Tween PunchScale(Object& object, Punch punch) {
    return PunchField(object, object.localScale, punch);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Field(graphic, graphic.color, color, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Field(image, image.fillAmount, amount, seconds);
}

}  // namespace Engine::Tweens
