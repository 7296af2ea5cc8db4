#pragma once

#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "social/core/Answer.h"
#include "social/leaderboard/LeaderboardManager.h"

namespace SocialServices::Demo::Advance {

/// The social layer's leaderboard screen: the world or the player's country, the top rows, and the player's
/// neighbourhood below a separator. Covers show while it is locked, offline or loading. The game's settings keep it
/// locked; it asks for a name and a country before the first view.
class SocialLeaderboardLayer final : public Engine::Component, public Leaderboard::ILeaderboard {
public:
    /// The one gated way to push the player's score. Without a document, a profile or the level it does nothing, and
    /// does not answer.
    static void PushScoreToLeaderboard(int score, Done callback);

    void OnGetTopRanks(bool isFaulted, const Leaderboard::Error& exception, const Json& parameters,
                       const Json& result) override;
    void OnGetCurrentRank(bool isFaulted, const Leaderboard::Error& exception, const Json& parameters,
                          const Json& result) override;
    void OnGetAroundRanks(bool isFaulted, const Leaderboard::Error& exception, const Json& parameters,
                          const Json& result) override;
    /// Fills one row: its place (a badge for the first ones), flag, name and score.
    virtual void UpdateItemInfo(Engine::Object& item, int index, const Json& rank, bool isMyRank);

    /// `forceDismissAction` leaves this screen.
    void Setup(Engine::Action forceDismissAction) { returnBackAction = std::move(forceDismissAction); }
    void RefreshLeaderboardLayer();
    /// False: the world; true: the player's country.
    void PlayerLB_OnClickFilterButton(bool countryFilter);
    void OnWorldClicked() { PlayerLB_OnClickFilterButton(false); }
    void OnMyCountryClicked() { PlayerLB_OnClickFilterButton(true); }
    void LoadLeaderboard(int IndexType);
    void GetTopRanks();
    void GetTopFilterRanks();
    void GetAroundRanks(int count, bool filtered);
    void GetCurrentRank(bool filtered);

    static inline Engine::Handle<SocialLeaderboardLayer> instance;
    static inline bool isPushingScoreToLeaderboard = false;

    Engine::Handle<Engine::Button> playerLB_ButtonWorld, playerLB_ButtonMyCountry;
    Engine::Handle<Engine::Text> playerLB_TextMyCountry;
    /// A row has the children "IndexImage", "IndexText", "Bg", "Flag" (with "FlagCode"), "Name" and "Score".
    Engine::Template playerLB_Item;
    Engine::Template playerLB_Top10;
    Engine::Handle<Engine::Object> playerLB_Content;
    std::vector<Engine::Sprite> playerLB_topSprites;
    Engine::Sprite playerLB_MyLeaderSprite, playerLB_NormalSprite;
    Engine::Handle<Engine::Object> MainLayerLeaderBoard, NoInternetLayer, LockedLayer, LoadingLayer;
    Engine::Handle<Engine::Text> LockedLayer_Text, LoadingLayer_Text;
    std::string LockedLayer_DefaultText;
    Engine::Template WaitingForLeaderboardConfirmNode;

private:
    static constexpr float secondsBetweenChecks = 3;
    static constexpr float backToWorldDelay = 0.4f;
    static constexpr int maxRetries = 3;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void InitIfNeed();
    void SetLoadingLayer(bool active);
    void ShowCover(Engine::Handle<Engine::Object> cover);
    void OpenProfile();
    void AskToSignIn();
    bool IsShownFilter(const Json& parameters, const char* key, bool countryWhen) const;
    void OnListFailed(const Leaderboard::Error& exception, Engine::Action retry);
    void RefreshLeaderboardList();
    Engine::Object& TakeRow();
    void PlaceSeparator();
    void ReturnAllRows();

    struct Push {
        int score = 0;
        Done callback;
    };
    /// For a second after each push, the latest score that came meanwhile.
    static inline std::optional<Push> pendingPush;
    static inline bool isHoldingPushes = false;
    static inline const bool kept = Engine::RunStatics::Keep(isPushingScoreToLeaderboard, pendingPush, isHoldingPushes);

    Json _playerLB_List, _playerLB_AroundList, _playerLB_currentRank;
    Engine::Handle<Engine::Object> pool;
    std::vector<Engine::Handle<Engine::Object>> pooledItems;
    Engine::Handle<Engine::Object> pooledTop10;
    bool _needToInit = true;
    float currentTime = 0;
    bool IsPresenting = false;
    Engine::Action returnBackAction;
    bool _lastCountryFilterType = false;
    int retriesLeft = maxRetries;
    std::string myId;
};

}  // namespace SocialServices::Demo::Advance
