#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// A set of layers, one bit for each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask(0);

constexpr LayerMask MaskOf(int layer) {
    return LayerMask(1) << layer;
}

/// A kind of component that a system of the engine goes through every frame without walking the scene.
template <class T>
class Listed : public Component {
public:
    /// Those that are active and enabled, in the order in which they became so.
    static const std::vector<T*>& All() { return list; }

    bool IsOn(LayerMask layers) const { return (layers & MaskOf(Owner().layer)) != 0; }

protected:
    void OnEnable() override { list.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(list, this); }

private:
    static inline std::vector<T*> list;
};

}  // namespace Engine
