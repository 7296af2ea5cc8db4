#pragma once

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "social/core/SocialServicesScriptable.h"

namespace SocialServices {

/// The social layer's log, silent unless the scene has a logger whose settings switch it on.
/// Never give it a token, a credential or another player's document.
class Logger final : public Engine::Component {
public:
    static bool HasInstance() { return instance && instance->Setting; }

    static void Log(std::string_view line);
    static void LogError(std::string_view line);
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    /// The error line of a cloud task that did not succeed.
    template <class Task>
    static void LogFailure(std::string_view operation, const Task& task) {
        LogError(task.IsCanceled() ? fmt::format("{} was canceled.", operation)
                                   : fmt::format("{} encountered an error: {}", operation, task.Error().what()));
    }

    std::optional<SocialServicesScriptable> Setting;

private:
    void Awake() override { instance = *this; }

    static inline Engine::Handle<Logger> instance;
};

}  // namespace SocialServices
