#pragma once

#include "screens/common/LightEffect.h"

namespace PemaroLibs {

/// A sparkle that twinkles by its scale, above and to the right of its home, whether or not its canvas is on.
class LightEffect final : public Sparkle {
public:
    LightEffect() { randomRange = 15; }

    void DoAnim();

private:
    void Start() override;
    void Update() override;
};

}  // namespace PemaroLibs
