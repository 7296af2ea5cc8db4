/*
 * Rebuilds a vertex list in place: tinted, shifted copies of the triangles come first, then the
 * untouched originals.
 */
#include "matchpass/support/DropShadow.h"

#include <cmath>

namespace MetaLayer::SupportLib {

using namespace Engine;

namespace {

/// 0 to 1 as 0 to 255, halves to the even one.
std::uint8_t Byte(float channel) {
    return std::uint8_t(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

void DropShadow::ModifyMesh(std::vector<UiVertex>& vertices) const {
    if (!IsActiveAndEnabled() || iterations <= 0) return;
    const std::vector<UiVertex> source = std::exchange(vertices, {});
    // The division is by integers: an alpha of 0.5 becomes 128, and over 5 layers each gets 25.
    const glm::u8vec4 color{Byte(shadowColor.r), Byte(shadowColor.g), Byte(shadowColor.b),
                            std::uint8_t(Byte(shadowColor.a) / iterations)};
    for (int layer = 0; layer < iterations; ++layer) {
        // With 5 layers f is 0, 0.2, 0.4, 0.6 and 0.8, so the first copy lies exactly under the
        // graphic.
        const float f = float(layer) / float(iterations);
        for (const UiVertex& vertex : source) {
            const Vec3& p = vertex.position;
            vertices.push_back({{p.x * (1 + shadowSpread.x * f * 0.01f) + shadowDistance.x * f,
                                 p.y * (1 + shadowSpread.y * f * 0.01f) + shadowDistance.y * f, p.z},
                                color});
        }
    }
    std::ranges::copy(source, std::back_inserter(vertices));
}

}  // namespace MetaLayer::SupportLib
