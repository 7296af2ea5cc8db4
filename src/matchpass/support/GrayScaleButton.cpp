#include "matchpass/support/GrayScaleButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace MetaLayer::SupportLib {

using namespace Engine;

Color GrayScaleButton::ConvertToGrayScale(Color color) {
    const float y = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {y, y, y, color.a};
}

CanvasGroup& GrayScaleButton::Group() {
    if (!group) group = Owner().GetOrAdd<CanvasGroup>();
    return *group;
}

}  // namespace MetaLayer::SupportLib
