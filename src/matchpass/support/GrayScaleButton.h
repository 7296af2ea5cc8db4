#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace MetaLayer::SupportLib {

/// Shows a button that cannot be used in grey. It greys its object and all below it.
class GrayScaleButton : public Engine::Component {
public:
    /// Luminance, with the alpha kept.
    static Engine::Color ConvertToGrayScale(Engine::Color color);

    void SetGrayScale() { Group().greyness = 1; }
    void SetNormal() { Group().greyness = 0; }
    bool IsGrey() const { return group && group->greyness > 0; }

private:
    Engine::CanvasGroup& Group();

    Engine::Handle<Engine::CanvasGroup> group;
};

}  // namespace MetaLayer::SupportLib
