/*
 * Declares the demonstration's host, its four page components and the cloud form of its score. The
 * pages are thin: each holds a handle to the manager or layer that does the work, and some add a
 * close action or pass on being enabled. The host implements both delegate interfaces, so the
 * social layer asks it for settings and hands it cloud data without knowing about the
 * demonstration. The score is static and shared by the host, the login page and
 * DemoSocialAccountData.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "social/save/SocialAccountData.h"
#include "social/save/SocialServicesConstant.h"

namespace SocialServices::Demo::Advance {

// Declared only by name, which is enough for the handles below; a source file that follows those
// handles has to include the full headers.
class SocialLoginButtonManager;
class SocialSetupProfileManager;
class SocialLeaderboardLayer;
class SocialConfirmManager;

/// A page that holds the account panel, and brackets its time in sight.
class DemoLoginPanel final : public Engine::Component {
public:
    // Switches off the page's whole object, which in turn brings OnDisable and the panel's
    // dismissal.
    void OnCloseClicked() { Owner().SetActive(false); }
    void OnSetupProfileClicked();

    Engine::Handle<SocialLoginButtonManager> SLoginButtonManager;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

class DemoSetProfileLayer final : public Engine::Component {
public:
    Engine::Handle<SocialSetupProfileManager> SetupProfileManager;

private:
    // Tells the manager at each opening that its page is in sight, so it can prepare what it
    // shows.
    void OnEnable() override;
};

class DemoLeaderboardLayer final : public Engine::Component {
public:
    void RefreshLeaderboardLayer();
    void OnCloseButtonClicked() { Owner().SetActive(false); }

    // The member has the same name as its type, so the type must be written with its namespace to
    // stay reachable inside the class.
    Engine::Handle<Advance::SocialLeaderboardLayer> SocialLeaderboardLayer;
};

class DemoConfirmPopup final : public Engine::Component {
public:
    Engine::Handle<SocialConfirmManager> ConfirmManager;
};

/// The cloud copy of the demonstration is {"level": score}.
struct DemoSocialAccountData {
    // The four calls are static and work on the host's static score, so they need no host object;
    // a pull redraws the scene only if there is one.
    static void SyncDataWithServerData(const Json& serverData);
    static void PullPlayerDataFromServer(const Json& serverData);
    static Json PlayerDataToPushToServer();
    static void DeleteDeviceData();
};

/// The social layer's screens without a game: a score stands in for the progress. It gives the layer its settings and
/// its cloud save, and opens and closes the pages.
class DemoSceneManager final : public Engine::Component, public ISocialServicesConstant, public ISocialAccountData {
public:
    /// The demonstration leaderboard.
    static constexpr char leaderboardId[] = "Zb3kQ8yTn2Wd5Hf7Lp4R";

    // The four Open calls take false to close. A page whose handle is still empty is skipped.
    void OpenSetting(bool open) { SetPage(LoginPanel, open); }
    void OpenSetProfile(bool open) { SetPage(SetProfilePanel, open); }
    void OpenLeaderBoard(bool open) { SetPage(LeaderboardLayer, open); }
    void OpenConfirmPopup(bool open) { SetPage(ConfirmPopup, open); }
    void ShowFullLoadingPanel(bool active);
    void AddScore(int value);
    void UpdateScoreText();
    void RefreshSceneManager();
    void RefreshLeaderboardLayer();

    // The scene's buttons.
    void OnAddOneClicked() { AddScore(1); }
    void OnAddFiveClicked() { AddScore(5); }
    void OnLeaderboardClicked() { OpenLeaderBoard(true); }
    void OnSettingClicked() { OpenSetting(true); }

    bool SocialServicesEnable() const override { return true; }
    // The score stands in for the level, so the leaderboard dot's condition is met from a score of
    // 5 on.
    int LeaderboardEnableOnLevel() const override { return 5; }
    int LeaderboardScore() const override { return _leaderboardScore; }
    // Events are dropped: the demonstration records nothing.
    void TrackEvent(const std::string&, const Json&) override {}
    int DisplayNameLimit() const override { return 25; }
    std::string LeaderboardId() const override { return leaderboardId; }
    int LeaderboardLimitTopRank() const override { return 10; }
    int LeaderboardLimitAroundRank() const override { return 10; }
    Countries CountriesList() const override;

    void DeleteDeviceData() override { DemoSocialAccountData::DeleteDeviceData(); }
    void DeleteDeviceDataForAccountDeletion() override;
    void PullPlayerDataFromServer(const Json& serverData) override;
    std::optional<Json> PlayerDataToPushToServer() override;
    void SyncDataWithServerData(const Json& serverData) override;

    // Set in Start, so it is still empty while Awake runs.
    static inline Engine::Handle<DemoSceneManager> instance;
    static inline int _leaderboardScore = 0;
    // Exists for its initializer, which hands the score to RunStatics while the program's statics
    // are set up; the flag itself is not read here.
    static inline const bool kept = Engine::RunStatics::Keep(_leaderboardScore);

    Engine::Handle<Engine::Object> LeaderboardButton, SettingButton;
    Engine::Handle<DemoLoginPanel> LoginPanel;
    Engine::Handle<DemoSetProfileLayer> SetProfilePanel;
    Engine::Handle<DemoConfirmPopup> ConfirmPopup;
    Engine::Handle<DemoLeaderboardLayer> LeaderboardLayer;
    Engine::Handle<Engine::Object> FullLoadingPanel;
    Engine::Handle<Engine::Text> ScoreText;

private:
    static constexpr float secondsBetweenChecks = 3;

    void Awake() override;
    void Start() override;
    void Update() override;
    template <class Page>
    static void SetPage(const Engine::Handle<Page>& page, bool open) {
        // Acts on the object that owns the page, so its children appear and vanish with it.
        if (page) page->Owner().SetActive(open);
    }

    // Seconds since the last connection check, kept below secondsBetweenChecks between frames.
    float currentTime = 0;
};

}  // namespace SocialServices::Demo::Advance
