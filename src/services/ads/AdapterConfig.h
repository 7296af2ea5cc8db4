#pragma once

#include <string>

namespace AFramework::Ads {

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct BaseAdapterConfig {
    virtual ~BaseAdapterConfig() = default;

    /// Seconds before the request loops begin.
    float AdsFirstDelayTime = 10;
    /// Kept so that a designer's value has its place; the loops keep their own pace.
    float AdsRequestInterval = 30;
};

struct MediationAdapterConfig final : BaseAdapterConfig {
    struct PlatformConfig {
        std::string AppId;
    };

    const PlatformConfig& Platform() const { return Android; }

    PlatformConfig Android;
    PlatformConfig iOS;
};

}  // namespace AFramework::Ads
