/*
 * Decides whether a notification mark is visible and remembers what has been seen. Dots register
 * themselves in a shared list when they wake; changing a status writes a setting first and then
 * has the matching dots read it again. Visibility is the dot's condition combined with that stored
 * flag, so dots sharing a key change together.
 */
#include "social/ui/NotificationDot.h"

#include "engine/core/TextForms.h"
#include "engine/scene/Object.h"
#include "engine/storage/Settings.h"
#include "social/core/Logger.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;
using TextForms::BoolText;
using Type = NotificationDot::NotificationType;

namespace {

/// Empty for the two types that have no flag of their own.
std::string FlagOf(Type type) {
    // Indexed by the enum's value, so the order must follow NotificationType; a value past the end
    // makes at() throw.
    constexpr std::array flags = {"SocialLeaderboard", "SocialTeam", "SocialSetupProfile", "", ""};
    return flags.at(std::size_t(type));
}

}  // namespace

// Awake and Start both come here, and the first to arrive does the work. The flag is set before
// the refresh, so a second call cannot register the dot twice.
void NotificationDot::InitIfNeed(std::string_view step) {
    Logger::LogFormat("NotificationDot {} {}", step, Owner().name);
    if (std::exchange(inited, true)) return;
    if (!TargetObject) TargetObject = Owner();
    AllDots.emplace_back(*this);
    RefreshNotificationStatus();
}

void NotificationDot::SetAdditiveTriggerFunc(ReturnBoolenFunction condition) {
    _additiveTriggerFunc = std::move(condition);
    RefreshNotificationStatus();
}

// The condition acts as a veto and is asked first. After that a dot without a flag shows, and one
// with a flag shows while its setting is 0.
bool NotificationDot::NeedToShowDot() const {
    if (_additiveTriggerFunc && !_additiveTriggerFunc()) return false;
    const std::string flag = NotificationKey == Type::Custom ? CustomNotificationKey : FlagOf(NotificationKey);
    return flag.empty() || Settings::GetInt(NotificationRootKey + flag) == 0;
}

void NotificationDot::RefreshNotificationStatus() {
    Logger::Log("RefreshNotificationStatus " + Owner().name);
    const bool show = NeedToShowDot();
    if (!TargetObject)
        return Logger::LogFormat("NotificationDot RefreshNotificationStatus _TargetObject null {0}", BoolText(show));
    Logger::LogFormat("NotificationDot RefreshNotificationStatus {0} {1}", TargetObject->name, BoolText(show));
    TargetObject->SetActive(show);
}

// Changes the status for every dot with the same type or custom key, not just for this one. A
// Custom dot without a key is left alone.
void NotificationDot::SetNotificationStatus(bool enable) {
    Logger::Log("SetNotificationStatus " + Owner().name);
    if (NotificationKey != Type::Custom) return SetNotificationStatus(NotificationKey, enable);
    if (!CustomNotificationKey.empty()) SetCustomNotificationStatus(CustomNotificationKey, enable);
}

void NotificationDot::OnAddNewNotificationKey(const std::string& newKey) {
    Logger::LogFormat("OnAddNewNotificationKey .{}.", newKey);
}

void NotificationDot::SetNotificationStatus(Type type, bool enable) {
    if (FlagOf(type).empty()) return;
    // Saved before the refresh, because the dots read the setting again to decide.
    SaveNotificationStatusOnPlayerPrefs(NotificationRootKey + FlagOf(type), enable);
    RefreshNotificationDots(type);
}

void NotificationDot::SetCustomNotificationStatus(const std::string& customNotificationKey, bool enable) {
    Logger::Log("SetCustomNotificationStatus " + customNotificationKey);
    if (customNotificationKey.empty()) return;
    SaveNotificationStatusOnPlayerPrefs(NotificationRootKey + customNotificationKey, enable);
    RefreshCustomNotificationDots(customNotificationKey);
}

void NotificationDot::SaveNotificationStatusOnPlayerPrefs(const std::string& key, bool enable) {
    Logger::LogFormat("SetCustomNotificationStatus {0} {1}", key, BoolText(enable));
    // Stored inverted, as "seen": SetNotificationStatus(SocialTeam, false) writes 1 under
    // NotificationCenter_SocialTeam, and NeedToShowDot then returns false.
    Settings::SetInt(key, enable ? 0 : 1);
}

// Matches by type alone, so passing Custom refreshes the custom dots whatever their keys are.
void NotificationDot::RefreshNotificationDots(Type type) {
    RefreshWhere([type](const NotificationDot& dot) { return dot.NotificationKey == type; });
}

void NotificationDot::RefreshCustomNotificationDots(const std::string& customNotificationKey) {
    Logger::Log("RefreshCustomNotificationDots " + customNotificationKey);
    RefreshWhere([&](const NotificationDot& dot) {
        return dot.NotificationKey == Type::Custom && dot.CustomNotificationKey == customNotificationKey;
    });
}

void NotificationDot::RefreshWhere(const std::function<bool(const NotificationDot&)>& matches) {
    // A copy, since switching a target on may wake more dots.
    for (const auto& dot : std::vector(AllDots)) {
        // Nothing removes a dot from AllDots, so a handle whose dot is gone has to be skipped.
        if (dot && matches(*dot)) dot->RefreshNotificationStatus();
    }
}

}  // namespace SocialServices::Demo::Advance
