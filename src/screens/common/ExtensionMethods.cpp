/*
 * Helpers for showing and hiding UI objects, with a few more for camera scale, level names and
 * lists of cells. The slides move a rect's two anchors: posMin and posMax are its resting place,
 * and Shift gives the way to its displaced one. Show jumps to the displaced place and slides to
 * rest, and Hide does the reverse. Every tween here runs in real time, so a change of the game's
 * speed does not affect it.
 */
#include "screens/common/ExtensionMethods.h"

#include "engine/core/TextForms.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"

using namespace Engine;

namespace ExtensionMethods {
namespace {

constexpr float scaleDuration = 2.0f / 15;
constexpr float fadeDuration = 0.4f;

Vec2 Shift(eDirection direction, float distance = offset) {
    switch (direction) {
        case eDirection::Left: return {-distance, 0};
        case eDirection::Right: return {distance, 0};
        case eDirection::Top: return {0, distance};
        case eDirection::Bottom: return {0, -distance};
    }
    // A direction without a case of its own gives no shift.
    return {0, 0};
}

void JumpTo(Object& rect, Vec2 min, Vec2 max) {
    // A slide still under way would otherwise go on moving the anchors away from here.
    Tweens::Kill(rect);
    rect.rect.anchorMin = min;
    rect.rect.anchorMax = max;
}

enum class CalledBy { AnchorMin, AnchorMax };

// Both anchors move with the same timing, so a rect whose anchors shift equally keeps its size on
// the way. The callback hangs on one of the two tweens and so runs once.
void SlideTo(Object& rect, Vec2 min, Vec2 max, const Slide& slide, CalledBy caller = CalledBy::AnchorMax) {
    const auto move = [&](Vec2& anchor, Vec2 to) {
        return Tweens::Field(rect, anchor, to, slide.duration)
            .Eased(slide.ease)
            .Eased(slide.curve)
            .Delayed(slide.delay)
            .RealTime();
    };
    Tween minTween = move(rect.rect.anchorMin, min);
    Tween maxTween = move(rect.rect.anchorMax, max);
    (caller == CalledBy::AnchorMin ? minTween : maxTween).OnComplete(slide.callback);
}

Action Deactivate(Object& object) {
    return [&object] { object.SetActive(false); };
}

Tween FadeBetween(Graphic& graphic, float from, float to, float delay) {
    // Set at once and not after the delay, so a graphic that is to appear stays unseen while it
    // waits.
    SetAlpha(graphic, from);
    return Tweens::Fade(graphic, to, fadeDuration).Delayed(delay).RealTime();
}

}  // namespace

void Show(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax, Slide slide) {
    rect.SetActive(true);
    // A rect that HideByScale has hidden is still at scale 0 and would slide in unseen.
    rect.SetScale(1);
    HideNoAnim(rect, direction, posMin, posMax);
    SlideTo(rect, posMin, posMax, slide);
}

void Hide(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax, Slide slide) {
    JumpTo(rect, posMin, posMax);
    // The object stays active after the slide; a caller that wants it switched off can do so in
    // slide.callback.
    SlideTo(rect, posMin + Shift(direction), posMax + Shift(direction), slide, CalledBy::AnchorMin);
}

void HideNoAnim(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax) {
    JumpTo(rect, posMin + Shift(direction), posMax + Shift(direction));
}

void GoBack(Object& rect, Vec2 posMin, Vec2 posMax, float duration, Ease ease) {
    // Starts from wherever the rect is now, without the jump that Show and Hide make first.
    SlideTo(rect, posMin, posMax, {.duration = duration, .ease = ease});
}

void MoveAlitte(Object& rect, eDirection direction, Vec2 posMin, Vec2 posMax, float duration, Ease ease, float off,
                Tween::Curve curve) {
    const Vec2 shift = Shift(direction, off);
    // With Top and an off of 0.1, resting anchors of 0 and 1 in y end at 0.1 and 1.1.
    SlideTo(rect, posMin + shift, posMax + shift, {.duration = duration, .ease = ease, .curve = std::move(curve)});
}

void UpdateAnchorPosY(Object& rect, float y) {
    rect.localPosition.y = y;
}

void ShowByScale(Object& rect, float delay) {
    rect.SetActive(true);
    // Grows from the present scale, which is 0 after HideByScale; an object already at 1 just
    // appears.
    Tweens::Scale(rect, 1, scaleDuration).Delayed(delay).RealTime();
}

void HideByScale(Object& rect, float delay) {
    Tweens::Scale(rect, 0, scaleDuration).Delayed(delay).RealTime().OnComplete(Deactivate(rect));
}

void ShowByFade(Graphic& graphic, float delay) {
    graphic.Owner().SetActive(true);
    FadeBetween(graphic, 0, 1, delay);
}

void HideByFade(Graphic& graphic, float delay) {
    FadeBetween(graphic, 1, 0, delay).OnComplete(Deactivate(graphic.Owner()));
}

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

void SetColorWithOutAlpha(Graphic& graphic, Color color) {
    graphic.color = color.WithAlpha(graphic.color.a);
}

void CopyToClipboard(std::string_view text) {
    Device::SetClipboard(text);
}

float UnitsPerPixel(const Camera& camera) {
    // Measures the world distance between two screen points that lie one pixel apart.
    return glm::distance(camera.ScreenToWorld({0, 0, 0}), camera.ScreenToWorld({1, 0, 0}));
}

float PixelsPerUnit(const Camera& camera) {
    return 1 / UnitsPerPixel(camera);
}

std::string GetNameOfLevel(std::string_view name) {
    constexpr int prefixLength = 7;
    // Drops the first 7 characters, counted in code points so that none is cut in half; "abcdefgh"
    // gives "h", and a name of 7 or fewer gives an empty string.
    return std::string(name.substr(TextForms::CutToCodePoints(name, prefixLength).size()));
}

bool CheckComplete(const std::vector<int>& data) {
    // An empty list counts as complete.
    return std::ranges::count(data, 0) == 0;
}

bool CanAdd(const std::vector<int>& data, const std::vector<int>& data01) {
    // Only positions that both lists have are compared. {1, 0, 0} and {0, 1, 0} fit together; {1,
    // 1, 0} and {0, 1, 0} clash in the second cell.
    for (std::size_t i = 0; i < std::min(data.size(), data01.size()); ++i) {
        if (data[i] == 1 && data01[i] == 1) return false;
    }
    return true;
}

std::vector<int> Add(const std::vector<int>& data, const std::vector<int>& data01) {
    if (data.size() != data01.size()) Log::Warning("2 arrays must have same lenght");
    std::vector<int> sum = data;
    // On a clash the first list comes back unchanged, never half merged.
    if (!CanAdd(data, data01)) return sum;
    for (std::size_t i = 0; i < std::min(data.size(), data01.size()); ++i) {
        if (data01[i] == 1) sum[i] = 1;
    }
    return sum;
}

std::vector<int> V2ToPieceData(glm::ivec2 piece) {
    constexpr int cellCount = 6;
    std::vector<int> cells(cellCount);
    // x is the number of filled cells, held between 1 and 6, and y the first of them, wrapping
    // round: {3, 5} fills cells 5, 0 and 1. The remainder of y is taken before i is added, so a
    // large y can't overflow. y has to be 0 or more, as at() throws on a negative index.
    for (int i = 0; i < std::clamp(piece.x, 1, cellCount); ++i) cells.at((piece.y % cellCount + i) % cellCount) = 1;
    return cells;
}

}  // namespace ExtensionMethods
