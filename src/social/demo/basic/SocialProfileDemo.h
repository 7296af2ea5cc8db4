#pragma once

#include "engine/Engine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "social/leaderboard/LeaderboardManager.h"

namespace SocialServices::Demo::Basic {

/// Edits the signed-in player's name and country, and deletes the account.
class SocialProfileDemo final : public Engine::Component {
public:
    /// For after a sign-in, when the document is loaded.
    void UpdateInfo();
    void Save();
    void DeleteAccount();

    Engine::Handle<Engine::InputField> nameField;
    /// Each option is a country as the user document stores it.
    Engine::Handle<Engine::Dropdown> countryDropdown;
    /// Says how the last save went.
    Engine::Handle<Engine::Text> statusText;
};

/// Asks the share client for a link, and says that none was made.
class SocialShareDemo final : public Engine::Component {
public:
    static constexpr char DOMAIN[] = "https://oakendrift.example/share";
    static constexpr char DYNAMIC_LINK[] = "https://play.oakendrift.example";

    void ShareLink();

    Engine::Handle<Engine::Text> statusText;

private:
    void Start() override;
};

/// Pushes a score, and shows the top ranks and the ranks around the player.
class SocialLeaderboardDemo final : public Engine::Component, public Leaderboard::ILeaderboard {
public:
    static constexpr int MAX_TOP_RANKS = 20;
    static constexpr int MAX_AROUND_RANKS = 10;
    static constexpr int pushedScore = 250;

    /// Always the score 250; `country` is its filter value.
    void PushScoreToLeaderboard(const std::string& country);
    void GetTopRanks();
    void GetTopFilterRanks();
    void GetAroundRanks(bool filtered);
    void GetCurrentRank(bool filtered);

    void OnGetTopRanks(bool isFaulted, const Leaderboard::Error& exception, const Json& parameters,
                       const Json& result) override;
    void OnGetCurrentRank(bool isFaulted, const Leaderboard::Error& exception, const Json& parameters,
                          const Json& result) override;
    void OnGetAroundRanks(bool isFaulted, const Leaderboard::Error& exception, const Json& parameters,
                          const Json& result) override;

    void UpdateItemInfo(Engine::Object& item, int index, const Json& rank);
    static Json ConvertToStringDict(const Json& map);
    void RefreshLeaderboardList();

    // The scene's buttons.
    void OnPushClicked();
    void OnWorldClicked();
    void OnCountryClicked();

    std::string LeaderboardId = "Zb3kQ8yTn2Wd5Hf7Lp4R";
    /// A row has the children "IndexImage", "IndexText", "Name" and "Score".
    Engine::Template leaderboardItem;
    Engine::Template leaderboardTop10;
    Engine::Handle<Engine::Object> leaderboardContent;
    std::vector<Engine::Sprite> topSprites;

private:
    Json _leaderboardList;
    Json _currentRank;
    Json _leaderboardAroundList;
};

}  // namespace SocialServices::Demo::Basic
