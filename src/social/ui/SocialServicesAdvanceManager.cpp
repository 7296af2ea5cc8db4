/*
 * Supplies the social screens with pictures by name and with the player's country. When the
 * component wakes, it hands its picture lists to the texture manager, which copies them into
 * static maps that the getters search, so before that a getter logs an error and returns nothing.
 * The country comes either from a web request, run as a routine on the component, or from the
 * device's region, and the caller chooses which to ask.
 */
#include "social/ui/SocialServicesAdvanceManager.h"

#include "engine/core/TextForms.h"
#include "engine/resources/Assets.h"
#include "engine/system/Device.h"
#include "platform/cloud/CloudConnection.h"
#include "social/core/Logger.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;

namespace {

// Merges into the map rather than replacing it: a name missing from a newer list keeps its old
// sprite, and of two entries with one name the later wins.
void Load(const std::vector<std::pair<std::string, Sprite>>& list, std::map<std::string, Sprite>& into) {
    for (const auto& [name, sprite] : list) into[name] = sprite;
}

/// The service answers a two-letter code; whatever else it sends stays out of the log, for it names the address.
std::string CountryCodeIn(const std::string& body) {
    const std::optional<Json> reply = JsonRead::Parse(body);
    if (!reply) return "";
    // The dumped value is JSON text, so a string still has its quotes, which are cut off below.
    std::string code = JsonRead::Dump(JsonRead::Member(*reply, "countryCode"));
    Logger::Log("Received2: countryCode:  " + code);
    // For "US" in quotes, first is 1 and the last other character is at 2, so substr(1, 2) leaves
    // US. A value of nothing but quotes has no such character, and substr would throw on npos.
    const auto first = code.find_first_not_of('"');
    code = first == std::string::npos ? "" : code.substr(first, code.find_last_not_of('"') - first + 1);
    Logger::Log("Received3: countryCode:  " + code);
    return code;
}

}  // namespace

// The copy comes before the reloads because they read from it. Null leaves the earlier pictures in
// place.
void SocialTextureManager::SetSocialTextureData(const SocialTextureData* data) {
    if (!data) return Logger::LogError("SetSocialTextureData with null-data");
    _socialTextureData = *data;
    ReloadAllFlagsSprite();
    ReloadAllAvatarSprite();
    ReloadAllGuildBadgeSprite();
}

void SocialTextureManager::ReloadAllFlagsSprite() {
    if (_socialTextureData) Load(_socialTextureData->FlagSprites, _allFlagSprites);
}

void SocialTextureManager::ReloadAllAvatarSprite() {
    if (_socialTextureData) Load(_socialTextureData->AvatarSprites, _allAvatarSprites);
}

void SocialTextureManager::ReloadAllGuildBadgeSprite() {
    if (_socialTextureData) Load(_socialTextureData->GuildBadgeSprites, _allGuildBadgeSprites);
}

std::optional<Sprite> SocialTextureManager::GetFlagSprite(const std::string& flagName) {
    return Find(_allFlagSprites, flagName, FlagNameDefault, "Flag");
}

std::optional<Sprite> SocialTextureManager::GetAvatarSprite(const std::string& avatarName) {
    return Find(_allAvatarSprites, avatarName, AvatarNameDefault, "Avatar");
}

std::optional<Sprite> SocialTextureManager::GetGuildBadgeSprite(const std::string& badgeName) {
    return Find(_allGuildBadgeSprites, badgeName, GuildBadgeNameDefault, "GuildBadge");
}

std::optional<Sprite> SocialTextureManager::Find(const Sprites& sprites, const std::string& name, const char* fallback,
                                                 std::string_view kind) {
    if (!_socialTextureData) {
        Logger::LogError("Please SetSocialTextureData first");
        return std::nullopt;
    }
    // The first hit wins, so an unlisted flag name shows the sprite of "OTH". The error below is
    // logged when the fallback is missing too, and it gives the requested name.
    for (const std::string& key : {name, std::string(fallback)}) {
        if (const auto found = sprites.find(key); found != sprites.end()) return found->second;
    }
    Logger::LogError(fmt::format("{} Texture with name: {} not found!", kind, name));
    return std::nullopt;
}

Handle<SocialServicesAdvanceManager> SocialServicesAdvanceManager::instance() {
    if (!_instance) Logger::LogError("Please add SocialServicesAdvanceManager first");
    return _instance;
}

void SocialServicesAdvanceManager::Awake() {
    Owner().KeepAcrossScenes();
    _instance = *this;
    SocialTextureManager::SetSocialTextureData(&_socialTextureData);
}

void SocialServicesAdvanceManager::OnDestroy() {
    // A second manager that woke later has taken over the handle, and the end of the first must
    // not clear it.
    if (_instance.Get() == this) _instance = {};
}

std::string SocialServicesAdvanceManager::LookUpAddress() {
    return Assets::SettingText("ipLookup.host") + "/json";
}

void SocialServicesAdvanceManager::GetCountryByAPI(const std::string& uri, std::function<void(std::string)> callback) {
    const Handle<SocialServicesAdvanceManager> manager = instance();
    if (!manager) return callback("");
    manager->StartRoutine(manager->LookUp(uri, std::move(callback)));
}

// Both parameters are taken by value: the routine goes on after its caller has returned, when
// references could dangle.
Routine SocialServicesAdvanceManager::LookUp(std::string uri, std::function<void(std::string)> callback) {
    const std::string key = TextForms::EscapeUrl(Assets::SettingText("ipLookup.key"));
    // The key is escaped to fit in a query, and the address must not bring a query of its own,
    // since "?key=" is simply appended.
    const auto request = Platform::CloudConnection::Instance().Web().Get(uri + "?key=" + key);
    co_await Finished(request);
    if (!request.Succeeded() || request.Result().IsHttpError()) {
        Logger::LogError("Couldn't finish opening request!");
        co_return callback("");
    }
    const std::string& body = request.Result().body;
    // Logs the last part of the address, such as "json", and the size instead of the body. Without
    // a slash, npos + 1 wraps to 0 and the whole address is logged.
    Logger::Log(fmt::format("{}:\nReceived: {} bytes", uri.substr(uri.find_last_of('/') + 1), body.size()));
    callback(body.empty() ? "" : CountryCodeIn(body));
}

std::string SocialServicesAdvanceManager::GetCountryByPlugin() {
    return Device::Region();
}

}  // namespace SocialServices::Demo::Advance
