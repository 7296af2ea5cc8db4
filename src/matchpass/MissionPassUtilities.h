#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/system/Device.h"
#include "engine/ui/Image.h"

namespace MetaLayer::MissionPass::MissionPassUtilities {

/// The log has no colours, so the name of one changes nothing.
inline std::string GetColorLogString(std::string msg, std::string_view /*color*/) {
    return msg;
}

inline void Log(std::string msg, std::string_view color) {
    Engine::Log::Info("{}", GetColorLogString(std::move(msg), color));
}

inline bool HasInternetConnection() {
    return Engine::Device::IsOnline();
}

inline void SetAlpha(Engine::Image& image, float alpha) {
    image.color.a = alpha;
}

}  // namespace MetaLayer::MissionPass::MissionPassUtilities
