/*
 * Turns a colour grey by full desaturation, and finds or adds, on first use, the canvas group
 * whose greyness the class switches.
 */
#include "matchpass/support/GrayScaleButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Raster.h"

namespace MetaLayer::SupportLib {

using namespace Engine;

Color GrayScaleButton::ConvertToGrayScale(Color color) {
    const glm::vec3 grey = Desaturated({color.r, color.g, color.b}, 1);
    return {grey.r, grey.g, grey.b, color.a};
}

CanvasGroup& GrayScaleButton::Group() {
    if (!group) group = Owner().GetOrAdd<CanvasGroup>();
    return *group;
}

}  // namespace MetaLayer::SupportLib
