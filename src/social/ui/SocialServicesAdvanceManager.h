#pragma once

#include "engine/Engine.h"
#include "engine/core/RunStatics.h"

namespace SocialServices::Demo::Advance {

/// Pictures that the social screens show by name: a flag's name is the country code that rows carry.
struct SocialTextureData {
    std::vector<std::pair<std::string, Engine::Sprite>> FlagSprites;
    std::vector<std::pair<std::string, Engine::Sprite>> GuildBadgeSprites;
    std::vector<std::pair<std::string, Engine::Sprite>> AvatarSprites;
};

/// Finds the social screens' pictures by name, falling back to a default one.
struct SocialTextureManager {
    static constexpr char FlagNameDefault[] = "OTH";
    static constexpr char AvatarNameDefault[] = "000";
    static constexpr char GuildBadgeNameDefault[] = "000";

    static void SetSocialTextureData(const SocialTextureData* data);
    static void ReloadAllFlagsSprite();
    static void ReloadAllAvatarSprite();
    static void ReloadAllGuildBadgeSprite();
    static std::optional<Engine::Sprite> GetFlagSprite(const std::string& flagName);
    static std::optional<Engine::Sprite> GetAvatarSprite(const std::string& avatarName);
    static std::optional<Engine::Sprite> GetGuildBadgeSprite(const std::string& badgeName);

private:
    using Sprites = std::map<std::string, Engine::Sprite>;

    static std::optional<Engine::Sprite> Find(const Sprites& sprites, const std::string& name, const char* fallback,
                                              std::string_view kind);

    static inline std::optional<SocialTextureData> _socialTextureData;
    static inline Sprites _allFlagSprites, _allAvatarSprites, _allGuildBadgeSprites;
    static inline const bool kept =
        Engine::RunStatics::Keep(_socialTextureData, _allFlagSprites, _allAvatarSprites, _allGuildBadgeSprites);
};

/// The social screens' component that stays across scenes: it hands their pictures to the texture manager, and looks
/// up the player's country.
class SocialServicesAdvanceManager final : public Engine::Component {
public:
    /// Logs when there is none.
    static Engine::Handle<SocialServicesAdvanceManager> instance();

    /// The address of the country look-up, from the game's settings; "/json" of our own backend unless a host is set.
    static std::string LookUpAddress();
    /// The two-letter code that the look-up service gives this device's address; empty when it gives none.
    static void GetCountryByAPI(const std::string& uri, std::function<void(std::string countryCode)> callback);
    /// The region of the device's settings; empty when unknown.
    static std::string GetCountryByPlugin();

    SocialTextureData _socialTextureData;

private:
    void Awake() override;
    void OnDestroy() override;
    Engine::Routine LookUp(std::string uri, std::function<void(std::string)> callback);

    static inline Engine::Handle<SocialServicesAdvanceManager> _instance;
};

}  // namespace SocialServices::Demo::Advance
