/*
 * Looks up an easing curve from glm by the enum's value and applies it between the fixed ends 0
 * and 1.
 */
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>
#include <glm/gtx/easing.hpp>

namespace Engine {

float Evaluate(Ease ease, float t) {
    using Curve = float (*)(const float&);
    // The order must match the enum's. The assertion below checks the count but would not notice
    // two swapped curves.
    static constexpr Curve curves[] = {
        glm::linearInterpolation, glm::sineEaseIn,       glm::sineEaseOut,        glm::sineEaseInOut,
        glm::quadraticEaseIn,     glm::quadraticEaseOut, glm::quadraticEaseInOut, glm::cubicEaseIn,
        glm::cubicEaseOut,        glm::cubicEaseInOut,   glm::circularEaseIn,     glm::circularEaseOut,
        glm::circularEaseInOut,   glm::backEaseIn,       glm::backEaseOut,        glm::backEaseInOut,
        glm::elasticEaseIn,       glm::elasticEaseOut,   glm::elasticEaseInOut,   glm::bounceEaseIn,
        glm::bounceEaseOut,       glm::bounceEaseInOut,
    };
    static_assert(std::size(curves) == std::size_t(Ease::InOutBounce) + 1);
    // Written so that NaN gives 0 too. The curves themselves see just the times between the ends:
    // InQuad at 0.5 gives 0.25.
    if (!(t > 0)) return 0;
    return t < 1 ? curves[int(ease)](t) : 1;
}

}  // namespace Engine
