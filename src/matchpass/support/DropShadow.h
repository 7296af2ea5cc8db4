#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/ui/Graphic.h"

namespace MetaLayer::SupportLib {

/// A vertex of a graphic's triangles, as a mesh effect sees it.
struct UiVertex {
    Engine::Vec3 position{0};
    glm::u8vec4 color{255};
};

/// A soft shadow of a graphic, drawn as copies of its triangles that grow and drift towards `shadowDistance`.
class DropShadow : public Engine::Component {
public:
    /// Puts `iterations` shadow layers before the graphic's own vertices, so that it is drawn over them.
    void ModifyMesh(std::vector<UiVertex>& vertices) const;

    void SetEffectColor(Engine::Color color) { shadowColor = color; }
    void SetEffectDistance(Engine::Vec2 distance) { shadowDistance = distance; }
    void SetIterations(int count) { iterations = count; }
    void SetShadowSpread(Engine::Vec2 spread) { shadowSpread = spread; }

    Engine::Color shadowColor{0, 0, 0, 0.5f};
    Engine::Vec2 shadowDistance{1, -1};
    /// Kept for the asset; the layers take their alpha from shadowColor alone.
    bool m_UseGraphicAlpha = true;
    int iterations = 5;
    /// In percent of the graphic's size, at the farthest layer.
    Engine::Vec2 shadowSpread{1, 1};
};

}  // namespace MetaLayer::SupportLib
