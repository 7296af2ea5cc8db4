#pragma once

#include "engine/Engine.h"

namespace Engine {
class Camera;
}

enum class eDirection { Left, Right, Top, Bottom };

/// Small operations that the screens share. Every animation here runs on real time.
namespace ExtensionMethods {

// ---- Slides. They move both anchors; posMin and posMax are the anchors of the rectangle's place on screen.

struct Slide {
    float duration = 0;
    Engine::Ease ease = Engine::Ease::OutQuad;
    float delay = 0;
    /// In place of the ease, when given.
    Engine::Tween::Curve curve;
    Engine::Action callback;
};

/// How far a slide goes, in parent sizes.
inline constexpr float offset = 1;

/// Activates it and slides it in from that side.
void Show(Engine::Object& rect, eDirection direction, Engine::Vec2 posMin, Engine::Vec2 posMax, Slide slide);
/// Slides it from its place out to that side. It stays active.
void Hide(Engine::Object& rect, eDirection direction, Engine::Vec2 posMin, Engine::Vec2 posMax, Slide slide);
void HideNoAnim(Engine::Object& rect, eDirection direction, Engine::Vec2 posMin, Engine::Vec2 posMax);
void GoBack(Engine::Object& rect, Engine::Vec2 posMin, Engine::Vec2 posMax, float duration, Engine::Ease ease);
/// To `off` parent sizes beside its place.
void MoveAlitte(Engine::Object& rect, eDirection direction, Engine::Vec2 posMin, Engine::Vec2 posMax, float duration,
                Engine::Ease ease, float off, Engine::Tween::Curve curve = {});
void UpdateAnchorPosY(Engine::Object& rect, float y);

// ---- Scale and fade. Showing activates first; hiding deactivates at the end.

void ShowByScale(Engine::Object& rect, float delay = 0);
void HideByScale(Engine::Object& rect, float delay = 0);
void ShowByFade(Engine::Graphic& graphic, float delay = 0);
void HideByFade(Engine::Graphic& graphic, float delay = 0);

void SetAlpha(Engine::Graphic& graphic, float alpha);
void SetColorWithOutAlpha(Engine::Graphic& graphic, Engine::Color color);

// ---- Odds and ends

void CopyToClipboard(std::string_view text);
float UnitsPerPixel(const Engine::Camera& camera);
float PixelsPerUnit(const Engine::Camera& camera);
/// Without its first seven characters.
std::string GetNameOfLevel(std::string_view name);

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = int(list.size()); n > 1; --n) std::swap(list[Engine::Random::Range(0, n)], list[n - 1]);
}

// ---- Rows of cells that hold 0 or 1

bool CheckComplete(const std::vector<int>& data);
/// No cell is 1 in both.
bool CanAdd(const std::vector<int>& data, const std::vector<int>& data01);
/// Both together; `data` as it is when they overlap.
std::vector<int> Add(const std::vector<int>& data, const std::vector<int>& data01);
/// Six cells in a ring, of which `piece.x` (at least one) are set from `piece.y` on.
std::vector<int> V2ToPieceData(glm::ivec2 piece);

}  // namespace ExtensionMethods

namespace ActionExtension {

/// Calls it, if there is one.
template <class... Params, class... Args>
void Execute(std::function<void(Params...)> action, Args&&... args) {
    if (action) action(std::forward<Args>(args)...);
}

}  // namespace ActionExtension
