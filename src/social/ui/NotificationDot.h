#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace SocialServices::Demo::Advance {

using ReturnBoolenFunction = std::function<bool()>;

/// A mark on a button that shows until what it points to has been seen on this device, and while its condition holds.
/// `enable` is true for showing and false for seen.
class NotificationDot final : public Engine::Component {
public:
    enum class NotificationType {
        SocialLeaderboard,
        SocialTeam,
        SocialSetupProfile,
        Custom,  ///< Known by its CustomNotificationKey.
        Nope,    ///< Follows its condition only.
    };

    static constexpr char NotificationRootKey[] = "NotificationCenter_";

    /// Does nothing for Custom and Nope.
    static void SetNotificationStatus(NotificationType type, bool enable);
    static void SetCustomNotificationStatus(const std::string& customNotificationKey, bool enable);
    static void SaveNotificationStatusOnPlayerPrefs(const std::string& key, bool enable);
    static void RefreshNotificationDots(NotificationType type);
    static void RefreshCustomNotificationDots(const std::string& customNotificationKey);
    /// All that follow a condition only; the others change when their status is set.
    static void RefreshAllNotificationDots() { RefreshNotificationDots(NotificationType::Nope); }

    const ReturnBoolenFunction& AdditiveTriggerFunc() const { return _additiveTriggerFunc; }
    /// Also refreshes the dot.
    void SetAdditiveTriggerFunc(ReturnBoolenFunction condition);
    bool NeedToShowDot() const;
    void RefreshNotificationStatus();
    void SetNotificationStatus(bool enable);
    void OnAddNewNotificationKey(const std::string& newKey);

    /// What is switched on and off; by default the dot's own object.
    Engine::Handle<Engine::Object> TargetObject;
    NotificationType NotificationKey = NotificationType::Nope;
    std::string CustomNotificationKey;

private:
    void Awake() override { InitIfNeed("Awake"); }
    void Start() override { InitIfNeed("Start"); }
    void InitIfNeed(std::string_view step);
    static void RefreshWhere(const std::function<bool(const NotificationDot&)>& matches);

    static inline std::vector<Engine::Handle<NotificationDot>> AllDots;

    ReturnBoolenFunction _additiveTriggerFunc;
    bool inited = false;
};

}  // namespace SocialServices::Demo::Advance
