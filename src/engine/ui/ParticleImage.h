#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows its object's ParticleSystem in the interface. The particles move and scale with the object.
class ParticleImage : public Graphic {
public:
    void Paint(Painter& painter, const Placement& placement) const override;
};

}  // namespace Engine
