#pragma once

#include <source_location>

#include "common/Json.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/Singleton.h"

namespace SocialServices::Share {

/// A received link's data, for a scene to bind. Nothing raises it: there are no share links yet.
struct DynamicLinkResponse : Engine::Event<const Json&> {
    Json response;
};

struct ShareConfig {
    static inline bool shareEnabled = false;
    static inline const bool kept = Engine::RunStatics::Keep(shareEnabled);

    /// For the developers' tools, which find the share module's own files so: the caller's source file, when it is
    /// on this disk.
    static std::optional<std::string> ResolvePluginFile(std::source_location caller = std::source_location::current());
};

/// The entry point for share links. This version of the game makes none and receives none.
class ShareManager final : public Engine::Singleton<ShareManager> {
public:
    void Init() { _isInit = true; }
    bool IsInit() const { return _isInit; }
    /// Answers no link, inside the call; first it logs when nobody is signed in.
    void GenerateLink(const std::string& domain, const std::string& dynamicLink,
                      std::function<void(std::optional<std::string> link)> callback);

    std::function<void(const Json&)> OnReceiveDynamicLink;

private:
    void OnDestroy() override { _isInit = false; }

    bool _isInit = false;
};

}  // namespace SocialServices::Share

namespace SocialServices {
using Share::ShareManager;
}  // namespace SocialServices
