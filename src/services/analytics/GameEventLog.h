#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/RunStatics.h"

/// Turns the moments of the game into analytics events.
class GameEventLog {
public:
    GameEventLog() = delete;

    /// The next return to the app counts as a new session. Whatever sends the player out of the app clears it first.
    static inline bool sessionFlag = true;
    static inline const bool kept = Engine::RunStatics::Keep(sessionFlag);

    static void TrackEventLevelStart(const std::optional<std::string>& placement = {});
    /// Only a lost level reports its placement.
    static void TrackEventLevelEnd(bool success, float time, const std::optional<std::string>& placement = {});

    /// Restores the streak and the week's count, and counts this launch.
    static void Init();
    /// Advances both, at most once for each 24 hours since the first run.
    static void CountNewOpenGame();
    /// The day, the week and the month since the first run; again on every call.
    static void LogUserRetention();
    /// Only some counts are reported.
    static void LogSession(int count);
    static Engine::DateTime GetFirstTimeOpen();

    static void TrackEventOffer(int offer);
    static void InAppPurchaseEvent(const std::string& productName, const std::string& productId, float price,
                                   const std::string& currency, float value);

    static void LogOnWatchVideoToPlayOn(bool isRewarded);
    static void LogOnWatchVideoToUnlockSkin(bool isRewarded, const std::string& skinName);
    static void LogUnlockSkin(int value);
    static void LogStartAdbreak();
    static void LogFinishAdbreak();
    static void LogCanShowSplashAd();
    /// Each at most once per run.
    static void LogUseTap();
    static void LogUseDrag();
};
