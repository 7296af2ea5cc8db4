#pragma once

#include "engine/core/DateTime.h"
#include "level/states/GameState.h"
#include "social/save/SocialAccountData.h"
#include "social/save/SocialServicesConstant.h"

class CoinPart;
class HomeChest;

/// The hub between levels: the coins, the chests, the offers, and Play. It is also the social layer's host.
class StateHome final : public GameState,
                        public SocialServices::Demo::Advance::ISocialServicesConstant,
                        public SocialServices::Demo::Advance::ISocialAccountData {
public:
    /// The daily gates of the popups that open by themselves. The popups record them, however they were opened.
    static constexpr char AutoShowSpecialOffer[] = "AutoShowSpecialOffer";
    static constexpr char AutoShowPiggyBank[] = "AutoShowPiggyBank";

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnKeyBack() override;

    /// For when the progress was changed from outside.
    void RefreshHome();
    void UpdateCoinQuanlity();
    void UpdateProgressChest();
    void UpdatePiggyBankUI();
    void UpdateSpecialOfferAvailability();
    void UpdatePrizeBoxSprite();
    void UpdateEventOfferAvailable();
    void ShowTopRightFunctionButton() { TRButton->SetActive(true); }
    void HideTopRightFunctionButton() { TRButton->SetActive(false); }
    /// Adds the coins, then flies them in.
    void DoAnimIncreaseGem(int amount);

    void OnPlayClicked();
    void OnShopClicked();
    void OnSettingClicked();
    void OnSpecialClicked();
    void OnEventClicked();
    void OnPiggyBankClicked();
    void OnStarChestClicked();
    void OnLevelChestClicked();
    void OnLeaderboardClicked();
    void OnOWClicked();
    void OnDirectVideoClicked();
    void OnNoAdsClicked();
    void OnNoAdsBought();
    void OnClickRemoveAdHome();

    // The score stays below the gate, which keeps the social layer's own leaderboard locked.
    bool SocialServicesEnable() const override { return true; }
    int LeaderboardEnableOnLevel() const override { return 1; }
    int LeaderboardScore() const override { return 0; }
    void TrackEvent(const std::string&, const Json&) override {}
    int DisplayNameLimit() const override { return 1; }
    std::string LeaderboardId() const override { return {}; }
    int LeaderboardLimitTopRank() const override { return 10; }
    int LeaderboardLimitAroundRank() const override { return 10; }
    SocialServices::Demo::Advance::Countries CountriesList() const override { return {}; }

    void DeleteDeviceData() override;
    void DeleteDeviceDataForAccountDeletion() override;
    void PullPlayerDataFromServer(const Json& serverData) override;
    std::optional<Json> PlayerDataToPushToServer() override;
    void SyncDataWithServerData(const Json& serverData) override;
    bool BeginPush(Json& progress) override;
    void EndPush(const Json& progress, bool written) override;

    Engine::Handle<Engine::Button> ButtonPlay;
    Engine::Handle<Engine::Text> TextLevel;
    Engine::Handle<CoinPart> CoinQuanlity;
    Engine::Handle<Engine::Object> TRButton;
    Engine::Handle<Engine::CanvasGroup> ImageSetting;
    Engine::Handle<HomeChest> LevelChest;
    Engine::Handle<HomeChest> StarChest;

    Engine::Handle<Engine::Object> ButtonPiggyBank;
    Engine::Handle<Engine::Object> PiggyBank;
    Engine::Handle<Engine::Object> ButtonSpecialOffer;
    Engine::Handle<Engine::Image> PrizeBox;
    Engine::Sprite BluePrizeBox;
    Engine::Sprite RedPrizeBox;
    Engine::Handle<Engine::Object> ButtonEventOffer;
    /// The two countdowns, which the shop and the offers' popups copy.
    Engine::Handle<Engine::Text> TimeLeft;
    Engine::Handle<Engine::Text> TimeLeftEventOffer;
    Engine::Handle<Engine::Object> ButtonOfferwall;
    Engine::Handle<Engine::Object> ButtonNoAds;
    /// A column that takes the timed events' own buttons, each about 190 x 220.
    Engine::Handle<Engine::Object> EventButtons;

    Engine::Handle<Engine::Object> PlaneBgr;
    Engine::Handle<Engine::Object> PlaneBgrEvent;
    Engine::Handle<Engine::Object> EventDecor;
    /// The level's holder, which is put away while this screen shows.
    Engine::Handle<Engine::Object> BlockHolder;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void AnimateEntry(bool isAnim);
    void UpdateLevelText();
    void ResumeSavedLevel();
    void PlayPiggyAnim();
    void StopPiggyBankAnim();

    void UpdateSpecialOfferCountdown();
    void UpdateEventOfferCountdown();
    void UpdateNoAdsButton();
    void ShowSeasonalLook();
    void ShowAutomaticPopup();
    void ShowLaunchOffer();
    void ShowDueEvents();

    Engine::Routine WaitUntilCloudInitialized();
    void ReloadUser();

    void UpdateOfferwallButton();
    void ListenToOfferwall();

    /// Of the event offer, in local time.
    Engine::DateTime endDate;
    /// The entries of this run before the present one.
    int count = 0;
    Engine::Tween piggyBankSequence;
    std::vector<Engine::Subscription> offerwallHandlers;
};

void LayOutHome(Engine::Object& root);
