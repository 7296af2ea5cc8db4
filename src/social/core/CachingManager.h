#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/Json.h"

namespace SocialServices {

struct CachingInfo {
    /// When it was saved, in seconds since 1970.
    std::int64_t Time = 0;
    Json Data;
};

/// A client's recent answers from the cloud. A stale entry stays until it is overwritten or cleared.
struct CachingManager {
    /// The name, then "#" and each parameter's value in the order of their adding: "getRank#L1#False".
    static std::string GetCachingKey(const std::string& funcName, const Json& parameters);

    /// Whether there is a fresh entry that is not null.
    bool InCaching(const std::string& key) const;
    void Save(const std::string& key, Json data);
    /// Drops the entries whose keys begin so; by default all.
    void Clear(std::string_view functionName = {});

    /// While this is off, nothing is saved or served.
    bool IsCaching = false;
    /// In seconds.
    int CachingTime = 60;
    std::map<std::string, CachingInfo> Data;
};

/// Shared, because a call may outlive the client that made it.
using SharedCache = std::shared_ptr<CachingManager>;

}  // namespace SocialServices
